// The dialog suite's procedures, default behaviours, notifications, timers and data words.
#include "handles/PluginText.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

extern "C" {

void ZEKDialogSuite_Destroy(ZEKDialogRef dialog) {
  // Nothing is read from d after this call, and nothing may be added that does, since the target
  // may end its own life here.
  OnDialog(dialog, [](DialogRefTarget& d) { d.Destroy(); });
}

void ZEKDialogSuite_SetDrawProc(ZEKDialogRef dialog, ZEKDialogDrawProc proc) {
  // The procedure is not checked, so null goes to the target like any other value.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetDrawProc(proc); });
}

ZEKDialogDrawProc ZEKDialogSuite_GetDrawProc(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetDrawProc, [](DialogRefTarget& d) { return d.GetDrawProc(); });
}

void ZEKDialogSuite_DefaultDraw(ZEKDialogRef dialog, ZEKDrawerRef drawer) {
  // The drawer handle must verify as well, because the target takes a reference; if it does not,
  // DefaultDraw is never entered.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.DefaultDraw(*VerifyDrawerRef<ZEKDrawer>(drawer)); });
}

void ZEKDialogSuite_SetTrackProc(ZEKDialogRef dialog, ZEKDialogTrackProc proc) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetTrackProc(proc); });
}

ZEKDialogTrackProc ZEKDialogSuite_GetTrackProc(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetTrackProc, [](DialogRefTarget& d) { return d.GetTrackProc(); });
}

ZEKBool ZEKDialogSuite_DefaultTrack(ZEKDialogRef dialog, ZEKTrackerRef tracker) {
  return OnDialog(dialog, N::DefaultTrack, [&](DialogRefTarget& d) {
    // The tracker is handed over as a pointer, whereas the drawer and the notifier are passed by
    // reference. The target's bool is turned into 1 or 0 for the plug-in.
    return ToBool(d.DefaultTrack(VerifyTrackerRef<ZEKTracker>(tracker)));
  });
}

void ZEKDialogSuite_SetMask(ZEKDialogRef dialog, uint32_t mask) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetMask(mask); });
}

uint32_t ZEKDialogSuite_GetMask(ZEKDialogRef dialog) {
  // On failure the answer is N::GetMask. The entry has no error code, so a caller cannot tell that
  // from a dialog whose mask has the same value.
  return OnDialog(dialog, N::GetMask, [](DialogRefTarget& d) { return d.GetMask(); });
}

void ZEKDialogSuite_SetNotifyProc(ZEKDialogRef dialog, ZEKDialogNotifyProc proc) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetNotifyProc(proc); });
}

ZEKDialogNotifyProc ZEKDialogSuite_GetNotifyProc(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetNotifyProc, [](DialogRefTarget& d) { return d.GetNotifyProc(); });
}

void ZEKDialogSuite_DefaultNotify(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
  // Both the dialog and the notifier have to verify before the default behaviour runs; a failure
  // of either makes the call a silent no-op.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.DefaultNotify(*VerifyNotifierRef(notifier)); });
}

void ZEKDialogSuite_SendNotify(ZEKDialogRef dialog, const char* type) {
  OnDialog(dialog, [&](DialogRefTarget& d) {
    // A null type is refused before the copy is made. The copy is made with the notifier's own
    // limit, kMaxTypeLength, and lasts only until SendNotify returns, so the target must not hold
    // on to the pointer.
    d.SendNotify(PluginText(RequirePointer(type), ZEKNotifier::kMaxTypeLength).Get());
  });
}

void ZEKDialogSuite_SetNotifierData(ZEKDialogRef dialog, ZEKUserData data) {
  // This word is kept apart from the one set by SetUserData; each has its own setter and getter on
  // the target.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetNotifierData(ToWord(data)); });
}

ZEKUserData ZEKDialogSuite_GetNotifierData(ZEKDialogRef dialog) {
  // FromWord undoes the ToWord of the setter, so the plug-in sees its own type again.
  return OnDialog(dialog, N::GetNotifierData,
                  [](DialogRefTarget& d) { return FromWord(d.GetNotifierData()); });
}

void ZEKDialogSuite_SetDestroyProc(ZEKDialogRef dialog, ZEKDialogDestroyProc proc) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetDestroyProc(proc); });
}

ZEKDialogDestroyProc ZEKDialogSuite_GetDestroyProc(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetDestroyProc, [](DialogRefTarget& d) { return d.GetDestroyProc(); });
}

uint32_t ZEKDialogSuite_CreateTimer(ZEKDialogRef dialog, uint32_t delayMs, uint32_t abortMask,
                                    ZEKTimerProc proc, ZEKTimerAbortProc abortProc) {
  return OnDialog(dialog, N::CreateTimer, [&](DialogRefTarget& d) {
    // The delay, the mask and both procedures are passed on unchecked. The number answered names
    // the timer for a later AbortTimer on the same dialog.
    return d.CreateTimer(delayMs, abortMask, proc, abortProc);
  });
}

void ZEKDialogSuite_AbortTimer(ZEKDialogRef dialog, uint32_t timer) {
  // The timer number is not checked here; one that is not running is for the target to deal with.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.AbortTimer(timer); });
}

void ZEKDialogSuite_SetUserData(ZEKDialogRef dialog, ZEKUserData data) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetUserData(ToWord(data)); });
}

ZEKUserData ZEKDialogSuite_GetUserData(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetUserData,
                  [](DialogRefTarget& d) { return FromWord(d.GetUserData()); });
}

// Three slots kept free by the oldest table; they still answer.
void ZEKDialogSuite_ReservedNoOp85(void) {}
// There is no handle to verify, so no entry boundary is needed; the value comes straight from the
// master list's neutral results.
int32_t ZEKDialogSuite_ReservedReturnZero86(void) {
  return N::ReservedReturnZero86;
}
// Empty, but it must stay defined: the tables are filled with the addresses of the entries, and
// its slot keeps the later ones in position.
void ZEKDialogSuite_ReservedNoOp87(void) {}

}  // extern "C"
