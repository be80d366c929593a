// The modal runs' way out: a step at the end of the input script. A loop that reaches it while a
// modal run goes on has played all the input it was given; the step then ends every dialog's run
// through the dialog suite and comes back later for the runs outside. A top-level call may
// take it a bounded number of times; a run that still goes on then starves, and the stand-in
// reports it.
#pragma once

#include <sim/Events.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKHostSuite.h>

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

class WayOut {
 public:
  WayOut(const ZEKDialogSuite9& dialogs, const ZEKHostSuite6& host)
      : dialogs_(dialogs), host_(host) {}

  // A way out follows the steps queued so far.
  void Ensure() {
    if (pending_) return;
    pending_ = true;
    sim::Input().After(kPause).Call([this] { Reached(); });
  }
  // A top-level call starts, with the way out's count afresh.
  void NewCall() { taken_ = 0; }

 private:
  static constexpr int kMostPerCall = 64;
  // After the last input, so that what it started (a button's press, a timer) plays out first.
  static constexpr UInt32 kPause = 500;

  void Reached() {
    pending_ = false;
    if (!host_.IsModalLoopRunning() || ++taken_ > kMostPerCall) return;
    // Every dialog, since a modal run's dialog may be one the client never saw (made without an
    // init procedure).
    ZEKDialogList::Global().ForEach(
        [this](ZEKDialog& dialog) { dialogs_.EndModal(dialog.GetDialogRef(), 0, 1); });
    Ensure();
  }

  const ZEKDialogSuite9& dialogs_;
  const ZEKHostSuite6& host_;
  bool pending_ = false;
  int taken_ = 0;
};
