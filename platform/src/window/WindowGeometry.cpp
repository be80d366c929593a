/*
 * Works out where the parts of a window lie, in global coordinates, from its class, attributes and
 * rectangles. The class gives the title height, the title height places the title bar, the bar
 * places the widgets, and the drag region is what the widgets leave of the bar. Region is the
 * entrance: it answers for content and update itself, and passes the frame's parts to the custom
 * definition if the window has one, else to the standard frame. Standard parts are computed afresh
 * at each call, so they follow the record as it stands.
 */
#include "window/WindowGeometry.h"

#include <algorithm>
#include <array>

#include "window/CustomDefinitions.h"
#include "window/WindowCoordinates.h"

namespace window {

namespace {

// Only IsKnownClass consults this list. Rank and TitleHeight accept a class outside it and answer
// 1 and 0.
constexpr std::array kKnownClasses{
    kAlertWindowClass,    kMovableAlertWindowClass, kModalWindowClass,   kMovableModalWindowClass,
    kFloatingWindowClass, kDocumentWindowClass,     kUtilityWindowClass, kHelpWindowClass,
    kSheetWindowClass,    kToolbarWindowClass,      kPlainWindowClass};

constexpr int kFrame = 1;
constexpr int kWidgetInset = 4;  // a widget's side is the title bar's height less twice this
constexpr int kFirstWidget = 8;
constexpr int kWidgetGap = 6;
constexpr int kGrowBox = 15;

// Widgets keep their places whether or not their neighbours are there.
enum WidgetSlot { kCloseSlot, kCollapseSlot, kZoomSlot };

// The attribute alone is not enough: a class without a title bar has none to put at the side.
bool HasSideTitleBar(const OpaqueWindowPtr& window) {
  return (window.attributes & kWindowSideTitlebarAttribute) != 0 &&
         TitleHeight(window.windowClass) > 0;
}

// With a 22 px title a widget is 22 - 2 * 4 = 14 px square and the slots start 8, 28 and 48 px
// along the bar; with 16 px it is 8 px square, at 8, 22 and 36. A side bar runs the same distances
// downwards.
Rect Widget(const OpaqueWindowPtr& window, WidgetSlot slot) {
  const Rect bar = TitleBar(window);
  const int title = TitleHeight(window.windowClass);
  const int side = title - 2 * kWidgetInset;
  const int along = kFirstWidget + slot * (side + kWidgetGap);
  if (HasSideTitleBar(window)) {
    return MakeRect(bar.top + along, bar.left + kWidgetInset, bar.top + along + side,
                    bar.left + kWidgetInset + side);
  }
  return MakeRect(bar.top + kWidgetInset, bar.left + along, bar.top + kWidgetInset + side,
                  bar.left + along + side);
}

// A widget's rectangle when the window has the attribute, else empty.
MacRegion WidgetRegion(const OpaqueWindowPtr& window, WindowAttributes attribute, WidgetSlot slot) {
  // A title height of 0 must stop here, as the side of a widget would come out as -8.
  if ((window.attributes & attribute) == 0 || TitleHeight(window.windowClass) == 0) return {};
  return qd::RegionOfRect(Widget(window, slot));
}

std::optional<MacRegion> StandardRegion(const OpaqueWindowPtr& window, WindowRegionCode code) {
  switch (code) {
    case kWindowTitleBarRgn:
      return qd::RegionOfRect(TitleBar(window));
    case kWindowCloseBoxRgn:
      return WidgetRegion(window, kWindowCloseBoxAttribute, kCloseSlot);
    case kWindowCollapseBoxRgn:
      return WidgetRegion(window, kWindowCollapseBoxAttribute, kCollapseSlot);
    case kWindowZoomBoxRgn:
      return WidgetRegion(window, kWindowFullZoomAttribute, kZoomSlot);
    case kWindowDragRgn: {
      MacRegion drag = qd::RegionOfRect(TitleBar(window));
      for (const WindowRegionCode widget :
           {kWindowCloseBoxRgn, kWindowCollapseBoxRgn, kWindowZoomBoxRgn}) {
        // Dereferencing is sound because these three codes yield a region in every case; a missing
        // widget yields an empty one and leaves its place draggable.
        drag = qd::Difference(drag, *StandardRegion(window, widget));
      }
      return drag;
    }
    case kWindowGrowRgn: {
      if ((window.attributes & kWindowResizableAttribute) == 0) return MacRegion{};
      const Rect& c = window.content;
      // The grow box lies inside the content, at its bottom right corner, not in the frame around
      // it.
      return qd::RegionOfRect(MakeRect(c.bottom - kGrowBox, c.right - kGrowBox, c.bottom, c.right));
    }
    case kWindowStructureRgn:
      return qd::RegionOfRect(window.structure);
    default:
      return std::nullopt;
  }
}

}  // namespace

bool IsKnownClass(WindowClass windowClass) {
  return std::find(kKnownClasses.begin(), kKnownClasses.end(), windowClass) != kKnownClasses.end();
}

int Rank(WindowClass windowClass) {
  switch (windowClass) {
    case kAlertWindowClass:
    case kMovableAlertWindowClass:
    case kModalWindowClass:
    case kMovableModalWindowClass:
      return 3;
    case kFloatingWindowClass:
    case kUtilityWindowClass:
    case kHelpWindowClass:
    case kSheetWindowClass:
    case kToolbarWindowClass:
      return 2;
    default:
      return 1;
  }
}

int TitleHeight(WindowClass windowClass) {
  switch (windowClass) {
    case kMovableAlertWindowClass:
    case kMovableModalWindowClass:
    case kDocumentWindowClass:
      return 22;
    case kFloatingWindowClass:
    case kUtilityWindowClass:
      return 16;
    default:
      return 0;
  }
}

Rect StandardStructure(WindowClass windowClass, WindowAttributes attributes, const Rect& content) {
  const int title = TitleHeight(windowClass);
  const bool side = (attributes & kWindowSideTitlebarAttribute) != 0;
  // A document window with content (100, 50, 300, 250), as top, left, bottom, right, gets (77, 49,
  // 301, 251): 22 px of title and the line above, the line alone elsewhere. With the side title
  // bar it gets (99, 27, 301, 251).
  return MakeRect(content.top - kFrame - (side ? 0 : title),
                  content.left - kFrame - (side ? title : 0), content.bottom + kFrame,
                  content.right + kFrame);
}

Rect TitleBar(const OpaqueWindowPtr& window) {
  const int title = TitleHeight(window.windowClass);
  const Rect& c = window.content;
  if (title == 0) return {};
  // The bar spans the content's height or width exactly, so the frame's line stays outside it.
  if (HasSideTitleBar(window)) return MakeRect(c.top, c.left - title, c.bottom, c.left);
  return MakeRect(c.top - title, c.left, c.top, c.right);
}

std::optional<MacRegion> Region(OpaqueWindowPtr& window, WindowRegionCode code) {
  switch (code) {
    case kWindowContentRgn:
    case kWindowGlobalPortRgn:
      return qd::RegionOfRect(window.content);
    case kWindowUpdateRgn:
      // The update region is kept relative to the content, unlike the rectangles, and needs
      // converting.
      return ToGlobal(window, window.update);
    case kWindowTitleBarRgn:
    case kWindowCloseBoxRgn:
    case kWindowZoomBoxRgn:
    case kWindowDragRgn:
    case kWindowGrowRgn:
    case kWindowCollapseBoxRgn:
    case kWindowStructureRgn:
      return window.definition != nullptr ? CustomRegion(window, code)
                                          : StandardRegion(window, code);
    default:
      return std::nullopt;
  }
}

MacRegion StructureRegion(OpaqueWindowPtr& window) {
  return Region(window, kWindowStructureRgn).value_or(MacRegion{});
}

}  // namespace window
