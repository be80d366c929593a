// What presses, drags and releases do to the picture buttons: the value and the pressed look
// after each step, and whether the tracking ends as a click that the dialog hears.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "carbon/items/ZEKPictureCheckBox.h"
#include "carbon/items/ZEKPicturePushButton.h"
#include "carbon/items/ZEKPictureRadioButton.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "tests/carbon/items/PictureItemFixture.h"

namespace {

// Plays scripted mouse steps against picture buttons and records how each kind reacts. Track feeds
// the steps to the tracker, notes value and pressed flag after each one, ends the tracking and
// adds "click" if the dialog was notified. A table covers the rules of push buttons, check boxes
// and radio buttons, and separate tests cover toggling radios, values set during a press and the
// rollover item. The rollover item is shared through ZEKTracker, so those tests check it together
// with the button's own flag.
enum class Act { kPress, kDrag, kRelease };
struct Step {
  Act act;
  ZEKPoint at;
};
// After a step: the value and the pressed flag, as "on"/"off" with a "*" when pressed.
std::string Look(ZEKPicturePushButton& button) {
  // The two flags vary on their own: a check box held down before its value flips gives "off*".
  return std::string(button.GetBooleanValue() ? "on" : "off") + (button.IsPressed() ? "*" : "");
}

class ZEKPictureButtonTrackingTest : public PictureItemFixture {
 protected:
  void SetUp() override {
    PictureItemFixture::SetUp();
    StartAt(0x1010);
  }

  // One tracking of the steps, ended as the platform ends it; the looks after each step, then
  // "click" when the dialog heard User Changed from the button.
  std::vector<std::string> Track(ZEKPicturePushButton& button, const std::vector<Step>& steps) {
    // A test may track the same button several times, so notifiers from an earlier click must not
    // count for this one.
    dialog().notifiers.clear();
    std::vector<std::string> looks;
    uint32_t time = 100;
    for (const Step& step : steps) {
      // Each step is 10 later than the one before: the press comes at 110, the next step at 120.
      time += 10;
      switch (step.act) {
        case Act::kPress:
          tracker().Press(button, step.at, time);
          break;
        case Act::kDrag:
          tracker().Drag(step.at, time);
          break;
        case Act::kRelease:
          tracker().Release(step.at, time);
          break;
      }
      // Taken before the tracking ends, so a look shows what the step itself did, and "click" can
      // only follow the last look.
      looks.push_back(Look(button));
    }
    tracker().EndTracking();
    // The dialog records a notifier as the item's ID, a space and the name, so a notifier from
    // another button does not match.
    const std::string heard = std::to_string(button.GetID()) + " " + kUserChangedNotifier;
    // However often the notifier was heard, the result holds a single "click".
    if (std::count(dialog().notifiers.begin(), dialog().notifiers.end(), heard) != 0) {
      looks.push_back("click");
    }
    return looks;
  }
};

struct Case {
  const char* name;
  const char* type;
  int32_t style;
  bool startsOn;
  std::vector<Step> steps;
  std::vector<std::string> looks;
};

TEST_F(ZEKPictureButtonTrackingTest, PressesDragsAndReleasesFollowEachKindsRule) {
  using enum Act;
  // A push button is on only while the mouse is held inside. A check box keeps its value during
  // the press and flips on a release inside. A radio button turns on at the press and counts as
  // clicked wherever the release lands. With style 2 it also keeps the pressed flag after the
  // release.
  const Case cases[] = {
      {"push: out and released outside",
       ZEKPicturePushButton::kTypeName,
       0,
       false,
       {{kPress, kInside}, {kDrag, kOutside}, {kRelease, kOutside}},
       {"on*", "off", "off"}},
      {"push: out, back in, released inside",
       ZEKPicturePushButton::kTypeName,
       0,
       false,
       {{kPress, kInside}, {kDrag, kOutside}, {kDrag, kInside}, {kRelease, kInside}},
       {"on*", "off", "on*", "off", "click"}},
      {"push: released on the edge",
       ZEKPicturePushButton::kTypeName,
       0,
       false,
       {{kPress, kOnEdge}, {kRelease, kOnEdge}},
       {"on*", "off", "click"}},
      {"check box: released inside flips",
       ZEKPictureCheckBox::kTypeName,
       0,
       false,
       {{kPress, kInside}, {kRelease, kInside}},
       {"off*", "on", "click"}},
      {"check box on: released inside flips",
       ZEKPictureCheckBox::kTypeName,
       0,
       true,
       {{kPress, kInside}, {kRelease, kInside}},
       {"on*", "off", "click"}},
      {"check box: dragged out keeps the value",
       ZEKPictureCheckBox::kTypeName,
       0,
       false,
       {{kPress, kInside}, {kDrag, kOutside}, {kRelease, kOutside}},
       {"off*", "off", "off"}},
      {"check box: back in before the release",
       ZEKPictureCheckBox::kTypeName,
       0,
       false,
       {{kPress, kInside}, {kDrag, kOutside}, {kDrag, kInside}, {kRelease, kInside}},
       {"off*", "off", "off*", "on", "click"}},
      {"radio: on at the press",
       ZEKPictureRadioButton::kTypeName,
       0,
       false,
       {{kPress, kInside}, {kRelease, kOutside}},
       {"on", "on", "click"}},
      {"radio: pressed again stays on",
       ZEKPictureRadioButton::kTypeName,
       0,
       true,
       {{kPress, kInside}, {kRelease, kInside}},
       {"on", "on", "click"}},
      {"radio: a press outside changes nothing but counts",
       ZEKPictureRadioButton::kTypeName,
       0,
       false,
       {{kPress, kOutside}, {kRelease, kOutside}},
       {"off", "off", "click"}},
      {"toggling radio: on and remembered",
       ZEKPictureRadioButton::kTypeName,
       2,
       false,
       {{kPress, kInside}, {kRelease, kInside}},
       {"on*", "on*", "click"}},
  };
  int32_t id = 1;
  for (const Case& c : cases) {
    auto& button = Add<ZEKPicturePushButton>(c.type, id++);
    button.SetItemStyle(c.style);
    button.SetBooleanValue(c.startsOn);
    EXPECT_EQ(Track(button, c.steps), c.looks) << c.name;
    button.Destroy();
  }
}

TEST_F(ZEKPictureButtonTrackingTest,
       ATogglingRadioTurnsOffOnItsSecondPressAndStartsOverWhenTurnedOff) {
  using enum Act;
  auto& radio = Add<ZEKPictureRadioButton>(ZEKPictureRadioButton::kTypeName, 1);
  radio.SetItemStyle(2);
  const std::vector<Step> click{{kPress, kInside}, {kRelease, kInside}};

  // The first click leaves the radio on and remembered, so the second one, checked next, turns it
  // off.
  Track(radio, click);
  EXPECT_EQ(Track(radio, click), (std::vector<std::string>{"off", "off", "click"}));
  // The third click turns it on again. If turning it off from outside did not also clear what was
  // remembered, the following click would act as a second press and give "off".
  Track(radio, click);
  // Turned off from outside, the next press turns it on again.
  radio.SetBooleanValue(false);
  EXPECT_EQ(Track(radio, click), (std::vector<std::string>{"on*", "on*", "click"}));
}

TEST_F(ZEKPictureButtonTrackingTest, AValueSetMarksItKnownAndZeroEndsThePressedLook) {
  using enum Act;
  auto& box = Add<ZEKPictureCheckBox>(ZEKPictureCheckBox::kTypeName, 1);
  box.SetKnown(false);
  tracker().Press(box, kInside, 10);
  // Without a pressed box to start from, the check that the zero value ends the pressed look would
  // pass for nothing.
  ASSERT_TRUE(box.IsPressed());

  box.SetFloatValue(0.0f);
  EXPECT_FALSE(box.IsPressed());
  EXPECT_TRUE(box.IsKnown());
  tracker().EndTracking();
}

TEST_F(ZEKPictureButtonTrackingTest, AReleaseInsideARolloverPushButtonMakesItTheRolloverItem) {
  using enum Act;
  auto& button = Add<ZEKPicturePushButton>(ZEKPicturePushButton::kTypeName, 1);
  button.SetRolloverTracking(true);
  // Point {1, 20} is one pixel from the top edge, too close for the rollover. As both cases use
  // the same button, the second also shows that the rollover left by the first is dropped.
  const struct {
    ZEKPoint release;
    bool rollover;
  } cases[] = {{kInside, true}, {{1, 20}, false}};
  for (const auto& c : cases) {
    Track(button, {{kPress, kInside}, {kRelease, c.release}});
    EXPECT_EQ(button.IsRollover(), c.rollover) << c.release.v;
    EXPECT_EQ(ZEKTracker::GetRolloverItem() == &button, c.rollover) << c.release.v;
  }
}

TEST_F(ZEKPictureButtonTrackingTest, ACheckBoxFollowsTheMouseForItsRolloverLook) {
  auto& box = Add<ZEKPictureCheckBox>(ZEKPictureCheckBox::kTypeName, 1);
  box.SetRolloverTracking(true);
  // Hovering arrives as enter, move and leave actions without a press, so the mask names them on
  // top of the default ones.
  box.SetMask(kDefaultActionMask | ActionToMask(TrackerAction::kEnter) |
              ActionToMask(TrackerAction::kLeave) | ActionToMask(TrackerAction::kMove));
  tracker().Hover(box, kInside, 10);
  EXPECT_TRUE(box.IsRollover());
  EXPECT_EQ(ZEKTracker::GetRolloverItem(), &box);
  // Within 2 pixels of the edge counts as off the picture.
  tracker().Hover(box, {1, 20}, 20);
  EXPECT_FALSE(box.IsRollover());
  EXPECT_EQ(ZEKTracker::GetRolloverItem(), nullptr);
  // The box goes back into rollover first, so that the leave action has something to end.
  tracker().Hover(box, kInside, 30);
  tracker().Act(TrackerAction::kLeave, 40);
  EXPECT_FALSE(box.IsRollover());
  EXPECT_EQ(ZEKTracker::GetRolloverItem(), nullptr);
  // Hovering changes the look only; the value stays off throughout.
  EXPECT_FALSE(box.GetBooleanValue());
}

}  // namespace
