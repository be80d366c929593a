// A document dialog on the stand-in with a tree box in it, for the tree box's and the tree's
// platform-side tests.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>
#include <sim/Snapshot.h>
#include <sim/sim.h>

#include "ListBoxRun.h"
#include "NumberedEntries.h"
#include "carbon/items/ZEKHierarchyListBox.h"
#include "model/lists/ZEKHierarchyList.h"
#include "tests/carbon/dialogs/DialogFixture.h"

class HierarchyListBoxFixture : public DialogFixture {
 protected:
  static constexpr ZEKRect kBoxBounds = ListBoxRun::kBoxBounds;
  static constexpr int32_t kBoxID = ListBoxRun::kBoxID;
  static constexpr int32_t kRowHeight = ListBoxRun::kRowHeight;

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
  // The window's pixels after the item drew itself afresh.
  sim::Image Shot(ZEKItem& item) {
    item.Redraw();
    return sim::SnapshotPort(GetWindowPort(dialog_->GetWindowRef()));
  }

  RecordingMacDialog* dialog_ = nullptr;
};
