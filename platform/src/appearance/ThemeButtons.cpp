// Theme buttons: the bevel button alone, a black outline over a face whose grey tells the state.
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

// A state without a face here gives nullopt, which makes DrawThemeButton return paramErr before
// anything is logged or painted.
std::optional<RGBColor> FaceOf(ThemeDrawState state) {
  switch (state) {
    case kThemeStateInactive:
      return RGBColor{0xC0C0, 0xC0C0, 0xC0C0};
    case kThemeStateActive:
      return RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    case kThemeStatePressed:
      return RGBColor{0x8080, 0x8080, 0x8080};
    default:
      return std::nullopt;
  }
}

}  // namespace

// Arguments are checked before the port is touched. The erase and label procedures are not called,
// and the button's value reaches only the log text, not the picture.
OSStatus DrawThemeButton(const Rect* inBounds, ThemeButtonKind inKind,
                         const ThemeButtonDrawInfo* inNewInfo,
                         const ThemeButtonDrawInfo* /*inPrevInfo*/, ThemeEraseUPP /*inEraseProc*/,
                         ThemeButtonDrawUPP /*inLabelProc*/, URefCon /*inUserData*/) {
  constexpr const char* kApi = "DrawThemeButton";
  if (!core::Given(inBounds, kApi) || !core::Given(inNewInfo, kApi)) return paramErr;
  const std::optional<RGBColor> face = FaceOf(inNewInfo->state);
  if (inKind != kThemeBevelButton || !face) return paramErr;
  OpaqueGrafPtr& port = qd::CurrentPort();
  // Logged ahead of the empty check, so a call with an empty rectangle can still appear in the log
  // though it paints nothing.
  qd::LogDrawing(kApi, port, [&] {
    return qd::DescribeRect(*inBounds) + " kind " + std::to_string(inKind) + " state " +
           std::to_string(inNewInfo->state) + " value " + std::to_string(inNewInfo->value);
  });
  if (qd::IsEmptyRect(*inBounds)) return noErr;
  // The face stops one pixel short on each side, leaving that ring to the outline: bounds of 20 by
  // 10 give a face of 18 by 8.
  qd::PaintLocalRect(port, qd::InsetOf(*inBounds, 1, 1), *face, srcCopy);
  qd::FrameLocalRect(port, *inBounds, RGBColor{0, 0, 0});
  return noErr;
}
