// The palette window definition for untabbed palettes: geometry, regions, features and hit
// testing by variation, and its Carbon events.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/CarbonEvents.h>

#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "tests/carbon/windows/LayerFixture.h"

namespace {

using testing::Contains;

// Exercises the palette definition along two paths: direct calls to its geometry, hit-test, region
// and feature functions, and Carbon events that reach it through the window's target or its
// handler. A window gets its variation from the proc ID it is made with, and the direct calls take
// the variation again as an argument, so a test must pass the same value to both. Expected
// rectangles are literal numbers around the fixture's kBounds. The last test shows a window and
// reads pixels from its structure port.
constexpr int16_t kPaletteProcID = 11616;
// The content is kBounds (100, 100, 200, 300); the frame line lies one pixel outside it.
constexpr Point kInContent{150, 200};
// Points are written v first: row 150, column 99, one column left of the content.
constexpr Point kOnLeftFrameLine{150, 99};
constexpr Point kOutside{50, 50};
// A close box the theme places, checked on its own.
constexpr Rect kTheme{-2, -2, -2, -2};

// Halves are rounded down: the side close box {107, 90, 114, 97} gives row 110, column 93, the
// point the hit-test table uses for it.
Point CentreOf(const Rect& r) {
  return {static_cast<short>((r.top + r.bottom) / 2), static_cast<short>((r.left + r.right) / 2)};
}

class PaletteWindowTest : public LayerFixture {
 protected:
  // A null window is reported with EXPECT because gtest's ASSERT macros cannot be used in a
  // function that returns a value; the caller still gets the null.
  WindowRef Palette(uint16_t variation) {
    const WindowRef window = NewWindow(kFloatingWindowKind, kPaletteProcID + variation);
    EXPECT_NE(window, nullptr);
    return window;
  }
  static Rect Part(void (*get)(uint16_t, WindowRef, Rect&), uint16_t v, WindowRef window) {
    // Starts from a rectangle no case expects, so a function that leaves its output unwritten
    // cannot pass for one that answers with an empty rectangle.
    Rect r{-1, -1, -1, -1};
    get(v, window, r);
    return r;
  }
  // The definition's answer to a hit-test event at the point.
  static int16_t HitTestEvent(WindowRef window, Point point) {
    EventRef event = nullptr;
    EXPECT_EQ(CreateEvent(nullptr, kEventClassWindow, kEventWindowHitTest, 0, 0, &event), noErr);
    // Both parameters are required: without the window or without the mouse location the handler
    // returns eventParameterNotFoundErr.
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof(window), &window);
    SetEventParameter(event, kEventParamMouseLocation, typeQDPoint, sizeof(point), &point);
    // Goes through the window's event target rather than calling the handler, so the test also
    // covers that the definition is installed on the window.
    EXPECT_EQ(SendEventToEventTarget(event, GetWindowEventTarget(window)), noErr);
    // Stays -1 if the handler returns noErr without setting a part.
    int16_t part = -1;
    GetEventParameter(event, kEventParamWindowDefPart, typeWindowDefPartCode, nullptr, sizeof(part),
                      nullptr, &part);
    ReleaseEvent(event);
    return part;
  }
};

// Rectangles that do not depend on the theme's widgets.
TEST_F(PaletteWindowTest, GeometryFollowsTheVariation) {
  // Rectangles read top, left, bottom, right. The frame adds one pixel around the content, so 100
  // becomes 99 and 300 becomes 301. A title bar is 13 deep and shares the frame line, so the
  // structure grows by only 12, from 99 to 87. An untabbed palette with a title bar has a tab row
  // of no height or width between title and content. The grow box is the 16 by 16 corner of the
  // structure, and the last case shows that the grow variation alone, without a title bar, yields
  // none.
  const struct {
    uint16_t variation;
    Rect structure, title, tabRow, close, zoom, grow;
  } cases[] = {
      {0, {99, 99, 201, 301}, {}, {}, {}, {}, {}},
      {kTopTitleBarVariation,
       {87, 99, 201, 301},
       {87, 99, 100, 301},
       {100, 99, 100, 301},
       kTheme,
       {},
       {}},
      {kSideTitleBarVariation,
       {99, 87, 201, 301},
       {99, 87, 201, 100},
       {99, 100, 201, 100},
       {107, 90, 114, 97},
       {},
       {}},
      {kGrowBoxVariation | kTopTitleBarVariation,
       {87, 99, 201, 301},
       {87, 99, 100, 301},
       {100, 99, 100, 301},
       kTheme,
       {},
       {185, 285, 201, 301}},
      // The side title bar is 102 high, so the zoom box moves up by one.
      {kZoomBoxVariation | kSideTitleBarVariation,
       {99, 87, 201, 301},
       {99, 87, 201, 100},
       {99, 100, 201, 100},
       {107, 90, 114, 97},
       {185, 90, 192, 97},
       {}},
      {kGrowBoxVariation, {99, 99, 201, 301}, {}, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variation);
    const uint16_t v = c.variation;
    const WindowRef window = Palette(v);
    EXPECT_EQ(Part(&GetPaletteContentRect, v, window), kBounds);
    EXPECT_EQ(Part(&GetPaletteStructureRect, v, window), c.structure);
    EXPECT_EQ(Part(&GetPaletteTitleBarRect, v, window), c.title);
    EXPECT_EQ(Part(&GetPaletteTabRowRect, v, window), c.tabRow);
    // The marker's -2 differs from the -1 Part starts with, so the two cannot be confused. These
    // positions are covered by the test of the top title bar's boxes.
    if (c.close != kTheme) {
      EXPECT_EQ(Part(&GetPaletteCloseBoxRect, v, window), c.close);
    }
    EXPECT_EQ(Part(&GetPaletteZoomBoxRect, v, window), c.zoom);
    EXPECT_EQ(Part(&GetPaletteGrowBoxRect, v, window), c.grow);
    Rect structure{};
    GetWindowStructureBounds(window, structure);
    EXPECT_EQ(structure, c.structure) << "the platform asks the definition";
  }
}

// From 10.0 on the top title bar's boxes sit where the theme's utility frame puts them: 7 by 7
// inside the title bar.
TEST_F(PaletteWindowTest, TopTitleBarBoxesLieInTheTitleBar) {
  const uint16_t v = kZoomBoxVariation | kTopTitleBarVariation;
  const WindowRef window = Palette(v);
  const Rect title = Part(&GetPaletteTitleBarRect, v, window);
  const Rect close = Part(&GetPaletteCloseBoxRect, v, window);
  const Rect zoom = Part(&GetPaletteZoomBoxRect, v, window);
  EXPECT_EQ(close.bottom - close.top, 7);
  EXPECT_EQ(close.right - close.left, 7);
  for (const Rect& box : {close, zoom}) {
    Rect inside{};
    // The intersection equals the box only when the box lies wholly inside the title bar. SectRect
    // returns false for an empty intersection, so a missing box fails here too.
    EXPECT_TRUE(SectRect(&box, &title, &inside));
    EXPECT_EQ(inside, box);
  }
  EXPECT_FALSE(EmptyRect(&zoom));
}

TEST_F(PaletteWindowTest, HitTestingByVariation) {
  struct Case {
    uint16_t variation;
    Point point;
    int16_t part;
  };
  // Column 93 is inside the side bar's 87 to 100, and row 150 is below the close box, which ends
  // at 114, so only dragging is left.
  const Point sideTitle{150, 93};
  const Point topTitle{90, 200};
  const Point growBox{195, 295};
  // Right and bottom edges are exclusive: row 201 is already outside a structure that ends at 201.
  // Row 99 is the frame line, but under a top title bar it belongs to the bar's 87 to 100 and
  // drags. The point 200, 300 lies within the grow box's rectangle and still gives no part,
  // because there the frame line wins. Where the variation has no grow box, the same corner is
  // content.
  const Case cases[] = {
      {0, kInContent, kPaletteContentPart},
      {0, kOnLeftFrameLine, kPaletteNoPart},
      {0, kOutside, kPaletteNoPart},
      {kTopTitleBarVariation, topTitle, kPaletteDragPart},
      {kTopTitleBarVariation, kOnLeftFrameLine, kPaletteNoPart},
      {kTopTitleBarVariation, Point{99, 200}, kPaletteDragPart},
      {kTopTitleBarVariation, growBox, kPaletteContentPart},
      {kSideTitleBarVariation, sideTitle, kPaletteDragPart},
      {kSideTitleBarVariation, Point{110, 93}, kPaletteClosePart},
      {kSideTitleBarVariation, Point{201, 200}, kPaletteNoPart},
      {kGrowBoxVariation | kTopTitleBarVariation, growBox, kPaletteGrowPart},
      {kGrowBoxVariation | kTopTitleBarVariation, Point{200, 300}, kPaletteNoPart},
      {kGrowBoxVariation, growBox, kPaletteContentPart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.variation << " at " << c.point.v << "," << c.point.h);
    const WindowRef window = Palette(c.variation);
    EXPECT_EQ(HitTestPaletteWindow(c.variation, window, c.point), c.part);
  }
}

// The boxes answer only with their attribute, and the zoom box only in a hilited window.
TEST_F(PaletteWindowTest, BoxesNeedTheirAttributeAndTheZoomBoxAHilite) {
  const uint16_t v = kZoomBoxVariation | kTopTitleBarVariation;
  const WindowRef window = Palette(v);
  const Point close = CentreOf(Part(&GetPaletteCloseBoxRect, v, window));
  const Point zoom = CentreOf(Part(&GetPaletteZoomBoxRect, v, window));
  HiliteWindow(window, true);
  EXPECT_EQ(HitTestPaletteWindow(v, window, close), kPaletteClosePart);
  EXPECT_EQ(HitTestPaletteWindow(v, window, zoom), kPaletteZoomPart);
  HiliteWindow(window, false);
  // In an unhilited window the zoom box's place answers as the title bar around it.
  EXPECT_EQ(HitTestPaletteWindow(v, window, zoom), kPaletteDragPart);

  // Same variation and bounds as the first window, so the close point computed there still fits.
  // Only the missing close attribute differs, and the click falls to the title bar.
  const WindowRef closeless = NewWindow(kFloatingWindowKind, kPaletteProcID + v, kBounds, false);
  EXPECT_EQ(HitTestPaletteWindow(v, closeless, close), kPaletteDragPart);
}

// The platform hears content for the frame line, so a click there never falls through.
TEST_F(PaletteWindowTest, TheHitTestEventReportsTheFrameLineAsContent) {
  const WindowRef window = Palette(kTopTitleBarVariation);
  // HitTestPaletteWindow itself answers kPaletteNoPart for this point; the change to content
  // happens in the event handling. Code that needs to tell the frame line apart must call the
  // function, not send the event.
  EXPECT_EQ(HitTestEvent(window, kOnLeftFrameLine), kPaletteContentPart);
  EXPECT_EQ(HitTestEvent(window, Point{90, 200}), kPaletteDragPart);
  EXPECT_EQ(HitTestEvent(window, kInContent), kPaletteContentPart);
}

TEST_F(PaletteWindowTest, RegionsByCode) {
  const uint16_t v = kTopTitleBarVariation;
  const WindowRef window = Palette(v);
  // One region serves every case, so each call must replace what the previous one left. An empty
  // expectation after a filled one would fail otherwise.
  RegionHolder region;
  // Title text, zoom, grow and collapse are known codes with nothing to show in this variation:
  // they succeed with an empty region, whereas unknown codes return an error.
  const struct {
    WindowRegionCode code;
    Rect bounds;
  } cases[] = {
      {kWindowTitleBarRgn, {87, 99, 100, 301}},
      {kWindowTitleTextRgn, {}},
      {kWindowZoomBoxRgn, {}},
      {kWindowGrowRgn, {}},
      {kWindowCollapseBoxRgn, {}},
      {kWindowStructureRgn, {87, 99, 201, 301}},
      {kWindowContentRgn, {100, 100, 200, 300}},
      {kWindowDragRgn, {87, 99, 100, 301}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPaletteWindowRegion(v, window, region.Get(), c.code), noErr) << c.code;
    Rect bounds{};
    GetRegionBounds(region.Get(), &bounds);
    EXPECT_EQ(bounds, c.bounds) << c.code;
  }
  // The drag region's bounds equal the title bar's even with the close box cut out, since a hole
  // does not change a bounding box. Only testing a point inside the box shows the gap.
  const Point close = CentreOf(Part(&GetPaletteCloseBoxRect, v, window));
  ASSERT_EQ(GetPaletteWindowRegion(v, window, region.Get(), kWindowDragRgn), noErr);
  EXPECT_FALSE(PtInRgn(close, region.Get())) << "the drag region leaves out the close box";
  EXPECT_TRUE(PtInRgn(Point{90, 200}, region.Get()));
  for (WindowRegionCode code : {4, 8, 31, 34, 0xFFFF}) {
    EXPECT_EQ(GetPaletteWindowRegion(v, window, region.Get(), code), errWindowRegionCodeInvalid)
        << code;
  }
}

TEST_F(PaletteWindowTest, FeaturesByVariationAndTheOpaqueBitFrom101) {
  // The values add up by bit: 16 is in every row, 64 comes with either title bar, 1 with the grow
  // box and 2 with the zoom box. A top title bar thus gives 80 on 0x1000 and 80 + 16384 = 16464 on
  // 0x1010.
  const struct {
    uint16_t variation;
    UInt32 features;
  } cases[] = {
      {0, 16},
      {kTopTitleBarVariation, 16 | 64},
      {kSideTitleBarVariation, 16 | 64},
      {kGrowBoxVariation | kTopTitleBarVariation, 16 | 1 | 64},
      {kZoomBoxVariation | kTopTitleBarVariation, 16 | 2 | 64},
  };
  for (int32_t system : {0x1000, 0x1010}) {
    // The system version is set before any window of the round is made, and the windows are made
    // anew for each version.
    StartWith(3, system);
    for (const auto& c : cases) {
      const WindowRef window = Palette(c.variation);
      UInt32 features = 0;
      EXPECT_TRUE(GetPaletteWindowFeatures(c.variation, window, features));
      EXPECT_EQ(features, c.features | (system >= 0x1010 ? 16384 : 0))
          << c.variation << " on " << std::hex << system;
    }
  }
}

// Close and zoom clicks become notifiers of the window's dialog; other events are not handled.
TEST_F(PaletteWindowTest, CloseAndZoomEventsNotifyTheDialog) {
  const WindowRef window = Palette(kZoomBoxVariation | kTopTitleBarVariation);
  // The notifiers go to the window's dialog, so one has to exist before the events are handled;
  // its name P prefixes the log lines expected below.
  DialogFor(window, client(), 2, "P");
  // The result is thrown away: it holds whatever setting up the dialog logged, not the clicks.
  TestModelDialog::Take();
  for (UInt32 kind : {kEventWindowClose, kEventWindowZoom}) {
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kind, 0, 0, &event), noErr);
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof(window), &window);
    EXPECT_EQ(PaletteWindowEventHandler(nullptr, event, nullptr), noErr);
    ReleaseEvent(event);
  }
  const std::vector<std::string> log = TestModelDialog::Take();
  // Contains lets other log entries stand beside these two and does not check their order.
  EXPECT_THAT(log, Contains("P: Notified ZEK Close Hit Notifier"));
  EXPECT_THAT(log, Contains("P: Notified ZEK Zoom Hit Notifier"));
}

TEST_F(PaletteWindowTest, UnknownEventsAndMissingParametersAreAnswered) {
  const WindowRef window = Palette(kTopTitleBarVariation);
  // Two refusals are told apart. An event the definition has no answer for gives
  // eventNotHandledErr, so others may still handle it. A hit test lacking a parameter gives
  // eventParameterNotFoundErr: the third case has no window, the fourth has the window but no
  // mouse location.
  struct Case {
    UInt32 eventClass, kind;
    bool withWindow;
    OSStatus result;
  };
  for (const Case& c :
       {Case{kEventClassWindow, kEventWindowUpdate, true, eventNotHandledErr},
        Case{kEventClassMouse, 1, true, eventNotHandledErr},
        Case{kEventClassWindow, kEventWindowHitTest, false, eventParameterNotFoundErr},
        Case{kEventClassWindow, kEventWindowHitTest, true, eventParameterNotFoundErr}}) {
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, c.eventClass, c.kind, 0, 0, &event), noErr);
    if (c.withWindow) {
      SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof(window), &window);
    }
    EXPECT_EQ(PaletteWindowEventHandler(nullptr, event, nullptr), c.result) << c.kind;
    ReleaseEvent(event);
  }
  // A null event counts as not handled rather than as a missing parameter.
  EXPECT_EQ(PaletteWindowEventHandler(nullptr, nullptr, nullptr), eventNotHandledErr);
}

// A shown palette draws its plain frame: the frame line dark, the title bar filled.
TEST_F(PaletteWindowTest, AShownPaletteDrawsItsFrame) {
  const WindowRef window = Palette(kTopTitleBarVariation);
  ShowWindowLayered(window);
  const CGrafPtr port = GetWindowStructurePort(window);
  // GlobalToLocal works in the current port, so the structure port has to stay current while the
  // lambda below converts points.
  PortSaver current(port);
  auto pixel = [&](Point global) {
    // The point came in by value, so the caller's global coordinates stay unchanged.
    GlobalToLocal(&global);
    return sim::PortPixel(port, global.h, global.v);
  };
  EXPECT_EQ(pixel(Point{150, 99}), 0xFF7F7F7Fu) << "frame line";
  EXPECT_EQ(pixel(Point{87, 200}), 0xFF7F7F7Fu) << "title bar's top";
  // Row 92 lies between the title bar's top line at 87 and its end at 100, so this reads the fill.
  // Its exact shade is left open: it must not be black, and its blue and green must match.
  const uint32_t title = pixel(Point{92, 150});
  EXPECT_NE(title, 0xFF000000u);
  EXPECT_EQ(title & 0xFF, (title >> 8) & 0xFF) << "a grey";
}

}  // namespace
