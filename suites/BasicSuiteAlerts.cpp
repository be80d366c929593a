// The platform's alerts, the next alert's button texts and the colour picker.
#include "model/dialogs/ZEKAlertService.h"
#include "suites/BasicSuite.h"
#include "suites/BasicSuiteEntry.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;

namespace {

// Shows the alert for a message of either form; a null message shows nothing.
template <typename Unit>
void Show(const Unit* message, void (ZEKAlertService::*show)(const ZEKString&)) noexcept {
  EntryVoid([&] {
    // BasicText would turn a null message into an empty one, so without this test a null would
    // still open an alert.
    if (message != nullptr) (ZEKAlertService::Get().*show)(BasicText(message));
  });
}

// The same for the alerts that answer which button ended them.
template <typename Result, typename Unit, typename Answer>
Result Ask(const Unit* message, Result neutral,
           Answer (ZEKAlertService::*ask)(const ZEKString&)) noexcept {
  // The neutral value serves twice: as EntryResult's fallback and as the answer to a null message,
  // so a plug-in cannot tell the two apart.
  return EntryResult(neutral, [&]() -> Result {
    if (message == nullptr) return neutral;
    // Result is deduced from the neutral value alone, so the type of the BasicNeutral constant
    // decides what the service's answer is cast to.
    return static_cast<Result>((ZEKAlertService::Get().*ask)(BasicText(message)));
  });
}

template <typename Unit>
void SetAlertButtonTextsOf(const Unit* first, const Unit* second, const Unit* third) noexcept {
  // Unlike a null message, a null button text does not stop the call: it goes to the service as an
  // empty text.
  EntryVoid([&] {
    ZEKAlertService::Get().SetAlertButtonTexts(BasicText(first), BasicText(second),
                                               BasicText(third));
  });
}

}  // namespace

extern "C" {

// Suite and service names do not pair up: this entry runs the service's ErrorAlert, WarningAlert
// runs its MessageAlert, and the suite's ErrorAlert runs ShowCautionAlertResource.
void ZEKBasicSuite_MessageAlert(const char* message) {
  Show(message, &ZEKAlertService::ErrorAlert);
}

void ZEKBasicSuite_MessageAlertW(const char16_t* message) {
  Show(message, &ZEKAlertService::ErrorAlert);
}

void ZEKBasicSuite_WarningAlert(const char* message) {
  Show(message, &ZEKAlertService::MessageAlert);
}

void ZEKBasicSuite_WarningAlertW(const char16_t* message) {
  Show(message, &ZEKAlertService::MessageAlert);
}

int32_t ZEKBasicSuite_YesNoCancelAlert(const char* message) {
  return Ask(message, BasicNeutral::YesNoCancelAlert, &ZEKAlertService::YesNoCancelAlert);
}

int32_t ZEKBasicSuite_YesNoCancelAlertW(const char16_t* message) {
  return Ask(message, BasicNeutral::YesNoCancelAlert, &ZEKAlertService::YesNoCancelAlert);
}

ZEKBool ZEKBasicSuite_YesNoAlert(const char* message) {
  return Ask(message, BasicNeutral::YesNoAlert, &ZEKAlertService::YesNoAlert);
}

ZEKBool ZEKBasicSuite_YesNoAlertW(const char16_t* message) {
  return Ask(message, BasicNeutral::YesNoAlert, &ZEKAlertService::YesNoAlert);
}

void ZEKBasicSuite_ErrorAlert(const char* message) {
  Show(message, &ZEKAlertService::ShowCautionAlertResource);
}

void ZEKBasicSuite_ErrorAlertW(const char16_t* message) {
  Show(message, &ZEKAlertService::ShowCautionAlertResource);
}

void ZEKBasicSuite_SetAlertButtonText(const char* first, const char* second, const char* third) {
  SetAlertButtonTextsOf(first, second, third);
}

void ZEKBasicSuite_SetAlertButtonTextW(const char16_t* first, const char16_t* second,
                                       const char16_t* third) {
  SetAlertButtonTextsOf(first, second, third);
}

// The picker writes into a copy of the given colour, so a failure leaves chosen alone.
ZEKBool ZEKBasicSuite_ChooseColor(ZEKPoint where, const ZEKRGBColor* color, ZEKRGBColor* chosen) {
  return EntryResult(BasicNeutral::ChooseColor, [&] {
    if (color == nullptr || chosen == nullptr) return ZEKBool{0};
    // Starting from the given colour means that a picker which sets nothing hands that same colour
    // back.
    ZEKRGBColor picked = *color;
    // The answer is kept until after the copy, because chosen is written when the picker is
    // refused too; only the result tells the cases apart. Both pointers may name the same colour,
    // as it is written only once the picker has returned.
    const bool accepted = ZEKAlertService::Get().ChooseColor(where, *color, picked);
    *chosen = picked;
    return ToBool(accepted);
  });
}

}  // extern "C"
