#pragma once

#include <cstdint>
#include <vector>

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_VisualObject.h"

namespace RYX {

class Event;
class MacItem;
class Window;

// The platform-neutral base of every toolkit control. Items form a tree under a window's content
// pane: an item owns its children, takes its window from its parent, and passes the events it
// does not consume to its parent and then its window. Showing, activating and focusing answer
// 0 done, 1 refused because the window's focused input is invalid, 2 the item cannot take the
// keyboard focus.
class Item : public VisualObject, public EventDispatcher {
 public:
  using Children = std::vector<Item*>;

  // Joins parent's children (none for a window's content pane) and marks the window's automatic
  // focus chain stale.
  explicit Item(Item* parent);
  // Leaves the parent and the window's focus chain and clears the window's references to the
  // item, then deletes the children.
  ~Item() override;

  uint8_t SetVisible(bool visible) override;
  Window* GetWindow() const override { return window_; }
  // Those of the window's current focus item when it lies in this item's subtree.
  bool FocusHasInvalidInput() override;
  void RevertFocusedInput() override;
  // Deletes the item unless it is being destroyed already.
  void Destroy() override;
  // Also while an ancestor is being destroyed, which will delete this item too.
  bool IsBeingDestroyed() const override;
  Item* AsItem() noexcept override { return this; }

  // Moves the item under newParent, in the same window or another: the focus chain follows.
  // Throws std::runtime_error for a move onto the item itself or below it, or when either side
  // has no window; nothing has changed then.
  virtual void ChangeParent(Item* newParent);
  // Lets the platform handle the event's platform event.
  virtual void HandleDefault(Event& event) = 0;
  virtual void SetOptionFlag(bool flag) { optionFlag_ = flag; }
  virtual bool GetOptionFlag() const { return optionFlag_; }
  // The platform parts of SetActive, SetVisible and SetFocus; DoSetFocus answers 2 when the
  // platform refused the focus.
  virtual uint8_t DoSetActive(bool active) = 0;
  virtual uint8_t DoSetVisible(bool visible) = 0;
  virtual uint8_t DoSetFocus(bool focus) = 0;
  virtual bool AcceptsFocus() const = 0;
  // Between item-local and global coordinates.
  virtual void LocalToGlobal(Point& point) const = 0;
  virtual void GlobalToLocal(Point& point) const = 0;
  virtual void Invalidate() = 0;
  virtual void InvalidateRect(const Rect& rect) = 0;
  virtual void SetPlatformOption(bool) {}
  virtual void SetItemStyle(uint32_t style) = 0;
  virtual WindowRef GetWindowRef() const = 0;
  virtual bool IsActive() const = 0;
  // The parent, else the window.
  EventDispatcher* GetNextDispatcher() const override;
  // Accessibility attributes of the item's platform control; kinds 0 title, 1 value.
  virtual void SetAxAttribute(const WideString& name, const WideString& value) = 0;
  virtual void SetAxAttributeText(uint8_t kind, const WideString& text) = 0;
  virtual void RemoveAxAttribute(uint8_t kind) = 0;
  // Items without colours of their own throw std::runtime_error.
  virtual void SetForeColor(const RGBColor& color);
  virtual void GetForeColor(RGBColor& color) const;
  virtual void SetBackColor(const RGBColor& color);
  virtual void GetBackColor(RGBColor& color) const;
  // Text items holding text they cannot accept answer true, and show their last valid text again
  // on RevertInput.
  virtual bool HasInvalidInput() const { return false; }
  virtual void RevertInput() {}
  // Radio buttons answer whether their group is active.
  virtual bool IsGroupActive() const { return false; }

  // 1 the item is hidden (inactive); 2 it is visible (active) but an ancestor is not, or an
  // ancestor is a tab page that is not its group's current page; 3 it and its ancestors are.
  uint8_t GetVisibleState() const;
  uint8_t GetActiveState() const;
  bool CanTakeFocus() const;
  uint8_t SetActive(bool active);
  uint8_t SetFocus(bool focus);

  Item* GetParent() const { return parent_; }
  void AddChild(Item* child);
  // Removes the first occurrence; nothing while this item is being destroyed, so a parent's
  // destruction does not search its children once for each of them.
  void RemoveChild(Item* child);
  uint32_t CountChildren() const { return static_cast<uint32_t>(children_.size()); }
  Children::const_iterator BeginChildren() const { return children_.begin(); }
  Children::const_iterator EndChildren() const { return children_.end(); }
  // Deletes every child (once): controls call it first, so children and their platform controls
  // go before the control they are embedded in.
  void DestroyChildren();
  // Whether item is this item or lies below it.
  bool IsAncestorOf(const Item* item) const;
  // Sets the window of the subtree; the old window forgets the subtree's items, and both windows'
  // automatic chains go stale.
  void SetWindow(Window* window);
  // Moves the subtree's entries from the source window's chain to the destination's, right after
  // newParent's nearest entry (or at the end). Two automatic chains are only marked stale.
  void ReparentFocusChain(Window* source, Window* destination, Item* newParent);

  // The item's platform part; null for a plain item.
  MacItem* GetPeer() const { return peer_; }

 protected:
  void SetPeer(MacItem* peer) { peer_ = peer; }

 private:
  // Leaves the parent's children, or the window's content pane slot.
  void LeaveParent();
  void DeleteChildren() noexcept;
  // The window's current focus item when it lies in this subtree, without rebuilding the chain.
  Item* FocusedDescendant() const;
  // Hiding and deactivating move the focus out of the item.
  uint8_t ChangeState(bool on, uint8_t (Item::*change)(bool));

  bool destroying_ = false;
  Window* window_;
  Item* parent_;
  Children children_;
  MacItem* peer_ = nullptr;
  bool optionFlag_ = false;
};

}  // namespace RYX
