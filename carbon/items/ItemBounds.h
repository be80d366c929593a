#pragma once

class ZEKItem;

// The item's bounds in its platform dialog's window: invalidated (to be erased and drawn) or
// validated (drawn by the item itself). Nothing for an item outside a platform dialog.
void InvalidateItemBounds(const ZEKItem& item);
void ValidateItemBounds(const ZEKItem& item);
