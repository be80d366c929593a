#pragma once

#include <cstdint>

#include <mac/Dialogs.h>

#include "frame/NoCopy.h"
#include "frame/ZEKString.h"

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
  ModalFilterUPP filter_;
  CFStringRef message_;
  ClassicText classicDefault_;
  ClassicText classicCancel_;
  ClassicText classicOther_;
  AlertStdAlertParamRec paramsClassic_{};
  DialogItemIndex itemHit_ = 0;
};

// A caution alert with one button: the default-text override, else the platform's OK.
void MessageAlert(const ZEKString& message);

// The alerts' filter: the standard filter first; null and update events go on to the dialog
// layer and the host, an activation retitles the alert with the host's name.
Boolean AlertModalFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);
