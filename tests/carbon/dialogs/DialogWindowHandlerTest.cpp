/*
 * Feeds synthetic Carbon events to a dialog's window handlers and checks what reaches its items or
 * comes back in the event. The key tests wrap a raw key-down in a text-input event, call
 * DialogWindowEventHandler directly and read the log of a focused spy item. The click tests go
 * through the window's event target and read GetLastEventRecord instead. A hook gathers callback
 * failures in one shared list, so a test can tell an exception caught inside a handler from an
 * ordinary refusal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim/Events.h>

#include "DispatchFixture.h"
#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/dialogs/DialogWindowHandlers.h"
#include "carbon/dialogs/EventDispatch.h"

namespace {

// An event released when the test ends.
class Event {
 public:
  Event(UInt32 eventClass, UInt32 kind) {
    CreateEvent(nullptr, eventClass, kind, GetCurrentEventTime(), kEventAttributeNone, &event_);
  }
  ~Event() { ReleaseEvent(event_); }
  // A copy would release the same reference a second time.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  // Lends the reference without retaining it, so it must not be used after this object is gone.
  EventRef get() const { return event_; }
  // The size is taken from Value, so the argument needs the exact type that the parameter type
  // stands for, such as UInt32{1} for typeUInt32.
  template <typename Value>
  Event& Set(EventParamName name, EventParamType type, const Value& value) {
    SetEventParameter(event_, name, type, sizeof value, &value);
    return *this;
  }
  Event& SetBytes(EventParamName name, EventParamType type, const void* data, std::size_t size) {
    SetEventParameter(event_, name, type, static_cast<UInt32>(size), data);
    return *this;
  }

 private:
  EventRef event_ = nullptr;
};

// The hook's lambda captures nothing and so cannot reach the fixture; it writes here instead. The
// list outlives each test, which is why SetUp empties it.
std::vector<std::string>& Failures() {
  static std::vector<std::string> failures;
  return failures;
}

class DialogWindowHandlerTest : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    Failures().clear();
    SetCallbackFailureHook(
        [](const char* callback, const char*) { Failures().push_back(callback); });
  }
  void TearDown() override {
    // Unhooked before the base teardown, so failures reported from there on are not collected.
    SetCallbackFailureHook(nullptr);
    DispatchFixture::TearDown();
  }

  // A floating dialog, active in the model, whose focus item spies on the keys.
  SpyItem* KeySpy() {
    // SendText passes dialog_ to the handler, so KeySpy has to run before it.
    dialog_ = Active(kPaletteStyle);
    SpyItem* spy = AddField(*dialog_, 1);
    spy->Activate(true);
    return spy;
  }
  // An empty argument leaves its parameter out of the event altogether, and the two lengths may
  // differ; the error tests rely on both.
  OSStatus SendText(const std::string& characters, const std::vector<UInt32>& codes) {
    Event key(kEventClassKeyboard, kEventRawKeyDown);
    if (!characters.empty()) {
      key.SetBytes(kEventParamKeyMacCharCodes, typeChar, characters.data(), characters.size());
    }
    if (!codes.empty()) {
      key.SetBytes(kEventParamKeyCode, typeUInt32, codes.data(), codes.size() * sizeof(UInt32));
    }
    Event text(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
    text.Set(kEventParamTextInputSendKeyboardEvent, typeEventRef, key.get());
    // Called without the handler chain, so the status is the handler's own answer.
    return DialogWindowEventHandler(nullptr, text.get(), dialog_);
  }
  OSStatus SendWindowEvent(RecordingMacDialog& dialog, UInt32 kind, Point where) {
    Event event(kEventClassWindow, kind);
    event.Set(kEventParamDirectObject, typeWindowRef, dialog.GetWindowRef());
    event.Set(kEventParamMouseLocation, typeQDPoint, where);
    // Unlike SendText, this runs whatever handlers are installed on the window.
    return SendEventToEventTarget(event.get(), GetWindowEventTarget(dialog.GetWindowRef()));
  }

  RecordingMacDialog* dialog_ = nullptr;
};

// A character of a two-byte script comes as two key records, each with its key code.
TEST_F(DialogWindowHandlerTest, TwoByteTextGivesTwoKeyRecords) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SpyItem* spy = KeySpy();
  EXPECT_EQ(SendText("\x82\xA0", {0x26, 0x27}), noErr);
  ASSERT_EQ(spy->tracked.size(), 2u);
  // The key code sits above the character: 0x26 << 8 | 0x82 is 0x2682, and the second pair gives
  // 0x27A0.
  EXPECT_EQ(spy->tracked[0].message, 0x2682u);
  EXPECT_EQ(spy->tracked[1].message, 0x27A0u);
  EXPECT_EQ(spy->tracked[0].what, keyDown);
}

TEST_F(DialogWindowHandlerTest, UnhandledKeyIsPassedOnAfterTheFirstCharacter) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SpyItem* spy = KeySpy();
  spy->handles = false;
  // The spy logs 'a' and declines it; 'b' is then never dispatched, hence one record.
  EXPECT_EQ(SendText("ab", {0, 11}), eventNotHandledErr);
  EXPECT_EQ(spy->tracked.size(), 1u);
}

// The characters are read at the size the event gives; none at all leaves the converted record.
TEST_F(DialogWindowHandlerTest, TextOfAnySizeIsDispatchedCharacterByCharacter) {
  // Each key record's tracking polls the keys, the button and the mouse, a tick each: the 300
  // characters take about 15 s of virtual time with no script left, which is work, not a wait.
  sim::WorldConfig world;
  world.starvationGrace = 30'000'000;
  Restart(world);
  StartWith(DialogContext::kPlatformFloatingOption);
  for (const std::size_t size : {0u, 1u, 2u, 300u}) {
    SpyItem* spy = KeySpy();
    const std::string characters(size, 'x');
    const std::vector<UInt32> codes(size, 7);
    EXPECT_EQ(SendText(characters, codes), noErr) << size;
    // Size 0 sends neither parameter and still gives one record; the other sizes give one for each
    // character.
    EXPECT_EQ(spy->tracked.size(), std::max<std::size_t>(size, 1)) << size;
    if (size > 0) {
      // Key code 7 above 'x' (0x78).
      EXPECT_EQ(spy->tracked.back().message, 0x0778u) << size;
    }
    dialog_->Destroy();
  }
}

TEST_F(DialogWindowHandlerTest, KeyCodesBeyondTheKeyboardAreNoKey) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SpyItem* spy = KeySpy();
  // 300 is 0x12C and does not fit the key code's byte. The code is dropped, not cut to 0x2C, so
  // the message is the bare character 0x61.
  EXPECT_EQ(SendText("a", {300}), noErr);
  ASSERT_EQ(spy->tracked.size(), 1u);
  EXPECT_EQ(spy->tracked[0].message, uintptr_t{'a'});
}

TEST_F(DialogWindowHandlerTest, ShortOrMissingKeyCodesAnswerTheirError) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SpyItem* spy = KeySpy();
  // Two characters need two codes, and one is given. The error comes before any dispatch: even
  // 'a', which has its code, is not tracked.
  EXPECT_EQ(SendText("ab", {0x26}), errAECoercionFail);
  EXPECT_EQ(SendText("ab", {}), eventParameterNotFoundErr);
  EXPECT_TRUE(spy->tracked.empty());
}

TEST_F(DialogWindowHandlerTest, AFailureInsideAnswersNotHandledAndIsRecorded) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SpyItem* spy = KeySpy();
  spy->throwOnTrack = true;
  // The status is the same as for a declined key; only the failure list shows that the spy threw.
  EXPECT_EQ(SendText("a", {0}), eventNotHandledErr);
  EXPECT_EQ(Failures(), std::vector<std::string>{"DialogWindowEventHandler"});
}

// A content click becomes a classic mouse-down at the global point with the current modifiers.
TEST_F(DialogWindowHandlerTest, ContentClickArrivesAsGlobalMouseDown) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = New(kPaletteStyle);
  dialog->Show(true);
  // The event carries no modifiers parameter, so the record's modifiers have to come from the
  // keyboard state set here.
  sim::SetModifiers(shiftKey);
  const Point where{73, 61};
  SendWindowEvent(*dialog, kEventWindowClickContentRgn, where);
  const EventRecord& record = GetLastEventRecord();
  EXPECT_EQ(record.what, mouseDown);
  EXPECT_EQ(record.where.v, where.v);
  EXPECT_EQ(record.where.h, where.h);
  EXPECT_EQ(record.modifiers, shiftKey);
}

TEST_F(DialogWindowHandlerTest, PopupStyleLeavesClicksToTheStandardHandler) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* popup = New(ZEKDialog::kPopupStyle);
  popup->Show(true);
  // A recognizable time stamp in the last record: had the click been turned into a record, it
  // would have replaced the 4242.
  const EventRecord marker{nullEvent, 0, 4242, {0, 0}, 0};
  DispatchEventRecord(marker);
  SendWindowEvent(*popup, kEventWindowClickContentRgn, {40, 40});
  EXPECT_EQ(GetLastEventRecord().when, 4242u);
}

// Nothing snaps yet: a user drag's proposed bounds come back as they were.
TEST_F(DialogWindowHandlerTest, SnappingHandlerWritesTheBoundsBack) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = New(kPaletteStyle);
  const Rect proposed{100, 200, 180, 320};
  Event event(kEventClassWindow, kEventWindowBoundsChanging);
  event.Set(kEventParamAttributes, typeUInt32, UInt32{1});
  event.Set(kEventParamCurrentBounds, typeQDRectangle, proposed);
  // This handler takes the window as its user data, where DialogWindowEventHandler takes the
  // dialog.
  EXPECT_EQ(WindowSnappingHandler(nullptr, event.get(), dialog->GetWindowRef()), noErr);
  // Starts zeroed, so a failed read cannot pass for the proposed bounds.
  Rect written{};
  GetEventParameter(event.get(), kEventParamCurrentBounds, typeQDRectangle, nullptr, sizeof written,
                    nullptr, &written);
  EXPECT_EQ(written.top, proposed.top);
  EXPECT_EQ(written.right, proposed.right);
  EXPECT_TRUE(Failures().empty());

  Event bare(kEventClassWindow, kEventWindowBoundsChanging);
  // Without its parameters the event still gets noErr; the trouble shows only in the failure list.
  EXPECT_EQ(WindowSnappingHandler(nullptr, bare.get(), dialog->GetWindowRef()), noErr);
  EXPECT_EQ(Failures(), std::vector<std::string>{"WindowSnappingHandler"});
}

// Floating dialogs carry the snapping handler until they go; documents have none.
TEST_F(DialogWindowHandlerTest, SnappingHandlerIsInstalledForFloatingDialogsOnly) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* floating = New(kPaletteStyle);
  RecordingMacDialog* document = New(ZEKDialog::kHostWindowStyle + 1);
  // Compares the two counts because both windows may carry other handlers; the one extra is the
  // snapping handler.
  EXPECT_EQ(sim::InstalledEventHandlers(GetWindowEventTarget(floating->GetWindowRef())) -
                sim::InstalledEventHandlers(GetWindowEventTarget(document->GetWindowRef())),
            1u);
}

}  // namespace
