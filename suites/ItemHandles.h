#pragma once

#include <zek/zek_types.h>

#include "handles/ItemRefTarget.h"

class ZEKItem;

namespace ZEKSpace {

// The item handle behind a live item handle; 'Parm' for any other handle.
ItemRefTarget& ItemOf(ZEKItemRef item);
// The object-model item behind a live item handle; 'Parm' for any other handle and for an item
// handle without one.
ZEKItem& ModelItemOf(ZEKItemRef item);
// The handle of an item, null for none.
ZEKItemRef RefOf(const ZEKItem* item);

}  // namespace ZEKSpace
