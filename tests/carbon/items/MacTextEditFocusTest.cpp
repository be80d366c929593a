// The platform text edit's focus, keyboard lock and drawing.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/MacErrors.h>
#include <mac/Script.h>
#include <sim/Alerts.h>
#include <sim/QuickDraw.h>
#include <sim/Snapshot.h>
#include <sim/TextObjects.h>

#include "TextEditFixture.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/items/RomanKeyboardLock.h"
#include "carbon/windows/ItemDrawingState.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

class FocusTest : public TextEditFixture, public ::testing::WithParamInterface<Engine> {};

// Focus moves only if the holder's text passes its check. The refusal shows as a nonzero result
// from the other edit's Activate, and the holder remains the focus item.
TEST_P(FocusTest, AHolderWhoseTextIsRefusedKeepsTheFocus) {
  Open();
  MacTextEdit* numeric =
      Add(1, GetParam(), MacTextEdit::kTypeName, kEditBounds, ZEKTextEdit::kNumericOption);
  MacTextEdit* other = Add(2, GetParam(), MacTextEdit::kTypeName, {40, 10, 62, 110});
  ASSERT_NE(numeric, nullptr);
  ASSERT_NE(other, nullptr);
  numeric->SetFloatMin(0);
  numeric->SetFloatMax(100);
  // The value 50 lies within 0 to 100, so the first activation starts from a valid text. The 150
  // set afterwards breaks the range.
  numeric->SetFloatValue(50);
  ASSERT_EQ(numeric->Activate(true), 0);
  numeric->SetText("150");
  // The answer is laid in before the activation that raises the alert, so that it is there when
  // the alert asks for it.
  sim::AnswerAlert(1);
  EXPECT_NE(other->Activate(true), 0);
  EXPECT_EQ(dialog().GetFocusItem(), numeric);
  EXPECT_EQ(sim::Alerts().size(), 1u);
  // A text that passes lets the focus go.
  numeric->SetText("25");
  EXPECT_EQ(other->Activate(true), 0);
  EXPECT_EQ(dialog().GetFocusItem(), other);
}

TEST_P(FocusTest, TabbingInSelectsAllAndAClickPlacesTheCaret) {
  Open();
  MacTextEdit* first = Add(1, GetParam());
  MacTextEdit* second = Add(2, GetParam(), MacTextEdit::kTypeName, {40, 10, 62, 110});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->SetText("hello");
  second->SetText("world");
  ASSERT_EQ(first->Activate(true), 0);
  int32_t start = -1;
  // The starting values of -1 are no possible selection, so the checks also prove that the call
  // wrote both numbers.
  int32_t end = -1;
  first->GetSelectionRange(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 5);

  // Clicks are given in global coordinates, so the content's top left corner has to be added to
  // positions within the window.
  const Rect content = [this] {
    Rect r;
    GetWindowBounds(dialog().GetWindowRef(), kWindowContentRgn, &r);
    return r;
  }();
  // The point (50, 40) in the window lies inside the second edit, which spans 40 to 62 down and 10
  // to 110 across, and below the first.
  sim::Input().Click(
      Point{static_cast<short>(content.top + 50), static_cast<short>(content.left + 40)});
  sim::PumpUntilIdle();
  EXPECT_EQ(dialog().GetFocusItem(), second);
  second->GetSelectionRange(start, end);
  EXPECT_EQ(start, end);
  // The click lands 30 pixels in from the left edge, so the caret must be past the first character
  // and not merely at a default of 0.
  EXPECT_GT(start, 0);
}

TEST_P(FocusTest, HidingAFocusedEditCommitsAndDropsTheFocus) {
  Open();
  MacTextEdit* edit = Add(1, GetParam());
  ASSERT_NE(edit, nullptr);
  ASSERT_EQ(edit->Activate(true), 0);
  edit->SetText("typed");
  // Cleared after the activation and the text change, so the list holds only what hiding the edit
  // reports.
  dialog().notifiers.clear();
  edit->Show(false);
  EXPECT_EQ(dialog().GetFocusItem(), nullptr);
  EXPECT_EQ(dialog().notifiers, (std::vector<std::string>{"1 ZEK User Changed Notifier"}));
  // Hidden and disabled edits take no focus.
  EXPECT_EQ(edit->Activate(true), 0);
  // Activate answers 0 here without taking the focus, so its result alone does not tell that an
  // edit is focused.
  EXPECT_EQ(dialog().GetFocusItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothEngines, FocusTest,
                         ::testing::Values(Engine::kTextEdit, Engine::kMLTE),
                         [](const auto& info) { return EngineName(info.param); });

class MacTextEditLookTest : public TextEditFixture {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    // The world starts on a script other than smRoman, so engaging and releasing the lock are both
    // visible in smKeyScript.
    world.keyboardScript = 1;
    return world;
  }
};

TEST_F(MacTextEditLookTest, APasswordEditHoldsTheKeyboardOnRoman) {
  Open();
  MacTextEdit* password = Add(1, Engine::kTextEdit, ZEKItemType::kPasswordTextEdit);
  MacTextEdit* plain = Add(2, Engine::kTextEdit, MacTextEdit::kTypeName, {40, 10, 62, 110});
  ASSERT_NE(password, nullptr);
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(GetScriptManagerVariable(smKeyScript), 1);
  ASSERT_EQ(password->Activate(true), 0);
  EXPECT_TRUE(RomanKeyboardLock::IsEngaged());
  EXPECT_EQ(GetScriptManagerVariable(smKeyScript), smRoman);
  // Switching is off while the lock holds.
  KeyScript(1);
  EXPECT_EQ(GetScriptManagerVariable(smKeyScript), smRoman);
  // Moving the focus to an ordinary edit releases the lock, and the script from before it, 1,
  // comes back.
  ASSERT_EQ(plain->Activate(true), 0);
  EXPECT_FALSE(RomanKeyboardLock::IsEngaged());
  EXPECT_EQ(GetScriptManagerVariable(smKeyScript), 1);
}

TEST_F(MacTextEditLookTest, TheModernBoxHasTwoGreyFrames) {
  struct Case {
    bool enabled;
    uint32_t outer;
    uint32_t inner;
  };
  Open();
  MacTextEdit* edit = Add(1, Engine::kTextEdit);
  ASSERT_NE(edit, nullptr);
  const CGrafPtr port = GetWindowPort(dialog().GetWindowRef());
  for (const Case c : {Case{true, 0xFF848484, 0xFFC1C1C1}, Case{false, 0xFFC1C1C1, 0xFFF0F0F0}}) {
    edit->Enable(c.enabled);
    sim::SetOpLog(true);
    // The log is emptied after Enable, so any drawing done by that call does not push the frames
    // away from entries 0 and 1.
    sim::ClearOpLog();
    edit->Redraw();
    // This must be an ASSERT, because the next lines index the log.
    ASSERT_GE(sim::OpLog().size(), 2u) << c.enabled;
    // The item's bounds are (10, 10, 32, 110); the inner frame keeps the outer's bottom.
    EXPECT_EQ(sim::OpLog()[0], "FrameRect WindowPort 2 (11, 11, 31, 109)") << c.enabled;
    // The outer frame is the item's bounds drawn in by one on each side. The inner one goes in by
    // one more at the top, left and right: 12, 12 and 108.
    EXPECT_EQ(sim::OpLog()[1], "FrameRect WindowPort 2 (12, 12, 31, 108)") << c.enabled;
    // Each sampled point is the top left corner of its frame, so the two colours are read without
    // overlap.
    EXPECT_EQ(sim::PortPixel(port, 11, 11), c.outer) << c.enabled;
    EXPECT_EQ(sim::PortPixel(port, 12, 12), c.inner) << c.enabled;
  }
}

TEST_F(MacTextEditLookTest, TheObjectBackgroundIsSetOncePerLook) {
  Open();
  MacTextEdit* edit = Add(1, Engine::kMLTE);
  ASSERT_NE(edit, nullptr);
  RGBColor back;
  GetZEKColorRGB(back, static_cast<uint32_t>(edit->GetBackColor()));
  RGBColor disabled;
  GetZEKColorRGB(disabled, 5);
  // A marker colour: if it survives a redraw, that redraw did not set the background, and if it is
  // gone, it did.
  const RGBColor foreign{0x1234, 0x5678, 0x9ABC};
  auto background = [edit] { return *sim::TextObject(edit->GetTXNObject()).background; };
  // Writes to the text object directly, so the edit does not learn that its background has
  // changed.
  auto setForeign = [edit, &foreign] {
    TXNBackground bg{};
    bg.bgType = kTXNBackgroundTypeRGB;
    bg.bg.color = foreign;
    ASSERT_EQ(TXNSetBackground(edit->GetTXNObject(), &bg), noErr);
  };
  auto same = [](const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  };
  EXPECT_TRUE(same(background(), back));
  setForeign();
  edit->Redraw();
  // The look is unchanged since the last setting, so the redraw leaves the marker in place. Only
  // the switch to disabled, and later back to enabled, sets the colour again.
  EXPECT_TRUE(same(background(), foreign));
  edit->Enable(false);
  edit->Redraw();
  EXPECT_TRUE(same(background(), disabled));
  setForeign();
  edit->Redraw();
  EXPECT_TRUE(same(background(), foreign));
  edit->Enable(true);
  edit->Redraw();
  EXPECT_TRUE(same(background(), back));
}

TEST_F(MacTextEditLookTest, AnEngineWithItsOwnAttributesKeepsThePortFont) {
  Open();
  MacTextEdit* edit = Add(1, Engine::kMLTE);
  ASSERT_NE(edit, nullptr);
  const CGrafPtr port = GetWindowPort(dialog().GetWindowRef());
  // TextFont and TextSize act on the current port, so the window's port must be current first.
  SetPort(port);
  TextFont(21);
  TextSize(17);
  {
    // The block bounds the object's life: while it exists the port keeps 21 and 17, and its
    // destructor leaves font, face and size at 0.
    const ItemDrawingState state(*edit);
    EXPECT_EQ(GetPortTextFont(port), 21);
    EXPECT_EQ(GetPortTextSize(port), 17);
  }
  EXPECT_EQ(GetPortTextFont(port), 0);
  EXPECT_EQ(GetPortTextFace(port), 0);
  EXPECT_EQ(GetPortTextSize(port), 0);
}

}  // namespace
