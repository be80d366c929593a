// The platform dialog's three modal loops and the end of a run.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/EventDispatch.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/dialogs/ModalMenuState.h"
#include "carbon/dialogs/ModalScopes.h"
#include "carbon/windows/IdleTimer.h"
#include "carbon/windows/MacRect.h"
#include "frame/Geometry.h"
#include "handles/LiveHandles.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/RunEventLoopScope.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

constexpr uint8_t kReturnKey = 0x24;
constexpr uint8_t kEnterKey = 0x4C;
constexpr uint8_t kKeypadEnterKey = 0x34;
constexpr uint8_t kEscapeKey = 0x35;
constexpr uint8_t kTabKey = 0x30;
constexpr uint8_t kShiftKey = 0x38;
constexpr uint8_t kFirstArrowKey = 0x7B;
constexpr uint8_t kLastArrowKey = 0x7E;
// An operating-system event's message: application activation and deactivation.
constexpr uintptr_t kSuspendResumeMessage = 1;

constexpr EventTimeout kOneTick = kEventDurationSecond / 60;
constexpr UInt32 kTwoTicks = 2;

// What the popup-modal loop pulls.
constexpr EventTypeSpec kPopupEvents[] = {
    {kEventClassKeyboard, kEventRawKeyDown},
    {kEventClassKeyboard, kEventRawKeyRepeat},
    {kEventClassKeyboard, kEventRawKeyUp},
    {kEventClassMouse, kEventMouseDown},
    {kEventClassMouse, kEventMouseUp},
    {kEventClassApplication, kEventAppActivated},
    {kEventClassApplication, kEventAppDeactivated},
    {kEventClassWindow, kEventWindowUpdate},
};

// Dialogs made only of these take button letters in every style.
constexpr std::array<const char*, 5> kButtonKeyItemTypes = {
    ZEKItemType::kTextPushButton, ZEKItemType::kTextStatic,          "ZEK Picture Static Type",
    ZEKItemType::kFrame,          "ZEK Text Static Multi Line Type",
};

// Clicks on these in the dialog that opened a popup-modal dialog are the popup's own.
constexpr std::array<const char*, 3> kPopupOpenerTypes = {
    "ZEK Popup Control Type",
    "ZEK Popup Menu Type",
    "ZEK Popup List Type",
};

bool IsOneOf(const ZEKItem& item, const auto& types) {
  return std::any_of(types.begin(), types.end(),
                     [&item](const char* type) { return item.IsItemType(type); });
}

bool TakesButtonKeys(MacDialog& dialog) {
  const int32_t style = dialog.GetDialogStyle();
  if (style == 1 || style == 8) return true;
  for (ZEKItem* item = dialog.GetItemAfter(nullptr); item != nullptr;
       item = dialog.GetItemAfter(item)) {
    if (!IsOneOf(*item, kButtonKeyItemTypes)) return false;
  }
  return true;
}

// What every loop does first; at its end the cursor shows, then the port and the device go back.
class ModalRunStart : public Tessel::NoCopy {
 public:
  explicit ModalRunStart(MacDialog& dialog) {
    dialog.ClearModalDone();
    dialog.SetModalLoopFlag(true);
    dialog.SetButtonKeysEnabled(TakesButtonKeys(dialog));
    InitCursor();
  }
  ~ModalRunStart() { ShowCursor(); }

 private:
  MainDeviceScope device_;
};

// Counts a running app-modal loop of the window, so that only such a loop is told to quit.
class AppModalRun : public Tessel::NoCopy {
 public:
  explicit AppModalRun(int32_t& runs) : runs_(runs) { ++runs_; }
  ~AppModalRun() { --runs_; }

 private:
  int32_t& runs_;
};

uint8_t KeyCode(const EventRecord& record) {
  return static_cast<uint8_t>((record.message >> 8) & 0xFF);
}

// Return and Enter accept (1), Escape cancels (0).
std::optional<int32_t> ClosingKeyResult(const EventRecord& record) {
  switch (KeyCode(record)) {
    case kReturnKey:
    case kEnterKey:
    case kKeypadEnterKey:
      return 1;
    case kEscapeKey:
      return 0;
    default:
      return std::nullopt;
  }
}

bool IsInside(const MacDialog& dialog, Point where) {
  return ZEKGeometry::IsPointInRect(ToZEKPoint(where), dialog.GetBoundsRect());
}

bool IsInDragPart(Point where) {
  WindowRef window = nullptr;
  return FindWindow(where, &window) == inDrag;
}

EventRecord NullRecord() {
  EventRecord record{
      nullEvent, 0, TickCount(), {0, 0}, static_cast<UInt16>(GetCurrentKeyModifiers())};
  GetGlobalMouse(&record.where);
  return record;
}

// Updates carry the time they are handled; the dialog's port is the one drawn in.
void PrepareRecord(const MacDialog& dialog, EventRecord& record) {
  if (record.what == updateEvt && DialogContext::SystemVersion() >= DialogContext::kSystem10) {
    record.when = TickCount();
  }
  SetPortWindowPort(dialog.GetWindowRef());
}

// The dispatcher idles the active dialog; a loop's own dialog idles here when it is not that one.
// The host sees every null record and the updates no dialog took.
void DispatchModalRecord(MacDialog& dialog, const EventRecord& record) {
  const ZEKSpace::CallbackTarget* handle = dialog.GetRef();
  const bool handled = DispatchEventRecord(record);
  // What the record reached may have destroyed the dialog.
  const bool alive = ZEKSpace::LiveHandles::Contains(handle);
  if (record.what == nullEvent && alive && !dialog.IsActive()) dialog.Idle();
  if (record.what != nullEvent && (record.what != updateEvt || handled)) return;
  const ZEKContext* context = ZEKContext::Get();
  if (ZEKHostEventProc host = context != nullptr ? context->GetHostEventProc() : nullptr) {
    host(&record);
  }
}

// The first item is activated, else the focus moves on; the item activated, or null.
ZEKItem* ActivateFirstItem(MacDialog& dialog) {
  ZEKItem* first = dialog.GetItem(ZEKDialog::kFirstItemID);
  if (first != nullptr) first->Activate(true);
  if (dialog.GetFocusItem() == nullptr) dialog.AdvanceKeyFocus(true);
  return dialog.GetItem(ZEKDialog::kFirstItemID);
}

// The popup-modal loop: runs until EndModal, a click outside, a closing key or a suspend.
class PopupLoop : public Tessel::NoCopy {
 public:
  PopupLoop(MacDialog& dialog, ZEKDialog* opener)
      : dialog_(dialog),
        dialogHandle_(dialog.GetRef()),
        opener_(opener),
        openerHandle_(opener ? opener->GetRef() : nullptr) {}

  // A run also ends when a procedure called meanwhile destroys its dialog.
  void Run() {
    while (DialogAlive() && !dialog_.IsModalDone() && Turn()) {
    }
  }
  bool DialogAlive() const { return ZEKSpace::LiveHandles::Contains(dialogHandle_); }
  int32_t Result() const { return result_; }
  bool Suspended() const { return suspended_; }
  // The opener, unless it has gone meanwhile.
  ZEKDialog* Opener() const {
    const bool alive = opener_ != nullptr && ZEKDialogList::Global().Contains(opener_) &&
                       opener_->GetRef() == openerHandle_ && !opener_->IsDestroying();
    return alive ? opener_ : nullptr;
  }

 private:
  // False when the record ended the loop.
  bool Turn() {
    EventRecord record{};
    bool received = false;
    if (!Receive(record, received)) return true;
    if (!DialogAlive()) return false;
    if (record.what == osEvt && (record.message >> 24) == kSuspendResumeMessage) {
      suspended_ = true;
      return false;
    }
    PrepareRecord(dialog_, record);
    if (dialog_.GetDialogStyle() == ZEKDialog::kPopupStyle) {
      if (const std::optional<int32_t> closed = PopupStyleEnd(record, received)) {
        result_ = *closed;
        return false;
      }
    } else if (received && (record.what == mouseDown || record.what == mouseUp) &&
               ClosesOnClick(record)) {
      result_ = 1;
      return false;
    }
    DispatchModalRecord(dialog_, record);
    return !(received && record.what == keyDown && ClosesOnKey(record));
  }

  // A pulled event as a record, or a null record when none came in a tick; false for neither.
  static bool Receive(EventRecord& record, bool& received) {
    EventRef event = nullptr;
    const OSStatus status =
        ReceiveNextEvent(std::size(kPopupEvents), kPopupEvents, kOneTick, true, &event);
    if (status == eventLoopTimedOutErr) {
      record = NullRecord();
      return true;
    }
    if (status != noErr) return false;
    const bool converted = ConvertEventRefToEventRecord(event, &record);
    ReleaseEvent(event);
    received = true;
    return converted;
  }

  // A style-6 popup ends with a click (1), a key (0) or the mouse leaving it (0).
  std::optional<int32_t> PopupStyleEnd(const EventRecord& record, bool received) const {
    if (received && record.what == mouseDown) return 1;
    if (received && record.what == keyDown) return 0;
    if (!IsInside(dialog_, record.where)) return 0;
    return std::nullopt;
  }

  // A click outside ends the run; the application gets it again, unless it fell on the popup
  // item that opened the dialog or on a window's drag part. The run's first mouse-up belongs to
  // the click that opened it.
  bool ClosesOnClick(const EventRecord& record) {
    if (record.what == mouseUp && !std::exchange(seenMouseUp_, true)) return false;
    if (IsInside(dialog_, record.where)) return false;
    const bool consumed = record.what == mouseDown && IsOnOpenerPopup(record.where);
    if (!consumed && !IsInDragPart(record.where)) PostEvent(record.what, record.message);
    return true;
  }

  bool IsOnOpenerPopup(Point where) const {
    ZEKDialog* opener = Opener();
    if (opener == nullptr) return false;
    ZEKPoint point = ToZEKPoint(where);
    opener->ScreenToLocalPoint(point);
    const ZEKItem* item = opener->FindItemAtPoint(point);
    return item != nullptr && IsOneOf(*item, kPopupOpenerTypes);
  }

  // Tab, the arrows and Shift keep the run going; any other key closes it and reaches the
  // application once more.
  bool ClosesOnKey(const EventRecord& record) {
    if (const std::optional<int32_t> closed = ClosingKeyResult(record)) {
      result_ = *closed;
      return true;
    }
    const uint8_t code = KeyCode(record);
    if (code == kTabKey || code == kShiftKey || (code >= kFirstArrowKey && code <= kLastArrowKey)) {
      return false;
    }
    if (PostEvent(keyDown, record.message) != noErr) return false;
    result_ = 1;
    return true;
  }

  MacDialog& dialog_;
  const ZEKSpace::CallbackTarget* dialogHandle_;
  ZEKDialog* opener_;
  const ZEKSpace::CallbackTarget* openerHandle_;
  int32_t result_ = 1;
  bool suspended_ = false;
  bool seenMouseUp_ = false;
};

int32_t RunPopup(MacDialog& dialog) {
  const ModalRunStart start(dialog);
  PopupLoop loop(dialog, ZEKDialog::GetActiveDialog());
  ZEKItem* first = ActivateFirstItem(dialog);
  const ModalLoopFlagScope modalLoop;
  dialog.Show(true);
  if (first != nullptr) dialog.SetFocusItem(first);
  // Keys go to the popup while it runs, so Escape ends the popup and not its opener's run too;
  // the opener is active again at the end. A style-6 popup never takes keys.
  if (dialog.GetDialogStyle() != ZEKDialog::kPopupStyle) ZEKDialog::SetActiveDialog(&dialog);
  const RunEventLoopScope popupScope;
  WithEnding([&loop] { loop.Run(); },
             [&] {
               const bool alive = loop.DialogAlive();
               if (alive) dialog.Hide();
               ZEKDialog::SetActiveDialog(loop.Opener());
               if (alive && loop.Suspended() &&
                   DialogContext::SystemVersion() >= DialogContext::kSystem10) {
                 ShowHide(dialog.GetWindowRef(), false);
               }
             });
  return loop.Result();
}

}  // namespace

void MacDialog::SetModalDone() {
  ZEKDialog::SetModalDone();
  if (appModalRuns_ > 0) QuitAppModalLoopForWindow(GetWindowRef());
}

int32_t MacDialog::RunAppModalLoop() {
  WindowRef window = GetWindowRef();
  if (window == nullptr) return 0;
  const ModalMenuState menus(*this);
  const ModalRunStart start(*this);
  if (GetFocusItem() == nullptr) AdvanceKeyFocus(true);
  {
    const ModalLoopFlagScope modalLoop;
    const AppModalRun run(appModalRuns_);
    RunAppModalLoopForWindow(window);
  }
  return GetModalResult();
}

int32_t MacDialog::RunEventLoop(uint32_t, uint32_t) {
  if (GetWindowRef() == nullptr) return 1;
  // The loop makes its own null records; the idle timer's count stays as it is.
  const IdleTimerPause pause;
  return RunPopup(*this);
}

int32_t MacDialog::RunWaitNextEventLoop(uint32_t, uint32_t) {
  if (GetWindowRef() == nullptr) return 1;
  const ModalRunStart start(*this);
  ActivateFirstItem(*this);
  const ModalLoopFlagScope modalLoop;
  Activate(true);
  SendNotify(kExpandNotifier);
  int32_t result = 1;
  WithEnding(
      [&] {
        while (!IsModalDone()) {
          EventRecord record{};
          const bool received = WaitNextEvent(kEveryEventButHighLevel, &record, kTwoTicks, nullptr);
          PrepareRecord(*this, record);
          if (received && record.what == mouseDown && !IsInside(*this, record.where) &&
              !IsInDragPart(record.where) && PostEvent(mouseDown, record.message) == noErr) {
            return;
          }
          DispatchModalRecord(*this, record);
          if (!received || record.what != keyDown) continue;
          if (const std::optional<int32_t> closed = ClosingKeyResult(record)) {
            result = *closed;
            return;
          }
        }
      },
      [this] { SendNotify(kCollapseNotifier); });
  return result;
}
