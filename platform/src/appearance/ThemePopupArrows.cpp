// Theme popup arrows: a solid triangle centred in the bounds, its base 7 (size 0) or 5 (size 1)
// pixels across and its height half that rounded up, in a grey that tells the state.
#include <optional>
#include <string>

#include "core/Arguments.h"
#include "mac/Appearance.h"
#include "mac/MacErrors.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace {

// Nothing for any other state, which the draw call turns into paramErr before it logs or paints.
std::optional<RGBColor> InkOf(ThemeDrawState state) {
  switch (state) {
    case kThemeStateInactive:
      return RGBColor{0x7F7F, 0x7F7F, 0x7F7F};
    case kThemeStateActive:
      return RGBColor{0, 0, 0};
    case kThemeStatePressed:
      return RGBColor{0x4040, 0x4040, 0x4040};
    default:
      return std::nullopt;
  }
}

std::optional<int> BaseOf(ThemePopupArrowSize size) {
  if (size == kThemeArrow7pt) return 7;
  if (size == kThemeArrow5pt) return 5;
  return std::nullopt;
}

}  // namespace

OSStatus DrawThemePopupArrow(const Rect* bounds, ThemeArrowOrientation orientation,
                             ThemePopupArrowSize size, ThemeDrawState state,
                             ThemeEraseUPP /*eraseProc*/, URefCon /*eraseData*/) {
  constexpr const char* kApi = "DrawThemePopupArrow";
  if (!core::Given(bounds, kApi)) return paramErr;
  const std::optional<RGBColor> ink = InkOf(state);
  const std::optional<int> base = BaseOf(size);
  // kThemeArrowUp is the highest orientation code, so one comparison bounds the range.
  if (!ink || !base || orientation > kThemeArrowUp) return paramErr;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(kApi, port, [&] {
    return qd::DescribeRect(*bounds) + " orientation " + std::to_string(orientation) + " size " +
           std::to_string(size) + " state " + std::to_string(state);
  });
  // Base 7 gives height 4 with runs of 7, 5, 3 and 1 pixels; base 5 gives height 3 with runs of 5,
  // 3 and 1.
  const int height = (*base + 1) / 2;
  const bool vertical = orientation == kThemeArrowDown || orientation == kThemeArrowUp;
  const int width = vertical ? *base : height;
  const int tall = vertical ? height : *base;
  // Integer division leaves an odd spare pixel on the right or bottom: bounds from 0 to 16 with
  // width 7 give left 4, so 4 pixels are free on the left and 5 on the right. Bounds smaller than
  // the triangle are accepted, and it then reaches past them.
  const int left = (bounds->left + bounds->right - width) / 2;
  const int top = (bounds->top + bounds->bottom - tall) / 2;
  // Row (or column) i from the base holds base - 2i pixels, centred.
  for (int i = 0; i < height; ++i) {
    // Index i counts from the base. Up and left arrows have their base at the far edge, bottom or
    // right, so the position runs backwards: at height 4, i = 0 lands at offset 3.
    const bool fromFar = orientation == kThemeArrowUp || orientation == kThemeArrowLeft;
    const int at = fromFar ? height - 1 - i : i;
    const int from = i;
    const int to = *base - i;
    // Bottom and right are exclusive, hence the + 1 for a run one pixel thick. The horizontal
    // arrows use the same numbers with the axes swapped.
    const Rect run = vertical ? Rect{qd::Saturate16(top + at), qd::Saturate16(left + from),
                                     qd::Saturate16(top + at + 1), qd::Saturate16(left + to)}
                              : Rect{qd::Saturate16(top + from), qd::Saturate16(left + at),
                                     qd::Saturate16(top + to), qd::Saturate16(left + at + 1)};
    qd::PaintLocalRect(port, run, *ink, srcCopy);
  }
  return noErr;
}
