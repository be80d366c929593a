#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "frame/InstalledService.h"
#include "frame/ZEKString.h"

// The platform's alerts and colour picker that the basic suite offers plug-ins without a dialog
// of their own; the platform side implements it and installs it for the module's life. A
// platform failure throws; the suite answers its neutral result.
class ZEKAlertService : public Tessel::InstalledService<ZEKAlertService> {
 public:
  virtual ~ZEKAlertService() = default;

  // The button texts of the next question or message alert in the suite's order: the first is
  // the other button's, the second the cancel button's, the third the default button's. The next
  // alert empties them, so they apply to it alone.
  virtual void SetAlertButtonTexts(const ZEKString& first, const ZEKString& second,
                                   const ZEKString& third) = 0;
  // A stop alert with one button.
  virtual void ErrorAlert(const ZEKString& message) = 0;
  // A caution alert with one button.
  virtual void MessageAlert(const ZEKString& message) = 0;
  // A caution alert with Yes and No: true for Yes.
  virtual bool YesNoAlert(const ZEKString& message) = 0;
  // A caution alert with Yes, Cancel and No: 1 for Yes, 0 for No, 2 for Cancel or anything else.
  virtual int32_t YesNoCancelAlert(const ZEKString& message) = 0;
  // The dialog manager's caution alert resource 1005, showing the message.
  virtual void ShowCautionAlertResource(const ZEKString& message) = 0;
  // The platform colour picker at the point with an empty prompt, starting from color: true when
  // the user accepted. chosen receives the picker's colour.
  virtual bool ChooseColor(ZEKPoint where, const ZEKRGBColor& color, ZEKRGBColor& chosen) = 0;
};
