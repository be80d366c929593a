/*
 * Draws an icon in the port at a point, centred in a rectangle, or at the drawer's zero point when
 * neither is given. DrawIconAt hands images to the drawer's image calls. For the other kinds it
 * gets a size from SizeOf, places a frame in drawer coordinates, shifts it by the port origin and
 * picks the platform call for the kind. Core Graphics images go through DrawCGImage, which works
 * in the current port, so the drawer's port must be current by then.
 */
#include <mac/CoreGraphics.h>
#include <mac/Icons.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/QuickDraw.h>

#include "carbon/drawing/MacDrawer.h"
#include "carbon/drawing/PictureOrIconSize.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/PortSaver.h"
#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKImage.h"

namespace {

constexpr ZEKIconState kDisabledState = 3;
constexpr uint32_t kSystem10_2 = 0x1020;

// Without a context the version is unknown and the answer is false, so Core Graphics images are
// then not drawn.
bool HasCoreGraphicsImages() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && context->GetSystemVersion() >= kSystem10_2;
}

// The icon's width and height; false for what this drawer cannot draw.
bool SizeOf(const ZEKIcon& icon, int64_t& width, int64_t& height) {
  switch (icon.GetKind()) {
    case ZEKIcon::kPicture: {
      // The frame's right and bottom edges serve as width and height.
      const ZEKRect frame = PictureFrameSize(static_cast<::Handle>(icon.GetData()));
      width = frame.right;
      height = frame.bottom;
      return true;
    }
    case ZEKIcon::kCGImage:
      if (!HasCoreGraphicsImages()) return false;
      [[fallthrough]];
    case ZEKIcon::kColorIcon:
    case ZEKIcon::kIconFamily:
      width = icon.GetWidth();
      height = icon.GetHeight();
      return true;
    default:
      return false;
  }
}

// Upright in the port, whose Core Graphics origin is its bottom left.
void DrawCGImage(CGImageRef image, const Rect& frame) {
  CGrafPtr port = CurrentPort();
  CGContextRef context = nullptr;
  if (CreateCGContextForPort(port, &context) != noErr || context == nullptr) return;
  Rect bounds{};
  ::GetPortBounds(port, &bounds);
  // Moving the origin up by the port height and flipping the axis makes y count down from the top:
  // in a port 100 high, y = 10 lands at 100 - 10 = 90 from the bottom.
  CGContextTranslateCTM(context, 0, bounds.bottom - bounds.top);
  CGContextScaleCTM(context, 1, -1);
  const HIRect target =
      CGRectMake(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
  HIViewDrawCGImage(context, &target, image);
  CGContextRelease(context);
}

}  // namespace

void MacDrawer::DrawIconAt(ZEKIcon* icon, const ZEKPoint* point, const ZEKRect* rect,
                           ZEKIconState state) {
  if (icon == nullptr || !icon->HasIcon()) return;
  if (icon->GetKind() == ZEKIcon::kImage) {
    if (state == kDisabledState) SetColor(ZEKColors::kDisabled);
    auto* image = static_cast<ZEKImage*>(icon->GetData());
    // A point wins over a rectangle. The port origin is not added here, as the image calls get
    // drawer-local coordinates.
    if (point == nullptr && rect != nullptr)
      DrawImageCentered(image, *rect);
    else
      DrawImage(image, point != nullptr ? *point : ZEKPoint{0, 0});
    return;
  }
  int64_t width = 0;
  int64_t height = 0;
  if (!SizeOf(*icon, width, height)) return;
  if (state == kDisabledState) SetColor(ZEKColors::kDisabled);
  // Drawer-local: the point, else centred in the rectangle (halves truncated toward zero).
  int64_t h = point != nullptr ? point->h : 0;
  int64_t v = point != nullptr ? point->v : 0;
  if (point == nullptr && rect != nullptr) {
    // For left 10, right 51 and width 16 this gives 10 + 20 - 8 = 22.
    h = rect->left + (int64_t{rect->right} - rect->left) / 2 - width / 2;
    v = rect->top + (int64_t{rect->bottom} - rect->top) / 2 - height / 2;
  }
  const ZEKPoint origin = PortOrigin();
  h += origin.h;
  v += origin.v;
  const Rect inPort = ToMacRect(ZEKGeometry::MakeRect(h, v, h + width, v + height));
  switch (icon->GetKind()) {
    case ZEKIcon::kPicture: {
      // Locked so that the picture cannot move in memory while it is drawn.
      auto picture = static_cast<::Handle>(icon->GetData());
      ::HLock(picture);
      ::DrawPicture(reinterpret_cast<PicHandle>(picture), &inPort);
      ::HUnlock(picture);
      break;
    }
    case ZEKIcon::kIconFamily:
      ::PlotIconSuite(&inPort, kAlignNone,
                      state == kDisabledState ? kTransformDisabled : kTransformNone,
                      static_cast<IconSuiteRef>(icon->GetData()));
      break;
    case ZEKIcon::kColorIcon:
      ::PlotCIcon(&inPort, static_cast<CIconHandle>(icon->GetData()));
      break;
    // Only Core Graphics images get here, since SizeOf has turned away the kinds without a case.
    default:
      DrawCGImage(static_cast<CGImageRef>(icon->GetData()), inPort);
      break;
  }
}
