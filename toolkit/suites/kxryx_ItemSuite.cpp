// "RYX Item Suite": the item tree, focus, activation, default event handling, event procedures
// and accessibility of any toolkit item.
#include "toolkit/suites/kxryx_ItemSuite.h"

#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Window.h"
#include "toolkit/suites/kxryx_Handles.h"
#include "toolkit/suites/kxryx_IDTable.h"
#include "toolkit/suites/kxryx_ItemCallback.h"
#include "toolkit/suites/kxryx_Results.h"
#include "toolkit/suites/kxryx_Text.h"

using namespace KXRYX;

namespace {

// The item behind a handle, for use inside EntryOn, which tests only that some object lives there:
// one that is no item gives 'cast'.
RYX::Item& ItemOf(RYXItemRef item) {
  return Require<RYX::Item>(item);
}

}  // namespace

extern "C" {

// FromVisualObject writes null along with 'cast' for a live object that is no item, but a dead
// handle returns before the output is touched.
KXRYX_DEFINE_CONVERSIONS(Item, RYX::Item, RYXItemRef, RYXVisualObjectRef, ToVisualObject,
                         FromVisualObject)

KXErr RYXItemSuite_GetIDs(void* buffer, uint32_t set, uint32_t bytes) {
  // The in-parent key comes first in the buffer, the in-window key second. The first call builds
  // the table and so registers both.
  return Entry([&] {
    IDTableOf<&RYX::Keys::RectItemBoundsInParent, &RYX::Keys::RectItemBoundsInWindow>().CopyTo(
        buffer, set, bytes);
  });
}

KXErr RYXItemSuite_ChangeParent(RYXItemRef item, RYXItemRef parent) {
  return EntryOn(item, [&] {
    RYX::Item& moved = ItemOf(item);
    // EntryOn vouches for the moved item alone, so the new parent gets its full check here, before
    // the tree changes.
    moved.ChangeParent(&ItemOf(parent));
  });
}

KXErr RYXItemSuite_HandleDefault(RYXItemRef item, RYXEventRef event) {
  return EntryOn(item, [&] {
    RYX::Item& target = ItemOf(item);
    // Works only while an event procedure is running with this event, since its handle ends with
    // that call.
    target.HandleDefault(RequireEvent(event));
  });
}

KXErr RYXItemSuite_AddEventHandler(RYXItemRef item, uint32_t kind, RYXEventProc proc,
                                   uintptr_t refcon, uint32_t* token) {
  return EntryOn(item, [&] {
    RYX::Item& target = ItemOf(item);
    // The callback is a temporary because the dispatcher keeps a clone. A null procedure is
    // refused before anything is added.
    const uint32_t added =
        target.AddHandler(static_cast<RYX::EventKind>(kind), ItemCallback(NonNull(proc), refcon));
    // The token is optional, but a caller that passes null has nothing to give RemoveEventHandler
    // later.
    if (token != nullptr) *token = added;
  });
}

KXErr RYXItemSuite_RemoveEventHandler(RYXItemRef item, uint32_t token) {
  return EntryOn(item, [&] {
    RYX::Item& target = ItemOf(item);
    if (token == 0) Refuse(kErrToolkitParameter);
    target.RemoveHandler(token);
  });
}

KXErr RYXItemSuite_SetActive(RYXItemRef item, RYXBool active) {
  // Any nonzero value activates. A result of 1 comes back as kErrItemEnableA, 2 as
  // kErrItemEnableB, and 3 or more as kErrToolkitException.
  return EntryOn(item, [&] { RequireDone(ItemOf(item).SetActive(active != 0), kActiveRefusals); });
}

KXErr RYXItemSuite_SetFocus(RYXItemRef item, RYXBool focus) {
  return EntryOn(item, [&] { RequireDone(ItemOf(item).SetFocus(focus != 0), kFocusRefusals); });
}

KXErr RYXItemSuite_GetParent(RYXItemRef item, RYXItemRef* parent) {
  return EntryOn(item, [&] {
    RYX::Item& child = ItemOf(item);
    // A null parent stays null through the cast, so the entry then writes null and still succeeds.
    Require(parent) = HandleOf<RYXItemRef>(child.GetParent());
  });
}

KXErr RYXItemSuite_GetWindow(RYXItemRef item, RYXWindowRef* window) {
  return EntryOn(item, [&] {
    RYX::Item& target = ItemOf(item);
    Require(window) = HandleOf<RYXWindowRef>(target.GetWindow());
  });
}

KXErr RYXItemSuite_IsActive(RYXItemRef item, RYXBool* active) {
  return EntryOn(item, [&] {
    RYX::Item& target = ItemOf(item);
    Require(active) = target.IsActive() ? 1 : 0;
  });
}

KXErr RYXItemSuite_GetChildCount(RYXItemRef item, uint32_t* count) {
  return EntryOn(item, [&] {
    RYX::Item& target = ItemOf(item);
    Require(count) = target.CountChildren();
  });
}

KXErr RYXItemSuite_GetChildAt(RYXItemRef item, uint32_t index, RYXItemRef* child) {
  return EntryOn(item, [&] {
    RYX::Item& parent = ItemOf(item);
    RYXItemRef& out = Require(child);
    // An index past the end is no error: with three children, 0 to 2 give a child and 3 gives
    // null. The count is tested first so the iterator never moves out of range.
    out = index < parent.CountChildren() ? HandleOf<RYXItemRef>(*(parent.BeginChildren() + index))
                                         : nullptr;
  });
}

KXErr RYXItemSuite_SetAccessibilityAttribute(RYXItemRef item, const char16_t* name,
                                             const char16_t* value) {
  return EntryOn(item, [&] {
    RYX::Item& target = ItemOf(item);
    // Both texts are converted before the item is called, so a conversion that throws leaves its
    // attributes unchanged.
    target.SetAxAttribute(TextIn(name), TextIn(value));
  });
}

KXErr RYXItemSuite_SetAccessibilityText(RYXItemRef item, uint8_t kind, const char16_t* text) {
  return EntryOn(item, [&] {
    RYX::Item& target = ItemOf(item);
    target.SetAxAttributeText(kind, TextIn(text));
  });
}

KXErr RYXItemSuite_RemoveAccessibilityAttribute(RYXItemRef item, uint8_t kind) {
  // Goes by a numeric kind, as SetAccessibilityText does, not by a name.
  return EntryOn(item, [&] { ItemOf(item).RemoveAxAttribute(kind); });
}

}  // extern "C"
