// Arrow keys on a numeric edit, on the virtual clock: each step shows the new number at once as
// an intermediate change, and the change is committed before the next step or 400 ms after the
// last one, unless a typed character drops that commit.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"
#include "tests/carbon/items/KeyTracker.h"
#include "tests/carbon/items/TextItemFixture.h"

namespace {

constexpr uint16_t kUpArrow = 0x7E;
constexpr uint16_t kDownArrow = 0x1F;
constexpr int32_t kInchUnits = 2;
constexpr int32_t kCentimetreUnits = 4;

class TextEditSteppingTest : public TextItemFixture {
 protected:
  ProbeTextEdit& SteppedEdit(int32_t units, float maximum, float value) {
    ProbeTextEdit& edit = AddEdit(1);
    edit.SetUnits(units);
    edit.SetFloatMin(0);
    edit.SetFloatMax(maximum);
    edit.SetSmallIncrement(1);
    edit.SetLargeIncrement(10);
    edit.SetFloatValue(value);
    Focus(edit);
    notifiers().clear();
    return edit;
  }
  // The clock moves on by ms and the due timers run; aborts with a typed character.
  void Wait(uint32_t ms, bool typed = false) {
    sim::Advance(uint64_t{ms} * 1000);
    typed ? tracker.TypeCharacter() : tracker.Idle();
    TimerTable::RunTimers(&tracker, typed, GetTickMilliseconds());
  }
  std::size_t UserChanges() const {
    std::size_t count = 0;
    for (const std::string& type : notifiers())
      count += type == kUserChangedNotifier;
    return count;
  }

  KeyTracker tracker;
};

TEST_F(TextEditSteppingTest, StepsShowAtOnceAndCommitBeforeTheNextStepOrAfter400Ms) {
  for (const bool typedBetween : {false, true}) {
    ProbeTextEdit& edit = SteppedEdit(0, 100, 50);
    struct Step {
      uint32_t modifiers;
      const char* shown;
      std::size_t userChangesBefore;
    };
    const Step steps[] = {{0, "51", 0}, {TrackerModifier::kShift, "60", 1}, {0, "61", 2}};
    for (const Step& step : steps) {
      tracker.Key(kUpArrow, step.modifiers);
      ASSERT_TRUE(edit.StepByArrowKey(&tracker));
      EXPECT_EQ(Narrow(edit.GetText()), step.shown);
      EXPECT_EQ(notifiers().back(), kIntermediateChangedNotifier);
      EXPECT_TRUE(edit.IsIntermediate());
      EXPECT_EQ(UserChanges(), step.userChangesBefore) << step.shown;
      Wait(100);
    }
    EXPECT_EQ(edit.GetFloatValue(), 60.0f) << "the last step is not committed yet";
    // The last step was at 200 ms; its commit is due at 600 ms.
    if (typedBetween) Wait(50, true);
    Wait(typedBetween ? 300 : 350);
    EXPECT_EQ(UserChanges(), typedBetween ? 2u : 3u) << typedBetween;
    EXPECT_EQ(edit.GetFloatValue(), typedBetween ? 60.0f : 61.0f) << typedBetween;
    edit.Destroy();
  }
}

TEST_F(TextEditSteppingTest, OnlyNumericEditsStepAndDownStepsDown) {
  ProbeTextEdit& plain = AddEdit(2, 0);
  tracker.Key(kUpArrow, 0);
  EXPECT_FALSE(plain.StepByArrowKey(&tracker));

  ProbeTextEdit& edit = SteppedEdit(0, 100, 50);
  tracker.Key(kDownArrow, 0);
  EXPECT_TRUE(edit.StepByArrowKey(&tracker));
  EXPECT_EQ(Narrow(edit.GetText()), "49");
}

TEST_F(TextEditSteppingTest, AValueAtTheMaximumStepsAndCommitsWithoutAnAlert) {
  struct Case {
    int32_t units;
    float maximum;
    const char* shown;
  };
  for (const Case& c :
       {Case{kInchUnits, 32767, "455.09in"}, Case{kCentimetreUnits, 100, "3.52cm"}}) {
    ProbeTextEdit& edit = SteppedEdit(c.units, c.maximum, c.maximum);
    EXPECT_EQ(Narrow(edit.GetText()), c.shown);
    EXPECT_LE(edit.GetFloatValue(), c.maximum);
    tracker.Key(kUpArrow, 0);
    EXPECT_TRUE(edit.StepByArrowKey(&tracker));
    EXPECT_EQ(Narrow(edit.GetText()), c.shown);
    EXPECT_FALSE(edit.CommitText(true));
    EXPECT_TRUE(TakeAlerts().empty()) << c.shown;
    edit.Destroy();
  }
}

}  // namespace
