// The standard alert calls: the CFString alert in two steps, the classic one in one, and the
// standard filter. Each alert copies the texts it shows; the caller keeps its strings.
#include <cstdint>
#include <string>

#include "cf/CFString.h"
#include "core/Arguments.h"
#include "core/FaultList.h"
#include "dialogs/AlertRecord.h"
#include "dialogs/SystemText.h"
#include "mac/MacErrors.h"

namespace {

// A key event's message has the character in its low byte.
constexpr UInt32 kCharCodeMask = 0xFF;
constexpr UInt32 kReturnChar = 0x0D;
constexpr UInt32 kEnterChar = 0x03;
constexpr UInt32 kEscapeChar = 0x1B;

// The UTF-8 of a live string; empty (with a misuse report) for a bad one.
std::string TextOf(CFStringRef text, const char* api) {
  const OpaqueCFString::Payload* string = cf::VerifyString(text, api);
  return string == nullptr ? std::string() : cf::UTF8Of(*string);
}

sim::AlertButton ButtonOf(CFStringRef text, const char* api) {
  // Compares the pointer, not the contents: the constant is a marker and is never read as a
  // string.
  const bool isDefault = text == kAlertDefaultOKText;
  return dialogs::ButtonOf(isDefault, text == nullptr,
                           isDefault || text == nullptr ? std::string() : TextOf(text, api));
}

sim::AlertButton ButtonOf(ConstStringPtr text) {
  // The classic calls mark the default text with the pointer value -1, which must be caught before
  // anything reads through it. Null needs no such care, as UTF8OfPascal answers it with an empty
  // string.
  const bool isDefault = text == reinterpret_cast<ConstStringPtr>(intptr_t{-1});
  return dialogs::ButtonOf(isDefault, text == nullptr,
                           isDefault ? std::string() : dialogs::UTF8OfPascal(text));
}

// A held key's repeats count as presses too.
bool IsKey(const EventRecord& event) {
  return event.what == keyDown || event.what == autoKey;
}

}  // namespace

// Makes an object around the routine instead of casting the routine itself, because RunAlert hands
// the UPP to FilterUpp::Verify and then calls the routine that object holds.
ModalFilterUPP NewModalFilterUPP(ModalFilterProcPtr userRoutine) {
  return reinterpret_cast<ModalFilterUPP>(
      dialogs::FilterUpp::New(userRoutine, "NewModalFilterUPP"));
}

void DisposeModalFilterUPP(ModalFilterUPP userUPP) {
  dialogs::FilterUpp::DisposeReference(userUPP, "DisposeModalFilterUPP");
}

OSStatus GetStandardAlertDefaultParams(AlertStdCFStringAlertParamPtr param, UInt32 version) {
  if (!core::Given(param, "GetStandardAlertDefaultParams")) return paramErr;
  // An unknown version is refused before the record is touched.
  if (version != kStdCFStringAlertVersionOne) return paramErr;
  *param = {};
  param->version = version;
  // The cancel and other texts stay null from the clearing above, which ButtonOf turns into NONE,
  // so the default alert has one button.
  param->defaultText = kAlertDefaultOKText;
  param->defaultButton = kAlertStdAlertOKButton;
  return noErr;
}

// First of two steps: the alert waits, hidden, until RunStandardAlert is given its reference. All
// texts are copied into the log here, so the caller may release its strings in between.
OSStatus CreateStandardAlert(AlertType alertType, CFStringRef error, CFStringRef explanation,
                             const AlertStdCFStringAlertParamRec* param, DialogRef* outAlert) {
  constexpr const char* kApi = "CreateStandardAlert";
  if (!core::Given(outAlert, kApi)) return paramErr;
  // The accepted kinds form one unbroken range from stop to plain.
  if (alertType < kAlertStopAlert || alertType > kAlertPlainAlert) return paramErr;
  // The error text is required. The explanation is optional, and a bad one is only reported and
  // logged as empty.
  if (cf::VerifyString(error, kApi) == nullptr) return paramErr;
  if (const auto failure = core::InjectedFailure(sim::Api::CreateStandardAlert, memFullErr)) {
    return *failure;
  }
  AlertStdCFStringAlertParamRec defaults{};
  // The status can be ignored, since the pointer and the version are both known to be good.
  GetStandardAlertDefaultParams(&defaults, kStdCFStringAlertVersionOne);
  const AlertStdCFStringAlertParamRec& p = param != nullptr ? *param : defaults;
  sim::AlertRecord log{};
  log.kind = alertType;
  log.message = TextOf(error, kApi);
  if (explanation != nullptr) log.explanation = TextOf(explanation, kApi);
  log.defaultButton = ButtonOf(p.defaultText, kApi);
  log.cancelButton = ButtonOf(p.cancelText, kApi);
  log.otherButton = ButtonOf(p.otherText, kApi);
  return dialogs::MakeAlert(std::move(log), dialogs::kStandardAlertContent, outAlert, kApi);
}

OSStatus RunStandardAlert(DialogRef inAlert, ModalFilterUPP filterProc,
                          DialogItemIndex* outItemHit) {
  constexpr const char* kApi = "RunStandardAlert";
  OpaqueDialogPtr* alert = dialogs::VerifyAlert(inAlert, kApi);
  if (alert == nullptr) return paramErr;
  // Set up before the remaining checks, so a null outItemHit or an injected failure also ends the
  // alert. Whatever the result, the reference is used up, and running it a second time is misuse.
  const dialogs::AlertDisposal disposal(*alert);
  if (!core::Given(outItemHit, kApi)) return paramErr;
  if (const auto failure = core::InjectedFailure(sim::Api::RunStandardAlert, paramErr)) {
    return *failure;
  }
  return dialogs::RunAlert(*alert, filterProc, outItemHit, kApi);
}

// Without a parameter record the alert has the default button alone and the standard filter.
OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation,
                    const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit) {
  constexpr const char* kApi = "StandardAlert";
  // The explanation is not required here: a null one becomes an empty text.
  if (!core::Given(inError, kApi) || !core::Given(outItemHit, kApi)) return paramErr;
  if (inAlertType < kAlertStopAlert || inAlertType > kAlertPlainAlert) return paramErr;
  if (const auto failure = core::InjectedFailure(sim::Api::StandardAlert, memFullErr)) {
    return static_cast<OSErr>(*failure);
  }
  // Filled by position, so the order must follow the struct. The null third value is the filter,
  // for which RunAlert takes StdFilterProc; the -1 is the default button's text, and the nulls
  // after it mean no cancel or other button.
  const AlertStdAlertParamRec defaults{false,
                                       false,
                                       nullptr,
                                       reinterpret_cast<ConstStringPtr>(intptr_t{-1}),
                                       nullptr,
                                       nullptr,
                                       kAlertStdAlertOKButton,
                                       0,
                                       0};
  const AlertStdAlertParamRec& p = inAlertParam != nullptr ? *inAlertParam : defaults;
  sim::AlertRecord log{};
  log.kind = inAlertType;
  log.message = dialogs::UTF8OfPascal(inError);
  log.explanation = dialogs::UTF8OfPascal(inExplanation);
  log.defaultButton = ButtonOf(p.defaultText);
  log.cancelButton = ButtonOf(p.cancelText);
  log.otherButton = ButtonOf(p.otherText);
  log.classic = true;
  DialogRef made = nullptr;
  const OSStatus status =
      dialogs::MakeAlert(std::move(log), dialogs::kStandardAlertContent, &made, kApi);
  // Must come before the disposal object, because made is still null on failure.
  if (status != noErr) return static_cast<OSErr>(status);
  // The reference is not returned to the caller, so the alert has to be ended here.
  const dialogs::AlertDisposal disposal(*made);
  return static_cast<OSErr>(dialogs::RunAlert(*made, p.filterProc, outItemHit, kApi));
}

// Return and Enter press the default button, Escape and Command-period the cancel button when
// the alert has one.
Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit) {
  constexpr const char* kApi = "StdFilterProc";
  const OpaqueDialogPtr* alert = dialogs::VerifyAlert(theDialog, kApi);
  if (alert == nullptr || !core::Given(event, kApi) || !core::Given(itemHit, kApi)) return false;
  if (!IsKey(*event)) return false;
  // The bits above hold other data, such as the key code: 0x240D leaves 0x0D, Return.
  const UInt32 character = static_cast<UInt32>(event->message) & kCharCodeMask;
  // Without a default button Return and Enter go on to the tests below, fail them and end in
  // false.
  if ((character == kReturnChar || character == kEnterChar) &&
      alert->log.defaultButton.text != dialogs::kNoButtonText) {
    *itemHit = kAlertStdAlertOKButton;
    return true;
  }
  // Only the Command bit is tested, so other modifiers held with it make no difference. A plain
  // period does not cancel.
  const bool cancels =
      character == kEscapeChar || (character == '.' && (event->modifiers & cmdKey) != 0);
  if (cancels && alert->log.cancelButton.text != dialogs::kNoButtonText) {
    *itemHit = kAlertStdAlertCancelButton;
    return true;
  }
  return false;
}

// The window still belongs to the alert and goes with it after the run. From then on the reference
// is misuse and the answer is null.
WindowRef GetDialogWindow(DialogRef dialog) {
  const OpaqueDialogPtr* alert = dialogs::VerifyAlert(dialog, "GetDialogWindow");
  return alert == nullptr ? nullptr : alert->window;
}
