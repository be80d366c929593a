/*
 * Finds an item's radio group by casting it to the member role; a null item gives null.
 */
#include "toolkit/core/ryx_FocusRoles.h"

#include "toolkit/core/ryx_Item.h"

namespace RYX {

RadioGroupRole* RadioGroupOf(const Item* item) {
  const auto* member = dynamic_cast<const RadioMemberRole*>(item);
  return member == nullptr ? nullptr : member->GetRadioGroup();
}

}  // namespace RYX
