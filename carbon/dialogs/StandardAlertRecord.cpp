/*
 * Shows the caution and stop alerts and turns the button hit into an answer. Each alert function
 * builds a StandardAlertRecord on the stack, gives it the button texts, empties the shared
 * overrides and calls Run. The record follows one of two paths by system version, with CFString
 * texts from 10.0 on and length-prefixed texts before, and the setters and Run must choose the
 * same one. While the alert is up, AlertModalFilter passes events on to the dialog layer and the
 * host.
 */
#include "carbon/dialogs/StandardAlertRecord.h"

#include <mac/CoreFoundation.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/AlertButtonTexts.h"
#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/EventDispatch.h"
#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/SystemBeep.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKStringCF.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

// A marker and not an address: it may be compared or handed to the platform but never read
// through.
const auto kDefaultClassicText = reinterpret_cast<ConstStringPtr>(intptr_t{-1});

// A length-prefixed copy in the system encoding: as many whole characters as fit in 255 bytes,
// up to the first one that does not map; empty without a text.
void ToPascal(CFStringRef text, Str255& out) {
  // Stays 0 for a null text, which makes the result empty. The array is taken by reference so that
  // sizeof gives 256; as a plain array parameter it would be a pointer and the limit of 255 would
  // be wrong.
  CFIndex used = 0;
  if (text != nullptr) {
    CFStringGetBytes(text, CFRangeMake(0, CFStringGetLength(text)), CFStringGetSystemEncoding(), 0,
                     false, out + 1, sizeof out - 1, &used);
  }
  out[0] = static_cast<unsigned char>(used);
}

void ToPascal(const ZEKString& text, Str255& out) {
  // The temporary string is owned here and released once its bytes are copied.
  CFStringRef string = ZEKStringCF::Create(text);
  ToPascal(string, out);
  if (string != nullptr) CFRelease(string);
}

// Any failure throws, a status beyond 16 bits included.
void ThrowIfFailed(OSStatus status) {
  // The full status is tested before it is narrowed: 65536 would become 0 as an OSErr and pass for
  // success if the test came second.
  if (status != noErr) throw OSErrException(static_cast<OSErr>(status));
}

// The alert covered the pointer: an item tracked in the front modal dialog shows its cursor
// again.
void RepairCursor() {
  // Each step may come up empty: no tracker, a tracked object that is not an item, or an item
  // without a dialog. The cursor is then left alone.
  const ZEKTracker* tracker = GetCurrentTracker();
  auto* item = tracker != nullptr ? dynamic_cast<ZEKItem*>(tracker->GetObject()) : nullptr;
  const ZEKDialog* dialog = item != nullptr ? item->GetParentDialog() : nullptr;
  if (dialog != nullptr && dialog->IsModal() && dialog->GetWindowRef() != nullptr &&
      dialog->GetWindowRef() == FrontWindow()) {
    item->UpdateCursor();
  }
}

// Clearing the reference makes a second release harmless, so the setters and the destructor can
// both call this.
void ReleaseText(CFStringRef& text) {
  if (text != nullptr && text != kAlertDefaultOKText) CFRelease(text);
  text = nullptr;
}

void Retitle(DialogRef dialog) {
  ZEKString host;
  if (const ZEKContext* context = ZEKContext::Get()) context->GetHostString(host);
  Str255 title;
  ToPascal(host, title);
  SetWTitle(GetDialogWindow(dialog), title);
}

bool FilterEvent(DialogRef dialog, EventRecord& event, DialogItemIndex* itemHit) {
  // An event the standard filter takes ends here, with itemHit as that filter left it, and reaches
  // neither the dialog layer nor the host.
  if (StdFilterProc(dialog, &event, itemHit)) return true;
  ZEKContext* context = ZEKContext::Get();
  switch (event.what) {
    case nullEvent:
      // An idle event goes to both the dialog layer and the host, whereas an update goes to the
      // host only if the dialog layer did not handle it.
      DispatchEventRecord(event);
      if (context != nullptr) CallHostEventProc(*context, &event);
      break;
    case updateEvt:
      // The event gets the present tick count before it is passed on.
      if (DialogContext::IsSystem10OrLater()) event.when = TickCount();
      if (!DispatchEventRecord(event) && context != nullptr) CallHostEventProc(*context, &event);
      break;
    case activateEvt:
      if (DialogContext::IsSystem10OrLater()) Retitle(dialog);
      break;
    case kHighLevelEvent:
      if (context != nullptr) CallHostEventProc(*context, &event);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace

StandardAlertRecord::StandardAlertRecord(AlertType kind, const ZEKString& message)
    : kind_(kind), message_(ZEKStringCF::Create(message)) {
  // The holders point into this very object, so a record must not be copied or moved; NoCopy keeps
  // to that.
  classicDefault_.field = &paramsClassic_.defaultText;
  classicCancel_.field = &paramsClassic_.cancelText;
  classicOther_.field = &paramsClassic_.otherText;
  if (DialogContext::IsSystem10OrLater()) {
    // Fills the whole parameter record, so it has to come before any button text or number is set.
    GetStandardAlertDefaultParams(&params10_, kStdCFStringAlertVersionOne);
    return;
  }
  paramsClassic_.movable = true;
  // The classic alert takes its filter from the parameter record; the newer path passes it to
  // RunStandardAlert instead.
  paramsClassic_.filterProc = filter_.Get();
}

StandardAlertRecord::~StandardAlertRecord() {
  ReleaseTexts();
}

// On the classic path the three button fields are still null and only the message is released. The
// default-text marker is passed over by ReleaseText.
void StandardAlertRecord::ReleaseTexts() {
  ReleaseText(message_);
  ReleaseText(params10_.defaultText);
  ReleaseText(params10_.cancelText);
  ReleaseText(params10_.otherText);
}

void StandardAlertRecord::SetClassicText(ClassicText& holder, const ZEKString& text) {
  *holder.field = kDefaultClassicText;
  // An empty text leaves the marker set above in place. Otherwise the field points at the holder's
  // buffer, which lives as long as the record and so outlasts the run.
  if (text.IsEmpty()) return;
  ToPascal(text, holder.buffer);
  *holder.field = holder.buffer;
}

void StandardAlertRecord::SetCFText(CFStringRef& field, const ZEKString& text) {
  // Releasing the former text first lets a setter be called again without a leak.
  ReleaseText(field);
  field = text.IsEmpty() ? kAlertDefaultOKText : ZEKStringCF::Create(text);
}

void StandardAlertRecord::SetButtonText(CFStringRef& field, ClassicText& holder,
                                        const ZEKString& text) {
  if (DialogContext::IsSystem10OrLater()) {
    SetCFText(field, text);
  } else {
    SetClassicText(holder, text);
  }
}

// The button numbers go into both records; only the one of this system's path is shown.
void StandardAlertRecord::SetDefaultButtonText(const ZEKString& text) {
  SetButtonText(params10_.defaultText, classicDefault_, text);
  params10_.defaultButton = paramsClassic_.defaultButton = kAlertStdAlertOKButton;
}

void StandardAlertRecord::SetCancelButtonText(const ZEKString& text) {
  SetButtonText(params10_.cancelText, classicCancel_, text);
  params10_.cancelButton = paramsClassic_.cancelButton = kAlertStdAlertCancelButton;
}

void StandardAlertRecord::SetOtherButtonText(const ZEKString& text) {
  // The third button is neither the default nor the cancel button, so no button number goes with
  // it.
  SetButtonText(params10_.otherText, classicOther_, text);
}

DialogItemIndex StandardAlertRecord::Run() {
  Beep();
  if (DialogContext::IsSystem10OrLater()) {
    // The alert is built first and shown by the second call, which also takes the filter; a
    // failure of either throws before an item is answered.
    DialogRef alert = nullptr;
    ThrowIfFailed(CreateStandardAlert(kind_, message_, nullptr, &params10_, &alert));
    ThrowIfFailed(RunStandardAlert(alert, filter_.Get(), &itemHit_));
  } else {
    // The classic alert takes a length-prefixed message, so one longer than 255 bytes is cut.
    Str255 message;
    ToPascal(message_, message);
    ThrowIfFailed(StandardAlert(kind_, message, nullptr, &paramsClassic_, &itemHit_));
  }
  // Reached only after the alert has closed normally, when the former front window can be in front
  // again.
  RepairCursor();
  return itemHit_;
}

namespace {

void RunOneButtonAlert(AlertType kind, const ZEKString& message) {
  StandardAlertRecord alert(kind, message);
  alert.SetDefaultButtonText(AlertButtonOverrides().defaultText);
  // The record holds its own copy of the text by now. Clearing before Run keeps the override from
  // reaching a later alert even if Run throws.
  ClearAlertButtonTexts();
  alert.Run();
}

// Yes is the default override, else string 12 of list -4100; No the other override, else 13.
constexpr int32_t kYesString = 12;
constexpr int32_t kNoString = 13;

void SetYesText(StandardAlertRecord& alert) {
  ZEKString text;
  GetButtonTextOrDefault(text, AlertButtonOverrides().defaultText, kYesString);
  alert.SetDefaultButtonText(text);
}

ZEKString NoText() {
  ZEKString text;
  GetButtonTextOrDefault(text, AlertButtonOverrides().otherText, kNoString);
  return text;
}

}  // namespace

void MessageAlert(const ZEKString& message) {
  RunOneButtonAlert(kAlertCautionAlert, message);
}

void ErrorAlert(const ZEKString& message) {
  RunOneButtonAlert(kAlertStopAlert, message);
}

bool YesNoAlert(const ZEKString& message) {
  StandardAlertRecord alert(kAlertCautionAlert, message);
  SetYesText(alert);
  // No takes the cancel button's place, so it comes back as item 2, and any item but 1 answers
  // false.
  alert.SetCancelButtonText(NoText());
  ClearAlertButtonTexts();
  return alert.Run() == kAlertStdAlertOKButton;
}

int32_t YesNoCancelAlert(const ZEKString& message) {
  StandardAlertRecord alert(kAlertCautionAlert, message);
  SetYesText(alert);
  alert.SetCancelButtonText(AlertButtonOverrides().cancelText);
  // With Cancel as a button of its own, No moves to the other button. Item 1 therefore answers 1,
  // item 3 answers 0, and item 2 or any further value answers 2.
  alert.SetOtherButtonText(NoText());
  ClearAlertButtonTexts();
  switch (alert.Run()) {
    case kAlertStdAlertOKButton:
      return 1;
    case kAlertStdAlertOtherButton:
      return 0;
    default:
      return 2;
  }
}

Boolean AlertModalFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit) {
  return RunRecordedCallback<Boolean>("AlertModalFilter", false, [&]() -> Boolean {
    // A null event is answered false before the filter can read it.
    return event != nullptr && FilterEvent(dialog, *event, itemHit);
  });
}
