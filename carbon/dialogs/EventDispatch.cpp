// The classic event dispatcher: timers and tracker first, then the dialog each record concerns.
#include "carbon/dialogs/EventDispatch.h"

#include <algorithm>

#include <mac/MacWindows.h>

#include "carbon/dialogs/ChangeLanguageDialog.h"
#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/DialogFocusCycle.h"
#include "carbon/dialogs/DialogStyle.h"
#include "carbon/dialogs/LastEventRecord.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/ShortcutKeys.h"
#include "carbon/windows/WindowLayer.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

constexpr uint8_t kSpaceKey = 0x31;
// Option of a modal dialog: clicks outside every dialog window are its own.
constexpr uint32_t kTakesOutsideClicks = 0x2;
// An operating-system event's message: the kind in the high byte, 1 a suspend or resume.
constexpr uintptr_t kSuspendResumeMessage = 1;
constexpr uintptr_t kResumeFlag = 0x1;

EventRecord lastEvent{};

uint8_t KeyByte(const EventRecord& event) {
  return static_cast<uint8_t>((event.message >> 8) & 0xFF);
}

ZEKDialog* DialogUnder(Point where) {
  WindowRef window = nullptr;
  FindWindow(where, &window);
  return window != nullptr ? FindDialogByWindow(window) : nullptr;
}

MacDialog* ActiveMacDialog() {
  return dynamic_cast<MacDialog*>(ZEKDialog::GetActiveDialog());
}

bool IsOtherModalActive(const ZEKDialog* dialog) {
  const ZEKDialog* active = ZEKDialog::GetActiveDialog();
  return active != nullptr && active != dialog && active->IsModal();
}

// A style-10 dialog's drag part reaches over its resize box: a click there at or beyond the
// box's top-left corner is a grow click, clamped into the box.
WindowPartCode GrowPartOfResizableModal(const ZEKDialog& dialog, WindowPartCode part,
                                        EventRecord& event) {
  const auto* mac = dynamic_cast<const MacDialog*>(&dialog);
  const ZEKItem* resize = mac != nullptr ? mac->GetResizeItem() : nullptr;
  if (part != inDrag || dialog.GetDialogStyle() != kResizableModalStyle || resize == nullptr) {
    return part;
  }
  const ZEKRect box = resize->GetBoundsRect();
  ZEKPoint point = ToZEKPoint(event.where);
  dialog.ScreenToLocalPoint(point);
  if (point.h < box.left || point.v < box.top) return part;
  point.h = static_cast<int16_t>(std::min<int32_t>(point.h, box.right - 1));
  point.v = static_cast<int16_t>(std::min<int32_t>(point.v, box.bottom - 1));
  dialog.LocalToScreenPoint(point);
  event.where = ToMacPoint(point);
  return inGrow;
}

bool DispatchMouseDown(MacTracker* tracker, const EventRecord& original) {
  EventRecord event = original;
  WindowRef window = nullptr;
  WindowPartCode part = FindWindow(event.where, &window);
  if (window == nullptr) return false;
  ZEKDialog* dialog = FindDialogByWindow(window);
  if (dialog != nullptr) part = GrowPartOfResizableModal(*dialog, part, event);
  if (dialog == nullptr) {
    ZEKDialog* active = ZEKDialog::GetActiveDialog();
    if (active == nullptr) return false;
    if (!active->IsModal() || (active->GetOptions() & kTakesOutsideClicks) == 0) {
      active->Activate(false);
      return false;
    }
    dialog = active;
  }
  if (part == inContent || part == inGrow) {
    if (tracker != nullptr) TrackMouseEvent(*tracker, dialog, event);
  } else if (!IsOtherModalActive(dialog)) {
    if (auto* mac = dynamic_cast<MacDialog*>(dialog)) mac->HandleWindowFrameClick(event);
  }
  return true;
}

bool DispatchNull(MacTracker* tracker, const EventRecord& event) {
  if (ZEKDialog* active = ZEKDialog::GetActiveDialog()) active->Idle();
  ZEKDialog* dialog = DialogUnder(event.where);
  if (tracker == nullptr) return dialog != nullptr;
  TrackMouseEvent(*tracker, dialog, event);
  return dialog != nullptr || tracker->GetObject() != nullptr;
}

bool DispatchMouseUp(MacTracker* tracker, const EventRecord& event) {
  ZEKDialog* dialog = DialogUnder(event.where);
  if (tracker != nullptr) TrackMouseEvent(*tracker, dialog, event);
  return dialog != nullptr;
}

// Read afresh on every call: a shortcut's run before may have replaced the active dialog.
bool DispatchKey(const EventRecord& event) {
  MacDialog* active = ActiveMacDialog();
  return active != nullptr && active->HandleKeyDown(event);
}

// The dialogs' own shortcuts, before the active dialog sees the key: Command with the cycle key
// moves the focus to the next dialog; Command-Option-Shift with the equals key runs the
// change-language dialog.
void RunKeyShortcuts(const EventRecord& event) {
  constexpr EventModifiers kLanguageModifiers = cmdKey | optionKey | shiftKey;
  const uint8_t key = KeyByte(event);
  if ((event.modifiers & cmdKey) != 0 && key == GetGraveShortcutKey()) {
    CycleKeyFocusThroughDialogs();
  } else if ((event.modifiers & kLanguageModifiers) == kLanguageModifiers &&
             key == GetEqualsShortcutKey()) {
    RunChangeLanguageDialog();
  }
}

// Update and activate records name their window in the message; it is only compared.
ZEKDialog* DialogOfMessage(const EventRecord& event) {
  return FindDialogByWindow(reinterpret_cast<WindowRef>(event.message));
}

bool DispatchUpdate(const EventRecord& event) {
  ZEKDialog* dialog = DialogOfMessage(event);
  if (dialog == nullptr) return false;
  if (ZEKContext* context = ZEKContext::Get(); context != nullptr && context->HasScreenChanged()) {
    ZEKDialogList::Global().ForEach([](ZEKDialog& each) { each.PlaceOnScreen(false); });
    context->SaveScreenRect();
  }
  dialog->Update();
  return true;
}

// Only the host's window hears of its activation here; the dialogs' own windows have handlers.
void DispatchActivate(const EventRecord& event) {
  ZEKDialog* dialog = DialogOfMessage(event);
  if (dialog == nullptr || dialog->GetDialogStyle() != ZEKDialog::kHostWindowStyle) return;
  dialog->SendNotify((event.modifiers & activeFlag) != 0 ? kActivateWindowNotifier
                                                         : kDeactivateWindowNotifier);
}

// A suspend leaves a modal dialog in front active in the model; it is told it lost activation.
void DispatchOperatingSystemEvent(const EventRecord& event) {
  const bool suspend =
      ((event.message >> 24) & 0xFF) == kSuspendResumeMessage && (event.message & kResumeFlag) == 0;
  if (!suspend || DialogContext::SystemVersion() < DialogContext::kSystem10) return;
  WindowRef front = FrontWindow();
  if (front == nullptr || !IsModalWindowKind(front)) return;
  ZEKDialog* dialog = FindDialogByWindow(front);
  if (dialog != nullptr && dialog->IsActive()) dialog->SendNotify(kDeactivateWindowNotifier);
}

}  // namespace

const EventRecord& GetLastEventRecord() {
  return lastEvent;
}

bool DispatchEventRecord(const EventRecord& event) {
  lastEvent = event;
  MacTracker* tracker = GetCurrentMacTracker();
  TimerTable::RunTimers(tracker, false, TicksToMilliseconds(event.when));
  if (tracker != nullptr) TrackModifierKeys(*tracker, event);
  switch (event.what) {
    case nullEvent:
      return DispatchNull(tracker, event);
    case mouseDown:
      return DispatchMouseDown(tracker, event);
    case mouseUp:
      return DispatchMouseUp(tracker, event);
    case keyDown:
      RunKeyShortcuts(event);
      // A modal run of the shortcut dispatched records of its own.
      lastEvent = event;
      return DispatchKey(event);
    case autoKey:
      return DispatchKey(event);
    case keyUp:
      return KeyByte(event) == kSpaceKey && DispatchKey(event);
    case updateEvt:
      return DispatchUpdate(event);
    case activateEvt:
      DispatchActivate(event);
      return false;
    case osEvt:
      DispatchOperatingSystemEvent(event);
      return false;
    default:
      return false;
  }
}
