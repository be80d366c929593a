#pragma once

#include <cstdint>
#include <memory>

#include <mac/MacWindows.h>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_WideString.h"

namespace RYX {

class Event;
class Item;
class Window;

// The platform part of a toolkit window. The window owns it and is its owner.
class WindowImp : public Tessel::NoCopy {
 public:
  // The platform's implementation for one of the three window styles; InvalidID for any other
  // style key.
  static std::unique_ptr<WindowImp> Create(ID style, bool resizable, bool closeBox);

  virtual ~WindowImp() = default;

  virtual void SetRect(ID key, const Rect& rect) = 0;
  virtual bool HasRect(ID key) const = 0;
  virtual bool IsVisible() const = 0;
  virtual void GetRect(ID key, Rect& rect) const = 0;
  virtual void SetText(ID key, const WideString& text) = 0;
  virtual void SetFontStyle(uint32_t index) = 0;
  virtual void GetText(ID key, WideString& text) const = 0;
  virtual bool HasText(ID key) const = 0;
  virtual void SetTitle(const WideString& title) = 0;
  // Null clears the button.
  virtual void SetDefaultButton(Item* item) = 0;
  virtual void SetCancelButton(Item* item) = 0;
  // Through the owner window's dispatcher; true when consumed.
  bool DispatchEvent(Event& event);
  Window* GetOwner() const { return owner_; }
  void SetOwner(Window* owner) { owner_ = owner; }
  // 0 done, 1 refused because the focused input is invalid. Showing a modal window returns only
  // once something hid it again.
  virtual uint8_t SetVisible(bool visible) = 0;
  virtual WindowRef GetWindowRef() const = 0;
  // Raises kind 40 with the owner window as target; a handler's exception goes no further.
  virtual void SendDestroyEvent() noexcept = 0;
  virtual void LocalToGlobal(Point& point) const = 0;
  virtual void GlobalToLocal(Point& point) const = 0;
  virtual void SetMinimumHeight(int32_t height) { minimumHeight_ = height; }
  virtual void SetMinimumWidth(int32_t width) { minimumWidth_ = width; }
  int32_t GetMinimumHeight() const { return minimumHeight_; }
  int32_t GetMinimumWidth() const { return minimumWidth_; }
  virtual void Invalidate() = 0;
  virtual void InvalidateRect(const Rect& rect) = 0;
  virtual void Redraw() = 0;
  // Drops every reference to an item that is being destroyed.
  virtual void ForgetItem(const Item* item) noexcept = 0;

 protected:
  WindowImp() = default;

 private:
  Window* owner_ = nullptr;
  int32_t minimumHeight_ = 0;
  int32_t minimumWidth_ = 0;
};

}  // namespace RYX
