/*
 * Makes toolkit keys usable as identifier handles when a table is built, then copies their
 * addresses out in list order.
 */
#include "toolkit/suites/kxryx_IDTable.h"

#include <cstring>

#include <ryx/ryx_types.h>

#include "toolkit/suites/kxryx_SuiteEntry.h"
#include "toolkit/suites/kxryx_SuiteHandles.h"

namespace KXRYX {

IDTable::IDTable(std::initializer_list<const RYX::ID*> keys) : keys_(keys) {
  for (const RYX::ID* key : keys_)
    SuiteHandles::Register(key, SuiteHandle::Identifier);
}

void IDTable::CopyTo(void* buffer, uint32_t set, uint32_t bytes) const {
  const std::size_t size = keys_.size() * sizeof(const RYX::ID*);
  // With 8-byte pointers and two keys, only 16 bytes pass; 8 or 24 are refused.
  if (buffer == nullptr || set != RYX_ID_SET || bytes != size) Refuse(kErrToolkitParameter);
  std::memcpy(buffer, keys_.data(), size);
}

}  // namespace KXRYX
