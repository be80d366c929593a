// Check boxes on the stand-in: their three values, refused values, and clicks that toggle them.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ControlWindowTest.h"
#include "toolkit/controls/ryx_CheckBox.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

// Checks a check box's three values, 0, 1 and 2, and how clicks change them. The fixture's
// listener notes the value at each action, so the tests see the state the box had when its
// listeners ran.
class CheckBoxTest : public ControlWindowTest {
 protected:
  void SetUp() override {
    ControlWindowTest::SetUp();
    box_ = new RYX::CheckBox(pane_, {10, 10, 30, 150}, U"Wrap lines");
    box_->AddListener(RYX::Kind::Action,
                      FunctionListener([this](RYX::Event&) { values_.push_back(Value()); }));
  }
  int16_t Value() const {
    // The start value lies outside 0 to 2, so a read that wrote nothing would be noticed.
    int16_t value = -99;
    box_->GetValue(value);
    return value;
  }

  RYX::CheckBox* box_ = nullptr;
  std::vector<int16_t> values_;
};

TEST_F(CheckBoxTest, ValuesOffOnAndMixedAreTheOnlyOnesAccepted) {
  EXPECT_EQ(Value(), 0);
  for (int16_t value : {1, 2, 0}) {
    box_->SetValue(value);
    EXPECT_EQ(Value(), value);
  }
  // Starting from 1 exposes clamping, which would leave 0 or 2.
  box_->SetValue(1);
  for (int16_t refused : {-1, 3, 32767, -32767}) {
    EXPECT_THAT([&] { box_->SetValue(refused); },
                ThrowsMessage<std::runtime_error>("invalid argument"))
        << refused;
    EXPECT_EQ(Value(), 1);
  }
  box_->SetMode(true);
  box_->SetMode(false);
  EXPECT_EQ(Value(), 1);
}

TEST_F(CheckBoxTest, ClicksToggleTheValueAndRaiseTheAction) {
  Click(box_);
  Click(box_);
  box_->SetValue(2);
  Click(box_);
  // Clicks take 0 to 1, 1 to 0 and mixed to 0. SetValue(2) adds no entry, so setting a value
  // raises no action.
  EXPECT_THAT(values_, ElementsAre(1, 0, 0));
}

TEST_F(CheckBoxTest, TheTitleIsTheControls) {
  RYX::WideString title;
  box_->GetText(RYX::Keys::TextVisualObjectTitle(), title);
  EXPECT_EQ(title, U"Wrap lines");
  EXPECT_EQ(sim::Control(ControlOf(box_))->kind, kControlKindCheckBox);
  EXPECT_TRUE(box_->AcceptsFocus());
}

}  // namespace
