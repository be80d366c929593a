// The Rect calls. Results saturate at the SInt16 range; a null pointer is misuse and changes
// nothing.
#include "qd/RectMath.h"
#include "core/Arguments.h"

// SectionOf answers a value, so dstRect may be the same rectangle as either source. Sources that
// merely touch leave dstRect all zero and answer false.
Boolean SectRect(const Rect* src1, const Rect* src2, Rect* dstRect) {
  constexpr const char* kApi = "SectRect";
  if (!core::Given(src1, kApi) || !core::Given(src2, kApi) || !core::Given(dstRect, kApi))
    return false;
  *dstRect = qd::SectionOf(*src1, *src2);
  return !qd::IsEmptyRect(*dstRect);
}

void UnionRect(const Rect* src1, const Rect* src2, Rect* dstRect) {
  constexpr const char* kApi = "UnionRect";
  if (core::Given(src1, kApi) && core::Given(src2, kApi) && core::Given(dstRect, kApi))
    *dstRect = qd::UnionOf(*src1, *src2);
}

Boolean EqualRect(const Rect* rect1, const Rect* rect2) {
  return core::Given(rect1, "EqualRect") && core::Given(rect2, "EqualRect") &&
         qd::SameRect(*rect1, *rect2);
}

Boolean EmptyRect(const Rect* r) {
  // A null pointer answers true, as an empty rectangle does.
  return !core::Given(r, "EmptyRect") || qd::IsEmptyRect(*r);
}

void SetRect(Rect* r, short left, short top, short right, short bottom) {
  if (core::Given(r, "SetRect")) *r = Rect{top, left, bottom, right};
}

void OffsetRect(Rect* r, short dh, short dv) {
  // Each edge saturates by itself, so a move past the limit narrows the rectangle: left 32760 and
  // right 32766 moved by 10 both become 32767, which leaves it empty.
  if (core::Given(r, "OffsetRect")) *r = qd::OffsetOf(*r, dh, dv);
}

void InsetRect(Rect* r, short dh, short dv) {
  if (core::Given(r, "InsetRect")) *r = qd::InsetOf(*r, dh, dv);
}

Boolean PtInRect(Point pt, const Rect* r) {
  // The right and bottom edges are outside.
  return core::Given(r, "PtInRect") && qd::Contains(*r, pt);
}
