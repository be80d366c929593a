#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_WideString.h"

namespace RYX {

class Event;
class Item;
class MacItem;

// The platform part of a control, behind the operations every control shares. The neutral item
// owns it, forwards its platform work here unchanged and is its owner.
class ControlImp : public Tessel::NoCopy {
 public:
  virtual ~ControlImp() = default;

  virtual void SetRect(ID key, const Rect& rect) = 0;
  virtual bool HasRect(ID key) const = 0;
  virtual bool IsVisible() const = 0;
  virtual void GetRect(ID key, Rect& rect) const = 0;
  virtual void HandleDefault(Event& event) = 0;
  virtual uint8_t SetActive(bool active) = 0;
  // 2 when the platform refused the focus, else 0.
  virtual uint8_t SetFocus(bool focus) = 0;
  virtual bool AcceptsFocus() const = 0;
  virtual uint8_t SetVisible(bool visible) = 0;
  virtual bool IsActive() const = 0;
  virtual void LocalToGlobal(Point& point) const = 0;
  virtual void GlobalToLocal(Point& point) const = 0;
  // Re-embeds the control in the new parent's, keeping its place relative to the parent.
  virtual void ChangeParent(Item* newParent) = 0;
  virtual void SetAxAttribute(const WideString& name, const WideString& value) = 0;
  virtual void SetAxAttributeText(uint8_t kind, const WideString& text) = 0;
  virtual void RemoveAxAttribute(uint8_t kind) = 0;
  virtual WindowRef GetWindowRef() const = 0;
  virtual void Invalidate() = 0;
  virtual void InvalidateRect(const Rect& rect) = 0;
  virtual void SetItemStyle(uint32_t style) = 0;
  // The part that owns the platform control.
  virtual MacItem* GetMacItem() = 0;

  Item* GetOwner() const { return owner_; }
  void SetOwner(Item* owner) { owner_ = owner; }

 protected:
  ControlImp() = default;

 private:
  Item* owner_ = nullptr;
};

}  // namespace RYX
