// The Dialog Manager's standard alerts: a real class-2 window, visible while the alert runs, so a
// filter can retitle it. The filter runs over the events the test script gives the alert; then the
// scripted item comes back (1 default, 2 cancel, 3 other).
#pragma once

#include "mac/CoreFoundation.h"
#include "mac/Events.h"
#include "mac/MacTypes.h"
#include "mac/MacWindows.h"

typedef struct OpaqueDialogPtr* DialogRef;
typedef DialogRef DialogPtr;
typedef SInt16 DialogItemIndex;
typedef SInt16 AlertType;

typedef Boolean (*ModalFilterProcPtr)(DialogRef theDialog, EventRecord* theEvent,
                                      DialogItemIndex* itemHit);
typedef struct OpaqueModalFilterUPP* ModalFilterUPP;

inline constexpr AlertType kAlertStopAlert = 0;
inline constexpr AlertType kAlertNoteAlert = 1;
inline constexpr AlertType kAlertCautionAlert = 2;
inline constexpr AlertType kAlertPlainAlert = 3;

inline constexpr SInt16 kAlertStdAlertOKButton = 1;
inline constexpr SInt16 kAlertStdAlertCancelButton = 2;
inline constexpr SInt16 kAlertStdAlertOtherButton = 3;

inline constexpr UInt32 kStdCFStringAlertVersionOne = 1;

// In a button text slot: the platform's default text for that button; null means no button.
#define kAlertDefaultOKText ((CFStringRef)(intptr_t)-1)
#define kAlertDefaultCancelText ((CFStringRef)(intptr_t)-1)
#define kAlertDefaultOtherText ((CFStringRef)(intptr_t)-1)

struct AlertStdCFStringAlertParamRec {
  UInt32 version;
  Boolean movable;
  Boolean helpButton;
  CFStringRef defaultText;
  CFStringRef cancelText;
  CFStringRef otherText;
  SInt16 defaultButton;
  SInt16 cancelButton;
  UInt16 position;
  OptionBits flags;
};
typedef AlertStdCFStringAlertParamRec* AlertStdCFStringAlertParamPtr;

// The classic record with length-prefixed texts; (ConstStringPtr)-1 is the default text.
struct AlertStdAlertParamRec {
  Boolean movable;
  Boolean helpButton;
  ModalFilterUPP filterProc;
  ConstStringPtr defaultText;
  ConstStringPtr cancelText;
  ConstStringPtr otherText;
  SInt16 defaultButton;
  SInt16 cancelButton;
  UInt16 position;
};

ModalFilterUPP NewModalFilterUPP(ModalFilterProcPtr userRoutine);
void DisposeModalFilterUPP(ModalFilterUPP userUPP);

// Fills the record with movable false, the default OK button and no others.
OSStatus GetStandardAlertDefaultParams(AlertStdCFStringAlertParamPtr param, UInt32 version);
// Can be made to fail. The alert keeps its own copies of the texts.
OSStatus CreateStandardAlert(AlertType alertType, CFStringRef error, CFStringRef explanation,
                             const AlertStdCFStringAlertParamRec* param, DialogRef* outAlert);
// Shows the alert, runs the filter over the scripted events, disposes of the alert and answers
// the scripted item. Can be made to fail.
OSStatus RunStandardAlert(DialogRef inAlert, ModalFilterUPP filterProc,
                          DialogItemIndex* outItemHit);
// The classic alert in one call. Can be made to fail.
OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation,
                    const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit);
// The texts that replace ^0 to ^3 in the static texts of the resource alerts; a null text leaves
// its marker's text as it was.
void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2,
               ConstStr255Param param3);
// The resource alerts: 'ALRT' alertID and its 'DITL', found through the resource chain, in a
// class-2 window; the filter (the standard one when null) runs over the scripted events, then the
// scripted item comes back. A missing 'ALRT' or 'DITL' gives -1 with ResError set. Each can be made
// to fail: -1, with ResError set to the status.
DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter);
// Handles Return, Enter, Escape and Command-period for the alert's buttons.
Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit);
WindowRef GetDialogWindow(DialogRef dialog);
