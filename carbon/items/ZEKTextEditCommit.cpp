// Committing what was typed: parse, range check, restore or clamp, notifiers and the alert.
#include <cmath>

#include <mac/MacWindows.h>

#include "carbon/dialogs/StandardAlertRecord.h"
#include "carbon/items/LimitTemplate.h"
#include "carbon/items/ZEKTextEdit.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

constexpr uint32_t kClampOption = 0x4;
constexpr int32_t kOutOfBoundsIndex = 2;
constexpr int32_t kNotANumberIndex = 3;
constexpr int32_t kClampedIndex = 5;
constexpr double kFullTurn = 360.0;

// Without a context the edit does not clamp, so CommitNumber restores the old value.
bool Clamps() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && (context->GetOptions() & kClampOption) != 0;
}

void SetPendingMessage(const ZEKString& message) {
  if (ZEKContext* context = ZEKContext::Get()) context->SetPendingMessage(message);
}

// A typed angle beyond a full turn, brought within one turn; the fraction stays.
float WrapDegrees(float value) {
  // 725.5 splits into 725 and 0.5 and gives 5 + 0.5 = 5.5; -400.25 gives -40.25, as fmod keeps the
  // sign.
  const double whole = std::trunc(static_cast<double>(value));
  return static_cast<float>(std::fmod(whole, kFullTurn) + (value - whole));
}

// Floating, utility and toolbar windows lose the user focus to the alert.
bool TakesUserFocusBack(WindowRef window) {
  WindowClass windowClass = 0;
  ThrowIfOSStatus(GetWindowClass(window, &windowClass));
  return windowClass == kFloatingWindowClass || windowClass == kUtilityWindowClass ||
         windowClass == kToolbarWindowClass;
}

}  // namespace

// Sets the committing flag for its lifetime; puts it back only while the edit still lives.
class ZEKTextEdit::CommittingScope : public Tessel::NoCopy {
 public:
  explicit CommittingScope(ZEKTextEdit& edit)
      : edit_(edit), handle_(edit.GetRef()), saved_(edit.committing_) {
    edit.committing_ = true;
  }
  ~CommittingScope() {
    if (ZEKItem::IsAlive(&edit_, handle_)) edit_.committing_ = saved_;
  }
  bool EditLives() const { return ZEKItem::IsAlive(&edit_, handle_); }

 private:
  ZEKTextEdit& edit_;
  const ZEKSpace::CallbackTarget* handle_;
  bool saved_;
};

void ZEKTextEdit::GetOutOfBoundsMessage(const ZEKString& minimum, const ZEKString& maximum,
                                        ZEKString& out) {
  ZEKString pattern;
  GetDialogString(Clamps() ? kClampedIndex : kOutOfBoundsIndex, pattern);
  out = FillLimitTemplate(pattern, minimum, maximum);
}

void ZEKTextEdit::GetNotANumberMessage(ZEKString& out) {
  GetDialogString(kNotANumberIndex, out);
}

bool ZEKTextEdit::CommitText(bool validate) {
  ZEKDialog* dialog = GetParentDialog();
  const bool modalLoop = dialog != nullptr && dialog->GetModalLoopFlag();
  // A call nested inside a running commit returns here with nothing stored, so a notifier or the
  // alert cannot start a second commit.
  if (committing_ || !validate || !modalLoop) {
    if (!committing_ && validate && IsNumeric()) StoreTypedNumber();
    return false;
  }
  // Held through the alert too: its activation and the step timer commit nothing meanwhile.
  CommittingScope committing(*this);
  bool kept = false;
  if (IsNumeric()) {
    kept = CommitNumber(*dialog);
  } else {
    SetKnownFlag(true);
    Notify(nullptr);
  }
  if (committing.EditLives()) ShowPendingMessage(*dialog);
  return kept;
}

void ZEKTextEdit::StoreTypedNumber() {
  ZEKString typed = GetText();
  float value = 0.0f;
  // Unreadable text counts as 0, which SetFloatValue then clamps: with a range of 5 to 10 it
  // stores 5.
  if (!ParseNumberText(typed, &value)) value = 0.0f;
  SetFloatValue(value);
}

bool ZEKTextEdit::CommitNumber(ZEKDialog& dialog) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const bool wasKnown = IsKnown();
  const float old = wasKnown ? GetFloatValue() : 0.0f;
  const bool alerts = !dialog.IsEndForced();
  // Raised before parsing, so that a flag found cleared afterwards shows that the conversion gave
  // the value up.
  SetKnownFlag(true);
  ZEKString typed = GetText();
  float value = 0.0f;
  if (!ParseNumberText(typed, &value)) {
    if (alerts) {
      ZEKString message;
      GetNotANumberMessage(message);
      SetPendingMessage(message);
    }
    RestoreOld(wasKnown, old);
    if (!SendOutOfBounds()) return true;
    if (alerts) SelectAndKeepFocus();
    return true;
  }
  if (!IsKnown()) {
    // The plug-in's conversion gave the value up: its text stands.
    SetText(typed);
    Notify(nullptr);
    return false;
  }
  // With limits of -180 and 180, 725.5 becomes 5.5 and is accepted, while 560 becomes 200 and is
  // still out of bounds; an angle of 360 or less in size is not wrapped.
  if (GetUnits() == kDegreeUnits &&
      (value < static_cast<float>(GetIntMin()) || value > static_cast<float>(GetIntMax())) &&
      std::fabs(value) > kFullTurn) {
    value = WrapDegrees(value);
  }
  if (value >= GetFloatMin() && value <= GetFloatMax()) {
    // With the flag cleared, SetFloatValue cannot return early on an equal value, so a typed 5.00
    // is rewritten in the edit's own format.
    SetKnownFlag(false);
    SetFloatValue(value);
    // For an edit that was unknown, old is 0, so a typed 0 counts as a change only through the
    // known flag.
    if (IsAlive(this, handle) && (value != old || IsKnown() != wasKnown)) Notify(nullptr);
    return false;
  }

  if (alerts) {
    ZEKString minimum;
    ZEKString maximum;
    FormatNumberText(GetDisplayMin(), &minimum, true);
    FormatNumberText(GetDisplayMax(), &maximum, true);
    ZEKString message;
    GetOutOfBoundsMessage(minimum, maximum, message);
    // Only queued here: CommitText shows it after the value is settled and the notifier sent.
    SetPendingMessage(message);
  }
  if (!Clamps()) {
    RestoreOld(wasKnown, old);
  } else {
    const float limit = value < GetFloatMin() ? GetDisplayMin() : GetDisplayMax();
    // A display limit can lie outside the exact range, so the typed number may equal the limit
    // already stored; nothing is set then.
    if (!(wasKnown && limit == old && limit == value)) {
      SetKnownFlag(false);
      SetFloatValue(limit);
    }
  }
  // Setting the value can send notifiers, and one of them may destroy the edit.
  if (!IsAlive(this, handle)) return true;
  if (alerts && (wasKnown || Clamps())) SelectAndKeepFocus();
  SendOutOfBounds();
  return true;
}

void ZEKTextEdit::RestoreOld(bool wasKnown, float old) {
  // The stored value still equals old while the typed text is showing, and with the flag up
  // SetFloatValue would return without replacing that text.
  SetKnownFlag(false);
  if (wasKnown) {
    SetFloatValue(old);
    return;
  }
  SetText(ZEKBase::GetText());
  // SetText raises this flag on an active edit, so it is cleared afterwards.
  intermediate_ = false;
}

bool ZEKTextEdit::SendOutOfBounds() {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const bool known = IsKnown();
  SetKnownFlag(true);
  SendNotify(kNumberOutOfBoundsNotifier);
  if (!IsAlive(this, handle)) return false;
  // Brings back the unknown state that RestoreOld may have left.
  SetKnownFlag(known);
  return true;
}

void ZEKTextEdit::SelectAndKeepFocus() {
  SelectAll();
  if (!IsActive()) Activate(true);
}

void ZEKTextEdit::ShowPendingMessage(ZEKDialog& dialog) {
  ZEKContext* context = ZEKContext::Get();
  // The message is held by the context, so one queued there by other code during the commit is
  // shown too.
  if (context == nullptr || !context->HasPendingMessage()) return;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  if (ZEKTracker* tracker = GetCurrentTracker()) tracker->EndTracking();
  ZEKString message;
  context->TakePendingMessage(message);
  try {
    MessageAlert(message);
  } catch (const OSErrException&) {
    // Without the alert the restored text still stands, selected in the focused edit.
  }
  if (!IsAlive(this, handle)) return;
  if (WindowRef window = dialog.GetWindowRef(); window != nullptr && TakesUserFocusBack(window)) {
    SetUserFocusWindow(window);
  }
  // CommitNumber sends no Notify for a clamped value; it follows here, once the alert is closed.
  if (Clamps()) {
    Notify(nullptr);
    if (!IsAlive(this, handle)) return;
  }
  SelectAll();
  Activate(true);
}
