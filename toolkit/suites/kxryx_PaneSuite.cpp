// "RYX Pane Suite": panes, as a platform window's content or under an item.
#include "toolkit/suites/kxryx_PaneSuite.h"

#include <memory>

#include <mac/MacWindows.h>

#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"
#include "toolkit/suites/kxryx_ClientPanes.h"
#include "toolkit/suites/kxryx_ControlEntries.h"

using namespace KXRYX;

extern "C" {

KXRYX_DEFINE_ITEM_CONVERSIONS(Pane, RYX::Pane, RYXPaneRef)

KXErr RYXPaneSuite_CreateInWindow(struct OpaqueWindowPtr* window, const ZEKRect* bounds,
                                  RYXPaneRef* pane) {
  return Entry([&] {
    // Only a window the platform knows: nothing is read behind any other address.
    if (window == nullptr || !IsValidWindowPtr(window)) Refuse(kErrToolkitParameter);
    const Rect rect = ToRect(Require(bounds));
    RYXPaneRef& out = Require(pane);
    out = HandleOf<RYXPaneRef>(ClientPanes::Adopt(std::make_unique<RYX::Pane>(window, rect)));
  });
}

KXErr RYXPaneSuite_Create(RYXItemRef parent, const ZEKRect* bounds, RYXPaneRef* pane) {
  return EntryOn(parent, [&] { CreateControl<RYX::Pane>(parent, bounds, pane); });
}

KXErr RYXPaneSuite_Destroy(RYXPaneRef pane) {
  return EntryOn(pane, [&] {
    RYX::Pane& doomed = Require<RYX::Pane>(pane);
    RYX::Window* window = doomed.GetWindow();
    if (window != nullptr && window->GetContentPane() == &doomed && !doomed.IsBeingDestroyed()) {
      // The window takes a fresh content pane first, so it never points at the deleted one.
      window->DetachContentPane();
      return;
    }
    if (ClientPanes::Delete(&doomed)) return;
    doomed.Destroy();
  });
}

}  // extern "C"
