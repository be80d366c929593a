// "ZEK Tracker Suite" through the host: its table, and what a user item's track procedure reads
// of the tracker during scripted clicks.
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <zek/ZEKTrackerSuite.h>

#include "ScenarioFixture.h"
#include "model/dialogs/TrackerActions.h"
#include "suites/TrackerSuite.h"

namespace {

using ::testing::ElementsAre;

// Serves both as the ID of the created item and as the result Track passes to EndModal, so a run
// that returns 20 was ended from the track procedure.
constexpr int32_t kUserItem = 20;
constexpr UInt32 kShiftKey = 0x0200;

// One call of the track procedure, copied out so that the tests can compare it after the modal run
// has returned. Equality covers all five fields, so an expected Reading has to fill each of them.
struct Reading {
  int32_t action;
  bool testsAsItsAction;
  bool shift;
  uint8_t mouseState;
  std::pair<int, int> screen;  // the tracker's point taken to the screen through the item (v, h)
  bool operator==(const Reading&) const = default;
};

}  // namespace

class TrackerSuiteTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    ScenarioFixture::SetUp();
    trackers = Acquire<ZEKTrackerSuite1>(ZEK_TRACKER_SUITE, 1);
    readings.clear();
    abortOnPress = false;
  }
  // Track is static and receives only an item and a tracker, so it reaches the running test's
  // fields through this cast. The cast holds only while the current fixture is a TrackerSuiteTest.
  static TrackerSuiteTest& Self() { return static_cast<TrackerSuiteTest&>(Current()); }

  // Notes what the tracker says; a release (or, when asked, the press) ends the run.
  static unsigned char Track(ZEKItemRef item, ZEKTrackerRef tracker) {
    TrackerSuiteTest& f = Self();
    const ZEKTrackerSuite1& t = *f.trackers;
    ZEKPoint point{};
    t.GetPoint(tracker, &point);
    // Converts in place: the point the tracker gave becomes a screen point, comparable with the
    // one the script clicked.
    f.items->LocalToScreenPoint(item, &point);
    const int32_t action = t.GetAction(tracker);
    // The action is tested against itself, so the second field is true when GetAction and
    // TestAction agree.
    f.readings.push_back({action,
                          t.TestAction(tracker, action) != 0,
                          t.TestModifier(tracker, TrackerModifier::kShift) != 0,
                          t.GetMouseState(tracker),
                          {point.v, point.h}});
    EXPECT_EQ(t.UnusedEntry8(tracker), tracker);
    EXPECT_NE(t.GetTime(tracker), 0u);
    const bool press = action == TrackerAction::kMouseDown;
    // The reading is already stored by now, so an aborted press still leaves one entry.
    if (press && f.abortOnPress) t.Abort(tracker);
    // An aborted press has to end the run itself, since no release will reach this procedure to do
    // it.
    if (action == TrackerAction::kMouseUp || (press && f.abortOnPress)) {
      f.dialogs->EndModal(f.items->GetDialog(item), kUserItem, 0);
    }
    return 0;
  }
  // Runs the preferences dialog with a user item; script gets the item's centre on the screen.
  int32_t RunWithUserItem(std::function<void(Point)> script) {
    return RunPrefs([this, script](Prefs& p) {
      const ZEKRect bounds{54, 150, 68, 200};
      const ZEKItemRef user =
          dialogs->CreateItem(p.dialog, kUserItem, "ZEK User Type", &bounds, nullptr, 0, 0);
      items->SetTrackProc(user, &Track);
      // Comes last because the point is worked out from the created item, and the track procedure
      // must be in place before any click is played.
      script(ScreenCenter(user));
    });
  }

  const ZEKTrackerSuite1* trackers = nullptr;
  // One entry for each call of Track, in call order.
  std::vector<Reading> readings;
  bool abortOnPress = false;
};

TEST_F(TrackerSuiteTest, TheTableHoldsItsElevenEntriesInOrder) {
  const void* const expected[] = {
      reinterpret_cast<const void*>(&ZEKTrackerSuite_GetPoint),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_GetAction),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_GetModifiers),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_TestAction),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_TestModifier),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_GetTime),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_Abort),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_GetMouseState),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_UnusedEntry8),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_GetVirtualKey),
      reinterpret_cast<const void*>(&ZEKTrackerSuite_GetCharacter),
  };
  // The suite is read as an array of procedure pointers, because a plug-in binds to a slot's
  // position and not to its name.
  const auto* slots = reinterpret_cast<const void* const*>(trackers);
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(slots[i], expected[i]) << i;
  const void* missing = nullptr;
  EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_TRACKER_SUITE, 2, &missing), 0);
}

TEST_F(TrackerSuiteTest, ATrackProcedureReadsThePressAndTheReleaseOfAShiftClick) {
  std::pair<int, int> center;
  EXPECT_EQ(RunWithUserItem([&](Point at) {
              center = {at.v, at.h};
              sim::Input().After(kUserPause).Click(at, kShiftKey);
            }),
            kUserItem);
  // Calls between the press and the release are allowed, so the test looks only at the first and
  // last readings.
  ASSERT_GE(readings.size(), 2u);
  EXPECT_EQ(readings.front(), (Reading{TrackerAction::kMouseDown, true, true, 1, center}));
  EXPECT_EQ(readings.back().action, TrackerAction::kMouseUp);
  EXPECT_EQ(readings.back().screen, center);
}

TEST_F(TrackerSuiteTest, AnAbortedPressGetsNoRelease) {
  abortOnPress = true;
  EXPECT_EQ(RunWithUserItem([](Point at) { sim::Input().After(kUserPause).Click(at); }), kUserItem);
  // A release after the abort would have added a second reading.
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].action, TrackerAction::kMouseDown);
}

TEST_F(TrackerSuiteTest, WithoutATrackerThePointAndModifiersAreTheMouseAndKeysNow) {
  const Point where{120, 340};
  std::vector<uint32_t> modifiers;
  ZEKPoint mouse{};
  RunPrefs([&](Prefs& p) {
    // The reads are queued behind the mouse move and the key press, so they see both. Made
    // directly here, they would run before either event was played.
    sim::Input().After(kUserPause).MouseMove(where).KeyDown(0x38, kShiftKey).Call([&] {
      trackers->GetPoint(nullptr, &mouse);
      modifiers.push_back(trackers->GetModifiers(nullptr));
      modifiers.push_back(trackers->TestModifier(nullptr, TrackerModifier::kShift));
      // A mask of 0 tests true when there is no tracker; with a non-null handle that is no tracker
      // the same call answers 0.
      modifiers.push_back(trackers->TestModifier(nullptr, 0));
    });
    sim::Input().After(kUserPause).KeyUp(0x38);
    EndAfterInput(p, kCancel);
  });
  EXPECT_EQ(mouse.v, where.v);
  EXPECT_EQ(mouse.h, where.h);
  EXPECT_THAT(modifiers, ElementsAre(TrackerModifier::kShift, 1u, 1u));
  // A null out point is left alone.
  trackers->GetPoint(nullptr, nullptr);
}

TEST_F(TrackerSuiteTest, HandlesThatAreNoTrackerAnswerZero) {
  int local = 0;
  // Null, an aligned address that holds no tracker, and an odd address one byte further on.
  const ZEKTrackerRef bad[] = {
      nullptr, reinterpret_cast<ZEKTrackerRef>(&local),
      reinterpret_cast<ZEKTrackerRef>(reinterpret_cast<char*>(&local) + 1)};
  for (ZEKTrackerRef tracker : bad) {
    ZEKPoint point{7, 7};
    // For GetPoint null is no bad handle but a request for the mouse position now, which would
    // overwrite the 7s.
    if (tracker != nullptr) {
      trackers->GetPoint(tracker, &point);
      EXPECT_EQ(point.v, 7);
    }
    EXPECT_EQ(trackers->GetAction(tracker), 0);
    EXPECT_EQ(trackers->TestAction(tracker, 0), 0);
    EXPECT_EQ(trackers->GetTime(tracker), 0u);
    EXPECT_EQ(trackers->GetMouseState(tracker), 0);
    EXPECT_EQ(trackers->UnusedEntry8(tracker), nullptr);
    EXPECT_EQ(trackers->GetVirtualKey(tracker), 0);
    EXPECT_EQ(trackers->GetCharacter(tracker), 0);
    trackers->Abort(tracker);
    // Null makes these two read the current keys, so zero is expected only of the other handles.
    if (tracker != nullptr) {
      EXPECT_EQ(trackers->GetModifiers(tracker), 0u);
      EXPECT_EQ(trackers->TestModifier(tracker, 0), 0);
    }
  }
}
