#pragma once

namespace RYX {
class Item;
}

namespace ZEKSpace {

// What the destruction events would do for the item and every item below it, without running
// any procedure: their handles are retired and they leave the pending tab order. For items that
// go while dispatch is disabled, when no destruction event reaches the handlers.
void RetireItemTreeHandles(const RYX::Item& root) noexcept;

}  // namespace ZEKSpace
