#pragma once

#include "toolkit/core/ryx_BridgedItem.h"
#include "toolkit/core/ryx_TextProtocol.h"

namespace RYX {

// The neutral side of a control with a title (ImpT, a TitledControlImp): its text operations,
// as an item and as a text protocol, go to the platform part too.
template <class ImpT>
class TitledItem : public BridgedItem<ImpT>, public TextProtocol {
 public:
  void SetText(ID key, const WideString& text) override { this->GetImp().SetText(key, text); }
  void SetFontStyle(uint32_t index) override { this->GetImp().SetFontStyle(index); }
  void GetText(ID key, WideString& text) const override { this->GetImp().GetText(key, text); }
  bool HasText(ID key) const override { return this->GetImp().HasText(key); }

 protected:
  explicit TitledItem(Item* parent) : BridgedItem<ImpT>(parent) {}
};

}  // namespace RYX
