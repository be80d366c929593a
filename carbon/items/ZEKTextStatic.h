#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

// A text the user cannot type into: a label, or a known value shown as its formatted number.
// Changing how numbers are formatted shows a known value again in the new form; an unknown value
// shows nothing. The two look flags are set by the tool-tip window and the popup displays on
// their statics; the platform static draws with popup colours by them.
class ZEKTextStatic : public ZEKEdgeItem {
 public:
  ZEKTextStatic(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                uintptr_t userData, uint32_t options);
  ~ZEKTextStatic() override;

  void DefaultDraw(ZEKDrawer* drawer) override;
  void SetJustify(int32_t justify) override;
  void SetUnits(int32_t units) override;
  void SetShowUnits(bool show) override;
  void SetPrecision(int32_t precision) override;
  void SetFloatValue(float value) override;
  void SetFloatMin(float value) override;
  void SetFloatMax(float value) override;
  void SetTextItemFlag(bool flag) override { popupLook_ = flag; }
  bool GetTextItemFlag() const override { return popupLook_; }
  void SetTextItemFlag2(bool flag) override { popupLook2_ = flag; }
  bool GetTextItemFlag2() const override { return popupLook2_; }
  void SetKnown(bool known) override;

  // The background flag (the first look flag) chooses colour 2 when this answers true, else 11.
  bool ReturnZeroB() const { return popupLook2_; }

 private:
  bool popupLook_ = false;
  bool popupLook2_ = false;
};
