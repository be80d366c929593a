// Item groups: what reaches the members and in which order, the group's own notifiers, the
// geometry it passes on, and membership as items and groups come and go.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "carbon/items/ZEKItemGroup.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKNotifier.h"
#include "suites/NotifierAdapter.h"
#include "tests/carbon/items/EdgeItemFixture.h"
#include "tests/support/TestTracker.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kOrderProbeType = "ZEK Order Probe Type";

// Ids of the probes whose value was set, in order.
std::vector<int32_t> valueSets;
std::vector<std::string> groupNotes;
std::vector<std::string> dialogNotes;

class OrderProbe : public ProbeItem {
 public:
  using ProbeItem::ProbeItem;
  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new OrderProbe(arguments);
  }
  void SetFloatValue(float value) override {
    valueSets.push_back(GetID());
    ProbeItem::SetFloatValue(value);
  }
};

constexpr const char* kTrackProbeType = "ZEK Track Probe Type";

// Each track: the probe's id and the tracker's point it was asked with.
struct TrackCall {
  int32_t id;
  ZEKPoint point;
  bool operator==(const TrackCall&) const = default;
};
std::vector<TrackCall> trackCalls;

class TrackProbe : public ProbeItem {
 public:
  using ProbeItem::ProbeItem;
  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new TrackProbe(arguments);
  }
  bool Track(ZEKTracker* tracker) override {
    trackCalls.push_back({GetID(), tracker->GetPoint()});
    // A member that moves the point must not move it for the next one.
    tracker->SetPoint({-1, -1});
    if (destroysSelf) Destroy();
    return false;
  }
  bool destroysSelf = false;
};

std::string TypeOf(ZEKNotifierRef handle) {
  char type[ZEKNotifier::kTypeSize];
  ZEKSpace::VerifyNotifierRef(handle)->GetNotifierType(type, sizeof type);
  return type;
}
void NoteGroup(ZEKItemRef, ZEKNotifierRef handle) {
  groupNotes.push_back(TypeOf(handle));
}
void NoteDialog(ZEKDialogRef, ZEKNotifierRef handle) {
  dialogNotes.push_back(TypeOf(handle));
}

ZEKRect Shifted(const ZEKRect& rect, int32_t h, int32_t v) {
  return ZEKGeometry::OffsetRect(rect, ZEKGeometry::MakePoint(h, v));
}

}  // namespace

class ItemGroupTest : public EdgeItemFixture {
 protected:
  void SetUp() override {
    EdgeItemFixture::SetUp();
    ZEKItemFactory::Model().Register(
        ZEKItemType::kItemGroup, [](const ZEKItemFactory::Arguments& a) -> ZEKItem* {
          return new ZEKItemGroup(&a.dialog, a.id, a.bounds, a.init, a.userData, a.options);
        });
    ZEKItemFactory::Model().Register(kOrderProbeType, &OrderProbe::Make);
    ZEKItemFactory::Model().Register(kTrackProbeType, &TrackProbe::Make);
    valueSets.clear();
    trackCalls.clear();
    groupNotes.clear();
    dialogNotes.clear();
  }

  ZEKItemGroup& AddGroup(int32_t id, const ZEKRect& bounds = {0, 0, 100, 200}) {
    return *static_cast<ZEKItemGroup*>(
        dialog().CreateItem(id, ZEKItemType::kItemGroup, bounds, {}, 0, 0));
  }
  std::vector<int32_t> MemberIDs(const ZEKItemGroup& group) {
    std::vector<int32_t> ids;
    const ZEKItemList& members = group.GetMembers();
    for (int32_t i = 0; i < members.Count(); ++i)
      ids.push_back(static_cast<ZEKItem*>(*members.ElementAddress(i))->GetID());
    return ids;
  }
  bool InDialog(ZEKItem& item) { return dialog().GetItemList().IndexOf(&item) >= 0; }
};

TEST_F(ItemGroupTest, MembersAreVisitedNewestFirstAndEachOnce) {
  ZEKItemGroup& group = AddGroup(10);
  group.AddItem(&Add(1, {10, 10, 20, 20}, kOrderProbeType));
  group.AddItem(&Add(2, {30, 10, 40, 20}, kOrderProbeType));
  EXPECT_EQ(group.GetItemStyle(), ZEKItemGroup::kGroupStyle);

  group.SetIntValue(5);

  // The group's own integer form goes through its float form, which must not reach them again.
  EXPECT_THAT(valueSets, ElementsAre(2, 1));
  EXPECT_EQ(group.GetIntValue(), 5);
  EXPECT_EQ(dialog().GetItemList().FindByID(1)->GetIntValue(), 5);
}

TEST_F(ItemGroupTest, ShowAndHideNotifyOnlyAProcedureThePluginSet) {
  ZEKItemGroup& group = AddGroup(10);
  ProbeItem& a = Add(1);
  ProbeItem& b = Add(2, {30, 10, 40, 20});
  group.AddItem(&a);
  group.AddItem(&b);
  dialog().SetNotifyProc(&NoteDialog);

  group.Show(false);
  EXPECT_FALSE(a.IsVisible());
  EXPECT_FALSE(b.IsVisible());
  EXPECT_FALSE(group.IsVisible());
  EXPECT_THAT(dialogNotes, IsEmpty());

  group.SetNotifyProc(&NoteGroup);
  group.Show(true);
  EXPECT_TRUE(a.IsVisible());
  EXPECT_TRUE(b.IsVisible());
  EXPECT_TRUE(group.IsVisible());
  group.Hide();
  EXPECT_THAT(groupNotes, ElementsAre(kShowGroupNotifier, kHideGroupNotifier));
  EXPECT_THAT(dialogNotes, IsEmpty());
}

TEST_F(ItemGroupTest, EnablingReachesTheMembersOnlyWhenTheGroupChanges) {
  ZEKItemGroup& group = AddGroup(10);
  ProbeItem& a = Add(1);
  ProbeItem& b = Add(2);
  group.AddItem(&a);
  group.AddItem(&b);
  a.Enable(false);

  group.Enable(true);
  EXPECT_FALSE(a.IsEnabled());

  group.Enable(false);
  EXPECT_FALSE(group.IsEnabled());
  EXPECT_FALSE(b.IsEnabled());
  group.Enable(true);
  EXPECT_TRUE(a.IsEnabled());
  EXPECT_TRUE(b.IsEnabled());
}

TEST_F(ItemGroupTest, MoveIsAnOffsetForEveryMemberOfNestedGroupsToo) {
  const ZEKRect outerBounds{0, 0, 100, 200};
  const ZEKRect innerBounds{50, 50, 90, 190};
  const ZEKRect aBounds{10, 20, 30, 60};
  const ZEKRect cBounds{60, 70, 80, 120};
  ZEKItemGroup& outer = AddGroup(10, outerBounds);
  ZEKItemGroup& inner = AddGroup(11, innerBounds);
  ProbeItem& a = Add(1, aBounds);
  ProbeItem& c = Add(3, cBounds);
  inner.AddItem(&c);
  outer.AddItem(&a);
  outer.AddItem(&inner);

  outer.Move(10, 5);

  EXPECT_EQ(a.GetBoundsRect(), Shifted(aBounds, 10, 5));
  EXPECT_EQ(c.GetBoundsRect(), Shifted(cBounds, 10, 5));
  EXPECT_EQ(outer.GetBoundsRect(), outerBounds);
  EXPECT_EQ(inner.GetBoundsRect(), innerBounds);
}

TEST_F(ItemGroupTest, NewBoundsShiftMembersLeftOfOrAboveThemInside) {
  // Left edge 50, top edge 20.
  const ZEKRect rect = ZEKGeometry::MakeRect(50, 20, 250, 120);
  struct Case {
    ZEKRect before;
    ZEKRect after;
  };
  const Case cases[] = {
      {ZEKGeometry::MakeRect(30, 30, 70, 40), ZEKGeometry::MakeRect(50, 30, 90, 40)},
      {ZEKGeometry::MakeRect(60, 25, 80, 45), ZEKGeometry::MakeRect(60, 25, 80, 45)},
      {ZEKGeometry::MakeRect(60, 10, 80, 15), ZEKGeometry::MakeRect(60, 20, 80, 25)},
      {ZEKGeometry::MakeRect(0, 0, 10, 10), ZEKGeometry::MakeRect(50, 20, 60, 30)},
  };
  ZEKItemGroup& group = AddGroup(10);
  std::vector<ProbeItem*> members;
  for (const Case& c : cases) {
    members.push_back(&Add(static_cast<int32_t>(members.size()) + 1, c.before));
    group.AddItem(members.back());
  }
  group.SetNotifyProc(&NoteGroup);

  group.SetBoundsRect(rect);

  for (size_t i = 0; i < members.size(); ++i)
    EXPECT_EQ(members[i]->GetBoundsRect(), cases[i].after) << i;
  EXPECT_EQ(group.GetBoundsRect(), rect);
  EXPECT_THAT(groupNotes, ElementsAre(kBoundsChangedNotifier));
}

TEST_F(ItemGroupTest, BestSizeSpansTheMembersWithNestedGroupsAtTheirBestSize) {
  ZEKItemGroup& group = AddGroup(10);
  ZEKPoint size{1, 1};
  group.GetBestSize(size);
  EXPECT_EQ(size, (ZEKPoint{0, 0}));

  // The nested group's own rectangle is tiny; its member makes it 20 wide and 10 high.
  ZEKItemGroup& nested = AddGroup(11, ZEKGeometry::MakeRect(90, 30, 91, 31));
  nested.AddItem(&Add(3, ZEKGeometry::MakeRect(0, 0, 20, 10)));
  group.AddItem(&Add(1, ZEKGeometry::MakeRect(10, 10, 50, 20)));
  group.AddItem(&nested);

  group.GetBestSize(size);
  EXPECT_EQ(size.h, 100);
  EXPECT_EQ(size.v, 30);
}

TEST_F(ItemGroupTest, MembersOutliveTheirGroupAndLeaveItWhenDestroyed) {
  ZEKItemGroup& group = AddGroup(10);
  ProbeItem& a = Add(1);
  ProbeItem& b = Add(2);
  group.AddItem(&a);
  group.AddItem(&b);

  b.Destroy();
  EXPECT_THAT(MemberIDs(group), ElementsAre(1));
  // Nothing reaches the destroyed member.
  group.Show(false);
  EXPECT_FALSE(a.IsVisible());

  group.Destroy();
  EXPECT_EQ(a.GetGroup(), nullptr);
  EXPECT_TRUE(InDialog(a));
  a.Destroy();
}

TEST_F(ItemGroupTest, MembershipRefusesDuplicatesAndLoopsAndMovesBetweenGroups) {
  ZEKItemGroup& first = AddGroup(10);
  ZEKItemGroup& second = AddGroup(11);
  ProbeItem& a = Add(1);
  ProbeItem& twin = Add(1);
  first.AddItem(&a);

  first.AddItem(&a);
  first.AddItem(&twin);
  first.AddItem(nullptr);
  first.AddItem(&first);
  EXPECT_THAT(MemberIDs(first), ElementsAre(1));
  EXPECT_EQ(twin.GetGroup(), nullptr);

  // A group may not join one nested in it.
  first.AddItem(&second);
  second.AddItem(&first);
  EXPECT_THAT(MemberIDs(second), IsEmpty());
  first.RemoveItem(&second);

  // Joining another group leaves the former one.
  second.AddItem(&a);
  EXPECT_THAT(MemberIDs(first), IsEmpty());
  EXPECT_EQ(a.GetGroup(), &second);
  // Removing a member of another group changes neither.
  first.RemoveItem(&a);
  EXPECT_EQ(a.GetGroup(), &second);
  second.RemoveItem(&a);
  EXPECT_EQ(a.GetGroup(), nullptr);
  EXPECT_THAT(MemberIDs(second), IsEmpty());
}

// The tracker's point is the group's; each member is asked in its own coordinates, and only when
// the point lies on it.
TEST_F(ItemGroupTest, TrackingAsksTheMembersUnderThePointInTheirOwnCoordinates) {
  // Bounds at dialog-local (50, 100), local rectangle at (0, 0): group-local (0, 0) is
  // dialog-local (50, 100).
  ZEKItemGroup& group = AddGroup(10, ZEKGeometry::MakeRect(100, 50, 300, 150));
  auto& left =
      static_cast<TrackProbe&>(Add(1, ZEKGeometry::MakeRect(100, 50, 140, 70), kTrackProbeType));
  auto& right =
      static_cast<TrackProbe&>(Add(2, ZEKGeometry::MakeRect(140, 50, 180, 70), kTrackProbeType));
  auto& far =
      static_cast<TrackProbe&>(Add(3, ZEKGeometry::MakeRect(10, 10, 30, 30), kTrackProbeType));
  group.AddItem(&left);
  group.AddItem(&right);
  group.AddItem(&far);
  struct Case {
    ZEKPoint groupPoint;  // {v, h}
    std::vector<TrackCall> calls;
  };
  const Case cases[] = {
      // Inside the left member only; (10, 10) group-local is (10, 10) in it.
      {{10, 10}, {{1, {10, 10}}}},
      // On the shared edge: both, newest first, each with its own point.
      {{10, 40}, {{2, {10, 0}}, {1, {10, 40}}}},
      // Dialog-local (20, 20) lies on the far member, but as a group point it is on the left one;
      // the old comparison of group points with dialog bounds would have asked the far one.
      {{20, 20}, {{1, {20, 20}}}},
      {{30, 90}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.groupPoint.v << "," << c.groupPoint.h);
    trackCalls.clear();
    ZEKPoint screen = c.groupPoint;
    group.LocalToScreenPoint(screen);
    TestTracker tracker;
    tracker.SetPoints(c.groupPoint, screen);
    group.Track(&tracker);
    EXPECT_EQ(trackCalls, c.calls);
    EXPECT_EQ(tracker.GetPoint(), c.groupPoint);
  }

  // A member that goes while it tracks: the others are still asked, the point is restored.
  right.destroysSelf = true;
  trackCalls.clear();
  ZEKPoint screen{10, 40};
  group.LocalToScreenPoint(screen);
  TestTracker tracker;
  tracker.SetPoints({10, 40}, screen);
  group.Track(&tracker);
  EXPECT_EQ(trackCalls, (std::vector<TrackCall>{{2, {10, 0}}, {1, {10, 40}}}));
  EXPECT_EQ(tracker.GetPoint(), (ZEKPoint{10, 40}));
  EXPECT_THAT(MemberIDs(group), ElementsAre(3, 1));
}

TEST_F(ItemGroupTest, AnItemOfAnotherDialogDoesNotJoin) {
  ZEKItemGroup& group = AddGroup(10);
  ZEKDialog* other = ZEKDialog::Create(client(), "Other", 1001, kPaletteStyle, {}, 0, 0);
  ASSERT_NE(other, nullptr);
  ZEKItem* stranger = other->CreateItem(1, kProbeType, {10, 20, 30, 60}, {}, 0, 0);
  ASSERT_NE(stranger, nullptr);

  group.AddItem(stranger);
  EXPECT_THAT(MemberIDs(group), IsEmpty());
  EXPECT_EQ(stranger->GetGroup(), nullptr);
  // Its own dialog's items still join.
  group.AddItem(&Add(1));
  EXPECT_THAT(MemberIDs(group), ElementsAre(1));
}
