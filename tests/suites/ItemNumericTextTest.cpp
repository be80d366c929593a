// Numeric text through the acquired item suite: the default conversions in both text forms, the
// caller's buffer limits, and the parse flag a percentage leaves.
#include <zek/ZEKItemSuite.h>

#include <string>
#include <vector>

#include <TestModelDialog.h>
#include <gtest/gtest.h>

#include "SuiteClientFixture.h"

#include "handles/DialogAdapterMap.h"
#include "suites/ItemHandles.h"

namespace {

constexpr const char* kNumericItemType = "ZEK Numeric Text Test Type";

class ItemNumericTextTest : public SuiteClientFixture {
 protected:
  ItemNumericTextTest() : SuiteClientFixture(ZEK_ITEM_SUITE, {10}, kNumericItemType) {}

  void SetUp() override {
    // The base SetUp comes first because client_ and the table lookup below belong to the base
    // fixture.
    SuiteClientFixture::SetUp();
    suite_ = Suite<ZEKItemSuite10>(10);
    ZEKDialog* dialog = TestModelDialog::New(client_, "Numbers", 2);
    const ZEKRect bounds{10, 20, 30, 120};
    // The model returns a dialog pointer but the suite takes handles, so the adapter map finds the
    // dialog's adapter and HandleOf turns that into a handle.
    item_ = suite_->Create(ZEKSpace::HandleOf(ZEKSpace::DialogAdapterMap::Instance().Find(dialog)),
                           1, kNumericItemType, &bounds, nullptr, 0, 0);
    ASSERT_NE(item_, nullptr);
  }

  const ZEKItemSuite10* suite_ = nullptr;
  ZEKItemRef item_ = nullptr;
};

// A value in points is shown in the item's units: 72 points are one inch, which under units 3 with
// one decimal prints as 25.4mm. Parsing goes the other way, so "10" becomes 10 / 25.4 * 72 =
// 28.346457, while a unit typed in the text overrides the item's.
TEST_F(ItemNumericTextTest, DefaultConversionsUseTheItemsUnitsAndShowUnitsFlag) {
  suite_->SetUnits(item_, 3);
  suite_->SetPrecision(item_, 1);
  suite_->SetShowUnits(item_, 1);
  char narrow[16] = {};
  char16_t wide[16] = {};
  EXPECT_EQ(suite_->DefaultFloatToText(item_, 72.0f, narrow, sizeof narrow), 1);
  EXPECT_EQ(std::string(narrow), "25.4mm");
  EXPECT_EQ(suite_->DefaultFloatToTextW(item_, 72.0f, wide, 16), 1);
  EXPECT_EQ(std::u16string(wide), u"25.4mm");
  suite_->SetShowUnits(item_, 0);
  EXPECT_EQ(suite_->DefaultFloatToText(item_, 72.0f, narrow, sizeof narrow), 1);
  EXPECT_EQ(std::string(narrow), "25.4");

  float value = -1.0f;
  EXPECT_EQ(suite_->DefaultTextToFloat(item_, "10", &value), 1);
  EXPECT_FLOAT_EQ(value, 28.346457f);
  EXPECT_EQ(suite_->DefaultTextToFloatW(item_, u"1 inch", &value), 1);
  EXPECT_EQ(value, 72.0f);
  // Text left over after a complete quantity fails the parse, and the 72 from the call before must
  // survive in value.
  EXPECT_EQ(suite_->DefaultTextToFloat(item_, "1 inch 2", &value), 0);
  EXPECT_EQ(value, 72.0f);
}

TEST_F(ItemNumericTextTest, CopiesStayInsideTheCallersBuffer) {
  suite_->SetUnits(item_, 0);
  suite_->SetPrecision(item_, 2);
  std::vector<char> narrow(8, '#');
  std::vector<char16_t> wide(8, u'#');
  // The length counts the terminator, so 4 leaves "123" and a zero, and the cut still answers 1.
  // Length 0 below also answers 1 but writes nothing, not even a terminator.
  EXPECT_EQ(suite_->DefaultFloatToText(item_, 12345.5f, narrow.data(), 4), 1);
  EXPECT_EQ(std::string(narrow.data()), "123");
  EXPECT_EQ(narrow[4], '#');
  EXPECT_EQ(suite_->DefaultFloatToTextW(item_, 12345.5f, wide.data(), 0), 1);
  EXPECT_EQ(wide[0], u'#');
  float value = 3.0f;
  EXPECT_EQ(suite_->DefaultFloatToText(item_, 1.0f, nullptr, 4), 0);
  EXPECT_EQ(suite_->DefaultTextToFloat(item_, nullptr, &value), 0);
  EXPECT_EQ(suite_->DefaultTextToFloatW(item_, u"1", nullptr), 0);
  EXPECT_EQ(value, 3.0f);
}

TEST_F(ItemNumericTextTest, TheLastParseFlagRecordsATypedPercentage) {
  suite_->SetUnits(item_, 1);
  suite_->SetFloatValue(item_, 10.0f);
  EXPECT_EQ(suite_->GetLastParseFlag(item_), 0);
  float value = 0.0f;
  // 10 plus 50 percent of 10 gives 15.
  EXPECT_EQ(suite_->DefaultTextToFloat(item_, "10+50 percent", &value), 1);
  EXPECT_EQ(value, 15.0f);
  EXPECT_EQ(suite_->GetLastParseFlag(item_), 1);
  // A failed parse leaves the flag; a plain number clears it.
  EXPECT_EQ(suite_->DefaultTextToFloat(item_, "10+", &value), 0);
  EXPECT_EQ(suite_->GetLastParseFlag(item_), 1);
  EXPECT_EQ(suite_->DefaultTextToFloat(item_, "2*3", &value), 1);
  EXPECT_EQ(value, 6.0f);
  EXPECT_EQ(suite_->GetLastParseFlag(item_), 0);
}

}  // namespace
