#pragma once

#include <memory>
#include <utility>

#include <ryx/ryx_types.h>

#include "toolkit/core/ryx_Item.h"
#include "toolkit/suites/kxryx_Geometry.h"
#include "toolkit/suites/kxryx_Handles.h"

namespace KXRYX {

// The entries every control suite has, for control class Control and its handle type Handle.
template <typename Control, typename Handle>
struct ControlEntries {
  static KXErr ToItem(Handle control, RYXItemRef* item) {
    return Entry([&] { Upcast<Control>(control, item); });
  }
  static KXErr FromItem(RYXItemRef item, Handle* control) {
    return Entry([&] { Convert<Control>(item, control); });
  }
  static KXErr Destroy(Handle control) {
    return Entry([&] { Require<Control>(control).Destroy(); });
  }
};

// Builds a control under a parent item, which owns it, with bounds in the parent's coordinates
// and whatever else its constructor takes; writes its handle.
template <typename Control, typename Handle, typename... Args>
void CreateControl(RYXItemRef parent, const ZEKRect* bounds, Handle* out, Args&&... args) {
  RYX::Item& owner = Require<RYX::Item>(parent);
  const Rect rect = ToRect(Require(bounds));
  Handle& result = Require(out);
  result = HandleOf<Handle>(new Control(&owner, rect, std::forward<Args>(args)...));
}

}  // namespace KXRYX
