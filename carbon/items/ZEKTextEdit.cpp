/*
 * Sets up an editable text item and takes texts and numbers into it. SetFloatValue clamps, stores
 * and formats a number and passes the result to SetText, which cuts it to the maximum length and,
 * on an active edit, reports an intermediate change. Setting a value or an increment turns the
 * edit numeric. The Select-All key is shared by the whole process and kept from its first lookup
 * until ResetProcessState.
 */
#include "carbon/items/ZEKTextEdit.h"

#include <cmath>

#include "frame/ZEKContext.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

constexpr int32_t kForeColorCode = 15;
constexpr int32_t kBackColorCode = 13;
constexpr int32_t kTextCursor = -1;
constexpr int32_t kShortestMaxTextLength = 31;

// Where the shown text is read back: hexadecimal and time texts do not round.
bool ReadsBackShownText(int32_t resolvedUnits) {
  return resolvedUnits != kHexUnits && resolvedUnits != kTimeUnits;
}

}  // namespace

ZEKTextEdit::ZEKTextEdit(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                         uintptr_t userData, uint32_t options)
    : ZEKTextStatic(dialog, id, bounds, initProc, userData, options),
      readOnly_((options & kReadOnlyOption) != 0) {
  SetForeColor(kForeColorCode);
  SetBackColor(kBackColorCode);
  ZEKItem::SetItemType(readOnly_ ? ZEKItemType::kReadOnlyTextEdit : ZEKItemType::kTextEdit);
  if ((options & kNumericOption) != 0) ZEKItem::SetItemStyle(GetItemStyle() | kNumericStyle);
  // A maximum of 0 is replaced here; SetText cuts nothing when the maximum is negative.
  if (GetMaxTextLength() == 0) ZEKItem::SetMaxTextLength(kShortestMaxTextLength);
  ZEKBase::SetCursorID(0, kTextCursor);
}

ZEKTextEdit::~ZEKTextEdit() {
  BeginDestroy();
}

void ZEKTextEdit::SetText(const ZEKString& text) {
  ZEKString stored = text;
  const int32_t maximum = GetMaxTextLength();
  if (maximum >= 0 && stored.Length() > static_cast<std::size_t>(maximum)) {
    stored.Truncate(maximum);
  }
  ZEKTextStatic::SetText(stored);
  if (!IsNumeric()) SetKnown(true);
  // A step reports its own change once it is shown.
  if (IsActive() && !showingStep_) SendIntermediateChanged();
}

void ZEKTextEdit::SetFloatValue(float value) {
  SetItemStyle(GetItemStyle() | kNumericStyle);
  const float minimum = GetFloatMin();
  const float maximum = GetFloatMax();
  // NaN fails both comparisons below and would pass the clamp unchanged.
  if (std::isnan(value)) value = minimum;
  if (minimum != 0.0f || maximum != 0.0f) {
    if (value > maximum) value = maximum;
    if (value < minimum) value = minimum;
  }
  if (minimum == maximum) value = maximum;
  // An equal known value already on show needs no work; a caller that must have the text rewritten
  // clears the known flag first.
  if (IsKnown() && GetFloatValue() == value && !GetText().IsEmpty()) return;

  ZEKEdgeItem::SetFloatValue(value);
  ZEKString text;
  // The number stays stored even when no text can be made for it; the old text then remains.
  if (!FormatNumberText(value, &text, false)) return;
  if (ReadsBackShownText(GetResolvedUnits())) {
    // A rounded text outside the range shows the limit on the grid instead.
    const bool parseFlag = GetLastParseFlag();
    ZEKString shown = text;
    float read = 0.0f;
    if (ParseNumberText(shown, &read)) {
      float limited = value;
      // With a minimum of 0.24 shown as 0.2, the text reads back too low, and GetDisplayMin() is
      // stored and shown instead.
      if (read < minimum) {
        limited = GetDisplayMin();
      } else if (read >= maximum) {
        limited = GetDisplayMax();
      }
      if (limited != GetFloatValue()) {
        ZEKEdgeItem::SetFloatValue(limited);
        FormatNumberText(limited, &text, false);
      }
    }
    // The trial parse above must not leave its own flag behind as the last one.
    SetLastParseFlag(parseFlag);
  }
  SetText(text);
}

void ZEKTextEdit::SetSmallIncrement(float increment) {
  SetItemStyle(GetItemStyle() | kNumericStyle);
  ZEKTextStatic::SetSmallIncrement(increment);
}

void ZEKTextEdit::SetLargeIncrement(float increment) {
  SetItemStyle(GetItemStyle() | kNumericStyle);
  ZEKTextStatic::SetLargeIncrement(increment);
}

void ZEKTextEdit::DefaultNotify(ZEKNotifier* notifier) {
  if (notifier != nullptr && notifier->IsNotifierType(kContextMenuChangedNotifier)) {
    RunContextMenuCommand();
    return;
  }
  ZEKTextStatic::DefaultNotify(notifier);
}

void ZEKTextEdit::SendIntermediateChanged() {
  // Set before sending, so a notify procedure already sees the flag.
  intermediate_ = true;
  SendNotify(kIntermediateChangedNotifier);
}

void ZEKTextEdit::GetDialogString(int32_t index, ZEKString& out, int32_t listID) {
  out.Clear();
  if (ZEKContext* context = ZEKContext::Get()) {
    context->GetIndexString(context->GetPluginRef(), listID, index, out);
  }
}

char ZEKTextEdit::GetSelectAllKey(char fallback) {
  if (selectAllKey_ != 0) return selectAllKey_;
  ZEKString text;
  GetDialogString(kSelectAllKeyIndex, text);
  char first[2] = {};
  text.GetCString(first, sizeof first);
  // The fallback is remembered too, so a later call with another fallback still gets the first
  // one.
  selectAllKey_ = first[0] != 0 ? first[0] : fallback;
  return selectAllKey_;
}

void ZEKTextEdit::ResetProcessState() {
  stepCommitGuard_ = false;
  selectAllKey_ = 0;
}
