#pragma once

#include "toolkit/core/ryx_MacItem.h"

namespace RYX {

// A control's platform class: its bridge interface ImpT (a ControlImp) answered by the MacItem
// operations of the same names, so the neutral item and the Carbon handlers reach the same code.
template <class ImpT>
class MacControl : public ImpT, public MacItem {
 public:
  void SetRect(ID key, const Rect& rect) override { MacItem::SetRect(key, rect); }
  bool HasRect(ID key) const override { return MacItem::HasRect(key); }
  bool IsVisible() const override { return MacItem::IsVisible(); }
  void GetRect(ID key, Rect& rect) const override { MacItem::GetRect(key, rect); }
  void HandleDefault(Event& event) override { MacItem::HandleDefault(event); }
  uint8_t SetActive(bool active) override { return MacItem::SetActive(active); }
  uint8_t SetFocus(bool focus) override { return MacItem::SetFocus(focus); }
  bool AcceptsFocus() const override { return MacItem::AcceptsFocus(); }
  uint8_t SetVisible(bool visible) override { return MacItem::SetVisible(visible); }
  bool IsActive() const override { return MacItem::IsActive(); }
  void LocalToGlobal(Point& point) const override { MacItem::LocalToGlobal(point); }
  void GlobalToLocal(Point& point) const override { MacItem::GlobalToLocal(point); }
  void ChangeParent(Item* newParent) override { MacItem::ChangeParent(newParent); }
  void SetAxAttribute(const WideString& name, const WideString& value) override {
    MacItem::SetAxAttribute(name, value);
  }
  void SetAxAttributeText(uint8_t kind, const WideString& text) override {
    MacItem::SetAxAttributeText(kind, text);
  }
  void RemoveAxAttribute(uint8_t kind) override { MacItem::RemoveAxAttribute(kind); }
  WindowRef GetWindowRef() const override { return MacItem::GetWindowRef(); }
  void Invalidate() override { MacItem::Invalidate(); }
  // The whole control: parts are not drawn on their own.
  void InvalidateRect(const Rect&) override { MacItem::Invalidate(); }
  // Only text controls have item styles.
  void SetItemStyle(uint32_t) override {}
  MacItem* GetMacItem() override { return this; }
  Item* GetImpOwner() const override { return ImpT::GetOwner(); }

 protected:
  MacControl(MacItem* parent, bool visible) : MacItem(parent, visible) {}
  // Kind 40 goes out while the control still exists, before the MacItem part disposes it.
  ~MacControl() override { RaiseDestroyEvent(); }
};

}  // namespace RYX
