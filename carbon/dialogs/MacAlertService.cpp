// The basic suite's alerts and colour picker, on the platform.
#include "carbon/dialogs/AlertButtonTexts.h"
#include "carbon/dialogs/CautionAlertResource.h"
#include "carbon/dialogs/ChooseColor.h"
#include "carbon/dialogs/StandardAlertRecord.h"
#include "carbon/windows/MacRect.h"
#include "model/dialogs/ZEKAlertService.h"

namespace {

// Carries the object model's alerts, button texts and colour picker to the platform's free
// functions. The calls keep their leading "::" because the members of the same names hide those
// functions inside the class. The class has no state of its own: button texts go to the record
// behind AlertButtonOverrides, and colours are converted field by field on the way in and out.
class MacAlertService final : public ZEKAlertService {
 public:
  void SetAlertButtonTexts(const ZEKString& first, const ZEKString& second,
                           const ZEKString& third) override {
    // The order is turned round: ("Discard", "Cancel", "Save") makes "Save" the default text and
    // "Discard" the other one. The assignment replaces all three texts.
    AlertButtonOverrides() = {.defaultText = third, .cancelText = second, .otherText = first};
  }
  void ErrorAlert(const ZEKString& message) override { ::ErrorAlert(message); }
  void MessageAlert(const ZEKString& message) override { ::MessageAlert(message); }
  bool YesNoAlert(const ZEKString& message) override { return ::YesNoAlert(message); }
  int32_t YesNoCancelAlert(const ZEKString& message) override {
    return ::YesNoCancelAlert(message);
  }
  void ShowCautionAlertResource(const ZEKString& message) override {
    ::ShowCautionAlertResource(message);
  }
  bool ChooseColor(ZEKPoint where, const ZEKRGBColor& color, ZEKRGBColor& chosen) override {
    RGBColor picked;
    const bool accepted =
        ::ChooseColor(ToMacPoint(where), {color.red, color.green, color.blue}, picked);
    chosen = {picked.red, picked.green, picked.blue};
    return accepted;
  }
};

Tessel::InstalledForModule<MacAlertService> gMacAlertService;

}  // namespace
