// The drawer suite's state, clip, colour, shape, pixel-map, icon and image entries.
#include "frame/ZEKPlatformServices.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKImage.h"
#include "suites/DrawerSuite.h"
#include "suites/DrawerSuiteEntry.h"

using namespace ZEKSpace;

namespace {

// The icon and image entries: the drawer, the place and the icon or image verified, then one
// drawer operation on them.
template <typename Place, typename Draw>
void DrawAt(ZEKDrawerRef drawer, const Place* place, Draw draw) noexcept {
  // The place is checked before draw is entered, so a null point or rectangle draws nothing. Place
  // is ZEKPoint for the entries that draw at a spot and ZEKRect for the centred ones.
  OnDrawer(drawer, [&](ZEKDrawer& d) { draw(d, *RequirePointer(place)); });
}

// Call this inside a draw lambda: a check that throws there ends in OnDrawer's guard, while one
// that threw outside it would leave the extern "C" entry as an exception.
ZEKIcon* IconOf(ZEKIconRef icon) {
  return VerifyIconRef<ZEKIcon>(icon);
}

// The same rule as for IconOf: used within the lambda, it runs after the drawer and the place have
// passed.
ZEKImage* ImageOf(ZEKImageRef image) {
  return VerifyImageRef<ZEKImage>(image);
}

}  // namespace

extern "C" {

OpaqueGrafPtr* ZEKDrawerSuite_GetPort(ZEKDrawerRef drawer) {
  // ReadDrawer deduces its result type from the neutral value and casts the drawer's answer to it,
  // so the type of the neutral constant decides what comes back.
  return ReadDrawer(drawer, DrawerNeutral::GetPort, [](ZEKDrawer& d) { return d.GetPort(); });
}

void ZEKDrawerSuite_Clear(ZEKDrawerRef drawer) {
  OnDrawer(drawer, [](ZEKDrawer& d) { d.Clear(); });
}

void ZEKDrawerSuite_GetBoundsRect(ZEKDrawerRef drawer, ZEKRect* rect) {
  // FillOut has zeroed rect before this lambda runs, so if GetBoundsRect throws, the plug-in finds
  // zeros or what was written by then, not its old values.
  FillOut(drawer, rect, [](ZEKDrawer& d, ZEKRect& out) { d.GetBoundsRect(out); });
}

void ZEKDrawerSuite_GetClipRect(ZEKDrawerRef drawer, ZEKRect* rect) {
  FillOut(drawer, rect, [](ZEKDrawer& d, ZEKRect& out) { d.GetClipRect(out); });
}

void ZEKDrawerSuite_ClipRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  // WithRect dereferences the rectangle before it calls the member, so a null rect leaves the clip
  // as it was. The intersect, union and subtract entries differ only in the member they name.
  WithRect(drawer, rect, &ZEKDrawer::ClipRect);
}

void ZEKDrawerSuite_IntersectClipRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::IntersectClipRect);
}

void ZEKDrawerSuite_UnionClipRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::UnionClipRect);
}

void ZEKDrawerSuite_SubtractClipRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::SubtractClipRect);
}

void ZEKDrawerSuite_ClipPolygon(ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count) {
  // The points must be non-null even for a count of 0, since RequirePointer looks only at the
  // pointer. The count goes to the drawer as given, here and in the other polygon entries.
  WithPolygon(drawer, points, count, &ZEKDrawer::ClipPolygon);
}

void ZEKDrawerSuite_IntersectClipPolygon(ZEKDrawerRef drawer, const ZEKPoint* points,
                                         int32_t count) {
  WithPolygon(drawer, points, count, &ZEKDrawer::IntersectClipPolygon);
}

void ZEKDrawerSuite_UnionClipPolygon(ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count) {
  WithPolygon(drawer, points, count, &ZEKDrawer::UnionClipPolygon);
}

void ZEKDrawerSuite_SubtractClipPolygon(ZEKDrawerRef drawer, const ZEKPoint* points,
                                        int32_t count) {
  WithPolygon(drawer, points, count, &ZEKDrawer::SubtractClipPolygon);
}

void ZEKDrawerSuite_GetOrigin(ZEKDrawerRef drawer, ZEKPoint* point) {
  FillOut(drawer, point, [](ZEKDrawer& d, ZEKPoint& out) { d.GetOrigin(out); });
}

void ZEKDrawerSuite_SetOrigin(ZEKDrawerRef drawer, const ZEKPoint* point) {
  // A null point is a failure and leaves the origin alone; it does not stand for a reset to zero.
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.SetOrigin(*RequirePointer(point)); });
}

void ZEKDrawerSuite_GetRGBColor(ZEKDrawerRef drawer, ZEKRGBColor* color) {
  // No zeroing here, unlike the getters that use FillOut: the drawer receives the plug-in's record
  // with whatever it already holds.
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.GetRGBColor(*RequirePointer(color)); });
}

void ZEKDrawerSuite_SetRGBColor(ZEKDrawerRef drawer, const ZEKRGBColor* color) {
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.SetRGBColor(*RequirePointer(color)); });
}

uint32_t ZEKDrawerSuite_GetColor(ZEKDrawerRef drawer) {
  // A colour equal to the neutral value cannot be told from a failed call. The same goes for the
  // other getters built on ReadDrawer.
  return ReadDrawer(drawer, DrawerNeutral::GetColor, [](ZEKDrawer& d) { return d.GetColor(); });
}

void ZEKDrawerSuite_SetColor(ZEKDrawerRef drawer, uint32_t code) {
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.SetColor(code); });
}

int32_t ZEKDrawerSuite_GetDrawMode(ZEKDrawerRef drawer) {
  return ReadDrawer(drawer, DrawerNeutral::GetDrawMode,
                    [](ZEKDrawer& d) { return d.GetDrawMode(); });
}

void ZEKDrawerSuite_SetDrawMode(ZEKDrawerRef drawer, int32_t mode) {
  // A failure in the drawer ends in OnDrawer and is not reported, so a plug-in can learn whether
  // the mode was taken only by reading it back.
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.SetDrawMode(mode); });
}

int32_t ZEKDrawerSuite_GetFont(ZEKDrawerRef drawer) {
  return ReadDrawer(drawer, DrawerNeutral::GetFont, [](ZEKDrawer& d) { return d.GetFont(); });
}

void ZEKDrawerSuite_SetFont(ZEKDrawerRef drawer, int32_t font) {
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.SetFont(font); });
}

void ZEKDrawerSuite_DrawLine(ZEKDrawerRef drawer, const ZEKPoint* a, const ZEKPoint* b) {
  // Both points are checked before DrawLine is entered, so one null end means no line at all.
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.DrawLine(*RequirePointer(a), *RequirePointer(b)); });
}

void ZEKDrawerSuite_DrawPolygon(ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count) {
  WithPolygon(drawer, points, count, &ZEKDrawer::DrawPolygon);
}

void ZEKDrawerSuite_FillPolygon(ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count) {
  WithPolygon(drawer, points, count, &ZEKDrawer::FillPolygon);
}

void ZEKDrawerSuite_DrawRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  // WithRect accepts only a ZEKDrawer member that takes one const ZEKRect& and returns nothing. A
  // rectangle operation with further arguments needs its own OnDrawer lambda.
  WithRect(drawer, rect, &ZEKDrawer::DrawRect);
}

void ZEKDrawerSuite_FillRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::FillRect);
}

void ZEKDrawerSuite_ClearRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::ClearRect);
}

void ZEKDrawerSuite_DrawSunkenRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::DrawSunkenRect);
}

void ZEKDrawerSuite_DrawRaisedRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::DrawRaisedRect);
}

void ZEKDrawerSuite_InvertRect(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::InvertRect);
}

void ZEKDrawerSuite_DrawOval(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::DrawOval);
}

void ZEKDrawerSuite_FillOval(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::FillOval);
}

void ZEKDrawerSuite_DrawUpArrow(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::DrawUpArrow);
}

void ZEKDrawerSuite_DrawDownArrow(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::DrawDownArrow);
}

void ZEKDrawerSuite_DrawLeftArrow(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::DrawLeftArrow);
}

void ZEKDrawerSuite_DrawRightArrow(ZEKDrawerRef drawer, const ZEKRect* rect) {
  WithRect(drawer, rect, &ZEKDrawer::DrawRightArrow);
}

void ZEKDrawerSuite_GetUpdateRect(ZEKDrawerRef drawer, ZEKRect* rect) {
  // The rectangle is cleared first, so a GetUpdateRect that writes nothing leaves an all-zero
  // rectangle.
  FillOut(drawer, rect, [](ZEKDrawer& d, ZEKRect& out) { d.GetUpdateRect(out); });
}

KGMPort ZEKDrawerSuite_GetManagerPort(ZEKDrawerRef drawer) {
  return ReadDrawer(drawer, DrawerNeutral::GetManagerPort,
                    [](ZEKDrawer& d) { return d.GetManagerPort(); });
}

void ZEKDrawerSuite_DrawPixelMap(ZEKDrawerRef drawer, const ZEKPixelMap* pixels,
                                 const KGMFixedMatrix* matrix, uint32_t flags) {
  OnDrawer(drawer, [&](ZEKDrawer& d) {
    // The pixel map is passed on by reference, so the drawer reads the plug-in's own record and
    // that record must stay valid until the call returns.
    const ZEKPixelMap& map = *RequirePointer(pixels);
    // The matrix, in contrast, is copied, so the drawer works from a local value and never holds a
    // reference to the plug-in's matrix. Both pointers are checked before any drawing starts.
    const KGMFixedMatrix copy = *RequirePointer(matrix);
    d.DrawPixelMap(map, copy, flags);
  });
}

void ZEKDrawerSuite_DrawResourceIcon(ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id,
                                     const ZEKPoint* point) {
  // Leaving out the state means state 0. The checks and the guard are those of the entry called
  // here, so this one needs none of its own.
  ZEKDrawerSuite_DrawResourceIconWithState(drawer, plugin, id, point, 0);
}

void ZEKDrawerSuite_DrawResourceIconCentered(ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id,
                                             const ZEKRect* rect) {
  ZEKDrawerSuite_DrawResourceIconCenteredWithState(drawer, plugin, id, rect, 0);
}

void ZEKDrawerSuite_DrawResourceIconWithState(ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id,
                                              const ZEKPoint* point, ZEKIconState state) {
  // The lambda takes the point by value, so the drawer gets a copy. The plug-in and the id are not
  // looked at here but go on to the drawer.
  DrawAt(drawer, point,
         [&](ZEKDrawer& d, ZEKPoint at) { d.DrawResourceIcon(plugin, id, at, state); });
}

void ZEKDrawerSuite_DrawResourceIconCenteredWithState(ZEKDrawerRef drawer, KXPluginRef plugin,
                                                      int32_t id, const ZEKRect* rect,
                                                      ZEKIconState state) {
  // The rectangle stays a reference to the plug-in's record, and centring inside it is left to the
  // drawer.
  DrawAt(drawer, rect, [&](ZEKDrawer& d, const ZEKRect& in) {
    d.DrawResourceIconCentered(plugin, id, in, state);
  });
}

void ZEKDrawerSuite_DrawIcon(ZEKDrawerRef drawer, ZEKIconRef icon, const ZEKPoint* point) {
  ZEKDrawerSuite_DrawIconWithState(drawer, icon, point, 0);
}

void ZEKDrawerSuite_DrawIconCentered(ZEKDrawerRef drawer, ZEKIconRef icon, const ZEKRect* rect) {
  ZEKDrawerSuite_DrawIconCenteredWithState(drawer, icon, rect, 0);
}

void ZEKDrawerSuite_DrawIconWithState(ZEKDrawerRef drawer, ZEKIconRef icon, const ZEKPoint* point,
                                      ZEKIconState state) {
  // IconOf runs last, once the drawer and the point have passed; a bad icon handle throws before
  // DrawIcon is entered, so nothing is drawn.
  DrawAt(drawer, point, [&](ZEKDrawer& d, ZEKPoint at) { d.DrawIcon(IconOf(icon), at, state); });
}

void ZEKDrawerSuite_DrawIconCenteredWithState(ZEKDrawerRef drawer, ZEKIconRef icon,
                                              const ZEKRect* rect, ZEKIconState state) {
  DrawAt(drawer, rect,
         [&](ZEKDrawer& d, const ZEKRect& in) { d.DrawIconCentered(IconOf(icon), in, state); });
}

void ZEKDrawerSuite_GetPictureResourceBounds(ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id,
                                             ZEKRect* rect) {
  // The size comes from the platform services, not from the drawer, yet the drawer is still
  // verified: with a bad drawer handle, rect is left untouched even if the picture exists.
  FillOut(drawer, rect, [&](ZEKDrawer&, ZEKRect& out) {
    ZEKPlatformServices::Get().GetPictureOrIconSize(plugin, id, out);
  });
}

void ZEKDrawerSuite_DrawImage(ZEKDrawerRef drawer, ZEKImageRef image, const ZEKPoint* point) {
  // Images take no state, so there is no second form of this entry. ImageOf is evaluated as an
  // argument, before DrawImage starts.
  DrawAt(drawer, point, [&](ZEKDrawer& d, ZEKPoint at) { d.DrawImage(ImageOf(image), at); });
}

void ZEKDrawerSuite_DrawImageCentered(ZEKDrawerRef drawer, ZEKImageRef image, const ZEKRect* rect) {
  DrawAt(drawer, rect,
         [&](ZEKDrawer& d, const ZEKRect& in) { d.DrawImageCentered(ImageOf(image), in); });
}

}  // extern "C"
