#include "carbon/items/ZEKTextStatic.h"

#include "model/dialogs/ItemTypeNames.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr uint32_t kDisabledTextColor = 7;

}  // namespace

ZEKTextStatic::ZEKTextStatic(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                             InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, ZEKItemType::kTextStatic, bounds, initProc, userData, options) {}

ZEKTextStatic::~ZEKTextStatic() {
  BeginDestroy();
}

void ZEKTextStatic::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const ZEKRect r = drawer->GetBoundsRect();
  drawer->ClearRect(r);
  if (!IsVisible()) return;
  if (!IsEnabled()) drawer->SetColor(kDisabledTextColor);
  const ZEKString text = GetText();
  switch (GetJustify()) {
    case 0:
      drawer->DrawTextLeft(text, r);
      break;
    case 1:
      drawer->DrawTextCentered(text, r);
      break;
    case 2:
      drawer->DrawTextRight(text, r);
      break;
    default:
      break;
  }
}

void ZEKTextStatic::SetJustify(int32_t justify) {
  if (justify == GetJustify()) return;
  ZEKEdgeItem::SetJustify(justify);
  Invalidate();
}

void ZEKTextStatic::SetUnits(int32_t units) {
  const bool changed = units != GetUnits();
  ZEKEdgeItem::SetUnits(units);
  if (changed) ReshowKnownValue();
}

void ZEKTextStatic::SetShowUnits(bool show) {
  ZEKEdgeItem::SetShowUnits(show);
  ReshowKnownValue();
}

void ZEKTextStatic::SetPrecision(int32_t precision) {
  const bool changed = precision != GetPrecision();
  ZEKEdgeItem::SetPrecision(precision);
  if (changed) ReshowKnownValue();
}

void ZEKTextStatic::SetFloatValue(float value) {
  ZEKEdgeItem::SetFloatValue(value);
  ZEKString text;
  if (FormatNumberText(value, &text, false)) SetText(text);
}

void ZEKTextStatic::SetFloatMin(float value) {
  const bool changed = value != GetFloatMin();
  ZEKEdgeItem::SetFloatMin(value);
  if (changed) ReshowKnownValue();
}

void ZEKTextStatic::SetFloatMax(float value) {
  const bool changed = value != GetFloatMax();
  ZEKEdgeItem::SetFloatMax(value);
  if (changed) ReshowKnownValue();
}

void ZEKTextStatic::SetKnown(bool known) {
  const bool was = IsKnown();
  ZEKEdgeItem::SetKnown(known);
  if (!was || known) return;
  // Known while the text is emptied, so that an edit's SetText does not mark the value known.
  SetKnownFlag(true);
  SetText(ZEKString());
  SetKnownFlag(false);
}
