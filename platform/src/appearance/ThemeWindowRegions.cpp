// GetThemeWindowRegion: the regions of the theme's frames around a content rectangle.
#include <optional>

#include "appearance/ThemeWindowGeometry.h"
#include "core/Arguments.h"
#include "mac/MacErrors.h"
#include "mac/MacWindows.h"
#include "qd/RectMath.h"
#include "qd/Region.h"

namespace {

constexpr int kGrowBoxSide = 15;

// A missing rectangle becomes the region of a zero rectangle, which encloses nothing.
MacRegion RegionOf(const std::optional<Rect>& r) {
  return qd::RegionOfRect(r.value_or(Rect{}));
}

// The shape of a region code, or nothing for a code the theme does not answer.
std::optional<MacRegion> ShapeOf(const appearance::ThemeWindowGeometry& frame, const Rect& content,
                                 ThemeWindowAttributes attributes, WindowRegionCode code) {
  switch (code) {
    case kWindowTitleBarRgn:
      return qd::RegionOfRect(frame.TitleBar());
    case kWindowCloseBoxRgn:
      return RegionOf(frame.Widget(kThemeWidgetCloseBox));
    case kWindowZoomBoxRgn:
      return RegionOf(frame.Widget(kThemeWidgetZoomBox));
    case kWindowCollapseBoxRgn:
      return RegionOf(frame.Widget(kThemeWidgetCollapseBox));
    // The title bar with holes where the widgets sit. All three are cut out whatever the
    // attributes say, so the slot of a close box the window lacks is not part of the drag region
    // either.
    case kWindowDragRgn: {
      MacRegion drag = qd::RegionOfRect(frame.TitleBar());
      for (const ThemeTitleBarWidget widget :
           {kThemeWidgetCloseBox, kThemeWidgetCollapseBox, kThemeWidgetZoomBox})
        drag = qd::Difference(drag, RegionOf(frame.Widget(widget)));
      return drag;
    }
    case kWindowGrowRgn:
      // An empty region here is a valid answer and ends in noErr, unlike the empty optional for an
      // unknown code, which becomes errWindowRegionCodeInvalid.
      if ((attributes & kWindowResizableAttribute) == 0) return MacRegion{};
      // A square in the content's bottom right corner: content ending at bottom 200 and right 300
      // gives top 185 and left 285. It is not cut to the content, so a content less than 15 pixels
      // wide or high gets a square reaching past its edges.
      return qd::RegionOfRect({qd::Saturate16(content.bottom - kGrowBoxSide),
                               qd::Saturate16(content.right - kGrowBoxSide), content.bottom,
                               content.right});
    case kWindowStructureRgn:
      return qd::RegionOfRect(frame.Structure());
    case kWindowContentRgn:
      return qd::RegionOfRect(content);
    default:
      return std::nullopt;
  }
}

}  // namespace

OSStatus GetThemeWindowRegion(ThemeWindowType flavor, const Rect* contRect,
                              ThemeDrawState /*state*/, const ThemeWindowMetrics* metrics,
                              ThemeWindowAttributes attributes, WindowRegionCode winRegion,
                              RgnHandle rgn) {
  constexpr const char* kApi = "GetThemeWindowRegion";
  if (rgn == nullptr || !core::Given(contRect, kApi)) return paramErr;
  qd::RegionRecord* region = qd::VerifyRegion(rgn, kApi);
  if (region == nullptr) return paramErr;
  const std::optional<appearance::ThemeWindowGeometry> frame =
      appearance::ThemeWindowGeometry::Of(flavor, *contRect, metrics);
  // The flavour is judged before the region code, so a call with both wrong returns paramErr.
  if (!frame) return paramErr;
  std::optional<MacRegion> shape = ShapeOf(*frame, *contRect, attributes, winRegion);
  if (!shape) return errWindowRegionCodeInvalid;
  // The caller supplies the region and only its shape is replaced. This is the last step, so every
  // error above leaves the old shape in place.
  region->shape = std::move(*shape);
  return noErr;
}
