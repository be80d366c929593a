// Keyboard focus, the caret idle and the mouse of the platform text edit.
#include <cstdlib>

#include <mac/Events.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/LastEventRecord.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/items/RomanKeyboardLock.h"
#include "carbon/items/TextEditDrawingState.h"
#include "carbon/windows/OSStatusException.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"

// The false argument leaves the object's other controls as they are; just the selection tag is
// written. A failure is thrown.
void MacTextEdit::ShowEngineSelection(bool show) {
  const TXNControlTag tag = kTXNSelectionStateTag;
  TXNControlData value;
  value.uValue = show ? 1 : 0;
  ThrowIfOSStatus(TXNSetTXNObjectControls(txnObject_, false, 1, &tag, &value));
}

// Returns 0 when nothing stands in the way and 1 when a commit was refused or the focus could not
// be taken. A hidden or disabled item gives 0 without taking the focus.
int32_t MacTextEdit::SetTextFocus(bool activate, bool selectAll) {
  ZEKDialog* dialog = GetParentDialog();
  if (dialog == nullptr) return 0;
  if (!activate) return GiveUpFocus(*dialog);
  if (usesMLTE_ && !IsReadOnly()) ShowEngineSelection(true);
  if (!IsVisible() || !IsEnabled()) return 0;
  int32_t result = 0;
  // An item that already has the focus needs no handover: it commits its text, and a refusal
  // becomes the result.
  if (IsActive()) {
    if (usesMLTE_) TXNFocus(txnObject_, true);
    result = CommitText(true) ? 1 : 0;
  } else {
    SetIntermediate(false);
    if (!dialog->IsActive()) {
      TakeFocus(*dialog);
      dialog->Activate(true);
      dialog->SetFocusItem(this);
    } else {
      // The holder's commit runs plug-in code, which may destroy this item.
      const ZEKSpace::CallbackTarget* handle = GetRef();
      if (ZEKItem* holder = dialog->GetFocusItem(); holder != nullptr) holder->Activate(false);
      if (!IsAlive(this, handle)) return 1;
      // A holder whose text was refused keeps the focus.
      if (dialog->GetFocusItem() != nullptr) return 1;
      TakeFocus(*dialog);
      dialog->SetFocusItem(this);
    }
  }
  if (selectAll) SelectAll();
  return result;
}

// Command handlers and the undo baseline belong to the MLTE path; the TextEdit path ends after
// TEActivate.
void MacTextEdit::TakeFocus(ZEKDialog& dialog) {
  const TextEditDrawingState state(*this);
  SetUserFocusWindow(dialog.GetWindowRef());
  if (!usesMLTE_) {
    Record();
    TEActivate(teHandle_);
    return;
  }
  InstallCommandHandlers();
  TXNActivate(txnObject_, txnFrameID_, kScrollBarsAlwaysActive);
  TXNFocus(txnObject_, true);
  Invalidate();
  // Marks where this focus starts in the engine's change count: 12 here and 15 later means three
  // changes since.
  undoBaseline_ = TXNGetChangeCount(txnObject_);
}

// Returns 1 when the commit is refused, before the handlers and the dialog's focus item are
// touched, so the item stays the dialog's focus.
int32_t MacTextEdit::GiveUpFocus(ZEKDialog& dialog) {
  if (!IsActive()) return 0;
  if (usesMLTE_) {
    if (!IsReadOnly()) ShowEngineSelection(false);
    TXNActivate(txnObject_, txnFrameID_, kScrollBarsSyncWithFocus);
    TXNFocus(txnObject_, false);
  }
  // The commit's notifiers and alert run plug-in code, which may destroy this item.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const bool refused = CommitText(IsIntermediate());
  if (!IsAlive(this, handle)) return 0;
  if (refused) return 1;
  {
    // The inner block ends the drawing state before the dialog's focus item changes.
    const TextEditDrawingState state(*this);
    if (!usesMLTE_) {
      Record();
      TEDeactivate(teHandle_);
    } else {
      Invalidate();
      undoBaseline_ = TXNGetChangeCount(txnObject_);
      RemoveCommandHandlers();
    }
  }
  // The commit's notify procedure may have handed the focus on already.
  if (dialog.GetFocusItem() == this) dialog.SetFocusItem(nullptr);
  return 0;
}

// Taking the focus this way selects the whole text, unlike a click, which passes false for
// selectAll.
int32_t MacTextEdit::Activate(bool on) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const int32_t result = SetTextFocus(on, true);
  if (!IsAlive(this, handle)) return result;
  // Activating an edit that is no password field releases the lock too, so one engaged by a
  // password field doesn't carry over.
  if (on && IsPassword()) {
    RomanKeyboardLock::Engage();
  } else {
    RomanKeyboardLock::Release();
  }
  RefreshEditCommands();
  return result;
}

void MacTextEdit::Idle() {
  if (usesMLTE_) {
    TXNIdle(txnObject_);
    return;
  }
  const TextEditDrawingState state(*this);
  Record();
  TEIdle(teHandle_);
}

// The engine's click call follows the mouse itself, so the tracker is aborted and has nothing left
// to track.
bool MacTextEdit::TrackMouseDown(ZEKTracker* tracker) {
  if ((tracker->GetModifiers() & TrackerModifier::kControl) != 0) {
    TrackContextMenu(*tracker);
  } else {
    const ZEKSpace::CallbackTarget* handle = GetRef();
    TrackTextSelection(tracker->GetPoint(),
                       (tracker->GetModifiers() & TrackerModifier::kShift) != 0);
    if (IsAlive(this, handle)) RefreshEditCommands();
  }
  tracker->Abort();
  return false;
}

void MacTextEdit::TrackTextSelection(ZEKPoint point, bool extend) {
  ZEKDialog* dialog = GetParentDialog();
  if (dialog == nullptr) return;
  LocalToScreenPoint(point);
  // TEClick expects the point in the window's coordinates, not the item's.
  dialog->ScreenToLocalPoint(point);
  const ZEKSpace::CallbackTarget* handle = GetRef();
  if (!IsActive()) SetTextFocus(true, false);
  if (!IsAlive(this, handle)) return;
  const TextEditDrawingState state(*this);
  // Notifiers may destroy the item, so its life is checked again before the click. After the last
  // notifier no member is used, and the caller does the check.
  SendNotify(kPreSelectionChangeNotifier);
  if (!IsAlive(this, handle)) return;
  DoTextClick(Point{point.v, point.h}, extend);
  if (!usesMLTE_) {
    Point mouse{};
    GetMouse(&mouse);
    const TERec& record = Record();
    const int32_t offset = TEGetOffset(mouse, teHandle_);
    // The mouse ended nearer the start: the start is the active end.
    selectionReversed_ = std::abs(record.selEnd - offset) > std::abs(record.selStart - offset);
  }
  SendNotify(kTextSelectionChangeNotifier);
}

// MLTE reads place and modifiers from the last event record, so point and extend count for
// TextEdit alone.
void MacTextEdit::DoTextClick(Point point, bool extend) {
  if (usesMLTE_) {
    TXNClick(txnObject_, &GetLastEventRecord());
    return;
  }
  Record();
  TEClick(point, extend, teHandle_);
}
