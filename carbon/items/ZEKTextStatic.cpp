/*
 * Draws a static text and keeps it in step with the number behind it. The setters for units,
 * precision and limits store in the base and then have a known value shown again if the setting
 * changed; SetShowUnits asks for this every time. SetFloatValue stores a number and shows its
 * formatted text, and SetKnown empties the text when a known value becomes unknown. SetText is
 * virtual, so an edit's own version runs from here too.
 */
#include "carbon/items/ZEKTextStatic.h"

#include "model/dialogs/ItemTypeNames.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr uint32_t kDisabledTextColor = 7;

// Stores a format setting; a known value shows again in the new format when it changed.
template <typename Value, typename Store>
void StoreFormat(ZEKItem& item, Value old, Value value, Store store) {
  // Stored first, so the value is shown again with the new setting; old was read by the caller
  // before this.
  store(value);
  if (value != old) item.ReshowKnownValue();
}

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
  // Cleared before the visibility test, so a hidden item leaves blank space.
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
  StoreFormat(*this, GetUnits(), units, [this](int32_t v) { ZEKEdgeItem::SetUnits(v); });
}

void ZEKTextStatic::SetShowUnits(bool show) {
  ZEKEdgeItem::SetShowUnits(show);
  ReshowKnownValue();
}

void ZEKTextStatic::SetPrecision(int32_t precision) {
  StoreFormat(*this, GetPrecision(), precision,
              [this](int32_t v) { ZEKEdgeItem::SetPrecision(v); });
}

void ZEKTextStatic::SetFloatValue(float value) {
  ZEKEdgeItem::SetFloatValue(value);
  ZEKString text;
  if (FormatNumberText(value, &text, false)) SetText(text);
}

void ZEKTextStatic::SetFloatMin(float value) {
  StoreFormat(*this, GetFloatMin(), value, [this](float v) { ZEKEdgeItem::SetFloatMin(v); });
}

void ZEKTextStatic::SetFloatMax(float value) {
  StoreFormat(*this, GetFloatMax(), value, [this](float v) { ZEKEdgeItem::SetFloatMax(v); });
}

void ZEKTextStatic::SetKnown(bool known) {
  const bool was = IsKnown();
  ZEKEdgeItem::SetKnown(known);
  if (!was || known) return;
  // Known while the text is emptied, so that an edit's SetText does not mark the value known.
  SetKnownFlag(true);
  SetText(ZEKString());
  // Comes last: SetText on a non-numeric edit calls SetKnown(true), which would undo it.
  SetKnownFlag(false);
}
