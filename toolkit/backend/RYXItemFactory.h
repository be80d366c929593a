#pragma once

#include <cstdint>

#include <zek/zek_types.h>

namespace RYX {
class Item;
}

namespace ZEKSpace {

class ItemRefTarget;
class RYXItemAdapter;
class RYXWindowAdapter;

// Makes the control of one item type under parent, bounds in the parent's coordinates, and
// registers its typed handle, which answers type as its type name; the control, or null.
using ToolkitItemCreator = RYX::Item* (*)(const char* type, RYX::Item& parent,
                                          const ZEKRect& bounds, uint32_t options);

// Adds a type to the factory's table, or gives a type another creator. 'Parm' for a null type
// or creator.
void RegisterItemType(const char* type, ToolkitItemCreator create);

// A new toolkit item of the named type under the dialog's content pane, or under group (an item
// group or a frame of that dialog); bounds are in window coordinates. Its handle, null when the
// type's creator made none. 'Parm' for an unknown type or no parent.
ZEKItemRef CreateToolkitItem(RYXWindowAdapter& dialog, ItemRefTarget* group, const char* type,
                             const ZEKRect& bounds, int32_t itemID, uintptr_t userData,
                             uint32_t options);

// The handle of the first item with that id in the level order below root, root included; null
// for none. Items without a handle are skipped; those without an id have id 0.
ZEKItemRef FindItemAdapterByID(const RYX::Item& root, int32_t itemID);
RYXItemAdapter* FindItemAdapterWithID(const RYX::Item& root, int32_t itemID);

}  // namespace ZEKSpace
