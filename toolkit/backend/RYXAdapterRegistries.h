#pragma once

#include <zek/zek_types.h>

#include "handles/AdapterRegistry.h"

namespace RYX {
class Item;
class Window;
}  // namespace RYX

namespace ZEKSpace {

class RYXItemAdapter;
class RYXWindowAdapter;

// The handles of toolkit dialogs and items, by toolkit object. Users of Instance include the
// adapter's header.
using RYXWindowAdapterRegistry = AdapterRegistry<RYX::Window, RYXWindowAdapter, FlushRank::Dialog>;
using RYXItemAdapterRegistry = AdapterRegistry<RYX::Item, RYXItemAdapter>;

// The registered handle of a toolkit window or item; null for none.
ZEKDialogRef DialogHandleOf(const RYX::Window* window) noexcept;
ZEKItemRef ItemHandleOf(const RYX::Item* item) noexcept;
RYXWindowAdapter* FindWindowAdapter(const RYX::Window* window) noexcept;
RYXItemAdapter* FindItemAdapter(const RYX::Item* item) noexcept;

// Deletes the item handles retired so far, when no suite call is in (a toolkit dialog's Destroy).
void FlushDeferredAdapterDeletions() noexcept;

}  // namespace ZEKSpace
