/*
 * Creates an icon record for a creator and type and hands its ownership to the record store;
 * colour lookups pass their index on without a range check here.
 */
#include "sim/Icons.h"

#include <memory>

#include "core/Records.h"
#include "icons/IconColors.h"
#include "icons/IconRecord.h"

namespace sim {

IconRef RegisterIcon(OSType creator, OSType iconType) {
  return core::AddRecord(std::make_unique<OpaqueIconRef>(creator, iconType));
}

uint32_t IconColor4(int index) {
  return icons::Color4(index);
}

uint32_t IconColor8(int index) {
  return icons::Color8(index);
}

}  // namespace sim
