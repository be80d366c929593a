#pragma once

#include <cstdint>

#include <mac/Dialogs.h>

#include "frame/NoCopy.h"
#include "frame/ZEKString.h"

// The alerts' filter: the standard filter first; null and update events go on to the dialog
// layer and the host, an activation retitles the alert with the host's name. Answers false after
// its own handling, so the alert goes on.
Boolean AlertModalFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);

// A procedure of AlertModalFilter, disposed of with its holder.
class AlertFilterUPP : public Tessel::NoCopy {
 public:
  AlertFilterUPP() : upp_(NewModalFilterUPP(&AlertModalFilter)) {}
  ~AlertFilterUPP() { DisposeModalFilterUPP(upp_); }
  ModalFilterUPP Get() const { return upp_; }

 private:
  ModalFilterUPP upp_;
};

// One standard alert, on the stack: its kind, message and up to three button texts, run as the
// platform's CFString alert from 10.0 on and as the classic alert before, with a filter that keeps
// the system's windows updated underneath. Every CFString and the filter procedure it made are
// released on every path; the default-text sentinel is never released.
class StandardAlertRecord : public Tessel::NoCopy {
 public:
  // kind: kAlertStopAlert or kAlertCautionAlert.
  StandardAlertRecord(AlertType kind, const ZEKString& message);
  ~StandardAlertRecord();

  // An empty text gives the platform's default text; the default button becomes 1, the cancel
  // button 2.
  void SetDefaultButtonText(const ZEKString& text);
  void SetCancelButtonText(const ZEKString& text);
  void SetOtherButtonText(const ZEKString& text);
  // Beeps, runs the alert and answers the item hit; a platform failure throws OSErrException.
  DialogItemIndex Run();

 private:
  // A length-prefixed button text of the classic record.
  struct ClassicText {
    ConstStringPtr* field = nullptr;
    Str255 buffer{};
  };
  void SetClassicText(ClassicText& holder, const ZEKString& text);
  static void SetCFText(CFStringRef& field, const ZEKString& text);
  // The text into this system's record: the CFString field from 10.0 on, else the holder.
  void SetButtonText(CFStringRef& field, ClassicText& holder, const ZEKString& text);
  void ReleaseTexts();

  AlertType kind_;
  AlertStdCFStringAlertParamRec params10_{};
  AlertFilterUPP filter_;
  CFStringRef message_;
  ClassicText classicDefault_;
  ClassicText classicCancel_;
  ClassicText classicOther_;
  AlertStdAlertParamRec paramsClassic_{};
  DialogItemIndex itemHit_ = 0;
};

// The alerts of the button-text overrides (AlertButtonOverrides), which each of them empties
// before it runs. One-button alerts show the default override, else the platform's OK.

// A caution alert with one button.
void MessageAlert(const ZEKString& message);
// A stop alert with one button.
void ErrorAlert(const ZEKString& message);
// A caution alert with Yes (the default override, else string 12 of list -4100) and No (the other
// override, else string 13): true for Yes.
bool YesNoAlert(const ZEKString& message);
// A caution alert with Yes, Cancel (the cancel override, else the platform's) and No (as above):
// 1 for Yes, 0 for No, 2 for Cancel or any other end.
int32_t YesNoCancelAlert(const ZEKString& message);
