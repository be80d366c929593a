/*
 * Runs standard alerts against the simulation, both as the CFString pair CreateStandardAlert and
 * RunStandardAlert and as the Pascal-string StandardAlert. A test first queues the item to answer
 * with, plus any events the filter should see, because a run without an answer starves. The
 * completed run leaves a record in sim::Alerts(), which is compared with the texts, buttons and
 * filter results expected. Live object counts then show whether dialogs and windows were disposed
 * of, and injected failures check the same for the error paths.
 */
#include <mac/CoreFoundation.h>
#include <mac/Dialogs.h>
#include <mac/MacErrors.h>
#include <sim_gtest.h>

#include "AlertWindowProbe.h"

#include <string>
#include <vector>

namespace {

class StandardAlertTest : public sim::SimTest {
 protected:
  static EventRecord Key(char character, UInt16 modifiers = 0) {
    // The cast through unsigned char keeps a character above 0x7F from being sign-extended into
    // the rest of the message field.
    return {
        keyDown, static_cast<uintptr_t>(static_cast<unsigned char>(character)), 0, {}, modifiers};
  }

  // Runs a CFString alert with these button texts and the filter; answers the status.
  static OSStatus RunCF(CFStringRef defaultText, CFStringRef cancelText, CFStringRef otherText,
                        ModalFilterUPP filter = nullptr, DialogItemIndex* item = nullptr) {
    AlertStdCFStringAlertParamRec params{};
    // The defaults must come before the button texts, since this call overwrites the whole set of
    // texts.
    EXPECT_EQ(GetStandardAlertDefaultParams(&params, kStdCFStringAlertVersionOne), noErr);
    params.defaultText = defaultText;
    params.cancelText = cancelText;
    params.otherText = otherText;
    DialogRef alert = nullptr;
    const OSStatus created =
        CreateStandardAlert(kAlertCautionAlert, CFSTR("Le café"), CFSTR("Why"), &params, &alert);
    // Without a created alert there is nothing to run, so the caller gets the creation status.
    if (created != noErr) return created;
    DialogItemIndex hit = 0;
    // The run disposes of the alert whether it succeeds or fails, so no cleanup follows. The local
    // hit stands in when the caller does not want the item.
    return RunStandardAlert(alert, filter, item != nullptr ? item : &hit);
  }

  static std::vector<std::string> Buttons(const sim::AlertRecord& record) {
    return {record.defaultButton.text, record.cancelButton.text, record.otherButton.text};
  }
};

TEST_F(StandardAlertTest, DefaultParamsAreVersionOneWithTheOKButtonAlone) {
  AlertStdCFStringAlertParamRec params{};
  // Set to true beforehand so that the later check proves the call resets it.
  params.movable = true;
  ASSERT_EQ(GetStandardAlertDefaultParams(&params, kStdCFStringAlertVersionOne), noErr);
  EXPECT_EQ(params.version, kStdCFStringAlertVersionOne);
  EXPECT_FALSE(params.movable);
  // The default text is a marker value, so it is compared as a pointer and not by its characters.
  EXPECT_EQ(params.defaultText, kAlertDefaultOKText);
  EXPECT_EQ(params.cancelText, nullptr);
  EXPECT_EQ(params.otherText, nullptr);
  EXPECT_EQ(params.defaultButton, kAlertStdAlertOKButton);
  EXPECT_EQ(params.cancelButton, 0);
  EXPECT_EQ(GetStandardAlertDefaultParams(&params, 2), paramErr);
}

// Both calls log the kind, the texts in UTF-8 and each button as its text, DEFAULT or NONE; the
// answer's item comes back and the alert and its window are gone afterwards. The caller's
// strings stay the caller's.
TEST_F(StandardAlertTest, AlertsLogTheirTextsAndButtonsAndAnswerTheScriptedItem) {
  CFStringRef save = CFStringCreateWithCString(nullptr, "Save", kCFStringEncodingUTF8);
  struct Case {
    const char* name;
    CFStringRef defaultText, cancelText, otherText;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {"default OK alone", kAlertDefaultOKText, nullptr, nullptr, {"DEFAULT", "NONE", "NONE"}},
      {"own default, default cancel",
       save,
       kAlertDefaultCancelText,
       nullptr,
       {"Save", "DEFAULT", "NONE"}},
      {"three", kAlertDefaultOKText, save, save, {"DEFAULT", "Save", "Save"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each run uses up one answer, so it is queued anew for every case. The scripted item comes
    // back even in the first case, whose alert has no cancel button.
    sim::AnswerAlert(kAlertStdAlertCancelButton);
    DialogItemIndex item = 0;
    ASSERT_EQ(RunCF(c.defaultText, c.cancelText, c.otherText, nullptr, &item), noErr);
    EXPECT_EQ(item, kAlertStdAlertCancelButton);
    const sim::AlertRecord& record = sim::Alerts().back();
    EXPECT_EQ(record.kind, kAlertCautionAlert);
    EXPECT_EQ(record.message, "Le café");
    EXPECT_EQ(record.explanation, "Why");
    EXPECT_EQ(Buttons(record), c.buttons);
    EXPECT_FALSE(record.classic);
    EXPECT_EQ(record.itemHit, kAlertStdAlertCancelButton);
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Dialog), 0u);
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), 0u);
  }
  // One reference is the creator's own; a higher count would mean an alert kept one, a lower count
  // that it released one too many.
  EXPECT_EQ(CFGetRetainCount(save), 1);
  CFRelease(save);

  // A Pascal string: the length byte 6 counts C, a, f, the Mac Roman é (0x8E) and two exclamation
  // marks. The literal is split after \x06 because the C, a and f that follow are hex digits and
  // would join the escape.
  const unsigned char message[] =
      "\x06"
      "Caf\x8E"
      "!!";
  const unsigned char ok[] =
      "\x02"
      "Go";
  // The cancel text of -1 asks for the default title and the null other text for no button, which
  // the record shows as DEFAULT and NONE.
  const AlertStdAlertParamRec classic{
      true, false, nullptr, ok, reinterpret_cast<ConstStringPtr>(intptr_t{-1}), nullptr, 1, 2, 0};
  sim::AnswerAlert(kAlertStdAlertOKButton);
  SInt16 item = 0;
  ASSERT_EQ(StandardAlert(kAlertStopAlert, message, nullptr, &classic, &item), noErr);
  EXPECT_EQ(item, kAlertStdAlertOKButton);
  const sim::AlertRecord& record = sim::Alerts().back();
  EXPECT_TRUE(record.classic);
  EXPECT_EQ(record.kind, kAlertStopAlert);
  EXPECT_EQ(record.message, "Café!!");
  EXPECT_EQ(record.explanation, "");
  EXPECT_EQ(Buttons(record), (std::vector<std::string>{"Go", "DEFAULT", "NONE"}));
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), 0u);
}

// The filter sees the alert as a visible class-2 window and may retitle it; what it answered for
// each scripted event and the title at the close are logged.
TEST_F(StandardAlertTest, TheFilterRunsOverTheScriptedEventsInAVisibleClassTwoWindow) {
  const alerts_test::AlertWindowProbe probe;
  sim::AnswerAlert(kAlertStdAlertOKButton,
                   {EventRecord{activateEvt, 0, 0, {}, 0}, Key('\r'), Key('x')});
  ASSERT_EQ(RunCF(kAlertDefaultOKText, nullptr, nullptr, probe.Upp()), noErr);
  const sim::AlertRecord& record = sim::Alerts().back();
  // One result per scripted event, in order. The true for Return does not end the run early: the x
  // after it still reaches the filter.
  EXPECT_EQ(record.filterResults, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(record.windowTitle, "Host");
  ASSERT_EQ(alerts_test::AlertWindowProbe::Seen().size(), 3u);
  for (const alerts_test::WindowSeen& seen : alerts_test::AlertWindowProbe::Seen()) {
    EXPECT_EQ(seen.windowClass, kMovableAlertWindowClass);
    EXPECT_TRUE(seen.visible);
  }
}

// Return and Enter press the default button, Escape and Command-period the cancel button, each
// only when the alert has that button.
TEST_F(StandardAlertTest, TheStandardFilterPressesTheDefaultAndCancelButtons) {
  struct Case {
    const char* name;
    EventRecord event;
    bool withCancel;
    bool handled;
    DialogItemIndex item;
  };
  // Items 1 and 2 are the default and cancel buttons; 0 means that the filter chose nothing.
  const Case cases[] = {
      {"Return", Key('\r'), false, true, 1},
      {"Enter", Key('\x03'), false, true, 1},
      {"Escape with cancel", Key('\x1B'), true, true, 2},
      {"Escape without cancel", Key('\x1B'), false, false, 0},
      {"Command-period", Key('.', cmdKey), true, true, 2},
      {"period alone", Key('.'), true, false, 0},
      {"a letter", Key('a'), true, false, 0},
      {"a null event", EventRecord{nullEvent, 0, 0, {}, 0}, true, false, 0},
  };
  // Static because the filter is a plain function pointer, so its lambda cannot capture a local.
  static DialogItemIndex lastItem;
  ModalFilterUPP filter =
      NewModalFilterUPP([](DialogRef dialog, EventRecord* event, DialogItemIndex* item) {
        *item = 0;
        // The item is zeroed just before this call, so an event the standard filter ignores leaves
        // 0 and not the item of an earlier case.
        const Boolean handled = StdFilterProc(dialog, event, item);
        lastItem = *item;
        return handled;
      });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer ends the run even where the filter handles nothing, so the unhandled cases finish
    // too.
    sim::AnswerAlert(kAlertStdAlertOKButton, {c.event});
    ASSERT_EQ(RunCF(kAlertDefaultOKText, c.withCancel ? kAlertDefaultCancelText : nullptr, nullptr,
                    filter),
              noErr);
    EXPECT_EQ(sim::Alerts().back().filterResults, std::vector<bool>{c.handled});
    EXPECT_EQ(lastItem, c.item);
  }
  DisposeModalFilterUPP(filter);
}

// An injected failure leaves the output untouched and no alert or window behind; a failing run
// still disposes of the alert.
TEST_F(StandardAlertTest, FailuresLeaveNothingBehind) {
  // A made-up non-null value shows that the failing call leaves the output alone; starting from
  // null would hide a null being written.
  DialogRef alert = reinterpret_cast<DialogRef>(intptr_t{8});
  sim::Fail(sim::Api::CreateStandardAlert);
  EXPECT_EQ(CreateStandardAlert(kAlertNoteAlert, CFSTR("x"), nullptr, nullptr, &alert), memFullErr);
  EXPECT_EQ(alert, reinterpret_cast<DialogRef>(intptr_t{8}));

  // This succeeds without any clearing step, so an injected failure applies to one call only.
  ASSERT_EQ(CreateStandardAlert(kAlertNoteAlert, CFSTR("x"), nullptr, nullptr, &alert), noErr);
  sim::Fail(sim::Api::RunStandardAlert);
  // 7 is no button's item, so any write by the failing calls would show.
  DialogItemIndex item = 7;
  EXPECT_NE(RunStandardAlert(alert, nullptr, &item), noErr);
  EXPECT_EQ(item, 7);

  // With sets the status that the failing call returns.
  sim::Fail(sim::Api::StandardAlert).With(-1);
  const unsigned char message[] = "\x01x";
  EXPECT_EQ(StandardAlert(kAlertNoteAlert, message, nullptr, nullptr, &item), -1);
  EXPECT_EQ(item, 7);
  EXPECT_TRUE(sim::Alerts().empty());
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Dialog), 0u);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), 0u);
}

// An alert nobody answers starves at once and is gone; an answer nobody asked for, a filter
// procedure never disposed and a created alert never run are reported.
TEST_F(StandardAlertTest, MissingAndLeftOverAnswersAndLeaksAreReported) {
  {
    sim::ExpectStarvation starvation;
    EXPECT_THROW(RunCF(kAlertDefaultOKText, nullptr, nullptr), sim::LoopStarved);
    EXPECT_TRUE(starvation.Starved());
  }
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Dialog), 0u);
  // A starved world keeps throwing until it is reset, so the second half needs this to run at all.
  sim::Reset({});

  sim::Checkpoint();
  sim::AnswerAlert(kAlertStdAlertOKButton);
  ModalFilterUPP filter = NewModalFilterUPP(&StdFilterProc);
  DialogRef alert = nullptr;
  ASSERT_EQ(CreateStandardAlert(kAlertNoteAlert, CFSTR("x"), nullptr, nullptr, &alert), noErr);
  sim::ExpectMisuse leaks("CheckClean");
  sim::CheckClean();
  std::vector<std::string> what;
  for (const sim::Misuse& misuse : leaks.Caught())
    what.push_back(misuse.what + " " + misuse.kind);
  // The order of the reports is checked too. The separator is added even when a misuse has an
  // empty kind, hence the trailing space in the last entry.
  EXPECT_EQ(what, (std::vector<std::string>{"leak Window", "leak Dialog", "leak ModalFilterUPP",
                                            "answer left unused "}));
  DialogItemIndex item = 0;
  // The late run uses up the queued answer and disposes of the alert with its window. With the
  // filter disposed of below, everything reported above is settled before the test ends.
  EXPECT_EQ(RunStandardAlert(alert, filter, &item), noErr);
  DisposeModalFilterUPP(filter);
}

}  // namespace
