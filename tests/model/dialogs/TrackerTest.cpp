// Tracker steps: entering and leaving while the button is down, who tracks an action, what a
// step does without an action or an object, the rollover look and typed characters.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

// Drives a tracker through presses, drags, hovers and releases on an item and its dialog, and
// checks which actions reach the track procedures, in what order and with what side effects. Those
// procedures are plain static functions without a user pointer, so they reach the running test
// through current_ and leave what they saw in static vectors for the test body to compare. A
// gesture runs from Press through Drag and Release to EndTracking, with Advance supplying the
// times. Points are vertical first and local to the object; the item's corner lies at {10, 20} in
// the dialog and its size is 20 by 100.
class TrackerTest : public ModelFixture {
 protected:
  // One track call as the tracker stood during it; the point is copied because the tracker changes
  // it again afterwards.
  struct Seen {
    int32_t action;
    ZEKPoint point;
  };

  // Resets statics that outlive the fixture object. looks_ and firings_ are left alone, so a test
  // that uses them has to clear them itself.
  void SetUp() override {
    ModelFixture::SetUp();
    current_ = this;
    itemSeen_.clear();
    dialogSeen_.clear();
    notified_.clear();
    answer_ = 0;
  }
  // Dropped before the base fixture goes, so that no pointer to a finished test stays behind.
  void TearDown() override {
    current_ = nullptr;
    ModelFixture::TearDown();
  }

  // Reads the tracker through current_ rather than the handle passed in. Returning answer_ lets a
  // test decide whether the call counts as a change: nonzero means it does.
  static unsigned char ItemTrack(ZEKItemRef, ZEKTrackerRef) {
    itemSeen_.push_back({current_->tracker().GetAction(), current_->tracker().GetPoint()});
    return answer_;
  }
  // Kept in a list apart from the item's, so that a test can tell who tracked.
  static unsigned char DialogTrack(ZEKDialogRef, ZEKTrackerRef) {
    dialogSeen_.push_back({current_->tracker().GetAction(), current_->tracker().GetPoint()});
    return answer_;
  }
  static void ItemNotify(ZEKItemRef, ZEKNotifierRef) {
    notified_.push_back(current_->tracker().GetAction());
  }
  struct ButtonLook {
    int32_t action;
    bool held, released, hold, insideEntry;
    bool operator==(const ButtonLook&) const = default;
  };
  // Records the button's state; a drag marks the tracker inside an entry, as the list layer does.
  static unsigned char LookAtButton(ZEKItemRef, ZEKTrackerRef) {
    ZEKTracker& t = current_->tracker();
    looks_.push_back({t.GetAction(), t.IsButtonHeld(), t.IsButtonReleased(), t.GetHoldFlag(),
                      t.IsInsideEntry()});
    // Recorded first and marked second: the first drag therefore still reads false, and the step
    // after it reads true.
    if (t.GetAction() == TrackerAction::kDrag) t.SetEntryInside(true);
    return 0;
  }
  // On a press: the release and a hover of the same item, as a nested loop plays them; changed.
  static unsigned char NestedRunOnPress(ZEKItemRef, ZEKTrackerRef) {
    TestTracker& t = current_->tracker();
    // The nested release and hover can call this procedure again; returning early for their
    // actions stops the recursion.
    if (t.GetAction() != TrackerAction::kMouseDown) return 0;
    t.Release({5, 5}, current_->Advance(20));
    // Closes the gesture before the hover, so that the hover starts a new tracking of the same
    // item while the outer Press has yet to return.
    t.EndTracking();
    t.Hover(current_->item(), {5, 6}, current_->Advance(20));
    return 1;
  }
  static unsigned char CountFiring(void*, uint32_t) {
    ++firings_;
    return 1;
  }

  static std::vector<int32_t> Actions(const std::vector<Seen>& seen) {
    std::vector<int32_t> actions;
    for (const Seen& s : seen)
      actions.push_back(s.action);
    return actions;
  }

  static inline TrackerTest* current_ = nullptr;
  static inline std::vector<Seen> itemSeen_;
  static inline std::vector<Seen> dialogSeen_;
  static inline std::vector<int32_t> notified_;
  static inline unsigned char answer_ = 0;
  static inline int firings_ = 0;
  static inline std::vector<ButtonLook> looks_;
};

// Adds the enter and leave bits to the default mask. An action whose bit is missing from the
// item's mask does not reach the item's track procedure.
constexpr uint32_t kEdgeMask =
    kDefaultActionMask | ActionToMask(TrackerAction::kEnter) | ActionToMask(TrackerAction::kLeave);

// The item is 100 wide, so horizontal 150 and 160 lie outside and 50 and 60 inside. Crossing the
// edge adds a step ahead of the drag: the drag to 150 gives -11 then 1, the one to 160 just 1, and
// the one back to 50 gives 11 then 1. With 2 for the press and -2 for the release that makes eight
// calls.
TEST_F(TrackerTest, DragOutAndBackInDeliversLeaveAndEnterOnceEach) {
  item().SetTrackProc(&ItemTrack);
  item().SetMask(kEdgeMask);
  tracker().Press(item(), {5, 5}, Advance(0));
  tracker().Drag({5, 150}, Advance(20));
  tracker().Drag({5, 160}, Advance(20));
  tracker().Drag({5, 50}, Advance(20));
  tracker().Drag({5, 60}, Advance(20));
  tracker().Release({5, 60}, Advance(20));
  EXPECT_EQ(Actions(itemSeen_), (std::vector<int32_t>{2, -11, 1, 1, 11, 1, 1, -2}));
}

// What a track procedure reads of the button at each step of a press, a drag out and back, the
// release and a later hover; the entry-inside flag is the list layer's and lasts until the reset.
TEST_F(TrackerTest, ButtonStateAndHoldFlagFollowPressDragAndHover) {
  looks_.clear();
  item().SetTrackProc(&LookAtButton);
  item().SetMask(kEdgeMask | ActionToMask(TrackerAction::kMove));
  tracker().Press(item(), {5, 5}, Advance(0));
  tracker().Drag({5, 150}, Advance(20));
  tracker().Drag({5, 50}, Advance(20));
  tracker().Release({5, 50}, Advance(20));
  tracker().EndTracking();
  tracker().Hover(item(), {5, 5}, Advance(20));
  tracker().Hover(item(), {5, 6}, Advance(20));
  // The hold flag is true at the press alone and does not return when the pointer does. The
  // release step still reads the button as held; it reads as released from the hover after
  // EndTracking. The entry flag set during the first drag shows from the following enter on and is
  // gone in the hover.
  const std::vector<ButtonLook> expected = {
      {TrackerAction::kMouseDown, true, false, true, false},
      {TrackerAction::kLeave, true, false, false, false},
      {TrackerAction::kDrag, true, false, false, false},
      {TrackerAction::kEnter, true, false, false, true},
      {TrackerAction::kDrag, true, false, false, true},
      {TrackerAction::kMouseUp, true, false, false, true},
      {TrackerAction::kEnter, false, true, false, false},
      {TrackerAction::kMove, false, true, false, false},
  };
  // Stops here on a length mismatch, since the loop below would otherwise index past the end of a
  // shorter list.
  ASSERT_EQ(looks_.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(looks_[i] == expected[i]) << "step " << i << " action " << looks_[i].action;
  }
}

TEST_F(TrackerTest, MovesWithTheButtonUpNeverLeaveOrEnter) {
  item().SetTrackProc(&ItemTrack);
  item().SetMask(kEdgeMask | ActionToMask(TrackerAction::kMove));
  tracker().Hover(item(), {5, 5}, Advance(0));
  tracker().Hover(item(), {5, 150}, Advance(20));
  tracker().Hover(item(), {5, 50}, Advance(20));
  // The first hover arrives with 11 alone. The next two give -1 each, although {5, 150} lies
  // outside the item: with the button up, crossing the edge adds no step.
  EXPECT_EQ(Actions(itemSeen_), (std::vector<int32_t>{11, -1, -1}));
}

// The dialog tracks what its item refuses, with the point made local to the dialog for the call.
TEST_F(TrackerTest, MaskedOffOrDisabledItemHandsTheActionToTheDialog) {
  struct Case {
    const char* name;
    uint32_t itemMask;
    bool enabled;
  };
  // Two ways to refuse: an enabled item whose mask has no bits, and a disabled item whose mask
  // would accept the press.
  const Case cases[] = {{"masked off", 0, true}, {"disabled", kDefaultActionMask, false}};
  item().SetTrackProc(&ItemTrack);
  dialog().SetTrackProc(&DialogTrack);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    itemSeen_.clear();
    dialogSeen_.clear();
    item().SetMask(c.itemMask);
    item().Enable(c.enabled);
    tracker().Press(item(), {5, 5}, Advance(20));
    EXPECT_TRUE(itemSeen_.empty());
    ASSERT_EQ(dialogSeen_.size(), 1u);
    EXPECT_EQ(dialogSeen_[0].action, TrackerAction::kMouseDown);
    // {5, 5} in the item plus its corner {10, 20} gives {15, 25} in the dialog. The tracker's own
    // point is back at {5, 5} once the call has returned.
    EXPECT_EQ(dialogSeen_[0].point, (ZEKPoint{15, 25}));
    EXPECT_EQ(tracker().GetPoint(), (ZEKPoint{5, 5}));
    // Ends the gesture so that the next case presses with an idle tracker.
    tracker().Release({5, 5}, Advance(20));
    tracker().EndTracking();
  }
}

TEST_F(TrackerTest, StepWithoutActionOnlyServesTheTimers) {
  item().SetTrackProc(&ItemTrack);
  item().SetMask(kAbortOnAnyAction);
  firings_ = 0;
  item().CreateTimer(0, kNeverAbort, &CountFiring, nullptr);
  tracker().SetObject(&item());
  tracker().SetAction(TrackerAction::kNone);
  tracker().SetTime(Advance(20));
  // With kNone as its action the step still fires the timer once, but it makes no track call and
  // leaves the item's log empty.
  tracker().Step();
  EXPECT_EQ(firings_, 1);
  EXPECT_TRUE(itemSeen_.empty());
  EXPECT_TRUE(item().Log().empty());
}

// A true track result is an intermediate change; the tracking's end reports the change.
TEST_F(TrackerTest, ChangingTracksSendIntermediateThenUserChanged) {
  item().SetTrackProc(&ItemTrack);
  // Makes both the press and the release report a change, hence two intermediate notifiers;
  // EndTracking then adds the single user-changed one.
  answer_ = 1;
  tracker().Press(item(), {5, 5}, Advance(0));
  tracker().Release({5, 5}, Advance(20));
  tracker().EndTracking();
  EXPECT_EQ(item().Count("SendNotify ZEK Intermediate Changed Notifier"), 2);
  EXPECT_EQ(item().Count("SendNotify ZEK User Changed Notifier"), 1);
}

// A press whose track runs a nested event loop: the loop releases the button and tracks the
// same object afresh as the mouse hovers it. The press's true result belongs to the gesture that
// ended, so neither it nor the hover that follows reports a change.
TEST_F(TrackerTest, APressWhoseTrackingEndedInsideItsTrackReportsNoChange) {
  item().SetTrackProc(&NestedRunOnPress);
  tracker().Press(item(), {5, 5}, Advance(0));
  // The object is the item because the nested hover set it, not because the press lived on. The
  // changed flag now speaks for the hover's tracking, so the late result of the press must not set
  // it.
  EXPECT_EQ(tracker().GetObject(), &item());
  EXPECT_FALSE(tracker().IsChanged());
  tracker().EndTracking();
  EXPECT_EQ(item().Count("SendNotify ZEK Intermediate Changed Notifier"), 0);
  EXPECT_EQ(item().Count("SendNotify ZEK User Changed Notifier"), 0);
}

TEST_F(TrackerTest, DestroyingTheChangedObjectSendsItNothing) {
  item().SetTrackProc(&ItemTrack);
  item().SetNotifyProc(&ItemNotify);
  answer_ = 1;
  tracker().Press(item(), {5, 5}, Advance(0));
  ASSERT_EQ(notified_.size(), 1u);
  // Saved as well as tracked, so that the destruction has two pointers to clear.
  tracker().SetSavedObject(&item());
  // The press has already reported a change, which EndTracking would follow with a user-changed
  // notifier. Destroying the item drops the tracking instead: the count stays at one and the
  // tracker falls back to no object and no action.
  DestroyItem();
  EXPECT_EQ(notified_.size(), 1u);
  EXPECT_EQ(tracker().GetObject(), nullptr);
  EXPECT_EQ(tracker().GetSavedObject(), nullptr);
  EXPECT_TRUE(tracker().IsInside());
  EXPECT_EQ(tracker().GetAction(), TrackerAction::kNone);
}

TEST_F(TrackerTest, RolloverLightsOnlyTwoPixelsInsideWhenTheMouseArrives) {
  item().SetRolloverTracking(true);
  // {1, 1} is inside the item but less than two pixels from its edge, so the arrival sets the
  // cursor without making it the rollover item.
  tracker().Hover(item(), {1, 1}, Advance(0));
  EXPECT_EQ(item().Take(), (std::vector<std::string>{"Cursor 0 0", "Rollover 0", "Redraw"}));
  EXPECT_EQ(ZEKTracker::GetRolloverItem(), nullptr);
  // Going to the dialog first makes the next hover a new arrival, and {2, 2} is then far enough
  // in.
  tracker().Hover(dialog(), {0, 0}, Advance(20));
  tracker().Hover(item(), {2, 2}, Advance(20));
  EXPECT_EQ(ZEKTracker::GetRolloverItem(), &item());
  item().Take();
  // The margin counts on arrival alone: the item stays lit at {1, 1}, and nothing is logged until
  // the mouse goes to the dialog.
  tracker().Hover(item(), {1, 1}, Advance(20));
  EXPECT_EQ(item().Take(), std::vector<std::string>{});
  tracker().Hover(dialog(), {0, 0}, Advance(20));
  EXPECT_EQ(item().Take(), (std::vector<std::string>{"Cursor 0 -4", "Rollover 0", "Redraw"}));
  EXPECT_EQ(ZEKTracker::GetRolloverItem(), nullptr);
}

TEST_F(TrackerTest, LeaveObjectStepsALeaveWhenForcedOrOutside) {
  struct Case {
    ZEKPoint point;
    bool force;
    bool steps;
  };
  // Inside and unforced gives no leave step. Vertical 500 is far below the 20 high item and gives
  // one, and force gives one even at {5, 5}.
  const Case cases[] = {{{5, 5}, false, false}, {{5, 500}, false, true}, {{5, 5}, true, true}};
  item().SetTrackProc(&ItemTrack);
  item().SetMask(kEdgeMask);
  for (const Case& c : cases) {
    itemSeen_.clear();
    tracker().Press(item(), {5, 5}, Advance(20));
    // Empties the log so that the cursor count below covers LeaveObject alone.
    item().Take();
    tracker().LeaveObject(c.point, TrackerModifier::kButton, Advance(20), c.force);
    const std::vector<int32_t> expected =
        c.steps ? std::vector<int32_t>{2, -11} : std::vector<int32_t>{2};
    EXPECT_EQ(Actions(itemSeen_), expected);
    // The cursor is reset and the object dropped in all three cases, whether or not a leave step
    // ran.
    EXPECT_EQ(item().Count("Cursor 0 -4"), 1);
    EXPECT_EQ(tracker().GetObject(), nullptr);
  }
}

TEST_F(TrackerTest, TargetModalDialogTakesOnlyAModalDialogWhenIdle) {
  struct Case {
    bool tracking;
    bool modal;
    bool given;
    ZEKVirtualBase* expected;
  };
  // The dialog becomes the object when it is given, is modal and finds the tracker without an
  // object. In the last case the item already being tracked is kept.
  const Case cases[] = {
      {false, true, true, &dialog()},
      {false, false, true, nullptr},
      {false, true, false, nullptr},
      {true, true, true, &item()},
  };
  for (const Case& c : cases) {
    tracker().Reset();
    if (c.tracking) tracker().SetObject(&item());
    dialog().SetModal(c.modal);
    tracker().TargetModalDialog(c.given ? &dialog() : nullptr);
    EXPECT_EQ(tracker().GetObject(), c.expected);
  }
  tracker().Reset();
}

TEST_F(TrackerTest, CurrentTrackerPointGoesLocalToAnObjectAndBack) {
  tracker().SetPoints({5, 5}, {115, 225});
  ZEKPoint saved{};
  // Puts the old point into saved before rewriting it, so that SetCurrentTrackerPoint can restore
  // it. Screen {115, 225} less the dialog's screen corner {100, 200} gives {15, 25}, the same spot
  // as {5, 5} in the item.
  LocalizeTrackerPoint(saved, dialog());
  EXPECT_EQ(saved, (ZEKPoint{5, 5}));
  EXPECT_EQ(tracker().GetPoint(), (ZEKPoint{15, 25}));
  SetCurrentTrackerPoint(saved);
  EXPECT_EQ(tracker().GetPoint(), (ZEKPoint{5, 5}));

  uint32_t modifiers = TrackerModifier::kShift;
  ZEKTracker::AddDoubleClick(&modifiers);
  ZEKTracker::AddTripleClick(&modifiers);
  // A null pointer is accepted and changes nothing.
  ZEKTracker::AddDoubleClick(nullptr);
  EXPECT_EQ(modifiers, TrackerModifier::kShift | TrackerModifier::kDoubleClick |
                           TrackerModifier::kTripleClick);
}

TEST_F(TrackerTest, TypedByteIsOneCharacterAction) {
  tracker().PostCharacter('a', 'A');
  EXPECT_EQ(tracker().GetAction(), TrackerAction::kCharacter);
  EXPECT_EQ(tracker().GetCharacter(), 'a');
  EXPECT_EQ(tracker().GetVirtualKey(), 'A');
  // Without host option 0x100 a lead byte is a character of its own.
  tracker().PostCharacter(0x82, 0);
  EXPECT_EQ(tracker().GetAction(), TrackerAction::kCharacter);
  EXPECT_EQ(tracker().GetCharacter(), 0x82);
}

// Sets up two-byte input, which needs the host option bit 0x100; it is added with |= so that
// options already set stay. The world gets system script 1 as well.
class TwoByteTrackerTest : public TrackerTest {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    world.systemScript = 1;
    return world;
  }
  void ConfigureHost(kxhost::HostInitConfig& config) const override { config.options |= 0x100; }
};

TEST_F(TwoByteTrackerTest, LeadByteWaitsAndJoinsTheNextByte) {
  // The first byte is held back and the action reads kNone. The second joins it as 0x82 * 256 +
  // 0xA0 = 0x82A0, and its key 0x13 gives way to kVirtualKeySecondByte. The 'a' that follows comes
  // through alone, which shows that the held byte was used up.
  tracker().PostCharacter(0x82, 0x12);
  EXPECT_EQ(tracker().GetAction(), TrackerAction::kNone);
  tracker().PostCharacter(0xA0, 0x13);
  EXPECT_EQ(tracker().GetAction(), TrackerAction::kCharacter);
  EXPECT_EQ(tracker().GetCharacter(), 0x82A0);
  EXPECT_EQ(tracker().GetVirtualKey(), kVirtualKeySecondByte);
  tracker().PostCharacter('a', 'A');
  EXPECT_EQ(tracker().GetCharacter(), 'a');
}

}  // namespace
