/*
 * Checks the geometry and look of theme windows: the regions of a window's parts, a few metrics,
 * and the drawing of title bar widgets and whole frames. Region cases need no pixels and compare
 * bounds computed from a content rectangle, while the drawing cases read a small raster port back
 * as rows of characters. Both halves rest on the same layout, so a change to bar height or widget
 * placement shows up in the region table and in the pictures alike.
 */
#include <string>

#include <mac/Appearance.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"
#include "qd/Rects.h"

namespace {

// Owns one region that is made after the base SetUp and disposed before the base TearDown. The
// calls under test write into it over and over, so a result must fully replace the one before.
class ThemeWindowRegionTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    region_ = NewRgn();
  }
  void TearDown() override {
    DisposeRgn(region_);
    SimTest::TearDown();
  }

  RgnHandle region_ = nullptr;
};

// Content (100, 50, 300, 250): title bars of s px above it (left of it for the side window), s the
// metrics' size or by default 22 (document) and 16 (utility), with widgets of side s - 5 centred
// across the bar from 4 px in, 6 px apart.
TEST_F(ThemeWindowRegionTest, RegionTable) {
  // Rectangles are top, left, bottom, right. For a document bar of 22 the top is 100 - 22 = 78 and
  // a widget is 17 wide: close spans 54 to 71, collapse starts at 77 and zoom at 100. The
  // structure is the bar and content together, grown by one pixel on each side.
  const Rect content{100, 50, 300, 250};
  const ThemeWindowMetrics small{12, 0, 0, 0, 0, 0};
  // Metrics with size 0 count as none given: the utility close box comes out at the default bar of
  // 16, with side 11.
  const ThemeWindowMetrics sizeZero{0, 0, 0, 0, 0, 0};
  const struct {
    ThemeWindowType type;
    const ThemeWindowMetrics* metrics;
    WindowRegionCode code;
    // In these rows the attributes matter for the grow box, which is empty without the resizable
    // bit. The widget boxes are returned even with attributes 0.
    ThemeWindowAttributes attributes;
    Rect bounds;
    bool rectangular;
  } cases[] = {
      {kThemeDocumentWindow, nullptr, kWindowTitleBarRgn, 0, {78, 50, 100, 250}, true},
      {kThemeDocumentWindow, nullptr, kWindowCloseBoxRgn, 0, {80, 54, 97, 71}, true},
      {kThemeDocumentWindow, nullptr, kWindowCollapseBoxRgn, 0, {80, 77, 97, 94}, true},
      {kThemeDocumentWindow, nullptr, kWindowZoomBoxRgn, 0, {80, 100, 97, 117}, true},
      {kThemeDocumentWindow, nullptr, kWindowDragRgn, 0, {78, 50, 100, 250}, false},
      {kThemeDocumentWindow,
       nullptr,
       kWindowGrowRgn,
       kWindowResizableAttribute,
       {285, 235, 300, 250},
       true},
      {kThemeDocumentWindow, nullptr, kWindowGrowRgn, 0, {0, 0, 0, 0}, true},
      {kThemeDocumentWindow, nullptr, kWindowStructureRgn, 0, {77, 49, 301, 251}, true},
      {kThemeDocumentWindow, nullptr, kWindowContentRgn, 0, {100, 50, 300, 250}, true},
      {kThemeUtilityWindow, nullptr, kWindowTitleBarRgn, 0, {84, 50, 100, 250}, true},
      {kThemeUtilityWindow, &sizeZero, kWindowCloseBoxRgn, 24, {86, 54, 97, 65}, true},
      {kThemeUtilityWindow, nullptr, kWindowCollapseBoxRgn, 0, {86, 71, 97, 82}, true},
      {kThemeUtilityWindow, nullptr, kWindowZoomBoxRgn, 0, {86, 88, 97, 99}, true},
      {kThemeUtilityWindow, nullptr, kWindowStructureRgn, 0, {83, 49, 301, 251}, true},
      {kThemeUtilityWindow, &small, kWindowTitleBarRgn, 0, {88, 50, 100, 250}, true},
      {kThemeUtilityWindow, &small, kWindowCloseBoxRgn, 24, {90, 54, 97, 61}, true},
      {kThemeUtilityWindow, &small, kWindowZoomBoxRgn, 24, {90, 80, 97, 87}, true},
      {kThemeUtilityWindow, &small, kWindowStructureRgn, 0, {87, 49, 301, 251}, true},
      {kThemeMovableDialogWindow, &small, kWindowTitleBarRgn, 0, {88, 50, 100, 250}, true},
      {kThemeUtilitySideWindow, nullptr, kWindowTitleBarRgn, 0, {100, 34, 300, 50}, true},
      {kThemeUtilitySideWindow, nullptr, kWindowCloseBoxRgn, 0, {104, 36, 115, 47}, true},
      {kThemeUtilitySideWindow, &small, kWindowZoomBoxRgn, 0, {130, 40, 137, 47}, true},
      {kThemeUtilitySideWindow, nullptr, kWindowStructureRgn, 0, {99, 33, 301, 251}, true},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, with -1 standing for no metrics.
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.code << " size "
                                    << (c.metrics != nullptr ? c.metrics->metricSize : -1));
    ASSERT_EQ(GetThemeWindowRegion(c.type, &content, kThemeStateActive, c.metrics, c.attributes,
                                   c.code, region_),
              noErr);
    Rect bounds{};
    GetRegionBounds(region_, &bounds);
    EXPECT_TRUE(qd::SameRect(bounds, c.bounds)) << qd::DescribeRect(bounds);
    // The drag region has the same bounds as the title bar, and this check tells them apart: the
    // drag region has the boxes cut out.
    EXPECT_EQ(IsRegionRectangular(region_), c.rectangular);
  }
  ASSERT_EQ(GetThemeWindowRegion(kThemeDocumentWindow, &content, kThemeStateActive, nullptr, 0,
                                 kWindowDragRgn, region_),
            noErr);
  // Points list vertical first. Column 65 is inside the close box, 54 to 71, and column 75 is in
  // the gap before the collapse box at 77.
  EXPECT_FALSE(PtInRgn(Point{89, 65}, region_)) << "the close box is not part of the drag area";
  EXPECT_TRUE(PtInRgn(Point{89, 75}, region_)) << "the gap between boxes is";
}

// Known region codes that this call does not serve get their own error, while an unknown window
// type or a null region gives paramErr.
TEST_F(ThemeWindowRegionTest, BadArgumentsTable) {
  const Rect content{100, 50, 300, 250};
  const struct {
    ThemeWindowType type;
    WindowRegionCode code;
    bool nullRegion;
    OSStatus result;
  } cases[] = {{kThemeDocumentWindow, kWindowTitleTextRgn, false, errWindowRegionCodeInvalid},
               {kThemeDocumentWindow, kWindowUpdateRgn, false, errWindowRegionCodeInvalid},
               {12, kWindowTitleBarRgn, false, paramErr},
               {kThemeDocumentWindow, kWindowTitleBarRgn, true, paramErr}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetThemeWindowRegion(c.type, &content, kThemeStateActive, nullptr, 0, c.code,
                                   c.nullRegion ? nullptr : region_),
              c.result)
        << c.type << "/" << c.code;
  }
}

TEST_F(ThemeWindowRegionTest, MetricsTable) {
  const struct {
    ThemeMetric metric;
    OSStatus result;
    SInt32 value;
  } cases[] = {{kThemeMetricScrollBarWidth, noErr, 15},
               {kThemeMetricSmallScrollBarWidth, noErr, 11},
               {kThemeMetricFocusRectOutset, noErr, 3},
               {99, paramErr, -1}};
  for (const auto& c : cases) {
    // The refused metric expects -1 back, which shows that a failing call leaves the output
    // untouched.
    SInt32 value = -1;
    EXPECT_EQ(GetThemeMetric(c.metric, &value), c.result) << c.metric;
    EXPECT_EQ(value, c.value) << c.metric;
  }
}

// A utility window's close box for content (30, 10, 60, 90) is (16, 14, 27, 25).
class ThemeWidgetTest : public raster_test::RasterTest {
 protected:
  // The port is smaller than the content rectangle used below, but the close box lies fully inside
  // it.
  ThemeWidgetTest() : RasterTest(40, 40) {}
};

// State shows in two places: the frame turns grey when inactive, and the inside is filled black
// when pressed or grey on rollover.
TEST_F(ThemeWidgetTest, WidgetLookByState) {
  const Rect content{30, 10, 60, 90};
  const struct {
    ThemeDrawState state;
    char frame;
    char inside;
  } cases[] = {{kThemeStateInactive, 'g', '.'},
               {kThemeStateActive, '#', '.'},
               {kThemeStatePressed, '#', '#'},
               {kThemeStateRollover, '#', 'g'}};
  for (const auto& c : cases) {
    EraseRect(&bounds_);
    ASSERT_EQ(DrawThemeTitleBarWidget(kThemeUtilityWindow, &content, c.state, nullptr, 32,
                                      kThemeWidgetCloseBox),
              noErr);
    const raster_test::Rows art = Art();
    // Columns 13 to 25 take in the 11 pixels of the box plus one on each side, so a box that is
    // too wide or shifted fails.
    EXPECT_EQ(art[16].substr(13, 13), std::string(".") + std::string(11, c.frame) + ".") << c.state;
    EXPECT_EQ(art[20].substr(13, 13),
              std::string(".") + c.frame + std::string(9, c.inside) + c.frame + ".")
        << c.state;
    // Row 26 is the last row of the box and row 27 the first below it, because the bottom edge of
    // 27 is exclusive.
    EXPECT_EQ(art[26][14], c.frame) << c.state;
    EXPECT_EQ(art[27][14], '.') << c.state;
  }
  // Logging starts after the loop, so the single entry expected below belongs to the zoom box.
  // That box begins at column 14 + 2 * 17 = 48, beyond the 40 pixel port, so the log is what shows
  // the call.
  sim::SetOpLog(true);
  ASSERT_EQ(DrawThemeTitleBarWidget(kThemeUtilityWindow, &content, kThemeStateRollover, nullptr, 24,
                                    kThemeWidgetZoomBox),
            noErr);
  ASSERT_EQ(sim::OpLog().size(), 1u);
  EXPECT_NE(sim::OpLog()[0].find("DrawThemeTitleBarWidget"), std::string::npos);
  EXPECT_NE(sim::OpLog()[0].find("state 6 attributes 24 widget 1"), std::string::npos);
  EXPECT_EQ(
      DrawThemeTitleBarWidget(kThemeUtilityWindow, &content, kThemeStateActive, nullptr, 0, 7),
      paramErr);
}

// A frame at size 12 around content (20, 2, 36, 38): the grey line around the structure
// (7, 1, 37, 39), the title bar (8, 2, 20, 38) filled, the boxes the attributes ask for (close at
// (10, 6), zoom at (10, 32)), the content left alone, and the title procedure given the bar.
TEST_F(ThemeWidgetTest, WindowFrameAtTheMetricsSize) {
  const Rect content{20, 2, 36, 38};
  const ThemeWindowMetrics metrics{12, 0, 0, 0, 0, 0};
  // Receives the title procedure's arguments. Its starting values differ from those expected, so a
  // procedure that is never called fails the checks.
  struct Title {
    Rect bounds{};
    SInt16 depth = 0;
    Boolean color = false;
  } title;
  // The lambda captures nothing, which lets it convert to a plain function pointer; the result
  // travels through the data argument instead.
  const WindowTitleDrawingUPP drawTitle = [](const Rect* bounds, SInt16 depth, Boolean color,
                                             SRefCon data) {
    *static_cast<Title*>(data) = {*bounds, depth, color};
  };
  sim::SetOpLog(true);
  ASSERT_EQ(
      DrawThemeWindowFrame(kThemeUtilityWindow, &content, kThemeStateActive, &metrics,
                           kThemeWindowHasCloseBox | kThemeWindowHasFullZoom, drawTitle, &title),
      noErr);
  const raster_test::Rows art = Art();
  EXPECT_EQ(art[7][20], 'g');
  EXPECT_EQ(art[36][20], 'g');
  EXPECT_EQ(art[20][1], 'g');
  EXPECT_EQ(sim::PortPixel(world_, 20, 9), 0xFFD8D8D8u) << "active title bar";
  // The question marks stand where the bar's fill shows on either side of the box, since that grey
  // is neither black, white nor the frame's grey.
  EXPECT_EQ(art[10].substr(5, 9), "?#######?") << "the box in the filled bar";
  // The zoom box covers columns 32 to 38, so its right edge falls on the frame line's column and
  // shows black there.
  EXPECT_EQ(art[10].substr(31, 8), "?#######");
  // The collapse box would span columns 19 to 25 and rows 10 to 16, so this pixel would be inside
  // it. The zoom box keeps its third place even though the second is vacant.
  EXPECT_EQ(sim::PortPixel(world_, 22, 12), 0xFFD8D8D8u) << "no collapse box without its bit";
  EXPECT_EQ(art[25][20], '.');
  EXPECT_TRUE(qd::SameRect(title.bounds, Rect{8, 2, 20, 38})) << qd::DescribeRect(title.bounds);
  EXPECT_EQ(title.depth, 32);
  EXPECT_TRUE(title.color);
  ASSERT_EQ(sim::OpLog().size(), 1u);
  EXPECT_NE(sim::OpLog()[0].find("DrawThemeWindowFrame"), std::string::npos);

  // Drawn over the active frame without an erase, so the bar must be refilled. No attributes and
  // no title procedure are both accepted.
  ASSERT_EQ(DrawThemeWindowFrame(kThemeUtilityWindow, &content, kThemeStateInactive, &metrics, 0,
                                 nullptr, nullptr),
            noErr);
  EXPECT_EQ(sim::PortPixel(world_, 20, 9), 0xFFF0F0F0u) << "inactive title bar";
  EXPECT_EQ(DrawThemeWindowFrame(12, &content, kThemeStateActive, nullptr, 0, nullptr, nullptr),
            paramErr);
}

}  // namespace
