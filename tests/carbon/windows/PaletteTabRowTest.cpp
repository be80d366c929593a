// The palette window definition on tabbed palettes: the tab row's parts, a hidden title bar, the
// region and feature answers that follow the palette record, and disposal of the record.
#include <cstdint>

#include <gtest/gtest.h>
#include <mac/CarbonEvents.h>
#include <sim/sim.h>

#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteWindowClass.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/WindowLayer.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"
#include "tests/carbon/windows/QuickDrawState.h"

namespace {

// Tabbed with grow and zoom boxes: style 5's frame.
constexpr uint16_t kTabbedFrame = 15;
constexpr int16_t kTabbedProcID = 11616 + kTabbedFrame;
constexpr uint32_t kInactiveMenuButtonOption = 0x200;

Rect TabRowOf(WindowRef window) {
  Rect row{};
  GetPaletteTabRowRect(kTabbedFrame, window, row);
  return row;
}

Rect StructureOf(WindowRef window) {
  Rect structure{};
  GetPaletteStructureRect(kTabbedFrame, window, structure);
  return structure;
}

Rect ContentOf(WindowRef window) {
  Rect content{};
  GetPaletteContentRect(kTabbedFrame, window, content);
  return content;
}

// The middle of a record's tab, global.
Point TabPoint(WindowRef window, const PaletteWindowData& tab) {
  const Rect row = TabRowOf(window);
  return {static_cast<short>(row.top + (tab.tabRect.top + tab.tabRect.bottom) / 2),
          static_cast<short>(row.left + (tab.tabRect.left + tab.tabRect.right) / 2)};
}

int16_t HitTest(WindowRef window, Point point) {
  return HitTestPaletteWindow(kTabbedFrame, window, point);
}

// An event of the definition's class with the window as its direct object.
class WindowEvent {
 public:
  WindowEvent(UInt32 kind, WindowRef window) {
    EXPECT_EQ(CreateEvent(nullptr, kEventClassWindow, kind, 0, 0, &event_), noErr);
    SetEventParameter(event_, kEventParamDirectObject, typeWindowRef, sizeof(window), &window);
  }
  ~WindowEvent() { ReleaseEvent(event_); }
  WindowEvent(const WindowEvent&) = delete;
  WindowEvent& operator=(const WindowEvent&) = delete;

  template <typename Value>
  WindowEvent& With(EventParamName name, EventParamType type, const Value& value) {
    SetEventParameter(event_, name, type, sizeof(value), &value);
    return *this;
  }
  OSStatus Send() { return PaletteWindowEventHandler(nullptr, event_, nullptr); }
  template <typename Value>
  Value Get(EventParamName name, EventParamType type) {
    Value value{};
    GetEventParameter(event_, name, type, nullptr, sizeof(value), nullptr, &value);
    return value;
  }

 private:
  EventRef event_ = nullptr;
};

class PaletteTabRowTest : public PaletteGroupFixture {
 protected:
  // Three style-5 palettes in one tab group, the first in front and hilited.
  void MakeTabGroup(uint32_t options = 0) {
    StartWith(options);
    MakePalettes({5, 5, 5});
    AddPaletteAsTab(WindowOf(1), WindowOf(0), false, true);
    AddPaletteAsTab(WindowOf(2), WindowOf(0), false, true);
    ASSERT_EQ(BrokenInvariant(), "");
    HiliteWindow(WindowOf(0), true);
  }
};

TEST_F(PaletteTabRowTest, TheTabRowTellsTabsMenuButtonAndFrameApart) {
  MakeTabGroup();
  const WindowRef window = WindowOf(0);
  const Rect row = TabRowOf(window);
  const Rect content = ContentOf(window);
  const PaletteWindowData& last = *RecordOf(2);
  const struct {
    const char* where;
    Point point;
    int16_t part;
  } cases[] = {
      {"first tab", TabPoint(window, *RecordOf(0)), 254},
      {"second tab", TabPoint(window, *RecordOf(1)), 255},
      {"third tab", TabPoint(window, last), 256},
      {"right of the last tab",
       {static_cast<short>(row.top + 10), static_cast<short>(row.left + last.tabRect.right + 4)},
       256},
      {"menu button", {static_cast<short>(row.top + 9), static_cast<short>(row.right - 5)}, 253},
      {"frame line",
       {static_cast<short>(content.top + 20), static_cast<short>(content.left - 1)},
       0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HitTest(window, c.point), c.part) << c.where;
  }
  // The platform hears the row as structure and the frame line as content.
  for (const auto& c : cases) {
    WindowEvent hit(kEventWindowHitTest, window);
    hit.With(kEventParamMouseLocation, typeQDPoint, c.point);
    ASSERT_EQ(hit.Send(), noErr);
    EXPECT_EQ(hit.Get<int16_t>(kEventParamWindowDefPart, typeWindowDefPartCode),
              c.part == 0 ? 1 : 13)
        << c.where;
  }
}

// The hit tab keeps its region for the click tracking; the tabs tested before it lose theirs.
TEST_F(PaletteTabRowTest, TheHitTabKeepsItsRegion) {
  MakeTabGroup();
  const WindowRef window = WindowOf(0);
  const Point first = TabPoint(window, *RecordOf(0));
  const Point third = TabPoint(window, *RecordOf(2));
  ASSERT_EQ(HitTest(window, first), 254);
  ASSERT_TRUE(RecordOf(0)->tabRegion.has_value());
  EXPECT_TRUE(PtInRgn(first, RecordOf(0)->tabRegion->Get())) << "global coordinates";
  ASSERT_EQ(HitTest(window, third), 256);
  EXPECT_FALSE(RecordOf(0)->tabRegion.has_value());
  EXPECT_FALSE(RecordOf(1)->tabRegion.has_value());
  ASSERT_TRUE(RecordOf(2)->tabRegion.has_value());
  EXPECT_TRUE(PtInRgn(third, RecordOf(2)->tabRegion->Get()));
}

// An inactive row is the drag area; option 0x200 keeps the menu button alive there.
TEST_F(PaletteTabRowTest, AnUnhilitedRowDragsButTheMenuButtonMayAnswer) {
  for (uint32_t options : {0u, kInactiveMenuButtonOption}) {
    SCOPED_TRACE(options);
    MakeTabGroup(options);
    const WindowRef window = WindowOf(0);
    HiliteWindow(window, false);
    const Rect row = TabRowOf(window);
    EXPECT_EQ(HitTest(window, TabPoint(window, *RecordOf(1))), kPaletteDragPart);
    const Point menuButton{static_cast<short>(row.top + 9), static_cast<short>(row.right - 5)};
    EXPECT_EQ(HitTest(window, menuButton),
              options == 0 ? kPaletteDragPart : kPaletteMenuButtonPart);
    Restart();
  }
}

// A hidden title bar takes 12 pixels off the top; its remaining line is content.
TEST_F(PaletteTabRowTest, AHiddenTitleBarLeavesOneLineOfContent) {
  for (uint32_t system : {0x1000u, 0x1010u}) {
    SCOPED_TRACE(system);
    sim::SetSystemVersion(static_cast<int32_t>(system));
    MakeTabGroup();
    const WindowRef window = WindowOf(0);
    const Rect shown = StructureOf(window);
    UInt32 features = 0;
    GetPaletteWindowFeatures(kTabbedFrame, window, features);
    const UInt32 opaque = system >= 0x1010 ? 16384 : 0;
    EXPECT_EQ(features, 16u | 1 | 2 | 64 | opaque);

    for (int i = 0; i < 3; ++i)
      RecordOf(i)->titleBarShown = 0;
    const Rect hidden = StructureOf(window);
    EXPECT_EQ(hidden.top, shown.top + 12);
    EXPECT_EQ(hidden.bottom, shown.bottom);
    Rect title{};
    GetPaletteTitleBarRect(kTabbedFrame, window, title);
    EXPECT_EQ(title.bottom - title.top, 1);
    EXPECT_EQ(HitTest(window, {title.top, static_cast<short>((title.left + title.right) / 2)}),
              kPaletteContentPart);
    GetPaletteWindowFeatures(kTabbedFrame, window, features);
    EXPECT_EQ(features, 16u | 1 | 2 | opaque) << "no title-bar feature";
    {
      RegionHolder region;
      ASSERT_EQ(GetPaletteWindowRegion(kTabbedFrame, window, region.Get(), kWindowTitleBarRgn),
                noErr);
      EXPECT_TRUE(EmptyRgn(region.Get()));
    }
    Restart();
  }
}

// The region event reads its code and fills the region; codes it does not know are refused.
TEST_F(PaletteTabRowTest, TheRegionEventAnswersByCode) {
  MakeTabGroup();
  const WindowRef window = WindowOf(0);
  RegionHolder region;
  const RgnHandle handle = region.Get();
  WindowEvent structure(kEventWindowGetRegion, window);
  structure.With(kEventParamWindowRegionCode, typeWindowRegionCode, WindowRegionCode{32})
      .With(kEventParamRgnHandle, typeQDRgnHandle, handle);
  ASSERT_EQ(structure.Send(), noErr);
  Rect bounds{};
  GetRegionBounds(handle, &bounds);
  EXPECT_EQ(bounds, StructureOf(window));
  for (WindowRegionCode code : {4, 8, 41}) {
    WindowEvent other(kEventWindowGetRegion, window);
    other.With(kEventParamWindowRegionCode, typeWindowRegionCode, code)
        .With(kEventParamRgnHandle, typeQDRgnHandle, handle);
    EXPECT_EQ(other.Send(), errWindowRegionCodeInvalid) << code;
  }
}

// A tabbed palette without record shows one tab of its own for the hit test, and is left
// without record afterwards.
TEST_F(PaletteTabRowTest, AWindowWithoutRecordHasOneTemporaryTab) {
  StartWith();
  const WindowRef window = NewPlatformWindow(kFloatingWindowKind, {100, 100, 200, 300}, nullptr,
                                             false, kTabbedProcID, true, 0);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(GetPaletteData(window), nullptr);
  HiliteWindow(window, true);
  const Rect row = TabRowOf(window);
  EXPECT_EQ(HitTest(window, {static_cast<short>(row.top + 10), static_cast<short>(row.left + 12)}),
            254);
  EXPECT_EQ(HitTest(window, {static_cast<short>(row.top + 10), static_cast<short>(row.right - 40)}),
            254)
      << "right of the only tab";
  EXPECT_EQ(GetPaletteData(window), nullptr);
  DisposeWindow(window);
}

// Disposing of a window gives its record back through the callback block.
TEST_F(PaletteTabRowTest, DisposalFreesTheRecord) {
  StartWith();
  const WindowRef window = NewPlatformWindow(kFloatingWindowKind, {100, 100, 200, 300}, nullptr,
                                             false, kTabbedProcID, true, 0);
  ASSERT_NE(window, nullptr);
  PaletteWindowData* record = CreatePaletteRecord(window);
  ASSERT_NE(record, nullptr);
  AttachPaletteRecord(window, record);
  const int32_t live = CountLivePaletteRecords();
  DisposeWindow(window);
  EXPECT_EQ(CountLivePaletteRecords(), live - 1);
}

// The definition block's tab geometry: the row less the menu button, and the button.
TEST_F(PaletteTabRowTest, TabGeometrySplitsTheRow) {
  MakeTabGroup();
  const WindowRef window = WindowOf(0);
  const Rect row = TabRowOf(window);
  Rect tabs{};
  Rect button{};
  GetTabGeometry(window, 0, &tabs);
  GetTabGeometry(window, 2, &button);
  EXPECT_EQ(tabs, (Rect{row.top, row.left, row.bottom, static_cast<short>(row.right - 17)}));
  EXPECT_EQ(button, (Rect{row.top, static_cast<short>(row.right - 17), row.bottom, row.right}));
}

}  // namespace
