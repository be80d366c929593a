#include <vector>

#include "ControlFixture.h"

namespace {

using controls_test::ControlFixture;
using controls_test::ControlSpy;

constexpr UInt16 kReturnKey = 0x24;
constexpr UInt16 kEnterKey = 0x4C;
constexpr UInt16 kKeypadEnterKey = 0x34;
constexpr UInt16 kEscapeKey = 0x35;
constexpr UInt16 kPeriodKey = 0x2F;
constexpr UInt16 kAKey = 0x00;

class WindowButtonsTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    ok_ = PushButton({150, 200, 170, 280}, CFSTR("OK"));
    cancel_ = PushButton({150, 100, 170, 180}, CFSTR("Cancel"));
    ASSERT_EQ(SetWindowDefaultButton(window_, ok_), noErr);
    ASSERT_EQ(SetWindowCancelButton(window_, cancel_), noErr);
    okHits_ = &Watch(ok_, {kEventControlHit});
    cancelHits_ = &Watch(cancel_, {kEventControlHit});
    upp_ = NewEventHandlerUPP(&CountText);
    const EventTypeSpec text{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent};
    InstallEventHandler(GetApplicationEventTarget(), upp_, 1, &text, &textAtApplication_, &text_);
    Update();  // the drawing the marked default button asked for
  }
  void TearDown() override {
    RemoveEventHandler(text_);
    DisposeEventHandlerUPP(upp_);
    ControlFixture::TearDown();
  }

  // Plays a key; true when its text went on to the application.
  bool Key(UInt16 key, UInt32 modifiers = 0) {
    const int before = textAtApplication_;
    sim::Input().Key(key, modifiers);
    sim::PumpUntilIdle();
    return textAtApplication_ > before;
  }

  ControlRef ok_ = nullptr;
  ControlRef cancel_ = nullptr;
  ControlSpy* okHits_ = nullptr;
  ControlSpy* cancelHits_ = nullptr;

 private:
  static OSStatus CountText(EventHandlerCallRef, EventRef, void* count) {
    ++*static_cast<int*>(count);
    return noErr;
  }

  EventHandlerUPP upp_ = nullptr;
  EventHandlerRef text_ = nullptr;
  int textAtApplication_ = 0;
};

// Return and Enter press the default button, Escape and Command-period the cancel button: the
// pressed look comes and goes, 'cntl' 1 goes out for the button part and the key goes no further.
TEST_F(WindowButtonsTest, KeysPressTheirButtons) {
  const struct {
    const char* name;
    UInt16 key;
    UInt32 modifiers;
    int okHits;
    int cancelHits;
  } cases[] = {
      {"Return", kReturnKey, 0, 1, 0},
      {"Enter", kEnterKey, 0, 1, 0},
      {"keypad Enter", kKeypadEnterKey, 0, 1, 0},
      {"Escape", kEscapeKey, 0, 0, 1},
      {"Command-period", kPeriodKey, cmdKey, 0, 1},
      {"period", kPeriodKey, 0, 0, 0},
      {"a letter", kAKey, 0, 0, 0},
  };
  for (const auto& c : cases) {
    okHits_->kinds.clear();
    cancelHits_->kinds.clear();
    const int okDraws = sim::Control(ok_)->drawCount;
    const int cancelDraws = sim::Control(cancel_)->drawCount;
    const bool pressed = c.okHits + c.cancelHits > 0;
    EXPECT_EQ(Key(c.key, c.modifiers), !pressed) << c.name;
    EXPECT_EQ(static_cast<int>(okHits_->kinds.size()), c.okHits) << c.name;
    EXPECT_EQ(static_cast<int>(cancelHits_->kinds.size()), c.cancelHits) << c.name;
    EXPECT_EQ(sim::Control(ok_)->drawCount - okDraws, 2 * c.okHits) << c.name;
    EXPECT_EQ(sim::Control(cancel_)->drawCount - cancelDraws, 2 * c.cancelHits) << c.name;
  }
  EXPECT_EQ(okHits_->parts.back(), kControlButtonPart);
  EXPECT_EQ(cancelHits_->modifiers.back(), UInt32{cmdKey});
  EXPECT_EQ(sim::Control(ok_)->hilite, kControlNoPart);
}

// The press goes up the chain like a click's hit, so the window's handlers see it.
TEST_F(WindowButtonsTest, ThePressReachesTheWindow) {
  ControlRef root = nullptr;
  GetRootControl(window_, &root);
  ControlSpy& rootHits = Watch(root, {kEventControlHit});
  EXPECT_FALSE(Key(kReturnKey));
  EXPECT_EQ(rootHits.kinds.size(), 1u);
  EXPECT_EQ(okHits_->kinds.size(), 1u);
}

// Hidden, inactive and disposed buttons are not pressed; their key goes on as text.
TEST_F(WindowButtonsTest, OnlyShownActiveButtonsArePressed) {
  HideControl(ok_);
  EXPECT_TRUE(Key(kReturnKey));
  ShowControl(ok_);
  DeactivateControl(ok_);
  EXPECT_TRUE(Key(kEnterKey));
  ActivateControl(ok_);
  EXPECT_FALSE(Key(kReturnKey));
  EXPECT_EQ(okHits_->kinds.size(), 1u);

  DisposeControl(cancel_);
  ControlRef button = nullptr;
  EXPECT_EQ(GetWindowCancelButton(window_, &button), noErr);
  EXPECT_EQ(button, nullptr);
  EXPECT_TRUE(Key(kEscapeKey));

  // A button disposed with its embedder goes too.
  ControlRef pane = UserPane({0, 0, 200, 300}, kControlSupportsEmbedding);
  ASSERT_EQ(EmbedControl(ok_, pane), noErr);
  DisposeControl(pane);
  EXPECT_EQ(GetWindowDefaultButton(window_, &button), noErr);
  EXPECT_EQ(button, nullptr);
  EXPECT_TRUE(Key(kReturnKey));
}

// The default button carries the default tag, so it draws its ring; the tag moves with the
// choice and a null button clears it.
TEST_F(WindowButtonsTest, TheDefaultButtonIsMarked) {
  const auto isDefault = [](ControlRef button) {
    Boolean flag = false;
    GetControlData(button, kControlNoPart, kControlPushButtonDefaultTag, sizeof flag, &flag,
                   nullptr);
    return flag != 0;
  };
  EXPECT_TRUE(isDefault(ok_));
  EXPECT_FALSE(isDefault(cancel_));
  ASSERT_EQ(SetWindowDefaultButton(window_, cancel_), noErr);
  EXPECT_FALSE(isDefault(ok_));
  EXPECT_TRUE(isDefault(cancel_));
  ControlRef button = nullptr;
  EXPECT_EQ(GetWindowDefaultButton(window_, &button), noErr);
  EXPECT_EQ(button, cancel_);
  ASSERT_EQ(SetWindowDefaultButton(window_, nullptr), noErr);
  EXPECT_FALSE(isDefault(cancel_));
  EXPECT_EQ(GetWindowDefaultButton(window_, &button), noErr);
  EXPECT_EQ(button, nullptr);

  // A control of another window is unknown to this one.
  WindowRef other = MakeWindow({400, 100, 500, 300});
  EXPECT_EQ(SetWindowCancelButton(other, ok_), errUnknownControl);
  EXPECT_EQ(GetWindowCancelButton(other, &button), noErr);
  EXPECT_EQ(button, nullptr);
  DisposeWindow(other);
}

}  // namespace
