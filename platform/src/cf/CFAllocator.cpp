/*
 * Gates the create calls: the default allocator passes, while another reference is logged and
 * refused.
 */
#include "cf/CFObject.h"
#include "core/MisuseLog.h"

namespace cf {

bool AllocatorIsDefault(CFAllocatorRef alloc, const char* api) {
  if (alloc == kCFAllocatorDefault) return true;
  core::Report({api, core::kUnknownReference, {}, 0, "allocator"});
  return false;
}

}  // namespace cf
