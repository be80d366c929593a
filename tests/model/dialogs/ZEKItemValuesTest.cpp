// Item values: the float value and limits in their integer, fixed and boolean forms (NaN and
// out-of-range values included), the known flag, and what part items tell their parent.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelItemFixture.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/NumberConversions.h"

namespace {

using ZEKItemValuesTest = ModelItemFixture;

// Drives a model item through its setters and getters and checks what each form of its value reads
// back. The item works on floats: integer, fixed and boolean setters convert to a float, and their
// getters derive a result from the float getters, so what one form writes can be read through
// another. Defaults come from the shared ZEKContext, which a test sets before it builds or reads
// the item that depends on them. Messages and redraws are checked through Take, which hands back
// an item's log and empties it, so a test calls it once beforehand to drop what its setup logged.
TEST_F(ZEKItemValuesTest, ANewItemStartsFromTheContextsDefaults) {
  EXPECT_EQ(subject().GetFloatValue(), 0.0f);
  EXPECT_EQ(subject().GetFloatMin(), -32768.0f);
  EXPECT_EQ(subject().GetFloatMax(), 32767.0f);
  EXPECT_EQ(subject().GetSmallIncrement(), 0.0f);
  EXPECT_EQ(subject().GetLargeIncrement(), 0.0f);
  EXPECT_TRUE(subject().IsKnown());
  EXPECT_TRUE(subject().IsTipEnabled());
  EXPECT_EQ(subject().GetMaxTextLength(), 255);
  EXPECT_EQ(subject().GetJustify(), 0);
  EXPECT_EQ(subject().GetUnits(), 1);
  EXPECT_EQ(subject().GetPrecision(), 2);
  EXPECT_TRUE(subject().GetAllowUnits());
  EXPECT_TRUE(subject().GetAllowMath());
  EXPECT_TRUE(subject().GetShowUnits());

  // The context must change before the next item is constructed, since that item is expected to
  // start from these defaults and not from the ones checked above.
  ZEKContext::Get()->SetItemDefaults({31, 2, 11, 0, 0, 1});
  TestModelItem timed(nullptr, 2);
  EXPECT_EQ(timed.GetMaxTextLength(), 31);
  EXPECT_EQ(timed.GetJustify(), 2);
  EXPECT_EQ(timed.GetUnits(), 11);
  EXPECT_EQ(timed.GetPrecision(), 0);
  EXPECT_FALSE(timed.GetAllowUnits());
  EXPECT_FALSE(timed.GetAllowMath());
  EXPECT_FALSE(timed.GetShowUnits());
}

TEST_F(ZEKItemValuesTest, UnitsShowWhenTheyAreLengthsAlsoThroughAUnitsKind) {
  // Gives kind 103 the default unit 3 before the table runs. That is why 103 shows its units below
  // while 104, for which this test sets no default, does not.
  ZEKContext::Get()->SetDefaultUnits(103, 3);
  struct Case {
    int32_t units;
    bool shown;
  };
  for (const Case& c :
       {Case{-1, false}, Case{0, false}, Case{2, true}, Case{6, false}, Case{8, true},
        Case{10, true}, Case{11, false}, Case{103, true}, Case{104, false}, Case{111, false}}) {
    subject().SetUnits(c.units);
    EXPECT_EQ(subject().GetShowUnits(), c.shown) << c.units;
    // The getter returns the code as it was set: 103 stays 103 and is not replaced by the 3 it
    // leads to.
    EXPECT_EQ(subject().GetUnits(), c.units);
  }
}

TEST_F(ZEKItemValuesTest, IncrementsAreTheItemsOwnEvenWhenZero) {
  // These context increments are nonzero on purpose. If the item fell back to them when its own
  // increment is zero, the next check would read 3 and not 0.
  ZEKContext::Get()->SetDefaultIncrements(1, 3.0f, 30.0f);
  EXPECT_EQ(subject().GetSmallIncrement(), 0.0f);
  subject().SetSmallIncrement(0.25f);
  subject().SetLargeIncrement(4.0f);
  EXPECT_EQ(subject().GetSmallIncrement(), 0.25f);
  EXPECT_EQ(subject().GetLargeIncrement(), 4.0f);
}

// Each float is stored as value, minimum and maximum at once, because the three round differently.
// For 2.4999 the value rounds to 2, the minimum goes up to 3 and the maximum drops to 2, so
// integer limits stay inside the float ones. 2.00005 is within 0.0001 of 2, so its minimum stays
// 2. NaN reads as 0, and results beyond 32 bits stop at the nearest end: 32768.5 still fits as an
// integer but not as 16.16.
TEST_F(ZEKItemValuesTest, EveryFormOfValueMinimumAndMaximumIsDefinedForAnyFloat) {
  constexpr int32_t kMax = INT32_MAX;
  constexpr int32_t kMin = INT32_MIN;
  struct Case {
    float x;
    int32_t value;  // halves away from zero
    int32_t min;    // up, unless within 0.0001
    int32_t max;    // toward zero
    int32_t fixed;  // 16.16 toward zero
  };
  const Case cases[] = {
      {2.5f, 3, 3, 2, 163840},
      {-2.5f, -3, -2, -2, -163840},
      {2.4999f, 2, 3, 2, 163833},
      {-3.5f, -4, -3, -3, -229376},
      {2.00005f, 2, 2, 2, 131075},
      {3.9f, 4, 4, 3, 255590},
      {1.5f, 2, 2, 1, 98304},
      {0.0f, 0, 0, 0, 0},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0},
      {1e10f, kMax, kMax, kMax, kMax},
      {-1e10f, kMin, kMin, kMin, kMin},
      {32768.5f, 32769, 32769, 32768, kMax},
      {-32768.5f, -32769, -32768, -32768, kMin},
      {std::numeric_limits<float>::infinity(), kMax, kMax, kMax, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    subject().SetFloatValue(c.x);
    subject().SetFloatMin(c.x);
    subject().SetFloatMax(c.x);
    EXPECT_EQ(subject().GetIntValue(), c.value);
    EXPECT_EQ(subject().GetIntMin(), c.min);
    EXPECT_EQ(subject().GetIntMax(), c.max);
    for (int32_t fixed :
         {subject().GetFixedValue(), subject().GetFixedMin(), subject().GetFixedMax()}) {
      EXPECT_EQ(fixed, c.fixed);
    }
    // NaN counts as true although its integer and fixed forms are 0, so the boolean form cannot be
    // derived from either of them.
    EXPECT_EQ(subject().GetBooleanValue(), c.x != 0.0f || std::isnan(c.x));
  }
}

TEST_F(ZEKItemValuesTest, IntegerAndFixedSettersStoreFloats) {
  // INT32_MAX has no exact float and is stored as 2147483648, one too many for int32_t. The
  // integer getter has to saturate to return the original number.
  subject().SetIntValue(INT32_MAX);
  EXPECT_EQ(subject().GetIntValue(), INT32_MAX);
  subject().SetFixedValue(98304);
  EXPECT_EQ(subject().GetFloatValue(), 1.5f);
  // The lowest fixed number is exactly -32768.0, since -2147483648 / 65536 has no remainder, so it
  // survives the trip through the float unchanged.
  subject().SetFixedMin(INT32_MIN);
  EXPECT_EQ(subject().GetFloatMin(), -32768.0f);
  EXPECT_EQ(subject().GetFixedMin(), INT32_MIN);
  subject().SetIntMax(-7);
  EXPECT_EQ(subject().GetFloatMax(), -7.0f);
  // Clears the flag first to show that storing a value, here through the boolean form, makes the
  // item known again.
  subject().SetKnown(false);
  subject().SetBooleanValue(true);
  EXPECT_EQ(subject().GetFloatValue(), 1.0f);
  EXPECT_TRUE(subject().IsKnown());
  subject().SetBooleanValue(false);
  EXPECT_EQ(subject().GetFloatValue(), 0.0f);
}

// The range is not symmetric: -32768 * 65536 is exactly INT32_MIN and fits, while 32768 * 65536 is
// one more than INT32_MAX and is held there.
TEST_F(ZEKItemValuesTest, IntToFixedSaturates) {
  EXPECT_EQ(ZEKNumbers::IntToFixed(3), 3 * 65536);
  EXPECT_EQ(ZEKNumbers::IntToFixed(-32768), INT32_MIN);
  EXPECT_EQ(ZEKNumbers::IntToFixed(32768), INT32_MAX);
  EXPECT_EQ(ZEKNumbers::IntToFixed(INT32_MIN), INT32_MIN);
}

// A kind that shows a value of its own: every form follows it.
class FixedShowingItem final : public TestModelItem {
 public:
  using TestModelItem::TestModelItem;
  float GetFloatValue() override { return -2.5f; }
  float GetFloatMax() override { return 3.9f; }
};

// No value is ever stored in this item, so a getter that read a stored float and bypassed the
// overrides would not return these numbers. -2.5 gives -3 because values round halves away from
// zero, and the maximum 3.9 gives 3 because maxima drop the fraction.
TEST_F(ZEKItemValuesTest, EveryFormReadsThroughTheFloatOperations) {
  FixedShowingItem item(nullptr, 3);
  EXPECT_EQ(item.GetIntValue(), -3);
  EXPECT_EQ(item.GetFixedValue(), -163840);
  EXPECT_TRUE(item.GetBooleanValue());
  EXPECT_EQ(item.GetIntMax(), 3);
}

TEST_F(ZEKItemValuesTest, SetKnownInvalidatesAndTellsTheParentOnlyOnChange) {
  TestModelItem parent(nullptr, 10);
  subject().SetParentItem(&parent);
  subject().Take();
  subject().SetKnown(true);
  EXPECT_TRUE(subject().Take().empty());
  EXPECT_TRUE(parent.Take().empty());
  // The second call finds the flag already false, so there is one redraw and one message. The
  // message ends in 0, the new state of the flag.
  subject().SetKnown(false);
  subject().SetKnown(false);
  EXPECT_FALSE(subject().IsKnown());
  EXPECT_EQ(subject().Take(), std::vector<std::string>{"Invalidate"});
  EXPECT_EQ(parent.Take(), std::vector<std::string>{"ChildKnownChanged 1 0"});
}

TEST_F(ZEKItemValuesTest, ThePartTellsItsParentOncePerChange) {
  TestModelItem parent(nullptr, 10);
  subject().SetParentItem(&parent);
  // Starts from an unknown item so that the next setter has two things to report: the parent hears
  // that the child is known before it hears the value.
  subject().SetKnown(false);
  parent.Take();
  subject().SetIntValue(4);
  EXPECT_EQ(parent.Take(),
            (std::vector<std::string>{"ChildKnownChanged 1 1", "ChildValueChanged 1 4.000000"}));
  // An equal value is reported again, unlike SetKnown, which stays silent when nothing changes.
  // The item is already known, so no known message comes with it.
  subject().SetFloatValue(4.0f);
  EXPECT_EQ(parent.Take(), std::vector<std::string>{"ChildValueChanged 1 4.000000"});
  subject().SetText("abc");
  EXPECT_EQ(parent.Take(), std::vector<std::string>{"ChildTextChanged 1 abc"});
  // Limits are not passed on to the parent.
  subject().SetFloatMin(1.0f);
  subject().SetFloatMax(2.0f);
  EXPECT_TRUE(parent.Take().empty());
}

}  // namespace
