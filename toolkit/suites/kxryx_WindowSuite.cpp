// "RYX Window Suite": toolkit windows made and destroyed by plug-ins, their titles, minimum sizes
// and focus chains.
#include "toolkit/suites/kxryx_WindowSuite.h"

#include <memory>

#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"
#include "toolkit/suites/kxryx_ClientWindows.h"
#include "toolkit/suites/kxryx_Handles.h"
#include "toolkit/suites/kxryx_IDTable.h"
#include "toolkit/suites/kxryx_Text.h"

using namespace KXRYX;

namespace {

// Each function here that takes a window handle resolves it through this before looking at its
// other arguments.
RYX::Window& WindowOf(RYXWindowRef window) {
  return Require<RYX::Window>(window);
}

}  // namespace

extern "C" {

KXRYX_DEFINE_CONVERSIONS(Window, RYX::Window, RYXWindowRef, RYXVisualObjectRef, ToVisualObject,
                         FromVisualObject)

KXErr RYXWindowSuite_GetIDs(void* buffer, uint32_t set, uint32_t bytes) {
  using namespace RYX::Keys;
  // The order of the keys in this list is the order given to IDTableOf, with the two rectangles
  // ahead of the three window styles.
  return Entry([&] {
    IDTableOf<&RectWindowContentBounds, &RectWindowFrameBounds, &StyleModalWindow,
              &StyleFloatingWindow, &StyleDocumentWindow>()
        .CopyTo(buffer, set, bytes);
  });
}

KXErr RYXWindowSuite_Create(RYXWindowRef* window, const RYXIdentifier* kind, RYXBool resizable,
                            uint32_t reserved) {
  // Both arguments are checked before the window is built, so a refusal leaves no window behind.
  // Ownership then moves into ClientWindows through Adopt, which is what later lets Destroy delete
  // the window; the caller holds only a handle.
  return Entry([&] {
    RYXWindowRef& out = Require(window);
    const RYX::ID style = RequireKey(kind);
    // Plug-in windows always ask for a close box.
    out = HandleOf<RYXWindowRef>(
        ClientWindows::Adopt(std::make_unique<RYX::Window>(style, resizable != 0, true, reserved)));
  });
}

KXErr RYXWindowSuite_CreateDefault(RYXWindowRef* window, const RYXIdentifier* kind,
                                   RYXBool resizable) {
  // Goes through the full entry function with reserved as 0, so the checks and the adoption stay
  // in one place.
  return RYXWindowSuite_Create(window, kind, resizable, 0);
}

KXErr RYXWindowSuite_Destroy(RYXWindowRef window) {
  // A call made while the window is already being destroyed returns normally, ahead of Clear and
  // Delete, so neither runs again for that window. After a successful Delete, doomed must not be
  // used.
  return EntryOn(window, [&] {
    RYX::Window& doomed = WindowOf(window);
    // Asked again by one of its own kind-40 procedures: the first deletion goes on.
    if (doomed.IsBeingDestroyed()) return;
    doomed.GetFocusChain(false).Clear();
    // Only the windows plug-ins made are theirs to destroy.
    if (!ClientWindows::Delete(&doomed)) Refuse(kErrToolkitParameter);
  });
}

KXErr RYXWindowSuite_SetTitle(RYXWindowRef window, const char16_t* title) {
  return EntryOn(window, [&] {
    RYX::Window& target = WindowOf(window);
    // The title is converted before SetTitle is entered, so a null title is refused and the old
    // one stays.
    target.SetTitle(TextIn(title));
  });
}

KXErr RYXWindowSuite_GetContentPane(RYXWindowRef window, RYXItemRef* pane) {
  return EntryOn(window, [&] {
    RYX::Window& target = WindowOf(window);
    // The pane is fetched before the out pointer is checked, since an assignment evaluates its
    // right side first. A null pointer is refused before the write.
    Require(pane) = HandleOf<RYXItemRef>(target.GetContentPane());
  });
}

KXErr RYXWindowSuite_SetMinimumHeight(RYXWindowRef window, int32_t height) {
  // The height is passed on as given, zero and negative values included; no range is checked at
  // this level, and the same holds for the width below.
  return EntryOn(window, [&] { WindowOf(window).SetMinimumHeight(height); });
}

KXErr RYXWindowSuite_SetMinimumWidth(RYXWindowRef window, int32_t width) {
  return EntryOn(window, [&] { WindowOf(window).SetMinimumWidth(width); });
}

KXErr RYXWindowSuite_GetMinimumHeight(RYXWindowRef window, int32_t* height) {
  return EntryOn(window, [&] {
    RYX::Window& target = WindowOf(window);
    Require(height) = target.GetMinimumHeight();
  });
}

KXErr RYXWindowSuite_GetMinimumWidth(RYXWindowRef window, int32_t* width) {
  return EntryOn(window, [&] {
    RYX::Window& target = WindowOf(window);
    Require(width) = target.GetMinimumWidth();
  });
}

KXErr RYXWindowSuite_IsAutomaticFocusChain(RYXWindowRef window, RYXBool* automatic) {
  return EntryOn(window, [&] {
    RYX::Window& target = WindowOf(window);
    // Turned into exactly 1 or 0, so callers may compare the answer with either.
    Require(automatic) = target.IsFocusChainAutomatic() ? 1 : 0;
  });
}

KXErr RYXWindowSuite_SetAutomaticFocusChain(RYXWindowRef window, RYXBool automatic) {
  // Any nonzero value turns the automatic chain on; only 0 turns it off.
  return EntryOn(window, [&] { WindowOf(window).SetAutomaticFocusChain(automatic != 0); });
}

KXErr RYXWindowSuite_GetFocusItem(RYXWindowRef window, RYXItemRef* item) {
  return EntryOn(window, [&] {
    RYX::Window& target = WindowOf(window);
    // Asks for the chain with false, as Destroy does, and reads its current item without changing
    // the focus here.
    Require(item) = HandleOf<RYXItemRef>(target.GetFocusChain(false).GetCurrentItem());
  });
}

}  // extern "C"
