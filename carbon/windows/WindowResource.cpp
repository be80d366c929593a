// Windows from the platform's 'WIND' resources, placed by their positioning code.
#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/MacMemory.h>
#include <mac/Resources.h>

#include "carbon/windows/BigEndianCursor.h"
#include "carbon/windows/ScreenBounds.h"
#include "carbon/windows/WindowLayer.h"
#include "frame/PluginResourceScope.h"
#include "frame/Geometry.h"

namespace {

using ZEKGeometry::ClampToShort;

constexpr ResType kWindowResource = kx::FourCC("WIND");

// What a 'WIND' resource holds; the fixed part is 18 bytes, then the title and the code.
struct WindowTemplate {
  Rect bounds{};
  int16_t procID = 0;
  bool visible = false;
  bool closeBox = false;
  uint32_t refCon = 0;
  Str255 title{};
  uint16_t positioning = 0;
};

// False when the fixed part is cut; a cut title keeps the bytes present, a missing code is 0.
bool ReadWindowTemplate(const uint8_t* data, size_t size, WindowTemplate& out) {
  BigEndianCursor cursor(data, size);
  uint8_t visible = 0;
  uint8_t closeBox = 0;
  if (!cursor.ReadRect(out.bounds) || !cursor.ReadI16(out.procID) || !cursor.ReadU8(visible) ||
      !cursor.Skip(1) || !cursor.ReadU8(closeBox) || !cursor.Skip(1) ||
      !cursor.ReadU32(out.refCon)) {
    return false;
  }
  out.visible = visible != 0;
  out.closeBox = closeBox != 0;
  cursor.ReadPascalString(out.title);
  cursor.AlignEven();
  if (!cursor.ReadU16(out.positioning)) out.positioning = 0;
  return true;
}

// The resource's template, read with the resource released again; false when it is missing or cut.
bool LoadWindowTemplate(int16_t resourceID, WindowTemplate& out) {
  const Handle resource = GetResource(kWindowResource, resourceID);
  if (resource == nullptr) return false;
  const bool read =
      *resource != nullptr && ReadWindowTemplate(reinterpret_cast<const uint8_t*>(*resource),
                                                 static_cast<size_t>(GetHandleSize(resource)), out);
  ReleaseResource(resource);
  return read;
}

// The area a positioning code centres the window in; false for codes that keep the bounds, and
// when there is no such area.
bool PositioningArea(uint16_t code, Rect& area) {
  switch (code) {
    case 0x280A:
    case 0x300A:
      return GetMainScreenAvailableBounds(area);
    case 0x680A:
    case 0x700A:
    case 0xA80A:
    case 0xB00A:
      // Without a front window the main screen stands in for it.
      if (const WindowRef front = GetFrontNonFloatingWindow()) {
        GetWindowStructureBounds(front, area);
        return true;
      }
      return GetMainScreenAvailableBounds(area);
    default:
      return false;
  }
}

void CentreInArea(const Rect& area, Rect& bounds) {
  const int32_t width = bounds.right - bounds.left;
  const int32_t height = bounds.bottom - bounds.top;
  const int32_t left = area.left + (area.right - area.left) / 2 - width / 2;
  const int32_t top = area.top + (area.bottom - area.top) / 2 - height / 2;
  bounds = {ClampToShort(top), ClampToShort(left), ClampToShort(top + height),
            ClampToShort(left + width)};
}

}  // namespace

WindowRef NewPlatformWindowFromResource(KXPluginRef plugin, int16_t kind, int16_t resourceID,
                                        uintptr_t refCon) {
  PluginResourceScope scope(plugin);
  WindowTemplate resource;
  if (!LoadWindowTemplate(resourceID, resource)) return nullptr;
  Rect area{};
  if (PositioningArea(resource.positioning, area)) CentreInArea(area, resource.bounds);
  const CFStringRef title =
      CFStringCreateWithPascalString(nullptr, resource.title, CFStringGetSystemEncoding());
  WindowRef window =
      NewPlatformWindow(kind, resource.bounds, title, resource.visible, resource.procID,
                        resource.closeBox, refCon != 0 ? refCon : uintptr_t{resource.refCon});
  if (title != nullptr) CFRelease(title);
  return window;
}
