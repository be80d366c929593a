// Modal runs over a dialog with a tree box, driven by real mouse events and keys on the
// stand-in's virtual clock.
#pragma once

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ListBoxRun.h"
#include "NumberedEntries.h"
#include "carbon/items/ZEKHierarchyListBox.h"
#include "model/lists/ZEKHierarchyList.h"
#include "tests/carbon/dialogs/ModalFixture.h"

class TreeRunFixture : public ModalFixture {
 protected:
  using Fill = std::function<void(ZEKHierarchyList&)>;
  using Body = std::function<void(ZEKDialog&, ZEKHierarchyListBox&, ZEKHierarchyList&)>;

  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    ListBoxRun::heard.clear();
  }
  void TearDown() override {
    ZEKDialogList::Global().DeleteAll();
    ModalFixture::TearDown();
  }

  // The notify procedure the tests give the entries: what they heard, with the entry's id.
  static void RecordNotifier(ZEKListEntryRef entry, ZEKNotifierRef handle) {
    const ZEKListEntry* e = ZEKListEntry::FromRef(entry);
    ListBoxRun::Hear(handle, e != nullptr ? e->GetID() : -1);
  }

  // A modal run over a tree box of the style with rows of 20 and texts across the row, filled by
  // fill, whose entries tell notify: script queues input and checks; the run ends after them.
  void RunWithTree(int32_t style, const Fill& fill, ZEKVirtualBase::NotifyProc notify,
                   const Body& script) {
    Build build = [&](ZEKDialog& dialog) {
      auto* box = dynamic_cast<ZEKHierarchyListBox*>(dialog.CreateItem(
          ListBoxRun::kBoxID, "ZEK Hierarchy List Box Type", ListBoxRun::kBoxBounds, {}, 0, 0));
      ASSERT_NE(box, nullptr);
      box->SetItemStyle(style);
      ZEKHierarchyList& tree = *box->GetHierarchyList();
      tree.SetEntryHeight(ListBoxRun::kRowHeight);
      tree.SetEntryWidth(0);
      tree.SetDefaultEntryTextRect();
      fill(tree);
      tree.SetNotifyProcRecursive(notify);
      script(dialog, *box, tree);
      sim::Input().Wait(ListBoxRun::kSettle).Call([&dialog] {
        if (!dialog.IsModalDone()) dialog.EndModal(1, false);
      });
    };
    MacDialog::RunModal(client(), "Trees", 0, kModalStyle, &BuildItems,
                        reinterpret_cast<uintptr_t>(&build), ListBoxRun::kFocusSeesReturnFirst);
  }

  // The screen point h pixels into visible row n of the box's list area.
  static Point PointInRow(ZEKHierarchyListBox& box, int32_t n, int32_t h) {
    const ZEKRect area = box.GetChildItem(2)->GetBoundsRect();
    ZEKPoint point = ZEKGeometry::MakePoint(
        int32_t{area.left} + h,
        int32_t{area.top} + n * ListBoxRun::kRowHeight + ListBoxRun::kRowHeight / 2);
    box.GetParentDialog()->LocalToScreenPoint(point);
    return {point.v, point.h};
  }
};
