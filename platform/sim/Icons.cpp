#include "sim/Icons.h"

#include <memory>

#include "core/Records.h"
#include "icons/IconRecord.h"

namespace sim {

IconRef RegisterIcon(OSType creator, OSType iconType) {
  return core::AddRecord(std::make_unique<OpaqueIconRef>(creator, iconType));
}

}  // namespace sim
