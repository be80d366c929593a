// The drawers plug-ins create through the drawer suite are platform drawers.
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/drawing/MacDrawer.h"
#include "model/drawing/ZEKDrawerMaker.h"

namespace {

// Passes the maker's calls on to this platform's functions; the opaque port and window types need
// no cast.
class MacDrawerMaker final : public ZEKDrawerMaker {
 public:
  ZEKDrawer* Create(OpaqueGrafPtr* port, const ZEKRect& bounds, int32_t font,
                    bool forceRoman) override {
    return CreateMacDrawer(port, bounds, font, forceRoman);
  }
  OpaqueGrafPtr* GetWindowPort(OpaqueWindowPtr* window) override { return GetWindowPortOf(window); }
  // The leading :: is needed: without it the name would find this member, which would call itself
  // without end.
  bool IsValidPort(OpaqueGrafPtr* port) override { return ::IsValidPort(port); }
  bool IsValidWindow(OpaqueWindowPtr* window) override { return IsValidWindowPtr(window); }
};

Tessel::InstalledForModule<MacDrawerMaker> gMacDrawerMaker;

}  // namespace
