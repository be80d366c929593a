// The scroll bar item on a real stand-in scroll bar, in modal runs driven by scripted input.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "carbon/items/MacScrollbar.h"
#include "carbon/items/MacTextEditMultiLine.h"
#include "frame/ZEKContext.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The items' values when each "ZEK Intermediate Changed Notifier" came.
std::vector<float> steps;

void RecordStep(ZEKItemRef item, ZEKNotifierRef handle) {
  char type[ZEKNotifier::kTypeSize];
  ZEKSpace::VerifyNotifierRef(handle)->GetNotifierType(type, sizeof type);
  if (std::string(type) == kIntermediateChangedNotifier) {
    steps.push_back(ZEKSpace::VerifyItemRef(item)->GetFloatValue());
  }
}

SInt32 ControlValue(MacScrollbar& bar) {
  return sim::Control(bar.GetControl())->value;
}
SInt32 ControlMaximum(MacScrollbar& bar) {
  return sim::Control(bar.GetControl())->maximum;
}
bool HasThumb(MacScrollbar& bar) {
  const Point center = sim::CenterOf(bar.GetControl(), kControlIndicatorPart);
  return center.h != 0 || center.v != 0;
}

}  // namespace

class MacScrollbarTest : public ModalFixture {
 protected:
  using Body = std::function<void(MacScrollbar&)>;

  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    steps.clear();
  }

  // A vertical bar 16 by 90 in a modal run (the dialog is 100 high): script adds the input, then
  // body runs inside the run before it ends.
  int32_t RunWithBar(const Body& script, const Body& body) {
    Build build = [&](ZEKDialog& dialog) {
      auto* bar = dynamic_cast<MacScrollbar*>(
          dialog.CreateItem(3, "ZEK Scrollbar Type", {5, 10, 95, 26}, {}, 0, 0));
      ASSERT_NE(bar, nullptr);
      bar->SetNotifyProc(&RecordStep);
      script(*bar);
      sim::Input().Call([&dialog, bar, &body] {
        body(*bar);
        dialog.EndModal(1, false);
      });
    };
    return RunModal(build);
  }
  int32_t RunWithBar(const Body& body) {
    return RunWithBar([](MacScrollbar&) {}, body);
  }
  // Presses the part of a 0..1000 bar at 500, moves by dragBy and holds for the time; answers the
  // value at the end.
  float HoldPart(ControlPartCode part, int dragBy, UInt32 milliseconds) {
    float last = kNaN;
    RunWithBar(
        [&](MacScrollbar& bar) {
          bar.SetFloatMax(1000.0f);
          bar.SetFloatValue(500.0f);
          const Point at = sim::CenterOf(bar.GetControl(), part);
          const Point to{static_cast<int16_t>(at.v + dragBy), at.h};
          sim::Input().MouseDown(at).MouseMove(to).After(milliseconds).MouseUp(to);
        },
        [&](MacScrollbar& bar) { last = bar.GetFloatValue(); });
    return last;
  }
};

// The control keeps 0..10000; the value is clamped to the item's limits and mapped onto it, a
// NaN value is ignored and infinities clamp. With equal limits the control shows 0 at them and
// 10000 when a later maximum left the value above.
TEST_F(MacScrollbarTest, TheValueIsClampedAndMappedOntoTheControlsRange) {
  EXPECT_EQ(RunWithBar([](MacScrollbar& bar) {
              EXPECT_STREQ(bar.GetItemType(), "ZEK Slider Type");
              EXPECT_EQ(sim::Control(bar.GetControl())->kind, kControlKindScrollBar);
              EXPECT_EQ(sim::Control(bar.GetControl())->minimum, 0);
              EXPECT_EQ(ControlMaximum(bar), MacScrollbar::kControlRange);
              bar.SetFloatMax(100.0f);
              struct Case {
                float given, stored;
                SInt32 control;
              };
              const Case cases[] = {
                  {150.0f, 100.0f, 10000}, {25.0f, 25.0f, 2500},  {-3.0f, 0.0f, 0}, {kNaN, 0.0f, 0},
                  {99.99f, 99.99f, 9999},  {kInf, 100.0f, 10000}, {-kInf, 0.0f, 0}};
              for (const Case& c : cases) {
                SCOPED_TRACE(c.given);
                bar.SetFloatValue(c.given);
                EXPECT_EQ(bar.GetFloatValue(), c.stored);
                EXPECT_EQ(ControlValue(bar), c.control);
              }
              bar.SetFloatValue(50.0f);
              bar.SetFloatMin(10.0f);
              bar.SetFloatMax(10.0f);
              EXPECT_EQ(bar.GetFloatValue(), 50.0f) << "the limits do not clamp the value";
              EXPECT_EQ(ControlValue(bar), 10000);
              bar.SetFloatValue(10.0f);
              EXPECT_EQ(ControlValue(bar), 0);
              // A bar never takes the focus.
              EXPECT_EQ(bar.Activate(true), 0);
              EXPECT_EQ(bar.GetParentDialog()->GetFocusItem(), nullptr);
            }),
            1);
}

// Disabled, the control has maximum 0 and no thumb; enabled again the range comes back.
TEST_F(MacScrollbarTest, ADisabledBarHasControlMaximumZero) {
  EXPECT_EQ(RunWithBar([](MacScrollbar& bar) {
              bar.SetFloatMax(100.0f);
              bar.SetFloatValue(40.0f);
              bar.Enable(false);
              EXPECT_EQ(ControlMaximum(bar), 0);
              EXPECT_FALSE(HasThumb(bar));
              bar.Enable(true);
              EXPECT_EQ(ControlMaximum(bar), MacScrollbar::kControlRange);
              EXPECT_TRUE(HasThumb(bar));
            }),
            1);
}

// A bar whose control cannot be made is not created, and leaves no control behind.
TEST_F(MacScrollbarTest, AFailedControlLeavesNoBar) {
  Build build = [](ZEKDialog& dialog) {
    const std::size_t controls = sim::LiveControls();
    sim::Fail(sim::Api::CreateScrollBarControl);
    EXPECT_EQ(dialog.CreateItem(3, "ZEK Scrollbar Type", {5, 10, 95, 26}, {}, 0, 0), nullptr);
    EXPECT_EQ(sim::LiveControls(), controls);
    MacScrollbar bar(&dialog, 4, {5, 30, 95, 46}, {}, 0, 0);
    sim::Fail(sim::Api::CreateScrollBarControl);
    EXPECT_EQ(bar.DefaultInit(), kx::FourCCErr("!MEM"));
    EXPECT_EQ(bar.GetControl(), nullptr);
    sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
  };
  EXPECT_EQ(RunModal(build), 1);
}

// Held in an arrow or a page the bar steps at every tick by its increments, each step one
// "ZEK Intermediate Changed Notifier" with the value already set.
TEST_F(MacScrollbarTest, AHeldPartStepsEveryTick) {
  struct Case {
    const char* name;
    ControlPartCode part;
    float step;
  };
  const Case cases[] = {{"down arrow", kControlDownButtonPart, 1.0f},
                        {"up arrow", kControlUpButtonPart, -1.0f},
                        {"page down", kControlPageDownPart, 10.0f},
                        {"page up", kControlPageUpPart, -10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps.clear();
    const float last = HoldPart(c.part, 0, 200);
    ASSERT_GE(steps.size(), 5u);
    EXPECT_EQ(steps.front(), 500.0f + c.step);
    for (std::size_t i = 1; i < steps.size(); ++i)
      EXPECT_EQ(steps[i] - steps[i - 1], c.step);
    EXPECT_EQ(last, steps.back());
  }
}

// A dragged thumb takes the value with it, one notifier per step; held still it steps by 0 and
// sends nothing.
TEST_F(MacScrollbarTest, TheThumbDragsTheValue) {
  struct Case {
    const char* name;
    int dragBy;
    float last;
  };
  const Case cases[] = {{"held still", 0, 500.0f}, {"dragged to the end", 200, 1000.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps.clear();
    const float last = HoldPart(kControlIndicatorPart, c.dragBy, 100);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(steps.empty(), c.dragBy == 0);
    if (!steps.empty()) {
      EXPECT_EQ(steps.back(), c.last);
    }
  }
}

// The bar of a multi-line edit scrolls the text by whole lines while its thumb is dragged: after
// every step the text's top line is the bar's value, never a line beyond it.
TEST_F(MacScrollbarTest, TheThumbOfAMultiLineEditScrollsItsTextByWholeLines) {
  std::vector<std::pair<int32_t, int32_t>> seen;  // (top line, bar value) at each look
  Build build = [&](ZEKDialog& dialog) {
    auto* edit = dynamic_cast<MacTextEditMultiLine*>(
        dialog.CreateItem(3, MacTextEditMultiLine::kTypeName, {5, 10, 95, 150}, {}, 0, 0));
    ASSERT_NE(edit, nullptr);
    std::string text;
    for (int line = 1; line <= 40; ++line)
      text += std::to_string(line) + "\r";
    edit->SetText(ZEKString(text.c_str()));
    auto* bar = dynamic_cast<MacScrollbar*>(edit->GetScrollBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->GetFloatMax(), 10.0f);
    const auto look = [edit, bar, &seen] {
      seen.emplace_back(edit->GetTopLine(), bar->GetIntValue());
    };
    // From the top, once the dialog shows with its final layout.
    sim::Input().Call([&dialog, edit, bar, look] {
      edit->ScrollToLine(0);
      Point at = sim::CenterOf(bar->GetControl(), kControlIndicatorPart);
      sim::Input().MouseDown(at);
      for (int i = 0; i < 4; ++i) {
        at.v = static_cast<int16_t>(at.v + 7);
        sim::Input().MouseMove(at).Call(look);
      }
      sim::Input().MouseUp(at).Call(look).Call([&dialog] { dialog.EndModal(1, false); });
    });
  };
  EXPECT_EQ(RunModal(build), 1);
  ASSERT_EQ(seen.size(), 5u);
  for (const auto& [top, value] : seen)
    EXPECT_EQ(top, value);
  EXPECT_GT(seen.back().first, seen.front().first);
}
