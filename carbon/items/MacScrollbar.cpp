/*
 * Maps a floating-point value and its limits onto a platform scroll bar with a fixed integer
 * range. Setters store the item's value and then write the matching thumb position into the
 * control. While the mouse is held, the platform calls back with the part that was hit, and the
 * callback finds the item through the control's reference, which is set only for the length of the
 * click. Every step, thumb drags included, goes through one routine that scrolls an owning
 * multi-line text, stores the value, redraws and notifies.
 */
#include "carbon/items/MacScrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>

#include "carbon/items/MacTextEditMultiLine.h"
#include "carbon/items/MacTextStatic.h"
#include "carbon/windows/ItemBackground.h"
#include "carbon/windows/ItemDrawingState.h"
#include "carbon/windows/MacRect.h"
#include "handles/PlatformCallbackBoundary.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

// Drag (1), mouse down (2) and mouse up (-2, the bit 16 above 2).
constexpr uint32_t kScrollbarMask = 0x40006;
constexpr float kSmallIncrement = 1.0f;
constexpr float kLargeIncrement = 10.0f;
constexpr uint32_t kDialogBackground = ItemBackground::kThemeDialogBackground;

// The status is not looked at: a bar that was not made is told by the missing control.
OSStatus MakeScrollBar(WindowRef window, const Rect& bounds, CFStringRef, ControlRef* control) {
  // Live tracking is on but no action procedure is given, since DefaultTrack supplies one for each
  // click.
  CreateScrollBarControl(window, &bounds, 0, 0, MacScrollbar::kControlRange, 0, true, nullptr,
                         control);
  return noErr;
}

// Truncation toward zero into 32 bits: beyond the range (infinities included) the nearest end,
// and NaN the smallest integer.
int32_t TruncateTo32Bits(float value) {
  // Casting a float outside the integer range is undefined in C++, so the ends are tested first.
  // 2^31 is exact as a float, while the largest 32-bit integer is not.
  constexpr float kLimit = 2147483648.0f;  // 2^31
  if (std::isnan(value)) return std::numeric_limits<int32_t>::min();
  if (value >= kLimit) return std::numeric_limits<int32_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// The multi-line text that owns the bar, which its steps scroll; null for any other parent.
MacTextEditMultiLine* ScrolledText(const ZEKItem& bar) {
  ZEKItem* parent = bar.GetParentItem();
  if (parent == nullptr || !(parent->IsItemType(MacTextEditMultiLine::kTypeName) ||
                             parent->IsItemType(MacTextStaticMultiLine::kTypeName))) {
    return nullptr;
  }
  // A parent that carries the type name but is of another class gives null here.
  return dynamic_cast<MacTextEditMultiLine*>(parent);
}

}  // namespace

MacScrollbar::MacScrollbar(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                           uintptr_t userData, uint32_t options)
    : MacControl(dialog, id, kTypeName, bounds, initProc, userData, options) {
  SetMask(kScrollbarMask);
  // ZEKItem is called directly because this class's own setters would also sync a control that
  // does not exist yet.
  ZEKItem::SetFloatMin(0.0f);
  ZEKItem::SetFloatMax(0.0f);
  SetSmallIncrement(kSmallIncrement);
  SetLargeIncrement(kLargeIncrement);
}

MacScrollbar::~MacScrollbar() {
  BeginDestroy();
}

KXErr MacScrollbar::DefaultInit() {
  return CreateControl(&MakeScrollBar);
}

void MacScrollbar::SyncScrollControl() {
  // Value 25 in 0 to 200 gives 0.125 and thumb position 1250. When value, minimum and maximum are
  // all equal, 0 / 0 is NaN, which becomes the smallest integer and is then clamped to 0.
  const float fraction = (GetFloatValue() - GetFloatMin()) / (GetFloatMax() - GetFloatMin());
  const int32_t value =
      std::clamp(TruncateTo32Bits(static_cast<float>(kControlRange) * fraction), 0, kControlRange);
  if (GetControl() != nullptr) SetControl32BitValue(GetControl(), value);
  Invalidate();
}

void MacScrollbar::SetFloatValue(float value) {
  // NaN would slip through both limits below, because comparisons with it are false.
  if (std::isnan(value)) return;
  const ItemDrawingState state(*this);
  value = std::max(value, GetFloatMin());
  // The maximum is applied last, so it wins if the limits are crossed.
  value = std::min(value, GetFloatMax());
  if (value == GetFloatValue()) return;
  ZEKItem::SetFloatValue(value);
  SyncScrollControl();
}

// The stored value is not clamped again here when a limit changes. Only the thumb position is,
// inside SyncScrollControl.
void MacScrollbar::SetFloatMin(float value) {
  const ItemDrawingState state(*this);
  if (value == GetFloatMin()) return;
  ZEKItem::SetFloatMin(value);
  SyncScrollControl();
}

void MacScrollbar::SetFloatMax(float value) {
  const ItemDrawingState state(*this);
  if (value == GetFloatMax()) return;
  ZEKItem::SetFloatMax(value);
  SyncScrollControl();
}

int32_t MacScrollbar::Activate(bool on) {
  if (on == active_) return 0;
  if (GetControl() != nullptr) {
    const ItemBackground background(kDialogBackground);
    if (on) {
      ActivateControl(GetControl());
    } else {
      DeactivateControl(GetControl());
    }
  }
  // The state is kept even without a control, so a repeated call with the same state returns
  // early.
  active_ = on;
  return 0;
}

// A disabled bar has control maximum 0 and so no thumb.
void MacScrollbar::Enable(bool enable) {
  if (enable == IsEnabled()) return;
  const ItemDrawingState state(*this);
  if (GetControl() != nullptr) {
    HiliteControl(GetControl(), kControlNoPart);
    SetControl32BitMaximum(GetControl(), enable ? kControlRange : 0);
  }
  Invalidate();
  // This goes past MacControl to ZEKEdgeItem, the control having been changed above. It comes
  // last, as the early return compares against the old state.
  ZEKEdgeItem::Enable(enable);
}

void MacScrollbar::Show(bool show) {
  // Visibility is read before Show changes it, so only a bar that really disappears is redrawn.
  const bool hiding = !show && IsVisible();
  MacControl::Show(show);
  if (hiding) Redraw();
}

bool MacScrollbar::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || !tracker->TestAction(TrackerAction::kMouseDown)) return false;
  ControlRef control = GetControl();
  if (control == nullptr) {
    tracker->Abort();
    return false;
  }
  const ControlActionUPP action = NewControlActionUPP(&MacScrollbar::ScrollAction);
  // The static callback receives only the control, so the item's address travels in the control's
  // reference.
  SetControlReference(control, reinterpret_cast<SRefCon>(this));
  ZEKPoint point = tracker->GetPoint();
  // The point goes through screen coordinates to reach the dialog's, in which the click is
  // handled.
  LocalToScreenPoint(point);
  if (GetParentDialog() != nullptr) GetParentDialog()->ScreenToLocalPoint(point);
  // A step's notifier procedure may destroy the bar, and its control with it.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  ::HandleControlClick(control, ToMacPoint(point),
                       static_cast<EventModifiers>(GetCurrentKeyModifiers()), action);
  // Once the bar is destroyed its control must not be touched, but the action procedure is
  // separate and is disposed either way.
  if (IsAlive(this, handle)) SetControlReference(control, 0);
  DisposeControlActionUPP(action);
  tracker->Abort();
  return false;
}

bool MacScrollbar::HandleControlClick(ZEKTracker* tracker) {
  return DefaultTrack(tracker);
}

void MacScrollbar::ScrollAction(ControlRef control, ControlPartCode part) {
  RunPlatformCallback([&] {
    auto* bar = reinterpret_cast<MacScrollbar*>(GetControlReference(control));
    if (bar == nullptr) return;
    switch (part) {
      case kControlUpButtonPart:
        bar->StepBy(-bar->GetEffectiveSmallIncrement());
        break;
      case kControlDownButtonPart:
        bar->StepBy(bar->GetEffectiveSmallIncrement());
        break;
      case kControlPageUpPart:
        bar->StepBy(-bar->GetEffectiveLargeIncrement());
        break;
      case kControlPageDownPart:
        bar->StepBy(bar->GetEffectiveLargeIncrement());
        break;
      case kControlIndicatorPart: {
        // The platform has already moved the thumb, so its position is read back. Position 2500 in
        // a range of -10 to 30 gives -10 + 0.25 * 40 = 0. The difference from the current value
        // becomes the step.
        const float fraction =
            static_cast<float>(GetControl32BitValue(control)) / static_cast<float>(kControlRange);
        const float target =
            bar->GetFloatMin() + fraction * (bar->GetFloatMax() - bar->GetFloatMin());
        bar->StepBy(target - bar->GetFloatValue());
        break;
      }
      default:
        // This also takes part code 0, which the platform passes when the pointer leaves the part.
        break;
    }
  });
}

// The multi-line text's top line lands on the clamped new value, rounded as the bar's integer
// value is, so its notifier procedure finds nothing left to scroll.
void MacScrollbar::StepBy(float step) {
  // A held but unmoved thumb gives a zero step, which would otherwise send a notifier each time.
  if (step == 0.0f) return;
  const float value = GetFloatValue() + step;
  if (MacTextEditMultiLine* text = ScrolledText(*this)) {
    const float clamped = std::min(std::max(value, GetFloatMin()), GetFloatMax());
    text->ScrollToLine(TruncateTo32Bits(std::round(clamped)));
  }
  SetFloatValue(value);
  Update();
  // This comes last because the notifier may destroy the bar. It is sent even when clamping left
  // the value unchanged, as with a step at the end of the range.
  SendNotify(kIntermediateChangedNotifier);
}
