#include <string>

#include <mac/Appearance.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"
#include "qd/Rects.h"

namespace {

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

// Content (100, 50, 300, 250): title bars of 22 px (document) and 16 px (utility) above it, with
// widgets of side T - 8 from 8 px in, 6 px apart.
TEST_F(ThemeWindowRegionTest, RegionTable) {
  const Rect content{100, 50, 300, 250};
  const struct {
    ThemeWindowType type;
    WindowRegionCode code;
    ThemeWindowAttributes attributes;
    Rect bounds;
    bool rectangular;
  } cases[] = {
      {kThemeDocumentWindow, kWindowTitleBarRgn, 0, {78, 50, 100, 250}, true},
      {kThemeDocumentWindow, kWindowCloseBoxRgn, 0, {82, 58, 96, 72}, true},
      {kThemeDocumentWindow, kWindowCollapseBoxRgn, 0, {82, 78, 96, 92}, true},
      {kThemeDocumentWindow, kWindowZoomBoxRgn, 0, {82, 98, 96, 112}, true},
      {kThemeDocumentWindow, kWindowDragRgn, 0, {78, 50, 100, 250}, false},
      {kThemeDocumentWindow, kWindowGrowRgn, kWindowResizableAttribute, {285, 235, 300, 250}, true},
      {kThemeDocumentWindow, kWindowGrowRgn, 0, {0, 0, 0, 0}, true},
      {kThemeDocumentWindow, kWindowStructureRgn, 0, {77, 49, 301, 251}, true},
      {kThemeDocumentWindow, kWindowContentRgn, 0, {100, 50, 300, 250}, true},
      {kThemeUtilityWindow, kWindowTitleBarRgn, 0, {84, 50, 100, 250}, true},
      {kThemeUtilityWindow, kWindowCloseBoxRgn, 24, {88, 58, 96, 66}, true},
      {kThemeUtilityWindow, kWindowCollapseBoxRgn, 0, {88, 72, 96, 80}, true},
      {kThemeUtilityWindow, kWindowZoomBoxRgn, 0, {88, 86, 96, 94}, true},
      {kThemeUtilityWindow, kWindowStructureRgn, 0, {83, 49, 301, 251}, true},
      {kThemeUtilitySideWindow, kWindowTitleBarRgn, 0, {84, 50, 100, 250}, true},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(GetThemeWindowRegion(c.type, &content, kThemeStateActive, nullptr, c.attributes,
                                   c.code, region_),
              noErr);
    Rect bounds{};
    GetRegionBounds(region_, &bounds);
    EXPECT_TRUE(qd::SameRect(bounds, c.bounds))
        << c.type << "/" << c.code << ": " << qd::DescribeRect(bounds);
    EXPECT_EQ(IsRegionRectangular(region_), c.rectangular) << c.type << "/" << c.code;
  }
  ASSERT_EQ(GetThemeWindowRegion(kThemeDocumentWindow, &content, kThemeStateActive, nullptr, 0,
                                 kWindowDragRgn, region_),
            noErr);
  EXPECT_FALSE(PtInRgn(Point{89, 65}, region_)) << "the close box is not part of the drag area";
  EXPECT_TRUE(PtInRgn(Point{89, 75}, region_)) << "the gap between boxes is";
}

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
    SInt32 value = -1;
    EXPECT_EQ(GetThemeMetric(c.metric, &value), c.result) << c.metric;
    EXPECT_EQ(value, c.value) << c.metric;
  }
}

// A utility window's close box for content (30, 10, 60, 90) is (18, 18, 26, 26).
class ThemeWidgetTest : public raster_test::RasterTest {
 protected:
  ThemeWidgetTest() : RasterTest(40, 40) {}
};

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
    EXPECT_EQ(art[18].substr(17, 10), std::string(".") + std::string(8, c.frame) + ".") << c.state;
    EXPECT_EQ(art[21].substr(17, 10),
              std::string(".") + c.frame + std::string(6, c.inside) + c.frame + ".")
        << c.state;
    EXPECT_EQ(art[25][18], c.frame) << c.state;
    EXPECT_EQ(art[26][18], '.') << c.state;
  }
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

}  // namespace
