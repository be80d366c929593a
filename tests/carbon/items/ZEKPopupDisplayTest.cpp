// The popup display on the stand-in: its hidden dialog and text static, what it answers as an
// object, its own timers, its dialog's end with it, and the entry popup helpers over scripted
// input.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LeakCounts.h"
#include "handles/Verify.h"
#include "model/dialogs/EntryPopup.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKPopupDisplay.h"
#include "model/lists/ZEKEntryPopupDisplay.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

// Checks the display both on its own, through its getters, timers and destruction, and as the
// argument of ShowEntryPopup and HideEntryPopup. Tests build the display directly from a text, a
// screen rectangle and an owner word, then reach its window through GetPopupDialog and its text
// through the static item in that dialog. The parameterized suite queues its input before calling
// ShowEntryPopup, because the call returns only once that input has ended the popup. What the
// popup looks like while shown is therefore checked from a callback placed in the same queue.
constexpr ZEKRect kEntryOnScreen{300, 200, 316, 260};

class ZEKPopupDisplayTest : public ModalFixture {
 protected:
  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    SendStarted();
    // Taken after the start-up calls, so whatever they created is already in the counts and a
    // later difference comes from the test itself.
    baseline_ = LeakCounts::Now();
  }

  static std::string TextOf(const ZEKItem& item) {
    return std::string(item.GetText().MemoCString());
  }

  LeakCounts baseline_{};
};

TEST_F(ZEKPopupDisplayTest, ANewDisplayHasAHiddenDialogShowingItsText) {
  ZEKPopupDisplay display(ZEKString("Full text"), kEntryOnScreen, 7);
  EXPECT_EQ(display.GetObjectKind(), ZEKVirtualBase::kPopupDisplay);
  EXPECT_TRUE(display.IsEnabled());
  EXPECT_EQ(display.GetOwnerWord(), 7u);
  // The font code is -1 until SetFontCode is called.
  EXPECT_EQ(display.GetFontCode(), -1);
  ZEKDialog* dialog = display.GetPopupDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetID(), ZEKPopupDisplay::kDialogID);
  EXPECT_FALSE(dialog->IsVisible());
  EXPECT_EQ(display.GetWindowRef(), dialog->GetWindowRef());
  ZEKItem* text = dialog->GetItem(ZEKPopupDisplay::kTextItemID);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->GetItemType(), "ZEK Text Static Type");
  EXPECT_EQ(TextOf(*text), "Full text");
  EXPECT_TRUE(text->GetTextItemFlag());
  // The item pointer fetched before the change is read again afterwards, so SetText has to update
  // the existing static rather than replace it.
  display.SetText(ZEKString("Other"));
  EXPECT_EQ(TextOf(*text), "Other");
  EXPECT_EQ(std::string(display.GetText().MemoCString()), "Other");
}

// It is no item: no item, dialog, procedures or plug-in, and requests change nothing.
TEST_F(ZEKPopupDisplayTest, ItAnswersAsAnObjectWithoutItemDialogOrProcedures) {
  ZEKPopupDisplay display(ZEKString("t"), kEntryOnScreen, 0);
  EXPECT_EQ(display.GetItem(), nullptr);
  // GetDialog stays null although the display has a dialog; that one is reached through
  // GetPopupDialog.
  EXPECT_EQ(display.GetDialog(), nullptr);
  EXPECT_EQ(display.GetPluginRef(), nullptr);
  EXPECT_EQ(display.GetCallbackPluginRef(), nullptr);
  EXPECT_EQ(display.GetCallbackUserData(), 0u);
  EXPECT_FALSE(display.GetDrawProc());
  EXPECT_FALSE(display.GetTrackProc());
  EXPECT_FALSE(display.Track(nullptr));
  EXPECT_EQ(display.HandleMouseDown(nullptr), nullptr);
  // The value is dropped: after setting 9 the getter still answers 0.
  display.SetUserData(9);
  EXPECT_EQ(display.GetUserData(), 0u);
  // Unlike the user data, the enabled state does follow the request.
  display.Disable();
  EXPECT_FALSE(display.IsEnabled());
  ZEKRect rect = kEntryOnScreen;
  // The rectangle given at construction is already in screen coordinates, so the conversion must
  // leave left at 300.
  display.LocalToScreenRect(rect);
  EXPECT_EQ(rect.left, kEntryOnScreen.left);
  const ZEKRect bounds = display.GetBoundsRect();
  EXPECT_EQ(bounds.top, kEntryOnScreen.top);
  EXPECT_EQ(bounds.right, kEntryOnScreen.right);
}

// The timer procedure is a plain function without captures, so it hands its result to the test
// through this variable, which the test clears before running the timers.
void* firedOwner = nullptr;
unsigned char RecordOwner(void* owner, uint32_t) {
  firedOwner = owner;
  return false;
}

// Its timers are its own: they fire with the display as owner and go with it.
TEST_F(ZEKPopupDisplayTest, ItsTimersFireForItAndGoWithIt) {
  auto display = std::make_unique<ZEKPopupDisplay>(ZEKString("t"), kEntryOnScreen, 0);
  firedOwner = nullptr;
  display->CreateTimer(1, kNeverAbort, &RecordOwner, nullptr);
  // Passing a time 10 ahead of the clock makes the timer with interval 1 due without any waiting.
  TimerTable::RunTimers(nullptr, false, GetTickMilliseconds() + 10);
  // The owner arrives as a void pointer, and a base class can lie at another address than the
  // whole object, so the comparison needs the cast to CallbackTarget.
  EXPECT_EQ(firedOwner, static_cast<ZEKSpace::CallbackTarget*>(display.get()));
  // The long interval keeps this timer waiting, and finding it before the reset shows that its
  // later absence comes from destroying the display.
  const uint32_t pending = display->CreateTimer(1000, kNeverAbort, &RecordOwner, nullptr);
  ASSERT_NE(TimerTable::FindTimer(pending), nullptr);
  display.reset();
  EXPECT_EQ(TimerTable::FindTimer(pending), nullptr);
}

TEST_F(ZEKPopupDisplayTest, ItsDialogGoesWithIt) {
  {
    // The inner scope destroys the display before the leak counts are compared.
    ZEKEntryPopupDisplay display(ZEKString("t"), kEntryOnScreen, 0);
    EXPECT_EQ(ZEKDialogList::Global().Count(), baseline_.dialogs + 1);
  }
  EXPECT_EQ(LeakCounts::Now(), baseline_);
}

TEST_F(ZEKPopupDisplayTest, WithoutDialogOrTextItemNothingShows) {
  // Both helpers accept a null display; showing one answers false.
  EXPECT_FALSE(ShowEntryPopup(nullptr, true));
  HideEntryPopup(nullptr);
  ZEKEntryPopupDisplay display(ZEKString("t"), kEntryOnScreen, 0);
  ZEKDialog* dialog = display.GetPopupDialog();
  ASSERT_NE(dialog, nullptr);
  // The dialog still exists here, so the false answer comes from the lost text item alone.
  dialog->GetItem(ZEKPopupDisplay::kTextItemID)->Destroy();
  EXPECT_FALSE(ShowEntryPopup(&display, true));
  // The dialog is destroyed from outside while the display lives on; the display must then answer
  // null instead of keeping the old pointer.
  dialog->Destroy();
  EXPECT_EQ(display.GetPopupDialog(), nullptr);
  EXPECT_FALSE(ShowEntryPopup(&display, true));
}

TEST_F(ZEKPopupDisplayTest, ShowFalseHidesAndAnswersFalse) {
  ZEKEntryPopupDisplay display(ZEKString("t"), kEntryOnScreen, 0);
  ZEKDialog* dialog = display.GetPopupDialog();
  // A new dialog starts hidden, so it is shown first to make the hiding visible to the test.
  dialog->Show(true);
  EXPECT_FALSE(ShowEntryPopup(&display, false));
  EXPECT_FALSE(dialog->IsVisible());
}

struct RunCase {
  const char* name;
  bool click;  // else a key ends the run
  bool result;
};

class ZEKEntryPopupRunTest : public ZEKPopupDisplayTest,
                             public ::testing::WithParamInterface<RunCase> {};

// Shown, the popup lies one pixel inside the entry, sized to its text, in the display's font and
// selected look; a click in it answers true, a key false.
TEST_P(ZEKEntryPopupRunTest, ThePopupLiesOverTheEntryUntilClickedOrLeft) {
  const RunCase& c = GetParam();
  ZEKEntryPopupDisplay display(ZEKString("A long entry text"), kEntryOnScreen, 0);
  display.SetFontCode(4);
  display.SetSelectedLook(true);
  ZEKDialog* dialog = display.GetPopupDialog();
  ASSERT_NE(dialog, nullptr);
  ZEKItem* text = dialog->GetItem(ZEKPopupDisplay::kTextItemID);
  // The popup-style run lasts while the mouse stays over it.
  const Point inside{static_cast<int16_t>(kEntryOnScreen.top + 4),
                     static_cast<int16_t>(kEntryOnScreen.left + 4)};
  // The point is v 304, h 204, four pixels inside the entry and so also inside the popup, whose
  // corner is at 301, 201. The move is pumped through before the run starts, so the mouse is
  // already there when the popup appears.
  sim::Input().MouseMove(inside);
  sim::PumpUntilIdle();
  // Runs in the middle of ShowEntryPopup, the only time the popup is visible. The captured locals
  // are still alive then, since the call happens before that function returns.
  sim::Input().Call([&] {
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_TRUE(text->IsVisible());
    EXPECT_TRUE(text->GetTextItemFlag2());
    EXPECT_EQ(text->GetFont(), 4);
    ZEKPoint size{};
    text->GetBestSize(size);
    const ZEKRect bounds = dialog->GetBoundsRect();
    EXPECT_EQ(bounds.top, kEntryOnScreen.top + 1);
    EXPECT_EQ(bounds.left, kEntryOnScreen.left + 1);
    const ZEKRect local = dialog->GetLocalRect();
    // The dialog is 2 wider and 1 higher than the text's best size, while the text item is 2
    // higher, so the item is one pixel taller than the dialog's local area.
    EXPECT_EQ(local.right - local.left, size.h + 2);
    EXPECT_EQ(local.bottom - local.top, size.v + 1);
    const ZEKRect textBounds = text->GetBoundsRect();
    EXPECT_EQ(textBounds.bottom - textBounds.top, size.v + 2);
  });
  // Queued behind the callback, so the checks run before this input ends the popup.
  if (c.click) {
    sim::Input().Click(inside);
  } else {
    sim::Input().Key(0x35);
  }
  EXPECT_EQ(ShowEntryPopup(&display, true), c.result);
  EXPECT_FALSE(dialog->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Ends, ZEKEntryPopupRunTest,
                         ::testing::Values(RunCase{"Click", true, true},
                                           RunCase{"Key", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
