// Committing a text edit: typed numbers are parsed and range-checked, out-of-range and
// non-numeric texts bring the old value or the limit back with one caution alert, and the
// notifiers tell the plug-in what happened.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ZEKContext.h"
#include "model/dialogs/MeasurementUnits.h"
#include "tests/carbon/items/TextItemFixture.h"

namespace {

// Notifier types as letters: Intermediate, Out Of Bounds, User Changed.
std::string Letters(const std::vector<std::string>& types) {
  std::string letters;
  for (const std::string& type : types) {
    // Other types add no letter, and the order of delivery is kept: an intermediate change
    // followed by a user change reads "IU".
    if (type == kIntermediateChangedNotifier) letters += 'I';
    if (type == kNumberOutOfBoundsNotifier) letters += 'O';
    if (type == kUserChangedNotifier) letters += 'U';
  }
  return letters;
}

class TextEditCommitTest : public TextItemFixture {
 protected:
  // A focused numeric edit showing value in the units, within the limits.
  ProbeTextEdit& NumericEdit(int32_t units, float minimum, float maximum, float value) {
    // The limits go in before the value because setting a value clamps it to the limits of that
    // moment. The notifiers are cleared after the focus so that the setup leaves no letters
    // behind.
    ProbeTextEdit& edit = AddEdit(1);
    edit.SetUnits(units);
    edit.SetFloatMin(minimum);
    edit.SetFloatMax(maximum);
    edit.SetFloatValue(value);
    Focus(edit);
    notifiers().clear();
    return edit;
  }
};

class ClampingTextEditTest : public TextEditCommitTest {
 protected:
  // With this option bit a number out of range is replaced by the nearest limit: 150 typed over 50
  // in 0..100 commits as 100, where the other tests get 50 back.
  void ConfigureHost() override { host().HostInit().options |= 0x4; }
};

TEST_F(TextEditCommitTest, TypedNumbersAreCheckedAgainstTheRange) {
  // The field kept is the result of CommitText, true when the typed text was refused. The alerts
  // field serves twice, as the number of answers prepared and the number of alerts expected.
  struct Case {
    const char* name;
    int32_t units;
    float minimum, maximum, value;
    const char* typed;
    bool modalLoop;
    bool kept;
    const char* text;
    float committed;
    const char* notified;
    std::size_t alerts;
  };
  // Refusals deliver 'O' and no 'U'. A number equal to the old one is accepted without 'U', since
  // nothing changed. The angle loses two full turns, 725.5 - 720 = 5.5, and is then inside
  // -180..180. Outside a modal loop 150 becomes 100 with neither alert nor 'O', and the commit
  // counts as accepted.
  const Case cases[] = {
      {"out of range: the old value back", kPointUnits, 0, 100, 50, "150", true, true, "50pt", 50,
       "IO", 1},
      {"in range", kPointUnits, 0, 100, 50, "75", true, false, "75pt", 75, "IU", 0},
      {"the same value again: no user change", kPointUnits, 0, 100, 50, "50", true, false, "50pt",
       50, "I", 0},
      {"not a number", kPointUnits, 0, 100, 50, "abc", true, true, "50pt", 50, "IO", 1},
      {"an angle past a full turn wraps", kDegreeUnits, -180, 180, 0, "725.5", true, false, "5.5",
       5.5f, "IU", 0},
      {"outside a modal loop: stored quietly, clamped", kPointUnits, 0, 100, 50, "150", false,
       false, "100pt", 100, "I", 0},
  };
  for (const Case& c : cases) {
    ProbeTextEdit& edit = NumericEdit(c.units, c.minimum, c.maximum, c.value);
    dialog().SetModalLoopFlag(c.modalLoop);
    // The alert runs inside CommitText, so its answer has to be waiting before the commit.
    AnswerAlerts(c.alerts);
    edit.Type(c.typed);

    EXPECT_EQ(edit.CommitText(true), c.kept) << c.name;
    EXPECT_EQ(Narrow(edit.GetText()), c.text) << c.name;
    EXPECT_EQ(edit.GetFloatValue(), c.committed) << c.name;
    EXPECT_EQ(Letters(notifiers()), c.notified) << c.name;
    EXPECT_EQ(TakeAlerts().size(), c.alerts) << c.name;
    EXPECT_FALSE(ZEKContext::Get()->HasPendingMessage()) << c.name;
    // The focus stays on the edit whether the text was accepted or refused.
    EXPECT_EQ(dialog().GetFocusItem(), &edit) << c.name;
    edit.Destroy();
  }
}

TEST_F(TextEditCommitTest, ARefusedNumberAlertsWithTheLimitsAndSelectsTheOldValue) {
  ProbeTextEdit& edit = NumericEdit(kPointUnits, 0, 100, 50);
  edit.Type("150");
  AnswerAlerts(1);
  ASSERT_TRUE(edit.CommitText(true));
  const std::vector<std::string> alerts = TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(sim::Alerts().back().kind, kAlertCautionAlert);
  // "100pt" also contains "0pt", two characters in. If the message named only the maximum, at
  // position p, this search would give p + 2 and the order check below would fail, so that check
  // also proves that the minimum has its own place.
  const std::size_t minimum = alerts[0].find("0pt");
  const std::size_t maximum = alerts[0].find("100pt");
  EXPECT_NE(minimum, std::string::npos) << alerts[0];
  EXPECT_NE(maximum, std::string::npos) << alerts[0];
  EXPECT_LT(minimum, maximum) << alerts[0];
  // Starting at -1 makes the checks fail if the call leaves the range untouched.
  int32_t start = -1;
  int32_t end = -1;
  edit.GetSelectionRange(start, end);
  EXPECT_EQ(start, 0);
  // Selecting everything is expressed with the maximum text length as the end, not with the four
  // characters of "50pt".
  EXPECT_EQ(end, edit.GetMaxTextLength());
}

TEST_F(TextEditCommitTest, AnAlertThatCannotRunLeavesTheRestoreStanding) {
  ProbeTextEdit& edit = NumericEdit(kPointUnits, 0, 100, 50);
  // Counted once the edit is set up, so the comparison at the end catches any string the failed
  // alert leaves behind.
  const std::size_t strings = sim::LiveCount(sim::ObjectKind::CFString);
  sim::Fail(sim::Api::CreateStandardAlert);
  edit.Type("150");

  // The refusal and the restored text do not depend on the alert: with its creation failing, the
  // result is still true.
  EXPECT_TRUE(edit.CommitText(true));
  EXPECT_EQ(Narrow(edit.GetText()), "50pt");
  EXPECT_EQ(dialog().GetFocusItem(), &edit);
  EXPECT_FALSE(ZEKContext::Get()->HasPendingMessage());
  EXPECT_TRUE(TakeAlerts().empty());
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), strings);
}

TEST_F(TextEditCommitTest, AnUnknownEditGetsItsProgramTextBackWithoutAUserChange) {
  ProbeTextEdit& edit = AddEdit(1);
  // The edit shows a text but has no known number to return to. A refused entry must therefore
  // bring back the text itself and leave the edit unknown, not turn "12pt" into a value.
  edit.SetKnown(false);
  edit.SetText(ZEKString("12pt"));
  Focus(edit);
  notifiers().clear();
  edit.Type("abc");
  AnswerAlerts(1);

  EXPECT_TRUE(edit.CommitText(true));
  EXPECT_EQ(Narrow(edit.GetText()), "12pt");
  EXPECT_FALSE(edit.IsKnown());
  EXPECT_FALSE(edit.IsIntermediate());
  EXPECT_EQ(Letters(notifiers()), "IO");
  const std::vector<std::string> alerts = TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "Please enter a number.");
}

TEST_F(TextEditCommitTest, APlainTextCommitsAsAUserChangeEveryTime) {
  ProbeTextEdit& edit = AddEdit(1, 0);
  Focus(edit);
  // The same text twice shows that a plain edit does not compare with what it held before, unlike
  // a numeric edit, where an unchanged number is no user change.
  for (const char* typed : {"Name", "Name"}) {
    notifiers().clear();
    edit.Type(typed);
    EXPECT_FALSE(edit.CommitText(true));
    EXPECT_EQ(Letters(notifiers()), "U");
    EXPECT_TRUE(edit.IsKnown());
  }
}

// A notify procedure that commits again while the first commit delivers its notifiers.
ProbeTextEdit* recommitting = nullptr;
std::vector<bool> recommitResults;
// Runs while the outer CommitText is still on the stack, once for each notifier delivered to it.
void Recommit(ZEKItemRef, ZEKNotifierRef) {
  recommitResults.push_back(recommitting->CommitText(true));
}

TEST_F(TextEditCommitTest, ACommitInsideACommitDoesNothingSoARefusedTextAlertsOnce) {
  // The second commit is provoked in two ways, from a notify procedure and through the probe's own
  // flag. A nested commit that did the work again would raise a second alert, and only one is
  // answered.
  for (const bool byNotifier : {true, false}) {
    ProbeTextEdit& edit = NumericEdit(kPointUnits, 0, 100, 50);
    recommitting = &edit;
    recommitResults.clear();
    if (byNotifier) edit.SetNotifyProc(&Recommit);
    edit.commitsOnActivate = !byNotifier;
    edit.Type("abc");
    AnswerAlerts(1);

    EXPECT_TRUE(edit.CommitText(true)) << byNotifier;
    EXPECT_EQ(TakeAlerts().size(), 1u) << byNotifier;
    // The number of nested calls is left open, and none at all passes too; what counts is that
    // each of them returned false.
    EXPECT_EQ(recommitResults, std::vector<bool>(recommitResults.size(), false));
    EXPECT_EQ(Narrow(edit.GetText()), "50pt") << byNotifier;
    EXPECT_TRUE(edit.IsKnown()) << byNotifier;
    edit.Destroy();
  }
}

TEST_F(ClampingTextEditTest, AnOutOfRangeNumberBecomesTheLimitAndAUserChange) {
  ProbeTextEdit& edit = NumericEdit(kPointUnits, 0, 100, 50);
  edit.Type("150");
  AnswerAlerts(1);
  // True here as well, although the value changed: the typed 150 was refused even if its limit was
  // stored.
  EXPECT_TRUE(edit.CommitText(true));
  EXPECT_EQ(Narrow(edit.GetText()), "100pt");
  EXPECT_EQ(edit.GetFloatValue(), 100.0f);
  // 'U' joins the refusal letters because the stored number went from 50 to 100.
  EXPECT_EQ(Letters(notifiers()), "IOU");
  const std::vector<std::string> alerts = TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("nearest limit"), std::string::npos) << alerts[0];
}

TEST_F(TextEditCommitTest, SetValuesAreClampedAndNaNTakesTheMinimum) {
  struct Case {
    float minimum, maximum, value, stored;
  };
  // NaN compares false with both limits, so ordinary clamping would let it through; it takes the
  // minimum instead, 10 in 10..100. Equal limits still count as a range: 1234 becomes 0 in 0..0,
  // and 3 becomes 7 in 7..7.
  const Case cases[] = {
      {0, 100, 150, 100}, {0, 100, -5, 0}, {10, 100, NAN, 10},
      {0, 0, NAN, 0},     {0, 0, 1234, 0}, {7, 7, 3, 7},
  };
  for (const Case& c : cases) {
    ProbeTextEdit& edit = AddEdit(1, 0);
    // The edit is created without options and given only the password style, so the checks below
    // show that the number setters make it numeric and leave that style in place.
    edit.SetItemStyle(ZEKItem::kPasswordStyle);
    edit.SetUnits(0);
    edit.SetFloatMin(c.minimum);
    edit.SetFloatMax(c.maximum);
    edit.SetFloatValue(c.value);
    EXPECT_EQ(edit.GetFloatValue(), c.stored) << c.minimum << ".." << c.maximum << " " << c.value;
    EXPECT_TRUE(edit.IsNumeric());
    EXPECT_TRUE(edit.IsPassword()) << "a value keeps the password style";
    edit.Destroy();
  }
}

}  // namespace
