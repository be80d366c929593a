// The value, its limits and the known flag, in their float, integer, fixed and boolean forms.
#include "model/dialogs/NumberConversions.h"
#include "model/dialogs/ZEKItem.h"

using ZEKNumbers::FixedToFloat;
using ZEKNumbers::FloatToFixed;

// The value is stored as given, without a check against the limits. It is in place before
// SetKnown, which may call the parent. The parent hears of each set, even one with an equal value.
void ZEKItem::SetFloatValue(float value) {
  value_ = value;
  SetKnown(true);
  if (parent_ != nullptr) parent_->ChildValueChanged(this, value);
}

void ZEKItem::SetBooleanValue(bool value) {
  SetFloatValue(value ? 1.0f : 0.0f);
}

// Anything but zero counts as true, so 0.25 and -1 do too.
bool ZEKItem::GetBooleanValue() {
  return GetFloatValue() != 0.0f;
}

// A float holds whole numbers exactly only up to 16777216 in magnitude; 16777217 is stored as
// 16777216.
void ZEKItem::SetIntValue(int32_t value) {
  SetFloatValue(static_cast<float>(value));
}

int32_t ZEKItem::GetIntValue() {
  return ZEKNumbers::RoundHalfAway(GetFloatValue());
}

void ZEKItem::SetFixedValue(int32_t value) {
  SetFloatValue(FixedToFloat(value));
}

int32_t ZEKItem::GetFixedValue() {
  return FloatToFixed(GetFloatValue());
}

void ZEKItem::SetIntMin(int32_t value) {
  SetFloatMin(static_cast<float>(value));
}

int32_t ZEKItem::GetIntMin() {
  return ZEKNumbers::CeilLoose(GetFloatMin());
}

void ZEKItem::SetFixedMin(int32_t value) {
  SetFloatMin(FixedToFloat(value));
}

int32_t ZEKItem::GetFixedMin() {
  return FloatToFixed(GetFloatMin());
}

void ZEKItem::SetIntMax(int32_t value) {
  SetFloatMax(static_cast<float>(value));
}

int32_t ZEKItem::GetIntMax() {
  return ZEKNumbers::TruncToInt(GetFloatMax());
}

void ZEKItem::SetFixedMax(int32_t value) {
  SetFloatMax(FixedToFloat(value));
}

int32_t ZEKItem::GetFixedMax() {
  return FloatToFixed(GetFloatMax());
}

void ZEKItem::SetKnown(bool known) {
  const bool changed = known != known_;
  known_ = known;
  if (!changed) return;
  Invalidate();
  if (parent_ != nullptr) parent_->ChildKnownChanged(this, known);
}

void ZEKItem::ReshowKnownValue() {
  if (!known_) return;
  // Clearing the flag directly, not through SetKnown, makes the set below count as a change, so
  // the item is redrawn and the parent told again with the same value.
  known_ = false;
  SetFloatValue(GetFloatValue());
}
