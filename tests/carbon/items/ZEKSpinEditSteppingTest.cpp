// Pressing and holding a spin edit's arrows on the virtual clock: the first step, the repeats at
// 600 ms and then every 200 ms, the switch to the large increment, Shift, dragging out and back
// in, and the single change reported at the release.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ZEKContext.h"
#include "handles/ItemRefTarget.h"
#include "handles/Verify.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "tests/carbon/items/SpinEditFixture.h"

namespace {

// Inside the arrows (local points) and below them.
constexpr ZEKPoint kInArrow{4, 7};
// The first coordinate is the vertical one: 40 is far below an arrow about 9 high, while 7 is
// still within its width.
constexpr ZEKPoint kOutside{40, 7};

enum class Act { kPress, kShiftPress, kDrag, kRelease };
// Times are milliseconds counted from the last RestartClock, turned into clock times by At.
struct Step {
  Act act;
  uint32_t time;
  ZEKPoint at;
};

class ZEKSpinEditSteppingTest : public SpinEditFixture {
 protected:
  void SetUp() override {
    SpinEditFixture::SetUp();
    StartAt(0x1010);
  }

  // A spin edit at 5 with increments 1 and 10.
  ZEKSpinEditPopup& AtFive() {
    ZEKSpinEditPopup& spin = SpinEdit();
    spin.SetSmallIncrement(1.0f);
    spin.SetLargeIncrement(10.0f);
    spin.SetFloatValue(5.0f);
    dialog().notifiers.clear();
    RestartClock();
    return spin;
  }

  // The value after each step on the arrow.
  std::vector<float> Play(ZEKItem& arrow, const std::vector<Step>& steps) {
    std::vector<float> values;
    auto& spin = *static_cast<ZEKSpinEditPopup*>(arrow.GetParentItem());
    for (const Step& step : steps) {
      switch (step.act) {
        case Act::kPress:
          tracker().Press(arrow, step.at, At(step.time));
          break;
        case Act::kShiftPress:
          tracker().Press(arrow, step.at, At(step.time), TrackerModifier::kShift);
          break;
        case Act::kDrag:
          tracker().Drag(step.at, At(step.time));
          break;
        case Act::kRelease:
          tracker().Release(step.at, At(step.time));
          // A release also ends the tracking, so a later drag in the same list must change
          // nothing.
          tracker().EndTracking();
          break;
      }
      values.push_back(spin.GetFloatValue());
    }
    return values;
  }
};

// Gives the press and then one drag at each moment a repeat is due, with the end included. From
// 1000 to 3600 that is the press and 11 drags at 1600, 1800 and so on, hence 12 values.
std::vector<Step> HeldFrom(Act press, uint32_t start, uint32_t end) {
  std::vector<Step> steps{{press, start, kInArrow}};
  for (uint32_t t = start + 600; t <= end; t += 200)
    steps.push_back({Act::kDrag, t, kInArrow});
  return steps;
}

TEST_F(ZEKSpinEditSteppingTest, AHeldArrowRepeatsSmallStepsThenLargeOnes) {
  struct Case {
    const char* name;
    int32_t arrow;
    Act press;
    std::vector<float> values;
  };
  // Going up, the press gives 6 and the repeats from 1600 to 3200 give 7 to 15. The one at 3400,
  // 2400 ms after the press, is the first to add 10. Shift uses the large increment from the press
  // on: 5 + 10 = 15.
  const Case cases[] = {
      {"up", 1, Act::kPress, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 25, 35}},
      {"down", 2, Act::kPress, {4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -15, -25}},
      {"shift up", 1, Act::kShiftPress, {15, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEKSpinEditPopup& spin = AtFive();
    ZEKItem& arrow = *spin.GetChildItem(c.arrow);
    // Counted before the press, so that the hold must add exactly one timer and the release must
    // remove it again.
    const std::size_t timers = TimerTable::Count();
    std::vector<Step> steps = HeldFrom(c.press, 1000, 3600);
    const std::vector<float> values = Play(arrow, steps);
    EXPECT_EQ(values, c.values);
    // The press alone: one step, said as an intermediate change.
    const std::vector<std::string> heard = Heard(spin);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), kIntermediateChangedNotifier);
    // While the button is down, no repeat may count as the user's finished change.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kUserChangedNotifier), 0);
    EXPECT_EQ(TimerTable::Count(), timers + 1);
    Play(arrow, {{Act::kRelease, 3700, kInArrow}});
    EXPECT_EQ(Heard(spin).back(), kUserChangedNotifier);
    EXPECT_EQ(TimerTable::Count(), timers);
    // The current step is static, shared by all composites, so it has to be back at 0 before
    // another one is pressed.
    EXPECT_EQ(ZEKSpinEditPopup::GetCurrentStep(), 0.0f);
    spin.Destroy();
  }
}

// Steps that come every 150 ms serve most repeats late: each next one stays due 200 ms after
// the one before was due, so the hold still reaches the large step at 2400 ms.
TEST_F(ZEKSpinEditSteppingTest, LateStepsKeepTheRepeatCadence) {
  ZEKSpinEditPopup& spin = AtFive();
  std::vector<Step> steps{{Act::kPress, 1000, kInArrow}};
  for (uint32_t t = 1150; t <= 3400; t += 150)
    steps.push_back({Act::kDrag, t, kInArrow});
  const std::vector<float> values = Play(*spin.GetChildItem(1), steps);
  // The repeat due at 1800 is served at 1900, yet the next is still due at 2000 and is served at
  // 2050. Counting from the serving time instead would make it due at 2100 and push every later
  // step back. The large step due at 3400 then comes on time.
  EXPECT_EQ(values,
            (std::vector<float>{6, 6, 6, 6, 7, 7, 8, 9, 10, 10, 11, 12, 13, 13, 14, 15, 25}));
  Play(*spin.GetChildItem(1), {{Act::kRelease, 3500, kInArrow}});
}

// The repeat due at 1600 is lost because the pointer is outside. Coming back at 2000 makes no step
// itself but starts a new wait of 600 ms: 2500 still shows 6, 2600 gives 7 and 2800 gives 8. The
// drag after the release changes nothing.
TEST_F(ZEKSpinEditSteppingTest, DraggingOutStopsTheRepeatAndDraggingBackInRestartsIt) {
  ZEKSpinEditPopup& spin = AtFive();
  const std::vector<float> values = Play(*spin.GetChildItem(1), {
                                                                    {Act::kPress, 1000, kInArrow},
                                                                    {Act::kDrag, 1100, kOutside},
                                                                    {Act::kDrag, 1700, kOutside},
                                                                    {Act::kDrag, 1900, kOutside},
                                                                    {Act::kDrag, 2000, kInArrow},
                                                                    {Act::kDrag, 2500, kInArrow},
                                                                    {Act::kDrag, 2600, kInArrow},
                                                                    {Act::kDrag, 2800, kInArrow},
                                                                    {Act::kRelease, 2900, kInArrow},
                                                                    {Act::kDrag, 3500, kInArrow},
                                                                });
  EXPECT_EQ(values, (std::vector<float>{6, 6, 6, 6, 6, 6, 7, 8, 8, 8}));
  const std::vector<std::string> heard = Heard(spin);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), kUserChangedNotifier), 1);
}

TEST_F(ZEKSpinEditSteppingTest, ACompositeDestroyedWhileItsArrowIsHeldTakesItsRepeatAlong) {
  ZEKSpinEditPopup& spin = AtFive();
  const std::size_t timers = TimerTable::Count();
  tracker().Press(*spin.GetChildItem(1), kInArrow, At(1000));
  EXPECT_EQ(TimerTable::Count(), timers + 1);
  spin.Destroy();
  // Destroying the composite must cancel the timer at once, or the repeat would later fire for an
  // item that is gone.
  EXPECT_EQ(TimerTable::Count(), timers);
  // 1700 is past the time the first repeat was due. The tracker has to get through this drag and
  // the release although the arrow it was pressed on no longer exists.
  tracker().Drag(kInArrow, At(1700));
  tracker().Release(kInArrow, At(1800));
  tracker().EndTracking();
}

// Destroys the item it is called for, here the composite, while the press is still being handled.
unsigned char DestroyingTrack(ZEKItemRef item, ZEKTrackerRef) {
  ZEKSpace::VerifyItemRef(item)->Destroy();
  return 1;
}

TEST_F(ZEKSpinEditSteppingTest, ACompositeItsOwnTrackProcedureDestroysLeavesNoRepeat) {
  ZEKSpinEditPopup& spin = AtFive();
  const std::size_t timers = TimerTable::Count();
  // Counted with the composite already made; it and its three parts account for the 4 items
  // missing after the press.
  const int32_t items = dialog().GetItemList().Count();
  spin.SetTrackProc(&DestroyingTrack);
  tracker().Press(*spin.GetChildItem(1), kInArrow, At(1000));
  EXPECT_EQ(TimerTable::Count(), timers);
  EXPECT_EQ(dialog().GetItemList().Count(), items - 4);
  tracker().Release(kInArrow, At(1100));
  tracker().EndTracking();
}

// The field holding the caret sets how many frames one step is worth: 1, 30, 30 * 60 = 1800 or
// 1800 * 60 = 108000. Added to 300 these give 301, 330, 2100 and 108300.
TEST_F(ZEKSpinEditSteppingTest, TimecodesStepTheFieldTheCaretStandsIn) {
  struct Case {
    int32_t caret;
    float step;
    float value;
  };
  // +00:00:10:00 at 30 frames per second is 300 frames; the caret counts the sign.
  const Case cases[] = {
      {10, 1, 301},    // frames
      {7, 1, 330},     // seconds
      {4, 1, 2100},    // minutes
      {1, 1, 108300},  // hours
      {7, -1, 270},    // a second back
  };
  ZEKSpinEditPopup& spin = SpinEdit();
  spin.SetUnits(kTimeUnits);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caret);
    // Leaves room for the hours case, whose 108300 must not be cut off by the maximum.
    spin.SetFloatMax(1.0e6f);
    spin.SetFloatValue(300.0f);
    ZEKItem& text = *spin.GetChildItem(3);
    ASSERT_EQ(std::string(text.GetText().MemoCString()), "+00:00:10:00");
    text.SetSelectionRange(c.caret, c.caret);
    spin.StepWithText(c.step);
    EXPECT_EQ(spin.GetFloatValue(), c.value);
    int32_t start = -1, end = -1;
    text.GetSelectionRange(start, end);
    // Stepping rewrites the text, so the caret has to be put back; otherwise a second step could
    // land in another field.
    EXPECT_EQ(start, c.caret);
  }
}

// A maximum of 1 point is 1/72 inch, which shows as 0 without decimals. The step of 72, a whole
// inch, therefore ends at 0 and not at the 1 that the stored maximum alone would allow.
TEST_F(ZEKSpinEditSteppingTest, InchesStepNoFurtherThanTheLimitsTheyShow) {
  ZEKSpinEditPopup& spin = SpinEdit();
  spin.SetUnits(2);
  spin.SetPrecision(0);
  spin.SetFloatMin(0.0f);
  spin.SetFloatMax(1.0f);
  spin.SetFloatValue(0.0f);
  spin.StepWithText(72.0f);
  EXPECT_LE(spin.GetFloatValue(), spin.GetDisplayMax());
  EXPECT_EQ(spin.GetFloatValue(), 0.0f);
}

// Zero, not-a-number and infinity must each leave the 5 untouched, so that no such value gets into
// the parts.
TEST_F(ZEKSpinEditSteppingTest, StepsThatAreNoNumberOrZeroChangeNothing) {
  for (float step : {0.0f, std::nanf(""), INFINITY}) {
    ZEKSpinEditPopup& spin = AtFive();
    spin.StepWithText(step);
    EXPECT_EQ(spin.GetFloatValue(), 5.0f) << step;
    spin.Destroy();
  }
}

}  // namespace

namespace {

// Takes over AtFive and Play, along with the start on 0x1010.
class ZEKSpinEditOddInputTest : public ZEKSpinEditSteppingTest {};

TEST_F(ZEKSpinEditOddInputTest, OddIncrementsAndLimitsStepSafely) {
  struct Case {
    const char* name;
    float increment, min, max;
    float value;
  };
  // A negative increment turns the up arrow round: 5 - 2 = 3. With the minimum 8 above the maximum
  // 2, the maximum wins and the value is 2. Two limits of 0 mean no limits, so 5 still becomes 6.
  const Case cases[] = {
      // 0 takes the default increment of points, 1.
      {"zero", 0.0f, -100, 100, 6},
      {"negative", -2.0f, -100, 100, 3},
      {"not a number", std::nanf(""), -100, 100, 5},
      {"minimum above maximum", 1.0f, 8, 2, 2},
      {"both limits zero", 1.0f, 0, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEKSpinEditPopup& spin = AtFive();
    spin.SetFloatMin(c.min);
    spin.SetFloatMax(c.max);
    spin.SetSmallIncrement(c.increment);
    // Released after 10 ms, long before the first repeat is due, so each case makes one step.
    Play(*spin.GetChildItem(1), {{Act::kPress, 10, kInArrow}, {Act::kRelease, 20, kInArrow}});
    EXPECT_EQ(spin.GetFloatValue(), c.value);
    spin.Destroy();
  }
}

TEST_F(ZEKSpinEditOddInputTest, OddTimecodesAndSelectionsStepByWholeFieldsOrNothing) {
  struct Case {
    const char* text;
    int32_t start, end;
    float frameRate;
    float value;
  };
  // The reversed selection starts at 12, in the frames, giving 301; counting from 4 would step the
  // minutes and give 2100. Text with too many separators, or a caret past the end, also moves the
  // value by one frame.
  const Case cases[] = {
      {"+00:00:10:00", 12, 4, 30, 301},     // a reversed selection counts from its start
      {"1:2:3:4:5", 0, 0, 30, 301},         // four separators: no field
      {"+00:00:10:00", 7, 7, 0, NAN},       // no frames per second: a number all the same
      {"+00:00:10:00", 500, 500, 30, 301},  // past the end
  };
  ZEKSpinEditPopup& spin = SpinEdit();
  spin.SetUnits(kTimeUnits);
  spin.SetFloatMax(1.0e6f);
  ZEKItem& text = *spin.GetChildItem(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZEKContext::Get()->SetFrameRate(c.frameRate);
    spin.SetFloatValue(300.0f);
    // The text goes to the part after the value is set, so the composite still holds 300 while the
    // field shows something else.
    text.SetText(c.text);
    text.SetSelectionRange(c.start, c.end);
    spin.StepWithText(1.0f);
    // NAN in a case asks only for a finite result. It needs a branch of its own because NaN never
    // equals anything, itself included.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isfinite(spin.GetFloatValue()));
    } else {
      EXPECT_EQ(spin.GetFloatValue(), c.value);
    }
  }
}

// The type name decides what UsesPopupMenu answers, but the parts made at the start stay. The
// arrows and child 4 must survive the new name and a new layout, and the up arrow must still take
// 5 to 6, although a composite made as this kind has no arrows.
TEST_F(ZEKSpinEditOddInputTest, ARenamedCompositeKeepsItsPartsAndSteps) {
  ZEKSpinEditPopup* spin = Make(ZEKSpinEditPopup::kTypeName);
  ASSERT_NE(spin, nullptr);
  spin->SetItemType(ZEKPopupEditControl::kTypeName);
  EXPECT_FALSE(spin->UsesPopupMenu());
  spin->SetSmallIncrement(1.0f);
  spin->SetFloatValue(5.0f);
  spin->SetBoundsRect({10, 10, 30, 120});
  RestartClock();
  Play(*spin->GetChildItem(1), {{Act::kPress, 10, kInArrow}, {Act::kRelease, 20, kInArrow}});
  EXPECT_EQ(spin->GetFloatValue(), 6.0f);
  EXPECT_NE(spin->GetChildItem(4), nullptr);
}

}  // namespace
