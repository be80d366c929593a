// The flat list box in modal runs on the stand-in: its layout, clicks, keys, scrolling and
// drawing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/Snapshot.h>
#include <sim/sim.h>

#include "ColorCodePixel.h"
#include "ListBoxRun.h"
#include "carbon/items/ZEKListBox.h"
#include "carbon/items/ZEKListItem.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKList.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

using namespace ListBoxRun;

constexpr int32_t kOKID = 4;
constexpr UInt16 kDownArrow = 0x7D;

void RecordNotifier(ZEKEntryRef entry, ZEKNotifierRef handle) {
  Hear(handle, ZEKSpace::VerifyEntryRef(entry)->GetModelEntry()->GetID());
}

// A pressed button ends the modal run with its id.
void EndWithItem(ZEKItemRef handle, ZEKNotifierRef) {
  ZEKItem* item = ZEKSpace::VerifyItemRef(handle)->GetModelItem();
  item->GetParentDialog()->EndModal(item->GetID(), false);
}

}  // namespace

class ZEKListBoxTest : public ModalFixture {
 protected:
  using Body = std::function<void(ZEKDialog&, ZEKListBox&, ZEKList&)>;

  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    heard.clear();
  }
  void TearDown() override {
    ZEKDialogList::Global().DeleteAll();
    ModalFixture::TearDown();
  }

  // A list box of count entries (ids and texts 1, 2, ...) with rows of 20 in a modal run: script
  // adds input, then body runs inside the run, which it may end; otherwise it ends with 1.
  int32_t RunWithBox(int32_t count, const Body& script, const Body& body, uint32_t options = 0) {
    Build build = [&](ZEKDialog& dialog) {
      auto* box = dynamic_cast<ZEKListBox*>(
          dialog.CreateItem(kBoxID, "ZEK List Box Type", kBoxBounds, {}, 0, 0));
      ASSERT_NE(box, nullptr);
      ZEKList& list = *box->GetList();
      fontRowHeight_ = list.GetEntryHeight();
      list.SetEntryHeight(kRowHeight);
      for (int32_t i = 1; i <= count; ++i) {
        ZEKEntry* entry = list.InsertEntry(-1);
        entry->SetID(i);
        entry->SetText(ZEKString(std::to_string(i).c_str()));
      }
      list.SetNotifyProc(&RecordNotifier);
      script(dialog, *box, list);
      // Input is handled a step after it is queued: the body waits for it. Without a body the
      // input ends the run.
      if (!body) return;
      sim::Input().Wait(kSettle).Call([&dialog, box, &list, &body] {
        body(dialog, *box, list);
        if (!dialog.IsModalDone()) dialog.EndModal(1, false);
      });
    };
    return MacDialog::RunModal(client(), "Lists", 0, kModalStyle, &BuildItems,
                               reinterpret_cast<uintptr_t>(&build), options);
  }

  // The centre of the visible row n on the screen.
  static Point RowCenter(ZEKListBox& box, int32_t n) {
    const ZEKRect area = box.GetChildItem(2)->GetBoundsRect();
    ZEKPoint point{static_cast<int16_t>(area.top + n * kRowHeight + kRowHeight / 2),
                   static_cast<int16_t>((area.left + area.right) / 2)};
    box.GetParentDialog()->LocalToScreenPoint(point);
    return {point.v, point.h};
  }

  // The row height the list area's font gave before the runs set rows of 20.
  int32_t fontRowHeight_ = 0;
};

TEST_F(ZEKListBoxTest, BoxKeepsWholeRowsAndLaysOutItsChildren) {
  RunWithBox(
      10, [](ZEKDialog&, ZEKListBox&, ZEKList&) {},
      [this](ZEKDialog&, ZEKListBox& box, ZEKList& list) {
        const int32_t rows = fontRowHeight_;
        ASSERT_GT(rows, 0);
        // The box loses what would show part of a row of its font.
        const ZEKRect bounds = box.GetBoundsRect();
        EXPECT_EQ(bounds.bottom - bounds.top, 102 - 98 % rows);
        ZEKItem* bar = box.GetChildItem(1);
        ZEKItem* area = box.GetChildItem(2);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(box.GetChildItem(3), nullptr);
        EXPECT_EQ(bar->GetParentItem(), &box);
        EXPECT_EQ(area->GetParentItem(), &box);
        EXPECT_EQ(area->GetList(), &list);
        const ZEKRect barRect = bar->GetBoundsRect();
        EXPECT_EQ(barRect.right, bounds.right - 1);
        EXPECT_EQ(barRect.right - barRect.left, ZEKListBox::kScrollBarWidth);
        const ZEKRect areaRect = area->GetBoundsRect();
        EXPECT_EQ(areaRect.right, barRect.left);
        EXPECT_EQ(areaRect.top, bounds.top + 2);
        EXPECT_EQ(areaRect.bottom, bounds.bottom - 2);
      });
}

TEST_F(ZEKListBoxTest, ClickSelectsTheRowAndReturnEndsTheRunWithTheDefaultItem) {
  const int32_t result = RunWithBox(
      10,
      [this](ZEKDialog& dialog, ZEKListBox& box, ZEKList&) {
        ZEKItem* ok =
            dialog.CreateItem(kOKID, "ZEK Text Push Button Type", {130, 10, 150, 80}, {}, 0, 0);
        ASSERT_NE(ok, nullptr);
        ok->SetNotifyProc(&EndWithItem);
        dialog.SetDefaultItemID(kOKID);
        const Point row = RowCenter(box, 2);
        sim::Input().MouseDown(row).MouseUp(row).Wait(kSettle).Call([&box] {
          ZEKList& list = *box.GetList();
          EXPECT_EQ(box.GetChildItem(1)->GetIntMax(), 10 - list.GetVisibleRows());
          ASSERT_NE(list.GetActiveEntry(), nullptr);
          EXPECT_EQ(list.GetActiveEntry()->GetID(), 3);
          EXPECT_EQ(list.CountSelectedEntries(), 1);
          EXPECT_TRUE(list.GetEntryAtIndex(2)->IsSelected());
          // One change for the whole click, reported when the button comes up.
          ASSERT_FALSE(heard.empty());
          EXPECT_EQ(heard.back(), std::make_pair(std::string(kUserChangedNotifier), 3));
          EXPECT_EQ(std::count(heard.begin(), heard.end(), heard.back()), 1);
          heard.clear();
        });
        sim::Input().KeyDown(0x24).Wait(kSettle).KeyUp(0x24);
      },
      nullptr, kFocusSeesReturnFirst);
  EXPECT_EQ(result, kOKID);
  // The entry hears Return before the run ends.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), std::make_pair(std::string(kUserChangedNotifier), 3));
}

TEST_F(ZEKListBoxTest, ScrollBarAndArrowsMoveTheFirstVisibleRow) {
  RunWithBox(
      100,
      [](ZEKDialog&, ZEKListBox& box, ZEKList& list) {
        const Point last = RowCenter(box, list.GetVisibleRows() - 2);
        sim::Input()
            .MouseDown(last)
            .MouseUp(last)
            .Wait(kSettle)
            .Key(kDownArrow)
            .Wait(kSettle)
            .Key(kDownArrow);
      },
      [](ZEKDialog&, ZEKListBox& box, ZEKList& list) {
        const int32_t rows = list.GetVisibleRows();
        ZEKItem* bar = box.GetChildItem(1);
        EXPECT_EQ(bar->GetIntMax(), 100 - rows);
        // Down twice from the row above the last visible one: the second scrolls by one row.
        ASSERT_NE(list.GetActiveEntry(), nullptr);
        EXPECT_EQ(list.GetActiveEntry()->GetIndex(), rows);
        EXPECT_EQ(list.GetFirstVisibleIndex(), 1);
        // The scroll bar's half-way value shows the middle of the range.
        bar->SetFloatValue(static_cast<float>((100 - rows) / 2));
        bar->SendNotify(kIntermediateChangedNotifier);
        EXPECT_EQ(list.GetFirstVisibleIndex(), (100 - rows) / 2);
      });
}

// Two entries in a list area of more rows: the rows below them show the list's background, and
// the active list area is framed.
TEST_F(ZEKListBoxTest, RowsBelowTheEntriesAreFilledAndTheActiveAreaFramed) {
  RunWithBox(
      2, [](ZEKDialog&, ZEKListBox&, ZEKList&) {},
      [](ZEKDialog& dialog, ZEKListBox& box, ZEKList& list) {
        ASSERT_GT(list.GetVisibleRows(), 2);
        ZEKItem* area = box.GetChildItem(2);
        const ZEKRect r = area->GetBoundsRect();
        CGrafPtr port = GetWindowPort(dialog.GetWindowRef());
        const auto pixelAt = [&](int x, int y) {
          area->Redraw();
          return sim::SnapshotPort(port).At(x, y);
        };
        const int belowX = r.right - 3;
        const int belowY = r.top + 3 * kRowHeight + kRowHeight / 2;
        const int frameX = r.left;
        const int frameY = (r.top + r.bottom) / 2;
        area->Activate(false);
        ASSERT_FALSE(area->IsActive());
        const uint32_t inactiveEdge = pixelAt(frameX, frameY);
        EXPECT_EQ(pixelAt(belowX, belowY),
                  ColorCodePixel(static_cast<uint32_t>(list.GetBackgroundColor())));
        area->Activate(true);
        ASSERT_TRUE(area->IsActive());
        EXPECT_NE(pixelAt(frameX, frameY), inactiveEdge);
        EXPECT_EQ(pixelAt(belowX, belowY),
                  ColorCodePixel(static_cast<uint32_t>(list.GetBackgroundColor())));
      });
}

// Each row's text is drawn in the row, inside the list's clip.
TEST_F(ZEKListBoxTest, RowsDrawTheirTexts) {
  RunWithBox(
      2, [](ZEKDialog&, ZEKListBox&, ZEKList&) {},
      [](ZEKDialog& dialog, ZEKListBox& box, ZEKList& list) {
        ZEKItem* area = box.GetChildItem(2);
        const ZEKRect r = area->GetBoundsRect();
        const uint32_t black = ColorCodePixel(15);
        // The black pixels inside row n, its edges and the area's frame left out.
        const auto inkInRow = [&](int32_t n) {
          area->Redraw();
          const sim::Image shot = sim::SnapshotPort(GetWindowPort(dialog.GetWindowRef()));
          int ink = 0;
          for (int y = r.top + n * kRowHeight + 1; y < r.top + (n + 1) * kRowHeight - 1; ++y) {
            for (int x = r.left + 1; x < r.right - 1; ++x)
              ink += shot.At(x, y) == black;
          }
          return ink;
        };
        EXPECT_GT(inkInRow(0), 0);
        EXPECT_GT(inkInRow(1), 0);
        list.GetEntryAtIndex(1)->SetText(ZEKString(""));
        EXPECT_EQ(inkInRow(1), 0);
      });
}

// A quick click queues its release before its press is handled: the press still holds the button.
TEST_F(ZEKListBoxTest, AClickBelowTheRowsAfterARowClickDeselectsAndTellsTheFormerEntry) {
  RunWithBox(
      2,
      [](ZEKDialog&, ZEKListBox& box, ZEKList& list) {
        const Point row = RowCenter(box, 1);
        sim::Input().MouseDown(row).MouseUp(row).Wait(kSettle).Call([&list] {
          ASSERT_EQ(list.CountSelectedEntries(), 1);
          heard.clear();
        });
        // Row 3 of the area lies below the two rows.
        const Point below = RowCenter(box, 3);
        sim::Input().MouseDown(below).MouseUp(below);
      },
      [](ZEKDialog&, ZEKListBox&, ZEKList& list) {
        EXPECT_EQ(list.CountSelectedEntries(), 0);
        EXPECT_EQ(list.GetActiveEntry(), nullptr);
        EXPECT_EQ(heard, (std::vector<std::pair<std::string, int32_t>>{{kUserChangedNotifier, 2}}));
      });
}
