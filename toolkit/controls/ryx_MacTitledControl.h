#pragma once

#include "toolkit/core/ryx_MacControl.h"

namespace RYX {

// The platform class of a control with a title: the text operations of ImpT answered by the
// MacItem ones (the control title, the theme's small font).
template <class ImpT>
class MacTitledControl : public MacControl<ImpT> {
 public:
  void SetText(ID key, const WideString& text) override { MacItem::SetText(key, text); }
  void SetFontStyle(uint32_t index) override { MacItem::SetFontStyle(index); }
  void GetText(ID key, WideString& text) const override { MacItem::GetText(key, text); }
  bool HasText(ID key) const override { return MacItem::HasText(key); }

 protected:
  explicit MacTitledControl(MacItem& parent) : MacControl<ImpT>(&parent, true) {}
};

}  // namespace RYX
