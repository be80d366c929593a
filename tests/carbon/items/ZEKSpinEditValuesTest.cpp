// A spin edit's value, limits, known flag and settings go to its parts; what its text part hears
// comes back as the composite's own notifiers.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "carbon/items/ZEKEdgeItem.h"
#include "handles/ItemRefTarget.h"
#include "handles/Verify.h"
#include "tests/carbon/items/SpinEditFixture.h"

namespace {

// Drives a composite spin edit and checks what arrives at its parts: child 1 is the up arrow,
// child 2 the down arrow and child 3 the text. Values, limits and settings travel down from the
// composite to the text part, while the known and enabled flags together decide the arrows. News
// travels up: a notifier sent by the text part is heard either as the composite's, which then
// takes over the text part's value, or as the text part's own.
class ZEKSpinEditValuesTest : public SpinEditFixture {
 protected:
  void SetUp() override {
    SpinEditFixture::SetUp();
    StartAt(0x1010);
  }
};

TEST_F(ZEKSpinEditValuesTest, ValuesAreClampedIntoTheLimitsUnlessBothAreZero) {
  struct Case {
    float min, max, value, stored;
  };
  // Both limits at 0 mean no limit, so 12345 stays. With crossed limits, as in 8..2, the upper one
  // wins: 5 is stored as 2, not as 8.
  const Case cases[] = {
      {0, 10, 12, 10},     {0, 10, -3, 0}, {0, 0, 12345, 12345},
      {-5, 5, 2.5f, 2.5f}, {8, 2, 5, 2},   {0, 10, 1e30f, 10},
  };
  ZEKSpinEditPopup& spin = SpinEdit();
  ZEKItem& text = *spin.GetChildItem(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " " +
                 std::to_string(c.value));
    spin.SetFloatMin(c.min);
    spin.SetFloatMax(c.max);
    EXPECT_EQ(text.GetFloatMin(), c.min);
    EXPECT_EQ(text.GetFloatMax(), c.max);
    spin.SetFloatValue(c.value);
    EXPECT_EQ(spin.GetFloatValue(), c.stored);
    EXPECT_TRUE(spin.IsKnown());
  }
  spin.SetFloatMin(0);
  spin.SetFloatMax(10);
  // A NaN compares false with either limit and is stored as it came, even with 0..10 in force. The
  // check needs isnan because a NaN does not equal itself.
  spin.SetFloatValue(std::nanf(""));
  EXPECT_TRUE(std::isnan(spin.GetFloatValue()));
}

TEST_F(ZEKSpinEditValuesTest, AnUnknownValueEmptiesTheTextAndDisablesTheArrows) {
  ZEKSpinEditPopup& spin = SpinEdit();
  ZEKItem& up = *spin.GetChildItem(1);
  ZEKItem& down = *spin.GetChildItem(2);
  ZEKItem& text = *spin.GetChildItem(3);
  spin.SetFloatValue(4.0f);
  EXPECT_EQ(std::string(spin.GetText().MemoCString()), "4pt");
  spin.SetKnown(false);
  EXPECT_FALSE(spin.IsKnown());
  EXPECT_FALSE(text.IsKnown());
  EXPECT_TRUE(spin.GetText().IsEmpty());
  EXPECT_FALSE(up.IsEnabled());
  EXPECT_FALSE(down.IsEnabled());
  // Setting a value also makes the item known again, so the arrows come back without a
  // SetKnown(true).
  spin.SetFloatValue(3.0f);
  EXPECT_TRUE(up.IsEnabled());
  EXPECT_TRUE(down.IsEnabled());
  EXPECT_EQ(std::string(spin.GetText().MemoCString()), "3pt");
  // A disabled composite's arrows stay off whatever the value does.
  spin.Enable(false);
  EXPECT_FALSE(text.IsEnabled());
  // The same two steps turned the arrows on again above; here the composite's disabled state holds
  // them off.
  spin.SetKnown(false);
  spin.SetFloatValue(2.0f);
  EXPECT_FALSE(up.IsEnabled());
  spin.Enable(true);
  EXPECT_TRUE(up.IsEnabled());
}

TEST_F(ZEKSpinEditValuesTest, SettingsReachTheTextPart) {
  ZEKSpinEditPopup& spin = SpinEdit();
  ZEKItem& text = *spin.GetChildItem(3);
  spin.SetUnits(3);
  spin.SetPrecision(2);
  spin.SetJustify(2);
  spin.SetSmallIncrement(0.5f);
  spin.SetLargeIncrement(5.0f);
  spin.SetFont(1);
  spin.SetTipString("Size");
  EXPECT_EQ(text.GetUnits(), 3);
  EXPECT_EQ(text.GetPrecision(), 2);
  EXPECT_EQ(text.GetJustify(), 2);
  EXPECT_EQ(text.GetSmallIncrement(), 0.5f);
  EXPECT_EQ(text.GetLargeIncrement(), 5.0f);
  EXPECT_EQ(spin.GetSmallIncrement(), 0.5f);
  EXPECT_EQ(text.GetFont(), 1);
  EXPECT_FALSE(text.GetTipString().IsEmpty());
  EXPECT_FALSE(spin.GetChildItem(1)->GetTipString().IsEmpty());
  // Numbers are shown and read with the text part's units.
  ZEKString shown;
  // 72 points are one inch, or 25.4 mm. Precision 2 does not pad the number with a trailing zero.
  ASSERT_TRUE(spin.FloatToText(72.0f, &shown, true));
  EXPECT_EQ(std::string(shown.MemoCString()), "25.4mm");
  // Starting at -1 shows that a failed parse still writes 0 to the caller's variable.
  float value = -1.0f;
  EXPECT_FALSE(spin.TextToFloat("abc", &value));
  EXPECT_EQ(value, 0.0f);
  spin.SelectAll();
  int32_t start = -1, end = -1;
  text.GetSelectionRange(start, end);
  EXPECT_EQ(start, 0);
}

TEST_F(ZEKSpinEditValuesTest, TheTextPartsNewsReachThePlugInAsTheCompositesOwn) {
  struct Case {
    const char* notifier;
    // Heard about the composite, and about the text part itself.
    bool composite;
    bool text;
  };
  const Case cases[] = {
      {kUserChangedNotifier, true, false},
      {"Some Plug-in Notifier", true, false},
      {kIntermediateChangedNotifier, false, true},
      {kPreClipboardCopyNotifier, false, true},
      {"ZEK Post Clipboard Undo Notifier", false, true},
  };
  ZEKSpinEditPopup& spin = SpinEdit();
  ZEKItem& text = *spin.GetChildItem(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notifier);
    // The composite is set before the text part so that the two end up different, 1 and 7; the
    // last check can then tell whether the value was taken over.
    spin.SetFloatValue(1.0f);
    text.SetFloatValue(7.0f);
    dialog().notifiers.clear();
    text.SendNotify(c.notifier);
    const std::vector<std::string> textHeard = [&] {
      std::vector<std::string> heard;
      // An entry holds an item's ID, a space and the notifier's name, so the ID separates the text
      // part's news from the composite's.
      for (const std::string& n : dialog().notifiers)
        if (n == std::to_string(text.GetID()) + " " + c.notifier) heard.push_back(n);
      return heard;
    }();
    const std::vector<std::string> heard = Heard(spin);
    EXPECT_EQ(heard.size(), c.composite ? 1u : 0u);
    EXPECT_EQ(textHeard.size(), c.text ? 1u : 0u);
    // Only what reaches the composite gives it the text part's value.
    EXPECT_EQ(spin.GetFloatValue(), c.composite ? 7.0f : 1.0f);
  }
}

// An item that records what its slot 83 was given.
class OptionItem final : public ZEKEdgeItem {
 public:
  explicit OptionItem(ZEKDialog* dialog)
      : ZEKEdgeItem(dialog, 901, "Option Item", {0, 0, 10, 10}, {}, 0, 0) {}
  void SetChildOption(bool option) override { options.push_back(option); }
  std::vector<bool> options;
};

TEST_F(ZEKSpinEditValuesTest, ItemHandlesForwardToTheObjectAndAnswerForcedRomanInput) {
  ZEKSpinEditPopup& spin = SpinEdit();
  ZEKSpace::ItemRefTarget* handle = ZEKSpace::VerifyItemRef(spin.GetItemRef());
  EXPECT_FALSE(handle->IsRomanInputForced());
  // The handle was fetched before the style changed and still gives the new answer, so it follows
  // the item's present state.
  spin.SetItemStyle(ZEKItem::kPasswordStyle);
  EXPECT_TRUE(handle->IsRomanInputForced());
  OptionItem target(&dialog());
  handle->ForwardToObject(target);
  EXPECT_EQ(target.options, std::vector<bool>{true});
  ZEKSpace::ItemRefTarget* text = ZEKSpace::VerifyItemRef(spin.GetChildItem(3)->GetItemRef());
  EXPECT_EQ(text->GetAttachedHandle(), &spin);
}

}  // namespace
