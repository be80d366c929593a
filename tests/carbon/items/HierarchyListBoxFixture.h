// A document dialog on the stand-in with a tree box in it, for the tree box's and the tree's
// platform-side tests.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <sim/Snapshot.h>
#include <sim/sim.h>

#include "carbon/items/ZEKHierarchyListBox.h"
#include "model/lists/ZEKHierarchyList.h"
#include "tests/carbon/dialogs/DialogFixture.h"

class HierarchyListBoxFixture : public DialogFixture {
 protected:
  // 102 high: a 100-high frame inside, a 98-high list area before the trimming.
  static constexpr ZEKRect kBoxBounds{10, 10, 112, 150};
  static constexpr int32_t kBoxID = 5;
  static constexpr int32_t kRowHeight = 20;

  void SetUp() override {
    DialogFixture::SetUp();
    StartWith();
    dialog_ = New(kDocumentStyle);
    dialog_->Show(true);
  }

  // A tree box of the given bounds and style in the dialog.
  ZEKHierarchyListBox& AddBox(const ZEKRect& bounds = kBoxBounds, int32_t style = 0,
                              int32_t id = kBoxID) {
    auto* box = dynamic_cast<ZEKHierarchyListBox*>(
        dialog_->CreateItem(id, "ZEK Hierarchy List Box Type", bounds, {}, 0, 0));
    EXPECT_NE(box, nullptr);
    if (style != 0) box->SetItemStyle(style);
    return *box;
  }
  // Appends count entries with ids first, first + 1, ... and those numbers as texts.
  static void AddEntries(ZEKHierarchyList& level, int32_t count, int32_t first = 1) {
    for (int32_t i = 0; i < count; ++i) {
      ZEKListEntry* entry = level.InsertEntry(-1);
      entry->SetID(first + i);
      entry->SetText(ZEKString(std::to_string(first + i).c_str()));
    }
  }
  // The window's pixels after the item drew itself afresh.
  sim::Image Shot(ZEKItem& item) {
    item.Redraw();
    return sim::SnapshotPort(GetWindowPort(dialog_->GetWindowRef()));
  }

  RecordingMacDialog* dialog_ = nullptr;
};
