// Title-bar widgets in one flat look: a framed square, black (grey when inactive), filled grey
// under the mouse (rollover) and black while pressed.
#include <optional>
#include <string>

#include "appearance/ThemeWindowGeometry.h"
#include "core/Arguments.h"
#include "mac/MacErrors.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kGrey{0x7F7F, 0x7F7F, 0x7F7F};

std::optional<RGBColor> FillOf(ThemeDrawState state) {
  switch (state) {
    case kThemeStatePressed:
      return kBlack;
    case kThemeStateRollover:
      return kGrey;
    default:
      return std::nullopt;
  }
}

}  // namespace

OSStatus DrawThemeTitleBarWidget(ThemeWindowType flavor, const Rect* contRect, ThemeDrawState state,
                                 const ThemeWindowMetrics* /*metrics*/,
                                 ThemeWindowAttributes attributes, ThemeTitleBarWidget widget) {
  constexpr const char* kApi = "DrawThemeTitleBarWidget";
  if (!core::Given(contRect, kApi)) return paramErr;
  const std::optional<appearance::ThemeWindowGeometry> frame =
      appearance::ThemeWindowGeometry::Of(flavor, *contRect);
  const std::optional<Rect> box = frame ? frame->Widget(widget) : std::nullopt;
  if (!box) return paramErr;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(kApi, port, [&] {
    return "type " + std::to_string(flavor) + " content " + qd::DescribeRect(*contRect) +
           " state " + std::to_string(state) + " attributes " + std::to_string(attributes) +
           " widget " + std::to_string(widget);
  });
  if (qd::IsEmptyRect(*box)) return noErr;
  qd::FrameLocalRect(port, *box, state == kThemeStateInactive ? kGrey : kBlack);
  if (const std::optional<RGBColor> fill = FillOf(state))
    qd::PaintLocalRect(port, qd::InsetOf(*box, 1, 1), *fill, srcCopy);
  return noErr;
}
