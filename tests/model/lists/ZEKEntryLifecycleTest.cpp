// Entries going: destroy procedures once per entry, entries destroyed from procedures, the
// active entry removed, stale handles, and entries refused while the list empties or dies.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "EntryTracker.h"
#include "ListFixture.h"
#include "frame/KXErrException.h"
#include "handles/LiveHandles.h"
#include "handles/Verify.h"

namespace {

// Exercises entry removal while the list calls back into the test. The procedures handed to the
// list are plain function pointers, so what they record and the hook each test sets live in static
// members. DestroyProc notes the entry's ref and then runs the hook on the entry, which may
// destroy or insert entries in turn. SetUp clears the statics and installs the destroy procedure;
// a test that wants notifications installs NotifyProc itself.
class ZEKEntryLifecycleTest : public ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    destroyed_.clear();
    onDestroy_ = nullptr;
    onNotify_ = nullptr;
    list().SetDestroyProc(&DestroyProc);
  }
  // Hooks go before the base teardown, because their lambdas may capture locals of a test body
  // that has already returned, and entries destroyed from here on would still call them.
  void TearDown() override {
    onDestroy_ = nullptr;
    onNotify_ = nullptr;
    ListFixture::TearDown();
  }
  static ZEKEntry& EntryOf(ZEKEntryRef ref) {
    return *ZEKSpace::VerifyEntryRef(ref)->GetModelEntry();
  }
  static void DestroyProc(ZEKEntryRef ref) {
    destroyed_.push_back(ref);
    if (onDestroy_) onDestroy_(EntryOf(ref));
  }
  static void NotifyProc(ZEKEntryRef ref, ZEKNotifierRef) {
    if (onNotify_) onNotify_(EntryOf(ref));
  }
  static bool Live(ZEKEntryRef ref) { return ZEKSpace::LiveHandles::Contains(ref); }
  EntryTracker& ReturnKey() { return tracker_.Key(13); }

  EntryTracker tracker_;

  static inline std::vector<ZEKEntryRef> destroyed_;
  static inline std::function<void(ZEKEntry&)> onDestroy_;
  static inline std::function<void(ZEKEntry&)> onNotify_;
};

TEST_F(ZEKEntryLifecycleTest, EveryEntryHearsItsDestroyProcedureOnce) {
  AddTexts({"a", "b", "c"});
  DestroyListItem();
  EXPECT_EQ(destroyed_.size(), 3u);
  EXPECT_EQ(std::set<ZEKEntryRef>(destroyed_.begin(), destroyed_.end()).size(), 3u);
  for (const ZEKEntryRef ref : destroyed_)
    EXPECT_FALSE(Live(ref));
}

TEST_F(ZEKEntryLifecycleTest, ASiblingDestroyedInADestroyProcedureGoesOnce) {
  // Emptying runs first since it leaves the list usable for the second round, while dying ends the
  // list item.
  for (const bool dying : {false, true}) {
    SCOPED_TRACE(dying ? "list dying" : "list emptied");
    destroyed_.clear();
    AddTexts({"a", "b", "c", "d"});
    // The first entry to go takes the second of those left with it.
    onDestroy_ = [](ZEKEntry& entry) {
      ZEKList& owner = *entry.GetList();
      // The ref is recorded before the hook runs, so size 1 means the first entry to go. The
      // nested Destroy records a second ref and finds size 2, which stops the recursion; a sibling
      // destroyed twice would bring the total to 5 instead of 4.
      if (destroyed_.size() == 1 && owner.CountEntries() > 1) owner.GetEntryAtIndex(1)->Destroy();
    };
    if (dying) {
      DestroyListItem();
    } else {
      list().RemoveAllEntries();
      EXPECT_EQ(list().CountEntries(), 0);
    }
    EXPECT_EQ(destroyed_.size(), 4u);
    onDestroy_ = nullptr;
  }
}

TEST_F(ZEKEntryLifecycleTest, NothingJoinsAListWhileItEmptiesOrDies) {
  AddTexts({"a", "b"});
  std::vector<ZEKEntry*> inserted;
  onDestroy_ = [&](ZEKEntry& entry) { inserted.push_back(entry.GetList()->InsertEntry(-1)); };
  list().RemoveAllEntries();
  EXPECT_EQ(inserted, (std::vector<ZEKEntry*>{nullptr, nullptr}));
  // An insert succeeds again once emptying is over, so the refusal lasts only as long as the
  // removal.
  Add("c");
  inserted.clear();
  DestroyListItem();
  EXPECT_EQ(inserted, std::vector<ZEKEntry*>{nullptr});
}

TEST_F(ZEKEntryLifecycleTest, AnEntryMayDestroyItselfFromItsNotifyProcedure) {
  AddTexts({"a", "b"});
  list().SetNotifyProc(&NotifyProc);
  onNotify_ = [](ZEKEntry& entry) { EXPECT_EQ(entry.Destroy(), 0); };
  ZEKEntry& first = *list().GetEntryAtIndex(0);
  // The ref is copied out first, because the entry is gone once Notify returns and must not be
  // touched through the reference.
  const ZEKEntryRef ref = first.GetEntryRef();
  first.Notify(nullptr);
  EXPECT_FALSE(Live(ref));
  EXPECT_EQ(list().CountEntries(), 1);
  // Return reaches the notify procedure, which destroys the entry; the key is done.
  EXPECT_TRUE(list().GetEntryAtIndex(0)->TrackKeyboard(&ReturnKey()));
  EXPECT_EQ(list().CountEntries(), 0);
}

// Destroy answers 1 when it refuses and 0 when it has destroyed the entry. One answer is expected
// in each half, as only "b" is left when the item goes.
TEST_F(ZEKEntryLifecycleTest, DestroyIsRefusedWhileTheEntryOrItsItemGoes) {
  AddTexts({"a", "b"});
  std::vector<int32_t> answers;
  onDestroy_ = [&](ZEKEntry& entry) { answers.push_back(entry.Destroy()); };
  list().GetEntryAtIndex(0)->Destroy();
  EXPECT_EQ(answers, std::vector<int32_t>{1}) << "in its own destroy procedure";
  answers.clear();
  DestroyListItem();
  EXPECT_EQ(answers, std::vector<int32_t>{1}) << "while its list item goes";
}

// Removing "a" moves the active "b" from index 1 to 0 and it stays active, so the second
// RemoveEntry(0) takes "b" itself and must clear the pointer.
TEST_F(ZEKEntryLifecycleTest, RemovingTheActiveEntryClearsIt) {
  AddTexts({"a", "b", "c"});
  ZEKEntry& active = *list().GetEntryAtIndex(1);
  active.Activate(true);
  list().RemoveEntry(0);
  EXPECT_EQ(list().GetActiveEntry(), &active);
  list().RemoveEntry(0);
  EXPECT_EQ(list().GetActiveEntry(), nullptr);
  ZEKEntry& last = *list().GetEntryAtIndex(0);
  last.Activate(true);
  last.Destroy();
  EXPECT_EQ(list().GetActiveEntry(), nullptr);
  EXPECT_EQ(list().CountEntries(), 0);
}

TEST_F(ZEKEntryLifecycleTest, AFailingInitProcedureIsThrown) {
  list().SetInitProc(+[](ZEKEntryRef) -> KXErr { return 77; });
  ZEKEntry& entry = Add("a");
  EXPECT_THROW(entry.Init(), Tessel::KXErrException);
  list().SetInitProc(+[](ZEKEntryRef) -> KXErr { return 0; });
  EXPECT_EQ(entry.Init(), 0);
}

}  // namespace
