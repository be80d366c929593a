// The beep, screen bounds, cursors and colour codes, as the platform gives them.
#include "frame/ZEKPlatformServices.h"
#include "suites/BasicSuite.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;

namespace {

// The rect is zeroed first: without such a screen the plug-in reads an empty one.
template <typename Read>
ZEKBool Bounds(ZEKRect* bounds, Read read) noexcept {
  return EntryResult(ZEKBool{0}, [&] {
    if (bounds == nullptr) return ZEKBool{0};
    *bounds = ZEKRect{};
    return ToBool(read(ZEKPlatformServices::Get(), *bounds));
  });
}

}  // namespace

extern "C" {

void ZEKBasicSuite_Beep(void) {
  EntryVoid([] { ZEKPlatformServices::Get().Beep(); });
}

ZEKBool ZEKBasicSuite_GetScreenBoundsForPoint(const ZEKPoint* point, ZEKRect* bounds) {
  return Bounds(bounds, [&](ZEKPlatformServices& s, ZEKRect& out) {
    return point != nullptr && s.GetScreenBoundsAtPoint(*point, out);
  });
}

ZEKBool ZEKBasicSuite_GetWorkAreaBounds(ZEKRect* bounds) {
  return Bounds(bounds, [](ZEKPlatformServices& s, ZEKRect& out) {
    return s.GetMainScreenAvailableBounds(out);
  });
}

ZEKBool ZEKBasicSuite_GetPaletteLayoutBounds(ZEKRect* bounds) {
  return Bounds(bounds, [](ZEKPlatformServices& s, ZEKRect& out) {
    return s.GetMainScreenDialogBounds(out);
  });
}

void ZEKBasicSuite_SetPlatformCursor(KXPluginRef plugin, int32_t cursor) {
  EntryVoid([&] { ZEKPlatformServices::Get().SetCursorByID(plugin, cursor); });
}

ZEKBool ZEKBasicSuite_GetColorRGB(uint32_t color, ZEKRGBColor* rgb) {
  return EntryResult(BasicNeutral::GetColorRGB, [&] {
    if (rgb == nullptr) return ZEKBool{0};
    return ToBool(ZEKPlatformServices::Get().ColorToRGB(color, *rgb));
  });
}

}  // extern "C"
