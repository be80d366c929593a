#pragma once

#include <memory>
#include <utility>

#include "toolkit/core/ryx_Item.h"

namespace RYX {

// The neutral side of a control: an item that owns its platform part (ImpT, a ControlImp) and
// forwards every platform operation to it. The platform part is made by the control's factory
// once the item has joined the tree; until then, and after a failed factory, it is null.
template <class ImpT>
class BridgedItem : public Item {
 public:
  void SetRect(ID key, const Rect& rect) override { imp_->SetRect(key, rect); }
  void GetRect(ID key, Rect& rect) const override { imp_->GetRect(key, rect); }
  bool HasRect(ID key) const override { return imp_->HasRect(key); }
  bool IsVisible() const override { return imp_->IsVisible(); }
  void HandleDefault(Event& event) override { imp_->HandleDefault(event); }
  uint8_t DoSetActive(bool active) override { return imp_->SetActive(active); }
  uint8_t DoSetVisible(bool visible) override { return imp_->SetVisible(visible); }
  uint8_t DoSetFocus(bool focus) override { return imp_->SetFocus(focus); }
  bool AcceptsFocus() const override { return imp_->AcceptsFocus(); }
  void LocalToGlobal(Point& point) const override { imp_->LocalToGlobal(point); }
  void GlobalToLocal(Point& point) const override { imp_->GlobalToLocal(point); }
  void Invalidate() override { imp_->Invalidate(); }
  void InvalidateRect(const Rect& rect) override { imp_->InvalidateRect(rect); }
  void SetItemStyle(uint32_t style) override { imp_->SetItemStyle(style); }
  WindowRef GetWindowRef() const override { return imp_->GetWindowRef(); }
  bool IsActive() const override { return imp_->IsActive(); }
  void SetAxAttribute(const WideString& name, const WideString& value) override {
    imp_->SetAxAttribute(name, value);
  }
  void SetAxAttributeText(uint8_t kind, const WideString& text) override {
    imp_->SetAxAttributeText(kind, text);
  }
  void RemoveAxAttribute(uint8_t kind) override { imp_->RemoveAxAttribute(kind); }
  // The item moves first, then its platform control.
  void ChangeParent(Item* newParent) override {
    Item::ChangeParent(newParent);
    imp_->ChangeParent(newParent);
  }

 protected:
  explicit BridgedItem(Item* parent) : Item(parent) {}
  // Children and their platform controls go before this control's.
  ~BridgedItem() override {
    DestroyChildren();
    imp_.reset();
  }

  void Adopt(std::unique_ptr<ImpT> imp) {
    imp_ = std::move(imp);
    imp_->SetOwner(this);
    SetPeer(imp_->GetMacItem());
  }
  ImpT& GetImp() const { return *imp_; }

 private:
  std::unique_ptr<ImpT> imp_;
};

}  // namespace RYX
