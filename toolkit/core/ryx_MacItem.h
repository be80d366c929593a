#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <mac/Controls.h>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_CFStringHolder.h"
#include "toolkit/core/ryx_CarbonHandler.h"
#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_LifeGuard.h"
#include "toolkit/core/ryx_MacError.h"
#include "toolkit/core/ryx_WideString.h"

namespace RYX {

class Event;
class Item;

// The platform side of a control: owns one Carbon control, made by a subclass and adopted here,
// embedded in the parent item's control and tied to this object by the control property
// 'RYX '/'Item'. It implements the operations every control shares on the control and turns the
// control's hits, clicks and focus changes into toolkit events for its owner item. Its Carbon
// handlers answer noErr, touching nothing, once a toolkit event they raised destroyed it.
class MacItem : public Tessel::NoCopy {
 public:
  // The object whose control carries the property, or null (also for a property of another size).
  static MacItem* FromControl(ControlRef control);
  // The attribute names of kinds 0 "AXTitle" and 1 "AXValue"; std::runtime_error for others.
  static CFStringRef GetAxAttributeTag(uint8_t kind);
  // The platform part of a control's parent item; std::invalid_argument for a null parent or one
  // without a platform control.
  static MacItem& PeerOf(Item* parent);

  // Removes the property and the handlers and disposes the control, whichever of them exist.
  virtual ~MacItem();

  // Adopts the control made by the subclass: property, embedding, drawing, handlers. A failure
  // throws MacError; the destructor then takes back what was done.
  void AttachControl(ControlRef control);
  ControlRef GetControl() const { return control_; }

  // Keys "Rect_ItemBoundsInParent" and "Rect_ItemBoundsInWindow"; InvalidID for others.
  virtual void SetRect(ID key, const Rect& rect);
  virtual void GetRect(ID key, Rect& rect) const;
  virtual bool HasRect(ID key) const;
  // Key "Text_VisualObjectTitle": the control title; InvalidID for others.
  virtual void SetText(ID key, const WideString& text);
  virtual void GetText(ID key, WideString& text) const;
  virtual bool HasText(ID key) const;
  // The theme's small system font, whatever the index.
  virtual void SetFontStyle(uint32_t index);
  virtual uint8_t SetActive(bool active);
  // 2 when the control cannot take the keyboard focus, else 0.
  virtual uint8_t SetFocus(bool focus);
  virtual bool AcceptsFocus() const { return true; }
  // The window lost the user focus while this item held the keyboard focus, and got it back.
  virtual void WindowFocusRelinquished() {}
  virtual void WindowFocusAcquired() {}
  virtual uint8_t SetVisible(bool visible);
  // Re-embeds the control in the new parent's; it keeps its rectangle within the parent.
  virtual void ChangeParent(Item* newParent);
  virtual bool IsActive() const { return active_; }
  virtual bool IsVisible() const { return visible_; }

  virtual OSStatus HandleControlHit(EventHandlerCallRef call, EventRef event);
  virtual OSStatus HandleControlClick(EventHandlerCallRef call, EventRef event);
  // The control took the keyboard focus: kind 200, and the item becomes the chain's current one.
  virtual void HandleSetFocusPart();
  virtual OSStatus HandleAxGetAllAttributeNames(EventHandlerCallRef call, EventRef event);
  virtual OSStatus HandleAxIsAttributeSettable(EventHandlerCallRef call, EventRef event);
  virtual OSStatus HandleAxGetNamedAttribute(EventHandlerCallRef call, EventRef event);
  virtual OSStatus HandleAxSetNamedAttribute(EventHandlerCallRef call, EventRef event);

  // The neutral item that owns this control.
  virtual Item* GetImpOwner() const = 0;
  // The owner set by SetOwnerItem, else GetImpOwner.
  Item* GetOwnerItem() const;
  void SetOwnerItem(Item* item) { ownerCache_ = item; }
  // Through the owner's dispatcher; true when consumed.
  bool DispatchToOwner(Event& event);
  // The event's platform event goes to the next Carbon handler.
  void HandleDefault(Event& event);

  WindowRef GetWindowRef() const;
  WindowRef GetParentWindowRef() const;
  bool IsEventInside(EventRef event) const;
  // Half-open, as PtInRect; false while the control is hidden.
  bool ContainsGlobalPoint(Point global) const;
  Rect ParentToWindowRect(const Rect& rect) const;
  Rect WindowToParentRect(const Rect& rect) const;
  void LocalToGlobal(Point& point) const;
  void GlobalToLocal(Point& point) const;
  void Invalidate();

  void SetAxAttribute(const WideString& name, const WideString& value);
  void SetAxAttributeText(uint8_t kind, const WideString& text);
  void RemoveAxAttribute(uint8_t kind);

  void SetInlineInputActive(bool active) { inlineInput_ = active; }
  bool IsInlineInputActive() const { return inlineInput_; }

 protected:
  // parent is the parent item's platform part (null for a window's content pane).
  MacItem(MacItem* parent, bool visible);

  // Makes the control with create(window, &bounds, &control), bounds in window coordinates, and
  // adopts it; MacError when the platform refuses.
  template <typename Create>
  void CreateControl(WindowRef window, const Rect& bounds, Create&& create) {
    ControlRef control = nullptr;
    CheckMacError(create(window, &bounds, &control));
    AttachControl(control);
  }
  // Raises kind 40 for the owner while the control still exists; each platform control class's
  // destructor calls it. Nothing before an owner was set, so a failed construction raises none.
  void RaiseDestroyEvent() noexcept;
  // Replaces the value of the attribute called name, or adds the pair.
  void StoreAxAttribute(CFStringRef name, CFStringRef value);

 private:
  struct AxAttribute {
    CFStringHolder name;
    CFStringHolder value;
  };

  // The Carbon procedure of one handler: runs Handle on the object the platform hands back.
  template <OSStatus (MacItem::*Handle)(EventHandlerCallRef, EventRef)>
  static OSStatus Proc(EventHandlerCallRef call, EventRef event, void* item);
  OSStatus HandleFocusPart(EventHandlerCallRef call, EventRef event);
  OSStatus HandleAccessibility(EventHandlerCallRef call, EventRef event);
  void InstallHandlers();
  const AxAttribute* FindAxAttribute(CFStringRef name) const;
  Point ControlOrigin() const;
  Point EmbedderOrigin() const;
  bool WindowShows() const;

  Lifetime lifetime_;
  ControlRef control_ = nullptr;
  ControlRef embedder_;
  bool propertySet_ = false;
  CarbonHandler hitHandler_;
  CarbonHandler clickHandler_;
  CarbonHandler focusHandler_;
  CarbonHandler axHandler_;
  Item* ownerCache_ = nullptr;
  std::vector<AxAttribute> axAttributes_;
  bool active_ = true;
  bool visible_;
  bool inlineInput_ = false;
};

}  // namespace RYX
