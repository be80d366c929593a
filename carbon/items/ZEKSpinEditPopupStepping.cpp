// The arrows: a press steps the composite once, holding the button repeats the step.
#include <cmath>

#include "carbon/items/SpinEditProcessState.h"
#include "carbon/items/ZEKSpinEditPopup.h"
#include "handles/CallbackTarget.h"
#include "handles/ItemRefTarget.h"
#include "handles/Verify.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberText.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

constexpr int32_t kInchUnits = 2;
constexpr int32_t kMillimetreUnits = 3;

// Frames in the timecode field after the caret: one separator after it means frames per second,
// two minutes, three hours.
float TimecodeFactor(const ZEKString& text, int32_t from) {
  const std::string_view chars = text.MemoCString();
  // Counting starts at the caret. With 01:02:03:04 and a rate of 30, a caret at 3 sees two
  // separators and gives 1800, a caret at 0 sees three and gives 108000, and in the last field the
  // factor is 1. A negative caret counts as 0.
  const std::size_t start = from > 0 ? static_cast<std::size_t>(from) : 0;
  int32_t separators = 0;
  for (std::size_t i = start; i < chars.size(); ++i) {
    const char c = chars[i];
    if (c == ':' || c == ';' || c == '.' || c == ',') ++separators;
  }
  const float rate = WholeFrameRate();
  switch (separators) {
    case 1:
      return rate;
    case 2:
      return 60.0f * rate;
    case 3:
      return 3600.0f * rate;
    default:
      return 1.0f;
  }
}

// Inches and millimetres: the value as the item shows it stays inside the limits shown. False
// when the value cannot be shown, and then nothing is stored.
bool ClampToDisplay(ZEKItem& item, float& value) {
  const ZEKSpace::CallbackTarget* handle = item.GetRef();
  ZEKString shown;
  if (!item.FormatNumberText(value, &shown, false)) return false;
  float parsed = 0.0f;
  // True with the value untouched when the shown text cannot be parsed or the item is gone, so the
  // caller has to check for life itself before storing.
  if (!ZEKItem::IsAlive(&item, handle) || !item.ParseNumberText(shown, &parsed)) return true;
  if (!ZEKItem::IsAlive(&item, handle)) return true;
  // Compares what the user would read, not the raw value. Reading exactly the minimum already
  // stores the display minimum, while reading exactly the maximum leaves the value alone.
  if (parsed <= item.GetFloatMin()) {
    value = item.GetDisplayMin();
  } else if (parsed > item.GetFloatMax()) {
    value = item.GetDisplayMax();
  }
  return true;
}

}  // namespace

// Both the first press, through DefaultTrack, and the repeats, through RepeatStep, end up here. It
// works out the new value, stores it, then redraws the text part and selects in it again.
void ZEKSpinEditPopup::StepWithText(float step) {
  // A step that is no number moves nothing.
  if (!std::isfinite(step)) return;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  ZEKItem* text = TextPart();
  int32_t selectionStart = 0;
  int32_t selectionEnd = 0;
  if (GetUnits() == kTimeUnits && text != nullptr) {
    // Read before the value is stored, because the caret picks the timecode field and has to be
    // back in it for the next repeat. In other units both ends stay 0.
    text->GetSelectionRange(selectionStart, selectionEnd);
    step *= TimecodeFactor(text->GetText(), selectionStart);
  }
  const int32_t units = GetResolvedUnits();
  // The step is added as it is, not onto its grid: 15 stepped by 10 gives 25, and a timecode
  // keeps its other fields.
  float next = GetFloatValue() + step;
  const bool lengthShown = units == kInchUnits || units == kMillimetreUnits;
  const bool store = !lengthShown || ClampToDisplay(*this, next);
  if (!IsAlive(this, handle)) return;
  if (store) SetFloatValue(next);
  if (!IsAlive(this, handle)) return;
  // Fetched again, as storing the value may have run code that removed or replaced the text part.
  text = TextPart();
  if (text == nullptr) return;
  const ZEKSpace::CallbackTarget* textHandle = text->GetRef();
  text->Activate(true);
  if (IsAlive(text, textHandle)) text->Update();
  if (IsAlive(text, textHandle)) text->SetSelectionRange(selectionStart, selectionEnd);
}

// The step arrives through the shared state: TrackArrow sets it just before calling Track and
// clears it after. A zero step means that no arrow is pressed, and the event counts as not
// handled.
bool ZEKSpinEditPopup::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || !tracker->TestAction(TrackerAction::kMouseDown)) return false;
  const float step = SpinEdits().currentStep;
  if (step == 0.0f) return false;
  StepWithText(step);
  return true;
}

// TrackArrow starts the count at 1, so a threshold of 5 would give four small repeats and large
// ones from then on. Shift sets the threshold to 0, which makes the repeats large from the first.
void ZEKSpinEditPopup::RepeatStep(bool up) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const float old = GetFloatValue();
  float step =
      repeatCount_ < repeatThreshold_ ? GetEffectiveSmallIncrement() : GetEffectiveLargeIncrement();
  if (!up) step = -step;
  SpinEdits().currentStep = step;
  if (step != 0.0f) StepWithText(step);
  SpinEdits().currentStep = 0.0f;
  if (!IsAlive(this, handle)) return;
  ++repeatCount_;
  // Remembered for TrackArrow, which reports the change with the next tracking event and clears
  // the flag.
  stepped_ = true;
  // A repeat that leaves the value where it was, as at a limit, sends nothing.
  if (GetFloatValue() != old) SendNotify(kIntermediateChangedNotifier);
}

void ZEKSpinEditPopup::ScheduleRepeat(uint32_t delayMs, bool up) {
  // At most one repeat runs: a press that follows an enter starts it once.
  const TimerRecord* pending = TimerTable::FindTimer(repeatTimerID_);
  // The owner is compared too, so that a number now held by someone else's timer is not aborted.
  if (pending != nullptr && pending->GetOwner() == GetRef()) AbortTimer(repeatTimerID_);
  repeatDue_ = GetTickMilliseconds() + delayMs;
  repeatTimerID_ =
      CreateTimer(delayMs, kRepeatAbortMask, up ? &UpRepeatProc : &DownRepeatProc, nullptr);
}

uint32_t ZEKSpinEditPopup::NextRepeatDelay() const {
  // The signed difference of two unsigned clock readings stays right when the clock wraps around.
  const int32_t late = static_cast<int32_t>(GetTickMilliseconds() - repeatDue_);
  // With an interval of 50, a repeat that is 12 late waits 38, which keeps the average pace. One
  // that is on time, early or late by a whole interval waits the full 50, so missed repeats are
  // not caught up in a burst.
  if (late <= 0 || late >= static_cast<int32_t>(kRepeatIntervalMs)) return kRepeatIntervalMs;
  return kRepeatIntervalMs - static_cast<uint32_t>(late);
}

unsigned char ZEKSpinEditPopup::UpArrowTrackProc(ZEKItemRef arrow, ZEKTrackerRef tracker) {
  return TrackArrow(arrow, tracker, true);
}

unsigned char ZEKSpinEditPopup::DownArrowTrackProc(ZEKItemRef arrow, ZEKTrackerRef tracker) {
  return TrackArrow(arrow, tracker, false);
}

// The arrow tracks first, which settles whether it is pressed; then the composite tracks with the
// matching step. Timers are started last, once both have survived.
unsigned char ZEKSpinEditPopup::TrackArrow(ZEKItemRef arrowRef, ZEKTrackerRef trackerRef, bool up) {
  try {
    const PartOwner owner = OwnerOf(arrowRef);
    ZEKItem* arrow = owner.part;
    ZEKTracker* tracker = ZEKSpace::VerifyTrackerRef<ZEKTracker>(trackerRef);
    if (arrow == nullptr) return false;
    ZEKSpinEditPopup* composite = owner.composite;
    if (composite == nullptr) return arrow->DefaultTrack(tracker);
    const ZEKSpace::CallbackTarget* arrowHandle = arrow->GetRef();
    const ZEKSpace::CallbackTarget* handle = composite->GetRef();
    arrow->DefaultTrack(tracker);
    if (!IsAlive(composite, handle)) return false;
    const bool shift = tracker->TestModifiers(TrackerModifier::kShift);
    float step = 0.0f;
    // Not pressed, or gone by now, means a step of 0, and the composite then tracks without
    // stepping.
    if (IsAlive(arrow, arrowHandle) && arrow->GetBooleanValue()) {
      step =
          shift ? composite->GetEffectiveLargeIncrement() : composite->GetEffectiveSmallIncrement();
      if (!up) step = -step;
    }
    SpinEdits().currentStep = step;
    bool changed = composite->Track(tracker);
    SpinEdits().currentStep = 0.0f;
    if (!IsAlive(composite, handle)) return changed;
    const int32_t action = tracker->GetAction();
    // Entering with the button held starts the repeat but makes no step at once, as DefaultTrack
    // steps only on a mouse down.
    const bool enteredHeld =
        action == TrackerAction::kEnter && tracker->TestModifiers(TrackerModifier::kButton);
    if (action == TrackerAction::kMouseDown || enteredHeld) {
      composite->repeatThreshold_ = shift ? 0 : kSmallRepeats;
      // The press itself counts as the first step.
      composite->repeatCount_ = 1;
      composite->ScheduleRepeat(kFirstRepeatMs, up);
    }
    if (action == TrackerAction::kMouseUp) {
      const ZEKDialog* dialog = composite->GetParentDialog();
      if (dialog != nullptr && !dialog->IsModal()) composite->Activate(false);
      if (!IsAlive(composite, handle)) return changed;
    }
    // Steps made by the timer since the last event are reported here, as the timer has no tracking
    // result to return them in.
    if (composite->stepped_) {
      changed = true;
      composite->stepped_ = false;
    }
    return changed;
  } catch (...) {
    return false;
  }
}

unsigned char ZEKSpinEditPopup::UpRepeatProc(void* owner, uint32_t) {
  return Repeat(owner, true);
}

unsigned char ZEKSpinEditPopup::DownRepeatProc(void* owner, uint32_t) {
  return Repeat(owner, false);
}

unsigned char ZEKSpinEditPopup::Repeat(void* owner, bool up) {
  try {
    // The untyped pointer has to become a CallbackTarget before dynamic_cast can test it. A handle
    // without a live composite gives null and the chain ends.
    auto* handle =
        dynamic_cast<ZEKSpace::ItemRefTarget*>(static_cast<ZEKSpace::CallbackTarget*>(owner));
    auto* composite =
        handle != nullptr ? dynamic_cast<ZEKSpinEditPopup*>(handle->GetModelItem()) : nullptr;
    if (composite == nullptr) return false;
    // This timer has fired: it is no longer pending.
    composite->repeatTimerID_ = 0;
    composite->RepeatStep(up);
    // Each timer plans its successor only after its step is done, so slow steps never pile up. The
    // delay is worked out first, while repeatDue_ still holds the time this repeat was due.
    if (IsAlive(composite, handle)) composite->ScheduleRepeat(composite->NextRepeatDelay(), up);
  } catch (...) {
    // A step that fails ends the repeat.
  }
  return false;
}
