// The progress bar and the chasing arrows on the stand-in's controls: their values and limits,
// what a new value puts on the screen at once, and how clicks find them under other items.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <sim/Controls.h>
#include <sim/QuickDraw.h>
#include <sim/Resources.h>

#include "carbon/dialogs/DialogItemBuilder.h"
#include "carbon/items/MacChasingArrows.h"
#include "carbon/items/MacProgressBar.h"
#include "frame/PluginResourceScope.h"
#include "model/dialogs/ItemTypeNames.h"
#include "tests/carbon/dialogs/DialogFixture.h"

namespace {

constexpr ZEKRect kBarBounds{10, 10, 22, 110};
constexpr ZEKRect kArrowsBounds{40, 10, 56, 26};

class ProgressControlsTest : public DialogFixture {
 protected:
  // A shown dialog on a world of the system version.
  RecordingMacDialog& Shown(uint32_t systemVersion = 0x1010) {
    sim::WorldConfig world;
    world.gestalt[kx::FourCC("sysv")] = static_cast<SInt32>(systemVersion);
    Restart(world);
    StartWith();
    SendStarted();
    RecordingMacDialog* dialog = New(kDocumentStyle);
    dialog->Show(true);
    return *dialog;
  }
  template <typename Item>
  static Item& Add(ZEKDialog& dialog, int32_t id, const char* kind, const ZEKRect& bounds) {
    auto* item = dynamic_cast<Item*>(dialog.CreateItem(id, kind, bounds, {}, 0, 0));
    EXPECT_NE(item, nullptr);
    return *item;
  }
  static sim::ControlInfo Info(const MacControl& item) {
    return sim::Control(item.GetControl()).value_or(sim::ControlInfo{});
  }
  static CGrafPtr Port(const ZEKItem& item) { return GetWindowPort(item.GetWindowRef()); }
};

// Both report the frame type; the bar keeps the item's values on its control and the arrows run
// from 0 to 1.
TEST_F(ProgressControlsTest, TheControlsCarryTheItemsValues) {
  RecordingMacDialog& dialog = Shown();
  auto& bar = Add<MacProgressBar>(dialog, 1, MacProgressBar::kKindName, kBarBounds);
  auto& arrows = Add<MacChasingArrows>(dialog, 2, MacChasingArrows::kKindName, kArrowsBounds);
  EXPECT_STREQ(bar.GetItemType(), ZEKItemType::kFrame);
  EXPECT_STREQ(arrows.GetItemType(), ZEKItemType::kFrame);
  EXPECT_EQ(Info(bar).kind, kControlKindProgressBar);
  EXPECT_EQ(Info(arrows).kind, kControlKindChasingArrows);

  bar.SetFloatMax(200.0f);
  bar.SetFloatMin(20.0f);
  bar.SetFloatValue(150.0f);
  EXPECT_EQ(Info(bar).value, 150);
  EXPECT_EQ(Info(bar).minimum, 20);
  EXPECT_EQ(Info(bar).maximum, 200);

  EXPECT_EQ(arrows.GetFloatValue(), 0.0f);
  EXPECT_EQ(arrows.GetFloatMin(), 0.0f);
  EXPECT_EQ(arrows.GetFloatMax(), 1.0f);
  EXPECT_EQ(Info(arrows).maximum, 1);
  arrows.SetFloatValue(1.0f);
  EXPECT_EQ(Info(arrows).value, 1);
}

// From 10.0 on every value given to the bar is flushed to the screen; before, none is.
TEST_F(ProgressControlsTest, ANewValueIsFlushedFrom10On) {
  struct Case {
    uint32_t system;
    int flushes;
  };
  for (const Case& c : {Case{0x1000, 3}, Case{0x1010, 3}, Case{0x0922, 0}}) {
    SCOPED_TRACE(c.system);
    RecordingMacDialog& dialog = Shown(c.system);
    auto& bar = Add<MacProgressBar>(dialog, 1, MacProgressBar::kKindName, kBarBounds);
    bar.SetFloatMax(10.0f);
    const int before = sim::FlushCount(Port(bar));
    bar.SetFloatValue(4.0f);
    bar.SetFloatValue(4.0f);
    bar.SetFloatValue(9.0f);
    EXPECT_EQ(sim::FlushCount(Port(bar)) - before, c.flushes);
    EXPECT_EQ(Info(bar).value, 9);
  }
}

// The bar's fill follows its value as soon as it is set; the arrows draw their ring.
TEST_F(ProgressControlsTest, TheWindowShowsTheFillAndTheArrows) {
  RecordingMacDialog& dialog = Shown();
  auto& bar = Add<MacProgressBar>(dialog, 1, MacProgressBar::kKindName, kBarBounds);
  Add<MacChasingArrows>(dialog, 2, MacChasingArrows::kKindName, kArrowsBounds);
  bar.SetFloatMin(0.0f);
  bar.SetFloatMax(100.0f);
  dialog.Invalidate();
  dialog.Update();
  const CGrafPtr port = Port(bar);
  const auto middle = static_cast<short>((kBarBounds.top + kBarBounds.bottom) / 2);
  const uint32_t frame = sim::PortPixel(port, kBarBounds.left, middle);
  const auto quarter = static_cast<short>(kBarBounds.left + 25);
  const auto threeQuarters = static_cast<short>(kBarBounds.left + 75);
  EXPECT_NE(sim::PortPixel(port, quarter, middle), frame);
  bar.SetFloatValue(50.0f);
  EXPECT_EQ(sim::PortPixel(port, quarter, middle), frame);
  EXPECT_NE(sim::PortPixel(port, threeQuarters, middle), frame);
  bar.SetFloatValue(100.0f);
  EXPECT_EQ(sim::PortPixel(port, threeQuarters, middle), frame);

  const auto center = static_cast<short>((kArrowsBounds.left + kArrowsBounds.right) / 2);
  EXPECT_EQ(sim::PortPixel(port, center, kArrowsBounds.top), frame) << "the ring's top";
  EXPECT_NE(sim::PortPixel(port, kArrowsBounds.left, kArrowsBounds.top), frame) << "a corner";
  EXPECT_NE(sim::PortPixel(port, center, static_cast<short>(kArrowsBounds.top + 8)), frame)
      << "the ring's middle";
}

// A click finds any other item over them first, and them only where nothing else lies.
TEST_F(ProgressControlsTest, ClicksFindThemOnlyWhereNoOtherItemLies) {
  RecordingMacDialog& dialog = Shown();
  Add<MacProgressBar>(dialog, 1, MacProgressBar::kKindName, kBarBounds);
  Add<MacChasingArrows>(dialog, 2, MacChasingArrows::kKindName, kArrowsBounds);
  for (const ZEKRect& r : {ZEKRect{30, 20, 60, 40}, ZEKRect{0, 60, 30, 90}}) {
    ASSERT_NE(dialog.CreateItem(0, ZEKItemType::kTextPushButton, r, {}, 0, 0), nullptr);
  }
  struct Case {
    ZEKPoint point;
    int32_t id;  // 0: none
  };
  for (const Case& c : {Case{{15, 20}, 1}, Case{{15, 70}, 4}, Case{{45, 12}, 2}, Case{{45, 22}, 3},
                        Case{{80, 150}, 0}}) {
    ZEKPoint point = c.point;
    ZEKItem* found = dialog.FindItemAtPoint(point);
    EXPECT_EQ(found != nullptr ? found->GetID() : 0, c.id) << c.point.v << "," << c.point.h;
  }
}

// 'CNTL' definitions 5 and 7 in a dialog's item list make a working bar with the resource's
// values and titled arrows.
TEST_F(ProgressControlsTest, ControlResourcesMakeTheBarAndTheArrows) {
  RecordingMacDialog& dialog = Shown();
  const PluginResourceScope scope(client());
  const auto build = [&](int16_t resourceID, int16_t procID, int32_t id) {
    host().ResourceFile(client()).Add(
        kx::FourCC("CNTL"), resourceID,
        sim::ControlTemplate(
            sim::ControlTemplateFields{{0, 0, 16, 100}, 40, 10, 90, procID, "Busy", std::nullopt}));
    const DialogItemRecord record{
        {10, 10, 26, 110},
        kControlItemKind,
        false,
        {static_cast<uint8_t>(resourceID >> 8), static_cast<uint8_t>(resourceID)}};
    return dynamic_cast<MacControl*>(BuildDialogItem(dialog, record, id));
  };
  MacControl* bar = build(300, 5 * 16, 1);
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(dynamic_cast<MacProgressBar*>(bar), nullptr);
  EXPECT_EQ(Info(*bar).value, 40);
  EXPECT_EQ(Info(*bar).minimum, 10);
  EXPECT_EQ(Info(*bar).maximum, 90);
  EXPECT_EQ(Info(*bar).title, "Busy");
  MacControl* arrows = build(301, 7 * 16, 2);
  ASSERT_NE(arrows, nullptr);
  EXPECT_NE(dynamic_cast<MacChasingArrows*>(arrows), nullptr);
  EXPECT_EQ(Info(*arrows).title, "Busy");
  EXPECT_EQ(arrows->GetFloatMax(), 1.0f);
}

}  // namespace
