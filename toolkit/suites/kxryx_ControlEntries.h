#pragma once

#include <memory>
#include <utility>

#include <ryx/ryx_types.h>

#include "toolkit/core/ryx_Item.h"
#include "toolkit/suites/kxryx_Geometry.h"
#include "toolkit/suites/kxryx_Handles.h"
#include "toolkit/suites/kxryx_Text.h"

namespace KXRYX {

// The conversions every control suite has, between the control and its item.
#define KXRYX_DEFINE_ITEM_CONVERSIONS(Suite, Control, Handle) \
  KXRYX_DEFINE_CONVERSIONS(Suite, Control, Handle, RYXItemRef, ToItem, FromItem)

// The Destroy entry of a control suite: the item's Destroy.
#define KXRYX_DEFINE_DESTROY(Suite, Control, Handle)                                         \
  KXErr RYX##Suite##Suite_Destroy(Handle control) {                                          \
    return ::KXRYX::EntryOn(control, [&] { ::KXRYX::Require<Control>(control).Destroy(); }); \
  }

// Builds a control under a parent item, which owns it, with bounds in the parent's coordinates
// and whatever else its constructor takes; writes its handle.
template <typename Control, typename Handle, typename... Args>
void CreateControl(RYXItemRef parent, const ZEKRect* bounds, Handle* out, Args&&... args) {
  RYX::Item& owner = Require<RYX::Item>(parent);
  const Rect rect = ToRect(Require(bounds));
  Handle& result = Require(out);
  result = HandleOf<Handle>(new Control(&owner, rect, std::forward<Args>(args)...));
}

// A titled control's Create: the title is required UTF-16.
template <typename Control, typename Handle>
void CreateTitled(RYXItemRef parent, const ZEKRect* bounds, const char16_t* title, Handle* out) {
  const RYX::WideString text = TextIn(title);
  CreateControl<Control>(parent, bounds, out, text);
}

}  // namespace KXRYX
