#pragma once

#include <cstdint>

#include <zek/zek_types.h>

namespace RYX {
class Item;
}

namespace ZEKSpace {

class ItemRefTarget;
class RYXWindowAdapter;

// A new toolkit item of the named type under the dialog's content pane, or under group (an item
// group or a frame of that dialog); bounds are in window coordinates. Its handle, null when the
// type's creator made none. 'Parm' for an unknown type or no parent.
ZEKItemRef CreateToolkitItem(RYXWindowAdapter& dialog, ItemRefTarget* group, const char* type,
                             const ZEKRect& bounds, int32_t itemID, uintptr_t userData,
                             uint32_t options);

// The handle of the first item with that id in the level order below root, root included; null
// for none.
ZEKItemRef FindItemAdapterByID(const RYX::Item& root, int32_t itemID);

}  // namespace ZEKSpace
