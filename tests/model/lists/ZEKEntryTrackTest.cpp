// A press, drag and release on entries through the tracker: selection at the press, the edge
// crossings of the row while the button is held, and one "changed" notification at the release.
#include <gtest/gtest.h>

#include <vector>

#include "ListFixture.h"
#include "handles/Verify.h"

namespace {

std::vector<ZEKEntryRef> gChanged;

// Only the "changed" notifications: a changed track also tells "intermediate changed" at once.
void RecordChanged(ZEKEntryRef entry, ZEKNotifierRef notifier) {
  if (ZEKSpace::VerifyNotifierRef(notifier)->IsNotifierType(kUserChangedNotifier)) {
    gChanged.push_back(entry);
  }
}

class ZEKEntryTrackTest : public ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    gChanged.clear();
    AddTexts({"ant", "bee", "cat", "dog"});
    list().SetNotifyProc(&RecordChanged);
  }
};

TEST_F(ZEKEntryTrackTest, APressSelectsAndTheReleaseNotifiesOnce) {
  ZEKEntry& cat = *list().GetEntryAtIndex(2);
  const uint32_t start = Advance(0);
  tracker().Press(cat, {45, 5}, start);
  EXPECT_EQ(Selected(), std::vector<int32_t>{2});
  EXPECT_EQ(list().GetActiveEntry(), &cat);
  EXPECT_TRUE(gChanged.empty()) << "nothing is told before the release";
  tracker().Drag({47, 8}, Advance(10));
  EXPECT_TRUE(tracker().IsInsideEntry());
  tracker().Drag({5, 5}, Advance(10));
  EXPECT_FALSE(tracker().IsInsideEntry()) << "the drag left the row";
  EXPECT_EQ(Selected(), std::vector<int32_t>{2});
  tracker().Release({5, 5}, Advance(10));
  tracker().EndTracking();
  EXPECT_EQ(gChanged, std::vector<ZEKEntryRef>{cat.GetEntryRef()});
  EXPECT_FALSE(HostContextScope::IsTrackingHeld());
}

TEST_F(ZEKEntryTrackTest, AnEntryDestroyedWhileTrackedEndsTheTracking) {
  ZEKEntry& bee = *list().GetEntryAtIndex(1);
  list().SetNotifyProc(+[](ZEKEntryRef ref, ZEKNotifierRef) {
    ZEKSpace::VerifyEntryRef(ref)->GetModelEntry()->Destroy();
  });
  tracker().Press(bee, {25, 5}, Advance(0));
  tracker().Release({25, 5}, Advance(10));
  tracker().EndTracking();
  EXPECT_EQ(list().CountEntries(), 3);
  EXPECT_EQ(tracker().GetObject(), nullptr);
}

}  // namespace
