// A tree in an item of a test dialog, in the started dialog manager on the virtual clock. Trees
// are written as outlines: "A(A1 A2(A2a A2b) A3) B" makes the root entries A and B, A's branch
// A1, A2 and A3, and A2's branch A2a and A2b. Entries are found by their texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <DialogStyles.h>
#include <TestModelDialog.h>
#include <TestTreeItem.h>

#include "EntryTracker.h"
#include "ListDialogFixture.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"
#include "model/lists/ZEKTreeWalk.h"

class TreeFixture : public ListDialogFixture {
 protected:
  // 100 wide and 100 high: five rows of 20.
  static constexpr ZEKRect kTreeBounds{10, 20, 110, 120};

  void SetUp() override {
    ListDialogFixture::SetUp();
    notified_.clear();
    MakeDialog(kPaletteStyle);
  }

  void TearDown() override {
    item_.reset();
    ListDialogFixture::TearDown();
  }

  // A new dialog of the style with an empty tree item in it.
  void MakeDialog(int32_t style) {
    item_.reset();
    dialog_ = TestModelDialog::New(client(), "Trees", style);
    dialog_->Show(true);
    item_ = std::make_unique<TestTreeItem>(dialog_, kTreeBounds);
    item_->SetWindowRef(reinterpret_cast<OpaqueWindowPtr*>(&windowStandIn_));
  }

  TestModelDialog& treeDialog() { return *dialog_; }
  TestTreeItem& treeItem() { return *item_; }
  ZEKHierarchyList& tree() { return item_->Tree(); }
  void DestroyTreeItem() { item_.reset(); }

  // Builds the outline into the root level; ids count from 1 in outline order.
  void Build(const std::string& outline) {
    int32_t id = 1;
    std::vector<ZEKHierarchyList*> levels{&tree()};
    ZEKListEntry* last = nullptr;
    std::string word;
    const auto flush = [&] {
      if (word.empty()) return;
      last = levels.back()->InsertEntry(-1);
      last->SetText(ZEKString(word.c_str()));
      last->SetID(id++);
      word.clear();
    };
    for (const char c : outline) {
      if (c == '(') {
        flush();
        levels.push_back(last->CreateChildList());
      } else if (c == ')') {
        flush();
        levels.pop_back();
      } else if (c == ' ') {
        flush();
      } else {
        word += c;
      }
    }
    flush();
  }

  // The entry whose text is name, anywhere in the tree; fails the test when there is none.
  ZEKListEntry& E(const std::string& name) {
    ZEKListEntry* found = ZEKTreeWalk::FindEntry(
        tree(), ZEKTreeWalk::Levels::kAll,
        [&name](const ZEKListEntry& entry) { return entry.Text().NarrowData() == name; });
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static std::string NameOf(const ZEKListEntry* entry) {
    return entry != nullptr ? entry->Text().NarrowData() : "-";
  }
  // The selected entries in tree order, separated by spaces.
  std::string Selected() {
    std::string names;
    ZEKTreeWalk::ForEachEntry(tree(), ZEKTreeWalk::Levels::kAll, [&names](ZEKListEntry& entry) {
      if (!entry.IsSelected()) return;
      if (!names.empty()) names += ' ';
      names += entry.Text().NarrowData();
    });
    return names;
  }

  // A notify procedure for the entries: it records "<entry text> <notifier type>".
  static void RecordNotify(ZEKListEntryRef entry, ZEKNotifierRef notifier) {
    const ZEKListEntry* e = ZEKListEntry::FromRef(entry);
    char type[ZEKNotifier::kTypeSize] = {};
    ZEKSpace::VerifyNotifierRef(notifier)->GetNotifierType(type, sizeof type);
    notified_.push_back(std::string(e != nullptr ? e->Text().NarrowData() : "?") + " " + type);
  }
  // What RecordNotify heard since the test began, oldest first.
  static std::vector<std::string>& Notified() { return notified_; }

  // A press on the entry's row with the modifiers, handed to the entry as the tree item does.
  bool Click(ZEKListEntry& entry, uint32_t modifiers = 0, ZEKPoint point = {5, 50}) {
    EntryTracker tracker;
    tracker.On(&entry).Click(modifiers, point);
    return entry.DefaultTrack(&tracker);
  }
  // A key handed to the entry.
  bool Key(ZEKListEntry& entry, uint16_t virtualKey, uint8_t character = 0,
           uint32_t modifiers = 0) {
    EntryTracker tracker;
    tracker.On(&entry).Key(virtualKey, character, modifiers);
    return entry.TrackKeyboard(&tracker);
  }

 private:
  static inline std::vector<std::string> notified_;
  int windowStandIn_ = 0;
  TestModelDialog* dialog_ = nullptr;
  std::unique_ptr<TestTreeItem> item_;
};
