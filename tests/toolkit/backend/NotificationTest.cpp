// What the notify procedures of toolkit dialogs and items hear: one notifier per event, with the
// raising item's handle and its dialog's, from the item up through its groups to the dialog; and
// the one table from event kinds to notifier types.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ToolkitDialogTest.h"
#include "toolkit/backend/RYXNotifierAdapter.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_Keys.h"

namespace {

using ::testing::ElementsAre;
using ZEKSpace::ItemRefTarget;
using ZEKSpace::RYXWindowAdapter;

// One notification as a procedure saw it.
struct Heard {
  std::string who;  // "dialog" or the item's id
  std::string type;
  const void* item;
  const void* dialog;
  bool operator==(const Heard&) const = default;
};

std::vector<Heard> gHeard;
// Notifier handles kept beyond their notification, so that a test can check that they no longer
// verify.
std::vector<const void*> gNotifiers;

Heard Describe(std::string who, ZEKNotifierRef notifier) {
  ZEKSpace::NotifierRefTarget& target = *ZEKSpace::VerifyNotifierRef(notifier);
  char type[64] = {};
  target.GetNotifierType(type, sizeof type);
  gNotifiers.push_back(notifier);
  return {std::move(who), type, target.GetItem(), target.GetDialog()};
}

void DialogHeard(ZEKDialogRef, ZEKNotifierRef notifier) {
  gHeard.push_back(Describe("dialog", notifier));
}

// Records the id of the item passed to the procedure, which need not be the item the procedure was
// set on.
void ItemHeard(ZEKItemRef item, ZEKNotifierRef notifier) {
  gHeard.push_back(Describe(std::to_string(ZEKSpace::VerifyItemRef(item)->GetID()), notifier));
}

class NotificationTest : public ToolkitDialogTest {
 protected:
  void SetUp() override {
    ToolkitDialogTest::SetUp();
    gHeard.clear();
    gNotifiers.clear();
  }
  // A visible document dialog with a notify procedure, so clicks end nothing.
  RYXWindowAdapter& Shown() {
    RYXWindowAdapter& dialog = Dialog(1);
    dialog.SetNotifyProc(&DialogHeard);
    dialog.Show(true);
    return dialog;
  }
};

TEST_F(NotificationTest, AnItemsOwnProcedureHearsItsHitAndStopsIt) {
  RYXWindowAdapter& dialog = Shown();
  ItemRefTarget& box = Item(dialog, 3, kCheckBoxType);
  box.SetNotifyProc(&ItemHeard);
  box.SetNotifyProc(&ItemHeard);
  Click(box);
  EXPECT_THAT(gHeard, ElementsAre(Heard{"3", "ZEK User Changed Notifier", ZEKSpace::HandleOf(&box),
                                        ZEKSpace::HandleOf(&dialog)}))
      << "set twice, heard once; the dialog hears nothing";
  // The click still checks the box, although the procedure keeps the notification from the dialog.
  EXPECT_TRUE(box.GetBooleanValue());
  EXPECT_FALSE(IsLive(gNotifiers.front())) << "a kept notifier fails verification";

  gHeard.clear();
  // A null procedure takes the old one away, and the next hit goes on to the dialog with the box
  // still named as its item.
  box.SetNotifyProc(nullptr);
  Click(box);
  EXPECT_THAT(gHeard, ElementsAre(Heard{"dialog", "ZEK User Changed Notifier",
                                        ZEKSpace::HandleOf(&box), ZEKSpace::HandleOf(&dialog)}));
}

TEST_F(NotificationTest, AHitWithoutAProcedureGoesUpThroughItsGroupToTheDialog) {
  RYXWindowAdapter& dialog = Shown();
  ItemRefTarget& group = Item(dialog, 10, kGroupType, {10, 10, 200, 200});
  ItemRefTarget& button = ItemIn(dialog, group, 11);
  // The procedure is set on the group, yet the record says 11, because the group's procedure is
  // called with the button. Unlike an item's own procedure in the test before, it does not stop
  // the hit, so the dialog hears it too.
  group.SetNotifyProc(&ItemHeard);
  Click(button);
  const void* handle = ZEKSpace::HandleOf(&button);
  EXPECT_THAT(gHeard,
              ElementsAre(Heard{"11", "ZEK User Changed Notifier", handle, HandleOf(&dialog)},
                          Heard{"dialog", "ZEK User Changed Notifier", handle, HandleOf(&dialog)}))
      << "the group's procedure gets the button's handle";
}

TEST_F(NotificationTest, WindowEventsReachTheDialogWithoutAnItem) {
  // Style 4 gives a floating window with a close box, which the last click needs.
  RYXWindowAdapter& dialog = Dialog(4);
  dialog.SetNotifyProc(&DialogHeard);
  dialog.Show(true);
  // Raises the first expected notification, since the procedure is already set. The title point is
  // looked up only afterwards, as the window's place depends on these bounds.
  dialog.SetBoundsRect({100, 100, 300, 400});
  const Point title = RegionCenter(dialog, kWindowDragRgn);
  // Moves the title 20 down and 10 to the right. The drag is reported as a move only, without a
  // second bounds notification.
  sim::Input().Drag(title, {static_cast<int16_t>(title.v + 20), static_cast<int16_t>(title.h + 10)},
                    2);
  // The drag has to be finished before the close box is clicked, since it changes where the box
  // is.
  sim::PumpUntilIdle();
  ClickRegion(dialog, kWindowCloseBoxRgn);
  const void* handle = ZEKSpace::HandleOf(&dialog);
  EXPECT_THAT(gHeard, ElementsAre(Heard{"dialog", "ZEK Bounds Changed Notifier", nullptr, handle},
                                  Heard{"dialog", "ZEK Window Moved By Drag", nullptr, handle},
                                  Heard{"dialog", "ZEK Close Hit Notifier", nullptr, handle}));
  // The close hit hides the window even though the procedure never asked for the default handling.
  EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(NotificationTest, SendNotifyClicksTheCancelButtonForACloseHitOnly) {
  RYXWindowAdapter& dialog = Shown();
  Item(dialog, 1);
  ItemRefTarget& cancel = Item(dialog, 2, kButtonType, {40, 10, 60, 90});
  dialog.SetCancelItemID(2);
  // Only a close hit is acted on, so this type leaves the list empty.
  dialog.SendNotify("ZEK User Changed Notifier");
  EXPECT_TRUE(gHeard.empty());
  // The dialog hears a user change that names the cancel item, not a close hit, because the
  // request is turned into a click on item 2.
  dialog.SendNotify("ZEK Close Hit Notifier");
  EXPECT_THAT(gHeard, ElementsAre(Heard{"dialog", "ZEK User Changed Notifier",
                                        ZEKSpace::HandleOf(&cancel), HandleOf(&dialog)}));
  EXPECT_THROW(dialog.SendNotify(""), std::runtime_error);
  EXPECT_THROW(dialog.SendNotify(nullptr), std::runtime_error);
}

TEST_F(NotificationTest, EventKindsMapToTheirNotifierTypes) {
  struct Case {
    uint32_t kind;
    const char* type;
  };
  // A null type marks a kind that makes no notifier. Kinds such as 13, 35, 103 and 303 sit just
  // past mapped ones and catch a range that reaches one too far.
  const Case cases[] = {{5, "ZEK User Changed Notifier"},
                        {6, "ZEK User Changed Notifier"},
                        {11, "ZEK User Changed Notifier"},
                        {20, "ZEK User Changed Notifier"},
                        {21, "ZEK User Changed Notifier"},
                        {12, "ZEK Intermediate Changed Notifier"},
                        {34, "ZEK Intermediate Changed Notifier"},
                        {50, "ZEK Intermediate Changed Notifier"},
                        {100, "ZEK Close Hit Notifier"},
                        {101, "ZEK Bounds Changed Notifier"},
                        {102, "ZEK Window Moved By Drag"},
                        {300, "ZEK List Item Expand Notifier"},
                        {301, "ZEK List Item Collapse Notifier"},
                        {302, "ZEK List Item Deleted Notifier"},
                        {7, nullptr},
                        {13, nullptr},
                        {35, nullptr},
                        {40, nullptr},
                        {103, nullptr},
                        {303, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    RYX::Event event(c.kind, nullptr);
    // Made anew in each pass, so a notifier from the kind before cannot pass for this one's.
    std::optional<ZEKSpace::RYXNotifierAdapter> notifier;
    // The return value and the filled optional must agree, so both are checked against the table.
    ASSERT_EQ(ZEKSpace::RYXNotifierAdapter::CreateForEvent(notifier, nullptr, nullptr, event),
              c.type != nullptr);
    ASSERT_EQ(notifier.has_value(), c.type != nullptr);
    if (!notifier) continue;
    char type[64] = {};
    notifier->GetNotifierType(type, sizeof type);
    EXPECT_STREQ(type, c.type);
    EXPECT_TRUE(notifier->IsNotifierType(c.type));
    EXPECT_FALSE(notifier->IsNotifierType(nullptr));
    // The null item and dialog given at creation come back as null.
    EXPECT_EQ(notifier->GetItem(), nullptr);
    EXPECT_EQ(notifier->GetDialog(), nullptr);
  }
}

TEST_F(NotificationTest, NotifierTypesCopyOutCutAndTerminated) {
  RYX::Event event(RYX::Kind::WindowClose, nullptr);
  std::optional<ZEKSpace::RYXNotifierAdapter> notifier;
  ASSERT_TRUE(ZEKSpace::RYXNotifierAdapter::CreateForEvent(notifier, nullptr, nullptr, event));
  char type[8];
  // The filler shows which bytes a call wrote.
  std::memset(type, 'x', sizeof type);
  // The size counts the terminator: 5 leaves room for the four characters "ZEK " and a zero in
  // type[4], so type[5] keeps its x.
  notifier->GetNotifierType(type, 5);
  EXPECT_STREQ(type, "ZEK ");
  EXPECT_EQ(type[5], 'x');
  // A size of 0 and a null buffer must both be accepted without a crash.
  notifier->GetNotifierType(type, 0);
  notifier->GetNotifierType(nullptr, 5);
  // The text is only the beginning of "ZEK Close Hit Notifier", and a type matches only as a
  // whole.
  EXPECT_FALSE(notifier->IsNotifierType("ZEK Close Hit"));
}

TEST_F(NotificationTest, SuppressedNotifiersAreNotMade) {
  RYX::Event event(RYX::Kind::Action, nullptr);
  std::optional<ZEKSpace::RYXNotifierAdapter> notifier;
  // The switch is static and not tied to one notifier, so it must be turned back before the test
  // ends or later tests would get no notifiers.
  ZEKSpace::RYXNotifierAdapter::SuppressToolkitNotifiers();
  // EXPECT rather than ASSERT lets a failure go on to the resume calls below.
  EXPECT_FALSE(ZEKSpace::RYXNotifierAdapter::CreateForEvent(notifier, nullptr, nullptr, event));
  EXPECT_FALSE(notifier.has_value());
  ZEKSpace::RYXNotifierAdapter::ResumeToolkitNotifiers();
  // This resume has no suppression to match. If it were counted below zero, the balance would be
  // off for the creation that follows.
  ZEKSpace::RYXNotifierAdapter::ResumeToolkitNotifiers();
  EXPECT_TRUE(ZEKSpace::RYXNotifierAdapter::CreateForEvent(notifier, nullptr, nullptr, event))
      << "an extra resume changes nothing";
}

}  // namespace
