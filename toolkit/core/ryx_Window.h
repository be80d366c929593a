#pragma once

#include <cstdint>
#include <memory>

#include <mac/MacWindows.h>

#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_FocusChain.h"
#include "toolkit/core/ryx_TextProtocol.h"
#include "toolkit/core/ryx_VisualObject.h"
#include "toolkit/core/ryx_WindowImp.h"

namespace RYX {

class Item;
class Pane;

// The platform-neutral toolkit window: it owns its platform part and the content pane at the root
// of its items, knows its default and cancel buttons, keeps the keyboard-focus order and is the
// last dispatcher on every item event's way.
class Window : public VisualObject, public TextProtocol, public EventDispatcher {
 public:
  // style is "Style_ModalWindow", "Style_FloatingWindow" or "Style_DocumentWindow" (InvalidID
  // otherwise); the window is created hidden. reserved is not used.
  Window(ID style, bool resizable, bool closeBox, uint32_t reserved = 0);
  // Reverts invalid focused input, raises kind 40, then deletes the items and the platform window.
  ~Window() override;

  // The content pane follows the window's content rectangle.
  void SetRect(ID key, const Rect& rect) override;
  void SetText(ID key, const WideString& text) override;
  void SetFontStyle(uint32_t index) override;
  // Hiding takes the focus away (1 when the focused input is invalid); showing focuses the first
  // item that can take the focus. A modal window's showing returns once it is hidden again.
  uint8_t SetVisible(bool visible) override;
  void GetRect(ID key, Rect& rect) const override;
  bool HasRect(ID key) const override;
  void GetText(ID key, WideString& text) const override;
  bool HasText(ID key) const override;
  bool IsVisible() const override;
  Window* GetWindow() const override { return const_cast<Window*>(this); }
  bool FocusHasInvalidInput() override;
  void RevertFocusedInput() override;
  // Windows are deleted by their owner.
  void Destroy() override {}
  bool IsBeingDestroyed() const override { return destroying_; }
  Window* AsWindow() noexcept override { return this; }

  virtual void Invalidate();
  virtual void InvalidateRect(const Rect& rect);
  virtual void Redraw();

  void SetTitle(const WideString& title);
  void LocalToGlobal(Point& point) const;
  void GlobalToLocal(Point& point) const;
  void SetMinimumHeight(int32_t height);
  void SetMinimumWidth(int32_t width);
  int32_t GetMinimumHeight() const;
  int32_t GetMinimumWidth() const;

  // Null clears; the window does not own its buttons.
  void SetDefaultButton(Item* item);
  void SetCancelButton(Item* item);
  Item* GetDefaultButton() const { return defaultButton_; }
  Item* GetCancelButton() const { return cancelButton_; }

  // Null only once someone destroyed it directly.
  Pane* GetContentPane() const { return contentPane_.get(); }
  // Hands the content pane to the caller and installs a fresh one.
  std::unique_ptr<Pane> DetachContentPane();
  // The content pane covers the content area from the origin.
  void UpdateContentPaneBounds();

  WindowImp& GetImp() const { return *imp_; }
  WindowRef GetWindowRef() const { return imp_->GetWindowRef(); }

  // The chain, first rebuilt when asked and it is automatic and stale.
  FocusChain& GetFocusChain(bool rebuild);
  // Automatic chains follow the item tree; a hand-edited one changes only through its edits.
  void SetAutomaticFocusChain(bool automatic);
  bool IsFocusChainAutomatic() const { return automaticChain_; }
  // Marks an automatic chain stale.
  void InvalidateFocusChain();
  // Focuses the item and makes it current; its SetFocus result when that refused.
  uint8_t SetFocusItem(Item* item);
  // Moves the focus to the next item, forward or backward, that takes it: 0 done, 1 the focused
  // input is invalid (the focus stays), 2 no item took the focus. 0 while a move runs already.
  uint8_t MoveFocus(bool forward);

  // Drops the window's references to an item that is being destroyed.
  void ForgetItem(Item* item) noexcept;

 private:
  std::unique_ptr<Pane> CreateContentPane();
  void RebuildFocusChain();
  // The next item, from the iterator on, that may take the focus.
  void FindNextFocusCandidate(FocusChain::CyclicIterator& it, bool forward, const Item* startItem);

  std::unique_ptr<WindowImp> imp_;
  std::unique_ptr<Pane> contentPane_;
  Item* defaultButton_ = nullptr;
  Item* cancelButton_ = nullptr;
  FocusChain focusChain_;
  bool automaticChain_ = true;
  bool chainUpToDate_ = false;
  bool movingFocus_ = false;
  bool destroying_ = false;
};

}  // namespace RYX
