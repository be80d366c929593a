// The dialog suite's procedures, default behaviours, notifications, timers and data words.
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"
#include "suites/Verify.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

extern "C" {

void ZEKDialogSuite_Destroy(ZEKDialogRef dialog) {
  OnDialog(dialog, [](ZEKDialog& d) { d.Destroy(); });
}

void ZEKDialogSuite_SetDrawProc(ZEKDialogRef dialog, ZEKDialogDrawProc proc) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetDrawProc(proc); });
}

ZEKDialogDrawProc ZEKDialogSuite_GetDrawProc(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetDrawProc(),
                  [](ZEKDialog& d) { return d.GetDrawProc().Get<ZEKDialogRef>(); });
}

void ZEKDialogSuite_DefaultDraw(ZEKDialogRef dialog, ZEKDrawerRef drawer) {
  OnDialog(dialog, [&](ZEKDialog& d) {
    VerifyDrawerRef<ZEKDrawer>(drawer);
    d.DefaultDraw(drawer);
  });
}

void ZEKDialogSuite_SetTrackProc(ZEKDialogRef dialog, ZEKDialogTrackProc proc) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetTrackProc(proc); });
}

ZEKDialogTrackProc ZEKDialogSuite_GetTrackProc(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetTrackProc(),
                  [](ZEKDialog& d) { return d.GetTrackProc().Get<ZEKDialogRef>(); });
}

ZEKBool ZEKDialogSuite_DefaultTrack(ZEKDialogRef dialog, ZEKTrackerRef tracker) {
  return OnDialog(dialog, N::DefaultTrack(), [&](ZEKDialog& d) {
    return ToBool(d.DefaultTrack(VerifyTrackerRef<ZEKTracker>(tracker)));
  });
}

void ZEKDialogSuite_SetMask(ZEKDialogRef dialog, uint32_t mask) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetMask(mask); });
}

uint32_t ZEKDialogSuite_GetMask(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMask(), [](ZEKDialog& d) { return d.GetMask(); });
}

void ZEKDialogSuite_SetNotifyProc(ZEKDialogRef dialog, ZEKDialogNotifyProc proc) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetNotifyProc(proc); });
}

ZEKDialogNotifyProc ZEKDialogSuite_GetNotifyProc(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetNotifyProc(),
                  [](ZEKDialog& d) { return d.GetNotifyProc().Get<ZEKDialogRef>(); });
}

void ZEKDialogSuite_DefaultNotify(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
  OnDialog(dialog, [&](ZEKDialog& d) { VerifyNotifierRef(notifier)->DefaultNotifyDialog(d); });
}

void ZEKDialogSuite_SendNotify(ZEKDialogRef dialog, const char* type) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SendNotify(RequirePointer(type)); });
}

void ZEKDialogSuite_SetNotifierData(ZEKDialogRef dialog, ZEKUserData data) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetNotifierData(ToWord(data)); });
}

ZEKUserData ZEKDialogSuite_GetNotifierData(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetNotifierData(),
                  [](ZEKDialog& d) { return FromWord(d.GetNotifierData()); });
}

void ZEKDialogSuite_SetDestroyProc(ZEKDialogRef dialog, ZEKDialogDestroyProc proc) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetDestroyProc(proc); });
}

ZEKDialogDestroyProc ZEKDialogSuite_GetDestroyProc(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetDestroyProc(),
                  [](ZEKDialog& d) { return d.GetDestroyProc().Get<ZEKDialogRef>(); });
}

uint32_t ZEKDialogSuite_CreateTimer(ZEKDialogRef dialog, uint32_t delayMs, uint32_t abortMask,
                                    ZEKTimerProc proc, ZEKTimerAbortProc abortProc) {
  return OnDialog(dialog, N::CreateTimer(),
                  [&](ZEKDialog& d) { return d.CreateTimer(delayMs, abortMask, proc, abortProc); });
}

void ZEKDialogSuite_AbortTimer(ZEKDialogRef dialog, uint32_t timer) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.AbortTimer(timer); });
}

void ZEKDialogSuite_SetUserData(ZEKDialogRef dialog, ZEKUserData data) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetUserData(ToWord(data)); });
}

ZEKUserData ZEKDialogSuite_GetUserData(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetUserData(), [](ZEKDialog& d) { return FromWord(d.GetUserData()); });
}

// Three slots kept free by the oldest table; they still answer.
void ZEKDialogSuite_ReservedNoOp85(void) {}
int32_t ZEKDialogSuite_ReservedReturnZero86(void) {
  return N::ReservedReturnZero86();
}
void ZEKDialogSuite_ReservedNoOp87(void) {}

}  // extern "C"
