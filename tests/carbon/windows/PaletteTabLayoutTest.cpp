// Where tabs sit in a tab row: the layout rule over natural widths, and LayoutTabs over a real
// tab group with measured titles.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <mac/CoreFoundation.h>
#include <mac/MacWindows.h>

#include "carbon/windows/PaletteTabLayout.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

// Holds tab placement to two standards. The rule tests give ComputeTabLayout plain widths, a front
// index and a row width, and compare the spans with literal numbers. The fixture tests build real
// palettes, measure their titles, and expect LayoutTabs to store in the palette records the spans
// that ComputeTabLayout returns for the same widths. Their steps build on each other: StartWith,
// then the palettes, then titles, then the group link, and only then measuring. PrintTo makes a
// failed comparison show spans as half-open ranges.
void PrintTo(const TabSpan& span, std::ostream* out) {
  *out << "[" << span.left << ", " << span.right << ")";
}

namespace {

constexpr int32_t kTabHeight = 16;

// Tabs that start 6 apart from 5 and keep their width.
std::vector<TabSpan> Staggered(const std::vector<int32_t>& widths) {
  std::vector<TabSpan> spans;
  for (size_t i = 0; i < widths.size(); ++i) {
    // Widths of 60 give [5, 65), [11, 71), [17, 77) and so on; the tenth tab starts at 5 + 6 * 9 =
    // 59.
    const int32_t left = 5 + 6 * static_cast<int32_t>(i);
    spans.push_back({left, left + widths[i]});
  }
  return spans;
}

TEST(PaletteTabLayoutRuleTest, TabsOverlapSqueezeOrStagger) {
  struct Case {
    const char* what;
    std::vector<int32_t> widths;
    size_t front;
    int32_t row;
    std::vector<TabSpan> tabs;
  };
  // Overlapping tabs share 8, half of kTabHeight: the first ends at 45, so the second starts at
  // 37. Once the natural widths no longer fit, the last tab is set against the row's end, as in
  // 200 - 80 = 120, and the others move closer together. Starts need not ascend: with a wide last
  // tab it begins at 50 while the tabs before it begin at 131 and 137. In the last staggered case
  // only the front tab gives up width, 95 down to 88, and the others may run past the row, as 112
  // does in a row of 100.
  const Case cases[] = {
      {"one tab", {50}, 0, 200, {{5, 55}}},
      {"overlapping by half the height", {40, 50, 30}, 0, 200, {{5, 45}, {37, 87}, {79, 109}}},
      {"squeezed to the row's end",
       {80, 80, 80, 80},
       1,
       200,
       {{5, 85}, {44, 124}, {83, 163}, {120, 200}}},
      {"squeezed, far apart on the right",
       {150, 150, 150, 150},
       2,
       200,
       {{5, 155}, {21, 171}, {37, 187}, {50, 200}}},
      {"tabs left of the front kept 6 apart",
       {30, 150, 150, 150},
       3,
       200,
       {{5, 35}, {11, 161}, {17, 167}, {50, 200}}},
      {"tabs right of the front kept 6 apart",
       {150, 30, 30, 150},
       0,
       200,
       {{5, 155}, {131, 161}, {137, 167}, {50, 200}}},
      {"the front tab does not fit: 24 at least", std::vector<int32_t>(10, 60), 0, 70,
       [] {
         std::vector<TabSpan> spans = Staggered(std::vector<int32_t>(10, 60));
         spans[0].right = spans[0].left + 24;
         return spans;
       }()},
      {"the front tab shrinks to what is left",
       {95, 95, 95},
       1,
       100,
       {{5, 100}, {11, 99}, {17, 112}}},
      {"an empty row", {0}, 0, 0, {{5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ComputeTabLayout(c.widths, c.front, c.row, kTabHeight), c.tabs);
  }
}

TEST(PaletteTabLayoutRuleTest, LargeGroupsGetATabEachAndNoneInverted) {
  for (size_t count : {41u, 100u, 300u}) {
    SCOPED_TRACE(count);
    const std::vector<int32_t> widths(count, 60);
    std::vector<TabSpan> expected = Staggered(widths);
    // Only the front tab, here the last, is cut to the minimum of 24. With 41 tabs it starts at 5
    // + 6 * 40 = 245, already past the row's 200, and still gets its full 24.
    expected[count - 1].right = expected[count - 1].left + 24;
    EXPECT_EQ(ComputeTabLayout(widths, count - 1, 200, kTabHeight), expected);
  }
  // Rows too small for a tab, and a negative width among the inputs, may give empty spans but
  // never a right edge left of the left one.
  for (int32_t row : {-50, 0, 4, 30}) {
    SCOPED_TRACE(row);
    for (const TabSpan& span : ComputeTabLayout({-3, 0, 40, 500}, 2, row, kTabHeight))
      EXPECT_LE(span.left, span.right);
  }
  // Without tabs the front index 0 names nothing, and the result is simply empty.
  EXPECT_TRUE(ComputeTabLayout({}, 0, 200, kTabHeight).empty());
}

class PaletteTabLayoutTest : public PaletteGroupFixture {
 protected:
  void SetTitle(size_t i, CFStringRef title) {
    ASSERT_EQ(SetWindowTitleWithCFString(WindowOf(i), title), noErr);
  }
  // The width the tabs can use: the row without the menu button at its right end. Layout
  // expectations must start from this width, not from the whole row.
  int32_t RowWidth(size_t i) {
    Rect row{};
    GetPaletteTabRowRect(GetWindowVariationCode(WindowOf(i)), WindowOf(i), row);
    return row.right - row.left - kPaletteMenuButtonWidth;
  }
};

TEST_F(PaletteTabLayoutTest, NaturalTabsFollowTheMeasuredTitle) {
  StartWith();
  MakePalettes({5});
  SetTitle(0, CFSTR("Colour"));
  const int32_t shortTitle = MeasurePaletteTabTitle(WindowOf(0));
  SetTitle(0, CFSTR("Colour and swatches"));
  const int32_t longTitle = MeasurePaletteTabTitle(WindowOf(0));
  EXPECT_GT(shortTitle, 1);
  EXPECT_GT(longTitle, shortTitle);
  // A row of 400 leaves ample room, so this is the unlimited width: the measured title plus 22.
  // Top 2 and bottom 18 give the 16 that the rule tests use as tab height.
  const Rect tab = GetNaturalPaletteTab(WindowOf(0), 400);
  EXPECT_EQ(tab.top, 2);
  EXPECT_EQ(tab.bottom, 18);
  EXPECT_EQ(tab.left, 5);
  EXPECT_EQ(tab.right - tab.left, longTitle + 22);
  // Limited to the row less 5, and to nothing for a row narrower than 5.
  EXPECT_EQ(GetNaturalPaletteTab(WindowOf(0), 40).right, 5 + 35);
  EXPECT_EQ(GetNaturalPaletteTab(WindowOf(0), 3).right, 5);
  EXPECT_EQ(MeasurePaletteTabTitle(nullptr), 0);
}

TEST_F(PaletteTabLayoutTest, TheCollapseBoxWidensOnlyTheFrontTab) {
  StartWith();
  MakePalettes({5, 5}, 1);
  for (size_t i : {0, 1})
    SetTitle(i, CFSTR("Layers"));
  LinkTabGroup({0, 1});
  // Both palettes carry the same title, so one measurement serves for both, and the extra 7 can
  // only come from being the front tab. Natural tabs start at 5, hence the subtraction to get a
  // width.
  const int32_t plain = MeasurePaletteTabTitle(WindowOf(0)) + 22;
  EXPECT_EQ(GetNaturalPaletteTab(WindowOf(0), 400).right - 5, plain + 7);
  EXPECT_EQ(GetNaturalPaletteTab(WindowOf(1), 400).right - 5, plain);
}

TEST_F(PaletteTabLayoutTest, LayoutTabsPlacesEveryMemberAndChainsTheirStarts) {
  StartWith();
  MakePalettes({5, 5, 5, 5});
  SetTitle(0, CFSTR("Brushes"));
  SetTitle(1, CFSTR("Colour"));
  SetTitle(2, CFSTR("A much longer palette title"));
  LinkTabGroup({0, 1, 2});
  // The front mark moves by hand from the first to the third tab, so the front index passed to
  // ComputeTabLayout below must be 2. It has to happen before the widths are taken, since being in
  // front can change a natural width.
  RecordOf(0)->isFrontTab = 0;
  RecordOf(2)->isFrontTab = 1;
  const Rect alone = RecordOf(3)->tabRect;
  const int32_t row = RowWidth(0);
  std::vector<int32_t> widths;
  for (size_t i : {0, 1, 2})
    widths.push_back(GetNaturalPaletteTab(WindowOf(i), row).right - 5);
  // Any member may be named: the second tab is neither first nor in front, yet all three records
  // are laid out.
  LayoutTabs(WindowOf(1));
  const std::vector<TabSpan> spans = ComputeTabLayout(widths, 2, row, 16);
  for (size_t i : {0, 1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RecordOf(i)->tabRect.left, spans[i].left);
    EXPECT_EQ(RecordOf(i)->tabRect.right, spans[i].right);
    EXPECT_EQ(RecordOf(i)->tabRect.top, 2);
    EXPECT_EQ(RecordOf(i)->tabRect.bottom, 18);
    // tabStart is where the previous tab ends, not where this one's rectangle begins; overlapping
    // tabs therefore have a tabStart to the right of their left edge. The first has no predecessor
    // and takes 5.
    EXPECT_EQ(RecordOf(i)->tabStart, i == 0 ? 5 : spans[i - 1].right);
  }
  // A palette outside the group is left as it was; so is a window that is no tabbed frame.
  EXPECT_TRUE(EqualRect(&RecordOf(3)->tabRect, &alone));
  LayoutTabs(nullptr);
  EXPECT_EQ(BrokenInvariant(), "");
}

}  // namespace
