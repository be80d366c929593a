#pragma once

#include <array>
#include <memory>
#include <type_traits>

#include <mac/MacWindows.h>

#include "toolkit/core/ryx_CarbonHandler.h"
#include "toolkit/core/ryx_LifeGuard.h"
#include "toolkit/core/ryx_WindowImp.h"

namespace RYX {

// A toolkit window on Carbon: creates the window of its style, runs the application-modal loop
// of modal windows while they show, and turns the window's events into toolkit events (control
// hits 5, close 100, resize 101, move 102), moves the keyboard focus with Tab and Shift-Tab,
// keeps the focused item while the window is not the user focus, and sets the cursor over
// controls. The window property 'RYXW'/'WObj' leads from the window to this object. Its handlers
// answer noErr, touching nothing, once a toolkit event they raised destroyed the window.
class MacWindow final : public WindowImp {
 public:
  // The window's object, or null for a window the toolkit did not create.
  static MacWindow* FromWindowRef(WindowRef window);

  MacWindow(ID style, bool resizable, bool closeBox);
  ~MacWindow() override;

  // "Rect_WindowContentBounds" (content region) and "Rect_WindowFrameBounds" (structure region),
  // in global coordinates.
  void SetRect(ID key, const Rect& rect) override;
  bool HasRect(ID key) const override;
  // A window the system hides for the moment counts as visible.
  bool IsVisible() const override;
  void GetRect(ID key, Rect& rect) const override;
  // "Text_VisualObjectTitle" only: the window title.
  void SetText(ID key, const WideString& text) override;
  void SetFontStyle(uint32_t) override {}
  void GetText(ID key, WideString& text) const override;
  bool HasText(ID key) const override;
  void SetTitle(const WideString& title) override;
  void SetDefaultButton(Item* item) override;
  void SetCancelButton(Item* item) override;
  uint8_t SetVisible(bool visible) override;
  WindowRef GetWindowRef() const override { return window_.get(); }
  void SendDestroyEvent() noexcept override;
  void LocalToGlobal(Point& point) const override;
  void GlobalToLocal(Point& point) const override;
  // Only the minimum size is set on the platform; the maximum stays as it was.
  void SetMinimumHeight(int32_t height) override;
  void SetMinimumWidth(int32_t width) override;
  void Invalidate() override;
  void InvalidateRect(const Rect& rect) override;
  void Redraw() override;
  void ForgetItem(const Item* item) noexcept override;

 private:
  struct WindowDisposer {
    void operator()(WindowRef window) const { DisposeWindow(window); }
  };
  enum Handler { kHit, kDragCompleted, kBoundsChanged, kClose, kTextInput, kFocus, kCursor };

  template <OSStatus (MacWindow::*Handle)(EventHandlerCallRef, EventRef), OSStatus kNeutral>
  static OSStatus Proc(EventHandlerCallRef call, EventRef event, void* window);
  void InstallHandlers();
  OSStatus HandleControlHit(EventHandlerCallRef call, EventRef event);
  OSStatus HandleDragCompleted(EventHandlerCallRef call, EventRef event);
  OSStatus HandleBoundsChanged(EventHandlerCallRef call, EventRef event);
  OSStatus HandleClose(EventHandlerCallRef call, EventRef event);
  OSStatus HandleTextInput(EventHandlerCallRef call, EventRef event);
  OSStatus HandleFocusChange(EventHandlerCallRef call, EventRef event);
  OSStatus HandleCursorChange(EventHandlerCallRef call, EventRef event);
  // Raises a window event for the owner; true when consumed.
  bool RaiseWindowEvent(uint32_t kind, EventHandlerCallRef call, EventRef event);
  WindowRegionCode RegionOf(ID key) const;
  void ApplyMinimumSize();
  void Hide();

  Lifetime lifetime_;
  // Declared before the handlers, so a failed construction removes them before the window goes.
  std::unique_ptr<std::remove_pointer_t<WindowRef>, WindowDisposer> window_;
  WindowClass class_;
  Item* savedFocusItem_ = nullptr;
  std::array<CarbonHandler, 7> handlers_;
  // Modal loops of this window now running.
  int modalRuns_ = 0;
};

}  // namespace RYX
