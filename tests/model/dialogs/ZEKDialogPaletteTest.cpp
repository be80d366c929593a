// The default handling of the palette notifiers: close, collapse and expand, cycle, group zoom,
// and the size box that follows the dialog's corner and resizes it.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"

namespace {

using testing::ElementsAre;

// Sends notifiers to palette dialogs and checks the size, visibility and further notifications
// that result. Palette builds a dialog with these bounds, SendNotify runs the default handling,
// and Width, Height or the shared log show the outcome. The log gathers entries across calls, so
// tests that compare it exactly empty it with Take first. Several tests build on the state the
// previous step left, such as expanding after collapsing, so the order of their steps matters.
constexpr ZEKRect kBounds{100, 100, 300, 400};  // 300 wide, 200 high

int32_t Width(const ZEKDialog& dialog) {
  const ZEKRect local = dialog.GetLocalRect();
  return local.right - local.left;
}
int32_t Height(const ZEKDialog& dialog) {
  const ZEKRect local = dialog.GetLocalRect();
  return local.bottom - local.top;
}

class ZEKDialogPaletteTest : public ZEKDialogFixture {
 protected:
  // The saved position matches the top-left corner of the bounds, so the palette starts where it
  // was saved. A minimum of 0 means none: the side that does not collapse then keeps its length.
  TestModelDialog& Palette(const char* name, int32_t style, int32_t minWidth = 0,
                           int32_t minHeight = 0) {
    TestModelDialog& dialog = NewDialog(name, style);
    dialog.SetBoundsRect(kBounds);
    dialog.SetSavedPosition({kBounds.top, kBounds.left});
    dialog.SetMinWidth(minWidth);
    dialog.SetMinHeight(minHeight);
    return dialog;
  }
  static std::vector<std::string> Notified(const std::vector<std::string>& log) {
    return Matching(log, "Notified");
  }
};

// Style 2 folds the height away and styles 11 and 12 the width, while the other side shrinks to
// its minimum if it has one. Style 4 stops at its minimum first: with 120 by 40 it stays 40 high,
// and expanding changes nothing. With a minimum height of 200 it is already there, so the height
// goes to 0 and expanding brings back 200.
TEST_F(ZEKDialogPaletteTest, CollapseAndExpandBackToTheSavedSize) {
  struct Case {
    int32_t style;
    int32_t minWidth;
    int32_t minHeight;
    ZEKPoint collapsed;  // h the width, v the height
    ZEKPoint expanded;
  };
  const Case cases[] = {
      {2, 0, 0, {0, 300}, {200, 300}},
      {2, 120, 40, {0, 120}, {200, 300}},
      {11, 0, 0, {200, 0}, {200, 300}},
      {12, 120, 40, {40, 0}, {200, 300}},
      {2, 400, 250, {0, 400}, {250, 400}},  // expanding raises the size to the minimum
      // A resizable palette goes down to its minimum size, which is not collapsed.
      {4, 120, 40, {40, 120}, {40, 120}},
      {4, 0, 200, {0, 300}, {200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "style " << c.style << " minimum " << c.minWidth << "x" << c.minHeight);
    TestModelDialog& dialog = Palette("P", c.style, c.minWidth, c.minHeight);
    dialog.SendNotify("ZEK Collapse Notifier");
    EXPECT_EQ(Width(dialog), c.collapsed.h);
    EXPECT_EQ(Height(dialog), c.collapsed.v);
    EXPECT_EQ(dialog.IsCollapsed(), c.collapsed.h == 0 || c.collapsed.v == 0);

    dialog.SendNotify("ZEK Expand Notifier");
    EXPECT_EQ(Width(dialog), c.expanded.h);
    EXPECT_EQ(Height(dialog), c.expanded.v);
    dialog.Destroy();
  }
}

TEST_F(ZEKDialogPaletteTest, CollapsingNearTheScreenBottomKeepsTheGroupThere) {
  TestModelDialog& dialog = Palette("P", 2);
  // The group is 300 - 100 = 200 high, and the expected top follows from that height, 900 - 200 =
  // 700, although the dialog itself ends up 0 high.
  dialog.SetGroupBounds(kBounds);
  dialog.SetEdgeSnap(5);
  dialog.SendNotify("ZEK Collapse Notifier");
  // The screen's bottom (900) minus the group's height.
  EXPECT_EQ(dialog.GetBoundsRect().top, 700);
  EXPECT_EQ(Height(dialog), 0);
}

TEST_F(ZEKDialogPaletteTest, CycleGoesThroughTheMinimumAndCollapsedSizes) {
  TestModelDialog& dialog = Palette("P", 4, 120, 40);
  AddItem(dialog, ZEKDialog::kSizeBoxID, "ZEK Resize Type", {185, 285, 200, 300});
  TestModelDialog::Take();
  struct Step {
    ZEKPoint size;
    const char* sent;
  };
  // Each step starts from the size the one before left: the height goes from 200 to the minimum of
  // 40, then to 0, then back to 200. The width stays at its minimum of 120 until the expansion.
  const Step steps[] = {{{40, 120}, "ZEK Collapse Notifier"},
                        {{0, 120}, "ZEK Collapse Notifier"},
                        {{200, 300}, "ZEK Expand Notifier"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.sent);
    dialog.SendNotify("ZEK Cycle Notifier");
    EXPECT_EQ(Width(dialog), step.size.h);
    EXPECT_EQ(Height(dialog), step.size.v);
    EXPECT_EQ(dialog.GetCycleState(), 0);
    // The size box hears of it; its notifications during the cycle resize nothing.
    EXPECT_THAT(
        Notified(TestModelDialog::Take()),
        ElementsAre("P: Notified ZEK Cycle Notifier", std::string("P: Notified ") + step.sent,
                    "P: Notified ZEK User Changed Notifier"));
  }
}

TEST_F(ZEKDialogPaletteTest, TheSizeBoxFollowsTheCornerAndResizesTheDialog) {
  TestModelDialog& dialog = Palette("P", 4);
  DialogTestItem* sizeBox =
      AddItem(dialog, ZEKDialog::kSizeBoxID, "ZEK Resize Type", {0, 0, 15, 15});

  // The box keeps its 15 by 15 size and moves into the dialog's lower right corner: 200 - 15 = 185
  // and 300 - 15 = 285.
  dialog.SendNotify("ZEK Bounds Changed Notifier");
  const ZEKRect corner = sizeBox->GetBoundsRect();
  EXPECT_EQ(corner.top, 185);
  EXPECT_EQ(corner.left, 285);
  EXPECT_EQ(corner.bottom, 200);
  EXPECT_EQ(corner.right, 300);

  // The box's lower right corner, 400 down and 500 across, becomes the dialog's new size, while
  // the dialog's top-left corner stays put.
  sizeBox->SetBoundsRect({385, 485, 400, 500});
  sizeBox->SendNotify(nullptr);
  EXPECT_EQ(Width(dialog), 500);
  EXPECT_EQ(Height(dialog), 400);
  EXPECT_EQ(dialog.GetBoundsRect().top, kBounds.top);
  EXPECT_EQ(dialog.GetBoundsRect().left, kBounds.left);
}

// The neighbours form a ring of A, B and C. Collapsing ends with the dialog that was hit and
// expanding starts with it, so the two orders are reversed. The second hit expands because the
// first left the group collapsed.
TEST_F(ZEKDialogPaletteTest, ZoomCollapsesOrExpandsEveryTabGroupOfTheDock) {
  TestModelDialog& a = Palette("A", 13);
  TestModelDialog& b = Palette("B", 13);
  TestModelDialog& c = Palette("C", 13);
  a.SetGroupNeighbours(&c, &b);
  b.SetGroupNeighbours(&a, &c);
  c.SetGroupNeighbours(&b, &a);
  TestModelDialog::Take();

  a.SendNotify("ZEK Zoom Hit Notifier");
  EXPECT_THAT(
      Notified(TestModelDialog::Take()),
      ElementsAre("A: Notified ZEK Zoom Hit Notifier", "C: Notified ZEK Collapse Notifier",
                  "B: Notified ZEK Collapse Notifier", "A: Notified ZEK Collapse Notifier"));
  for (TestModelDialog* dialog : {&a, &b, &c})
    EXPECT_TRUE(dialog->IsCollapsed());
  EXPECT_TRUE(a.IsGroupCollapsed());

  a.SendNotify("ZEK Zoom Hit Notifier");
  EXPECT_THAT(Notified(TestModelDialog::Take()),
              ElementsAre("A: Notified ZEK Zoom Hit Notifier", "A: Notified ZEK Expand Notifier",
                          "B: Notified ZEK Expand Notifier", "C: Notified ZEK Expand Notifier"));
  for (TestModelDialog* dialog : {&a, &b, &c})
    EXPECT_EQ(Height(*dialog), 200);
  for (TestModelDialog* dialog : {&a, &b, &c})
    EXPECT_EQ(dialog->GetCycleState(), 0);
}

TEST_F(ZEKDialogPaletteTest, CloseHitHidesTheDialog) {
  TestModelDialog& dialog = Palette("P", 2);
  // Closing hides the dialog without destroying it, so the reference can still be asked
  // afterwards.
  dialog.SendNotify("ZEK Close Hit Notifier");
  EXPECT_FALSE(dialog.IsVisible());
}

}  // namespace
