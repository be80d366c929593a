// The platform tracker: key codes, the millisecond clock, modifiers from the key map and from
// events, modifier keys as presses and releases, who a click reaches, double and triple clicks
// (across the wrap of the millisecond clock), entering items, and key events.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/Events.h>
#include <sim/sim.h>

#include "carbon/windows/MacTracker.h"
#include "tests/carbon/windows/TrackerFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr uint16_t kRightShift = 0x2000;
constexpr uint32_t kEveryAction = 0xFFFFFFFF;
constexpr uint32_t kEnterMask = kDefaultActionMask | ActionToMask(TrackerAction::kEnter);

// Screen points inside the first item, inside the second, and on the dialog's empty part.
constexpr Point kOnFirst{115, 120};
constexpr Point kOnSecond{145, 120};
constexpr Point kOnDialog{250, 300};

class MacTrackerTest : public TrackerFixture {};

TEST(TrackerClockTest, TicksBecomeMillisecondsModulo2To32) {
  struct Case {
    uint32_t ticks;
    uint32_t ms;
  };
  for (const Case c : {Case{0, 0}, Case{1, 16}, Case{3, 50}, Case{60, 1000}, Case{257698038, 4},
                       Case{0xFFFFFFFF, 2863311514u}}) {
    EXPECT_EQ(TicksToMilliseconds(c.ticks), c.ms) << c.ticks;
  }
  EXPECT_EQ(EventTimeToTicks(1.5), 90u);
}

TEST_F(MacTrackerTest, VirtualKeysGiveFixedCodesOrUpperCaseLayoutCharacters) {
  struct Case {
    uint16_t virtualKey;
    uint16_t code;
  };
  for (const Case c : {Case{36, 13}, Case{76, 3}, Case{52, 3}, Case{53, 0x1B}, Case{82, 0xE0},
                       Case{89, 0xE7}, Case{91, 0xE8}, Case{92, 0xE9}, Case{117, 0x7F},
                       Case{122, 0x0E}, Case{111, 0x19}, Case{126, 0x1E}, Case{12, 'Q'},
                       Case{0, 'A'}, Case{18, '1'}, Case{128, 0}, Case{0xFFFF, 0}}) {
    EXPECT_EQ(VirtualKeyToKeyCode(c.virtualKey), c.code) << c.virtualKey;
  }
}

TEST(TrackerKeyMapTest, HeldKeysCountOnlyWithoutOtherKeysDown) {
  struct Case {
    std::vector<uint16_t> keys;
    uint32_t modifiers;
  };
  const Case cases[] = {
      {{}, 0},         {{56}, 32},   {{55, 58}, 64 | 128}, {{59, 49, 48}, 256 | 512 | 1024},
      {{57}, 4096},    {{56, 0}, 0},  // a letter is down
      {{56, 64}, 0},                  // a keypad key is down
      {{56, 40}, 32},                 // keys 32 to 63 are not looked at
      {{56, 127}, 32},                // nor is key 127
  };
  for (const Case& c : cases) {
    sim::Reset();
    for (uint16_t key : c.keys)
      sim::PressKey(key);
    EXPECT_EQ(GetCurrentModifiers(), c.modifiers) << testing::PrintToString(c.keys);
  }
  sim::Reset();
}

TEST_F(MacTrackerTest, EventModifiersReplaceTheHeldModifierKeys) {
  sim::PressKey(56);  // Shift held: the event's bits win
  sim::PressKey(57);  // Caps Lock comes from the key map
  EXPECT_EQ(tracker().TranslateModifiers(0), 4096u);
  EXPECT_EQ(tracker().TranslateModifiers(cmdKey | shiftKey | optionKey | controlKey),
            4096u | 64 | 32 | 128 | 256);
  EXPECT_EQ(tracker().TranslateModifiers(kRightShift | alphaLock), 4096u);
}

TEST_F(MacTrackerTest, ModifierKeysArePressesAndReleasesInReportOrder) {
  // Known last modifiers before a modal dialog takes the reports.
  TrackModifierKeys(tracker(), Event(nullEvent, kOnDialog, 0, 0));
  TestModelDialog& modal = NewDialog(0, kEveryAction);
  modal.Activate(true);
  struct Step {
    EventRecord event;
    std::vector<int32_t> actions;
  };
  const Step steps[] = {
      {Event(nullEvent, kOnDialog, 1, shiftKey), {5}},
      {Event(nullEvent, kOnDialog, 2, 0), {-5}},
      {Event(nullEvent, kOnDialog, 3, shiftKey), {5}},
      // Left Shift up and right Shift down in one event: nothing.
      {Event(nullEvent, kOnDialog, 4, kRightShift), {}},
      {Event(nullEvent, kOnDialog, 5, kRightShift | cmdKey), {6}},
      {Event(nullEvent, kOnDialog, 6, optionKey), {-5, -6, 7}},
      {Event(updateEvt, kOnDialog, 7, 0), {}},
      {Key(keyDown, 49, ' ', optionKey), {9}},
      {Key(autoKey, 49, ' ', optionKey), {}},
      {Key(keyUp, 49, ' ', optionKey), {-9}},
      {Key(keyDown, 48, '\t', controlKey), {-7, 8, 10}},
      {Key(keyUp, 48, '\t', controlKey), {-10}},
  };
  for (const Step& step : steps) {
    seen_.clear();
    TrackModifierKeys(tracker(), step.event);
    EXPECT_THAT(Actions(0), ElementsAreArray(step.actions)) << step.event.when;
  }
  EXPECT_TRUE(tracker().HoldsIdleTimer());
  EXPECT_EQ(GetIdleTimerUseCount(), 1);
  tracker().EndTracking();
}

TEST_F(MacTrackerTest, ClicksAlternateDoubleAndTripleAlsoAcrossTheClockWrap) {
  TestModelDialog& dialog = NewDialog(2);
  dialog.Activate(true);
  NewItem(dialog, 1);
  // Clicks 6 ticks (100 ms) apart; the second base crosses 2^32 ms between its second and third.
  for (const uint32_t base : {600u, 257698030u}) {
    seen_.clear();
    ResetDoubleClickState(tracker());
    for (uint32_t click = 0; click < 4; ++click) {
      const uint32_t ticks = base + 6 * click;
      TrackMouseEvent(tracker(), &dialog, Event(mouseDown, kOnFirst, ticks));
      TrackMouseEvent(tracker(), &dialog, Event(mouseUp, kOnFirst, ticks + 1));
    }
    std::vector<uint32_t> downs;
    for (const Seen& s : SeenBy(1)) {
      if (s.action == TrackerAction::kMouseDown) downs.push_back(s.modifiers);
    }
    // Each press holds the button (4) by its record.
    EXPECT_THAT(downs, ElementsAre(4u, 0x804u, 0x2004u, 0x804u)) << base;
  }
  // Slower than the double-click time (30 ticks), or 5 pixels away: a single click again.
  seen_.clear();
  TrackMouseEvent(tracker(), &dialog, Event(mouseDown, kOnFirst, 5000));
  TrackMouseEvent(tracker(), &dialog, Event(mouseUp, kOnFirst, 5001));
  TrackMouseEvent(tracker(), &dialog, Event(mouseDown, kOnFirst, 5031));
  TrackMouseEvent(tracker(), &dialog, Event(mouseUp, kOnFirst, 5032));
  TrackMouseEvent(tracker(), &dialog, Event(mouseDown, {kOnFirst.v, kOnFirst.h + 5}, 5035));
  TrackMouseEvent(tracker(), &dialog, Event(mouseUp, {kOnFirst.v, kOnFirst.h + 5}, 5036));
  TrackMouseEvent(tracker(), &dialog, Event(mouseDown, {kOnFirst.v + 2, kOnFirst.h + 7}, 5040));
  std::vector<uint32_t> downs;
  for (const Seen& s : SeenBy(1)) {
    if (s.action == TrackerAction::kMouseDown) downs.push_back(s.modifiers);
  }
  EXPECT_THAT(downs, ElementsAre(4u, 4u, 4u, 0x804u));
  TrackMouseEvent(tracker(), &dialog, Event(mouseUp, kOnFirst, 5041));
}

TEST_F(MacTrackerTest, APressAndReleaseReachTheItemAndEndTheTracking) {
  TestModelDialog& dialog = NewDialog(2);
  dialog.Activate(true);
  NewItem(dialog, 1);
  TrackMouseEvent(tracker(), &dialog, Event(mouseDown, kOnFirst, 10));
  EXPECT_EQ(tracker().GetMouseState(), 1);
  EXPECT_TRUE(tracker().HoldsIdleTimer());
  TrackMouseEvent(tracker(), &dialog, Event(nullEvent, {kOnFirst.v + 1, kOnFirst.h}, 11));
  TrackMouseEvent(tracker(), &dialog, Event(mouseUp, kOnFirst, 12));
  // Between the records the button is read from the platform, which saw no press: the move is no
  // drag. The press itself holds the button by its record.
  EXPECT_THAT(Actions(1), ElementsAre(TrackerAction::kMouseDown, TrackerAction::kMouseUp));
  EXPECT_EQ(seen_[0].modifiers, TrackerModifier::kButton);
  // Leaving for the desk ends the hover that followed.
  TrackMouseEvent(tracker(), nullptr, Event(nullEvent, {5, 5}, 13));
  EXPECT_EQ(tracker().GetObject(), nullptr);
  EXPECT_FALSE(tracker().HoldsIdleTimer());
}

TEST_F(MacTrackerTest, MovingOntoAnotherItemEntersItStayingDoesNot) {
  TestModelDialog& dialog = NewDialog(2);
  dialog.Activate(true);
  NewItem(dialog, 1, kEnterMask);
  NewItem(dialog, 2, kEnterMask, {40, 10, 60, 60});
  TrackMouseEvent(tracker(), &dialog, Event(nullEvent, kOnFirst, 1));
  TrackMouseEvent(tracker(), &dialog, Event(nullEvent, kOnSecond, 2));
  TrackMouseEvent(tracker(), &dialog, Event(mouseDown, kOnSecond, 3));
  TrackMouseEvent(tracker(), &dialog, Event(mouseUp, kOnSecond, 4));
  // The same item again after its tracking ended: no new enter.
  TrackMouseEvent(tracker(), &dialog, Event(nullEvent, {kOnSecond.v + 3, kOnSecond.h + 3}, 5));
  std::vector<std::pair<int32_t, int32_t>> byItem;
  for (const Seen& s : seen_) {
    if (s.id != 0) byItem.emplace_back(s.id, s.action);
  }
  EXPECT_THAT(byItem,
              ElementsAre(std::pair{1, 11}, std::pair{2, 11}, std::pair{2, 2}, std::pair{2, -2}));
  TrackMouseEvent(tracker(), nullptr, Event(nullEvent, {5, 5}, 6));
}

TEST_F(MacTrackerTest, AClickWhileAModalDialogIsActiveElsewhereBeepsOnce) {
  TestModelDialog& modal = *TestModelDialog::New(client(), "Modal", 0);
  modal.SetBoundsRect({400, 400, 500, 500});
  modal.Activate(true);
  TestModelDialog& other = NewDialog(2);
  NewItem(other, 1, kEveryAction);
  TrackMouseEvent(tracker(), &other, Event(mouseDown, kOnFirst, 1));
  EXPECT_EQ(sim::BeepCount(), 1);
  TrackMouseEvent(tracker(), &other, Event(mouseUp, kOnFirst, 2));
  TrackMouseEvent(tracker(), &other, Event(nullEvent, kOnFirst, 3));
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(sim::BeepCount(), 1);
  EXPECT_TRUE(modal.IsActive());
}

TEST_F(MacTrackerTest, KeyUpsAreSpaceAndTabReleasesOnly) {
  TestModelDialog& dialog = NewDialog(2);
  dialog.Activate(true);
  ZEKItem& focus = NewItem(dialog, 1, kEveryAction);
  struct Case {
    EventRecord event;
    std::vector<int32_t> actions;
  };
  const Case cases[] = {
      {Key(keyUp, 49, ' '), {-9}},    {Key(keyUp, 48, '\t'), {-10}},
      {Key(keyUp, 12, 'q'), {}},      {Key(keyDown, 12, 'q'), {-15}},
      {Key(autoKey, 12, 'q'), {-15}}, {Event(mouseDown, kOnFirst, 0), {}},
  };
  for (const Case& c : cases) {
    seen_.clear();
    const bool handled = TrackKeyEvent(tracker(), &dialog, &focus, c.event);
    EXPECT_EQ(handled, false);  // the spy answers 0
    EXPECT_THAT(Actions(1), ElementsAreArray(c.actions)) << c.event.what;
    EXPECT_EQ(tracker().GetObject(), nullptr);
    EXPECT_EQ(tracker().GetSavedObject(), nullptr);
    EXPECT_EQ(tracker().GetAction(), TrackerAction::kNone);
  }
  seen_.clear();
  TrackKeyEvent(tracker(), &dialog, &focus, Key(keyDown, 12, 'q'));
  ASSERT_EQ(SeenBy(1).size(), 1u);
  EXPECT_EQ(SeenBy(1)[0].virtualKey, 'Q');
  EXPECT_FALSE(tracker().HoldsIdleTimer());
}

}  // namespace
