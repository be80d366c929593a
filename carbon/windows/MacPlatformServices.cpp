// The platform services the frame and the object model use, on the platform.
#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/HostPaletteWalks.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/drawing/PictureOrIconSize.h"
#include "carbon/windows/CursorUtilities.h"
#include "carbon/windows/HiliteFloatingWindows.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/ScreenBounds.h"
#include "carbon/windows/SystemBeep.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlatformServices.h"

namespace {

// Adapts the frame's service interface to the platform's functions, converting points and
// rectangles on the way. Many methods share a name with the global function they call, and the
// method hides it inside the class. The leading :: is therefore required: without it Beep, for
// one, would call itself without end.
class MacPlatformServices final : public ZEKPlatformServices {
 public:
  bool GetMainScreenAvailableBounds(ZEKRect& bounds) override {
    Rect screen;
    // The caller's bounds are written only after success, so they keep their old value when the
    // answer is false. The other two bounds methods keep the same rule.
    if (!::GetMainScreenAvailableBounds(screen)) return false;
    bounds = ToZEKRect(screen);
    return true;
  }
  uint32_t GetTickCount() override { return TickCount(); }
  // In ticks, like TickCount, so the difference of two tick counts can be compared with it
  // directly.
  uint32_t GetDoubleClickTicks() override { return GetDblTime(); }
  ZEKPoint GetGlobalMouse() override { return ToZEKPoint(::GetGlobalMouse()); }
  uint32_t GetCurrentModifiers() override { return ::GetCurrentModifiers(); }
  // Does not use GetCurrentModifiers, which reports no keys while a letter key is down; shift is
  // still seen here during typing.
  bool IsShiftKeyDown() override { return (GetCurrentKeyModifiers() & shiftKey) != 0; }
  void GetPictureOrIconSize(KXPluginRef plugin, int32_t id, ZEKRect& out) override {
    ::GetPictureOrIconSize(plugin, id, out);
  }
  void Beep() override { ::Beep(); }
  bool GetScreenBoundsAtPoint(ZEKPoint point, ZEKRect& bounds) override {
    Rect screen;
    if (!::GetScreenBoundsAtPoint(ToMacPoint(point), screen)) return false;
    bounds = ToZEKRect(screen);
    return true;
  }
  bool GetMainScreenDialogBounds(ZEKRect& bounds) override {
    Rect screen;
    if (!::GetMainScreenDialogBounds(screen)) return false;
    bounds = ToZEKRect(screen);
    return true;
  }
  void SetCursorByID(KXPluginRef plugin, int32_t id) override { ::SetCursorByID(plugin, id); }
  bool ColorToRGB(uint32_t code, ZEKRGBColor& rgb) override { return ZEKColorToRGB(code, rgb); }
  // The port is what a procedure changes.
  DrawingState SaveDrawingState() override {
    // The saved state is the port pointer itself. Nothing is allocated for it, and the port must
    // still exist when it is restored.
    GrafPtr port = nullptr;
    GetPort(&port);
    return port;
  }
  void RestoreDrawingState(DrawingState state) noexcept override {
    // A null state means no port was current at the save, and the port is then left as it is.
    if (state != nullptr) SetPort(static_cast<GrafPtr>(state));
  }
  // Without a context there are no dialogs to hilite.
  void HiliteFloatingWindows(bool hilite) override {
    if (ZEKContext* context = ZEKContext::Get()) ::HiliteFloatingWindows(*context, hilite);
  }
  bool ShowPalettesHiddenByHost(bool variant) override {
    return ::ShowPalettesHiddenByHost(variant);
  }
  void HidePalettesByHost(bool variant) override { ::HidePalettesByHost(variant); }
  void HidePalettesForSuspension() override { ::HidePalettesForSuspension(); }
};

Tessel::InstalledForModule<MacPlatformServices> gMacPlatformServices;

}  // namespace
