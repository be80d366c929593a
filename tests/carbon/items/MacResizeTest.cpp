// The resize box: the size it reports snapped to the dialog's steps and limits, and presses on a
// dialog fixed at one size.
#include <cstdint>
#include <string>

#include <TestTracker.h>
#include <gtest/gtest.h>

#include <mac/QDOffscreen.h>
#include <sim/QuickDraw.h>

#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/MacResize.h"
#include "model/dialogs/ZEKNotifier.h"
#include "tests/carbon/items/EdgeItemFixture.h"

namespace {

// Places a resize box at a wanted dialog size and checks how the box and the dialog settle, how a
// press on a fixed-size dialog is refused, and what the box paints. The box's bottom-right corner
// stands for the dialog's size, so each expected rectangle follows from a width and a height. The
// dialog's steps and limits are set before the box is added and notified.
class MacResizeTest : public EdgeItemFixture {
 protected:
  static constexpr int16_t kBoxSize = 15;

  void SetUp() override {
    EdgeItemFixture::SetUp();
    // The box can only be created by name once its type is registered, so this comes before any
    // AddBox.
    ZEKItemFactory::Model().Register("ZEK Resize Type", [](const ZEKItemFactory::Arguments& a) {
      return static_cast<ZEKItem*>(
          new MacResize(&a.dialog, a.id, a.bounds, a.init, a.userData, a.options));
    });
  }

  // The box with its bottom-right corner at (width, height).
  ZEKItem& AddBox(int32_t width, int32_t height) {
    // A wanted size of 134 by 62 puts the box at left 119, top 47.
    const ZEKRect bounds =
        ZEKGeometry::MakeRect(width - kBoxSize, height - kBoxSize, width, height);
    return *dialog().CreateItem(ZEKDialog::kSizeBoxID, "ZEK Resize Type", bounds, {}, 0, 0);
  }
};

TEST_F(MacResizeTest, TheReportedSizeSnapsToStepsAndLimits) {
  struct Axis {
    int32_t step;
    int32_t minimum;
    int32_t maximum;  // 0: none
    int32_t wanted;
    int32_t snapped;
  };
  struct Case {
    const char* name;
    Axis h;
    Axis v;
  };
  // Sizes go to the nearest step: with step 10, 134 becomes 130 and 136 becomes 140. Limits then
  // hold, so 50 rises to the minimum 100 and 260 drops to the maximum 200.
  const Case cases[] = {
      {"down to the step", {10, 100, 0, 134, 130}, {5, 40, 0, 62, 60}},
      {"up to the step", {10, 100, 0, 136, 140}, {5, 40, 0, 63, 65}},
      {"raised to the minimum", {10, 100, 500, 50, 100}, {1, 40, 500, 20, 40}},
      {"lowered to the maximum", {10, 100, 200, 260, 200}, {1, 40, 90, 95, 90}},
      {"no maximum", {1, 100, 0, 900, 900}, {1, 40, 0, 700, 700}},
  };
  for (const Case& c : cases) {
    // Every row sets all six values, so no limit carries over from the row before.
    dialog().SetHorizontalIncrement(c.h.step);
    dialog().SetVerticalIncrement(c.v.step);
    dialog().SetMinWidth(c.h.minimum);
    dialog().SetMaxWidth(c.h.maximum);
    dialog().SetMinHeight(c.v.minimum);
    dialog().SetMaxHeight(c.v.maximum);
    ZEKItem& box = AddBox(c.h.wanted, c.v.wanted);

    // The box sits at the unsnapped size until this notifier makes it correct itself and resize
    // the dialog.
    box.SendNotify(kUserChangedNotifier);
    EXPECT_EQ(box.GetBoundsRect(),
              ZEKGeometry::MakeRect(c.h.snapped - kBoxSize, c.v.snapped - kBoxSize, c.h.snapped,
                                    c.v.snapped))
        << c.name;
    // The dialog follows the box.
    EXPECT_EQ(dialog().GetLocalRect(), ZEKGeometry::MakeRect(0, 0, c.h.snapped, c.v.snapped))
        << c.name;
    // The next row creates its box under the same id.
    box.Destroy();
  }
}

TEST_F(MacResizeTest, ADialogOfOneSizeIgnoresPressesOnItsBox) {
  // Equal minimum and maximum on both axes leave no other size to drag to.
  dialog().SetMinWidth(200);
  dialog().SetMaxWidth(200);
  dialog().SetMinHeight(100);
  dialog().SetMaxHeight(100);
  ZEKItem& box = AddBox(200, 100);
  // Empties the log, so that the entries read after the press come from the press.
  TestModelDialog::Take();
  TestTracker tracker;

  tracker.Press(box, {5, 5}, 10);
  EXPECT_TRUE(tracker.IsAborted());
  EXPECT_EQ(box.GetBoundsRect(), ZEKGeometry::MakeRect(185, 85, 200, 100));
  EXPECT_EQ(dialog().GetLocalRect(), ZEKGeometry::MakeRect(0, 0, 200, 100));
  // Other entries may be logged; only notifications are ruled out.
  for (const std::string& entry : TestModelDialog::Take()) {
    EXPECT_EQ(entry.find("Notified"), std::string::npos) << entry;
  }
}

TEST_F(MacResizeTest, AShownBoxDrawsTheGrowIconAndAHiddenOneClears) {
  ZEKItem& box = AddBox(100, 60);
  const Rect bounds{0, 0, kBoxSize, kBoxSize};
  GWorldPtr world = nullptr;
  ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), 0);
  constexpr uint32_t kBlack = 0xFF000000;
  for (bool shown : {true, false}) {
    box.Show(shown);
    {
      MacDrawer drawer(world, {0, 0, kBoxSize, kBoxSize}, 0, false, DrawerPort::kMakeCurrent,
                       DrawerClip::kAnywhere);
      drawer.SetColor(ZEKColors::kBlack);
      // On black, pixels the box does not paint stay black, and each round starts afresh.
      drawer.FillRect(drawer.GetBoundsRect());
      box.DefaultDraw(&drawer);
    }
    // The icon's ridges run along h + v = 18 and leave the top-left corner alone.
    EXPECT_EQ(sim::PortPixel(world, 9, 9) == kBlack, shown) << shown;
    // 10 + 9 is 19, just off the ridge through (9, 9), so this pixel is painted in both states.
    EXPECT_NE(sim::PortPixel(world, 10, 9), kBlack) << shown;
    // Black here means untouched; a hidden box clears its whole area, corner included.
    EXPECT_EQ(sim::PortPixel(world, 1, 1) == kBlack, shown) << shown;
  }
  DisposeGWorld(world);
}

}  // namespace
