#pragma once

#include <cstdint>
#include <functional>

#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>
#include <zek/zek_types.h>

#include "model/dialogs/ZEKDialog.h"

class ZEKDrawer;
struct PaletteWindowData;

// The platform dialog: every object-model dialog is one. It owns one platform window, made in the
// class, definition and layer its style asks for, with the style's system items (the palette
// menu item -5 and the resize item -6), its window handlers and the title; it ties geometry,
// visibility and activation to the window, and invalidates, erases and draws through it.
//
// Without a window the geometry is the stored rectangle: nothing reaches the platform and no
// notifier is sent.
class MacDialog : public ZEKDialog {
 public:
  MacDialog(KXPluginRef plugin, int32_t id, int32_t style, InitProc init, uintptr_t userData,
            uint32_t options);
  ~MacDialog() override;

  // ZEKVirtualBase and ZEKBase.
  void Redraw() override;
  ZEKRect GetLocalRect() const override;
  ZEKRect GetBoundsRect() const override;
  void LocalToScreenPoint(ZEKPoint& point) const override;
  void ScreenToLocalPoint(ZEKPoint& point) const override;
  void Invalidate() override;
  void InvalidateRect(const ZEKRect& rect) override;
  // Not while hidden: showing the window invalidates it whole.
  bool KeepsInvalidation() const override;
  void Update() override;
  void SetText(const ZEKString& text) override;
  void Enable(bool enable) override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  void Show(bool show) override;
  void SetVisible(bool visible) override;
  bool IsVisible() const override;
  // 0 done (or nothing to do), non-zero refused.
  int32_t Activate(bool activate) override;
  void SetLocalRect(const ZEKRect& rect) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  void Size(int16_t width, int16_t height) override;
  void Idle() override;
  void Refresh() override;
  // The item under the tracker's point takes a modal dialog's click (activated first; null when
  // that is refused); otherwise the dialog does.
  ZEKVirtualBase* HandleMouseDown(ZEKTracker* tracker) override;

  // ZEKDialog.
  int32_t RunAppModalLoop() override;
  int32_t RunEventLoop(uint32_t first, uint32_t second) override;
  int32_t RunWaitNextEventLoop(uint32_t first, uint32_t second) override;
  KXErr InstallEventHandlers() override;
  void SetWindowVisible(bool visible) override;
  // 0, 'DLOG' or 'DITL' for a missing resource, '!MEM' without a window, '!itm' for an item not
  // made; each recorded as the context's last load error.
  KXErr CreateWindowAndItems(WindowCreation window, ResourceUse resources) override;
  // A hidden item group of the 'DLOG' and 'DITL' of the ID in the plug-in's resources: the
  // group's ID is the resource ID, its bounds the 'DLOG''s, its members the items with IDs the
  // group's plus their positions. A missing resource leaves the group empty and an item not made
  // ends the list, each recorded as the context's last load error; null when the group is not
  // made.
  ZEKItem* CreateItemGroupFromResource(int32_t id, uintptr_t userData, uint32_t options) override;
  void PositionWindowOnScreen() override;
  // Whether the group bounds lie outside the screen they are on; screen gets the main screen's
  // rectangle, then the one of that screen.
  bool IsOffScreen(ZEKRect& screen) override;
  ZEKDialog* GetAdjacentDialog(WindowSide side, WindowReach reach) override;
  ZEKRect GetGroupBoundsRect() const override;
  ZEKDialog* GetNextInGroup(bool forward) override;

  // Erases the rectangle with the theme background while the dialog is visible.
  virtual void EraseRect(const Rect& rect);
  // A drawer on the window's port that the caller deletes; null without a window.
  virtual ZEKDrawer* CreateDrawer(const ZEKRect& rect, int32_t fontCode, bool forceRoman);
  virtual void SetWindowTitle(const ZEKString& title);
  virtual void GetWindowTitle(ZEKString& title);

  // Brings the window to the front and activates; 0 done, non-zero refused.
  int32_t SelectAndActivate(bool activate);
  // Item rectangles in window coordinates: marked for the next update's erase and invalidated,
  // or taken off that mark and validated; both only while the dialog is visible.
  void InvalidateWindowRect(const Rect& rect);
  void ValidateRect(const Rect& rect);
  bool IsUpdating() const { return inUpdate_; }
  // Draws the content for the platform's update of the window, which draws the controls after
  // it; meanwhile the items leave their controls to that.
  void DrawContent();
  bool IsDrawingContent() const { return drawingContent_; }
  ZEKItem* GetResizeItem() const { return resizeItem_; }

  // Events the dispatcher hands over: a mouse-down in the frame (close, zoom, drag, the palette
  // menu and tabs) and a key for the active dialog (default and cancel keys, button letters,
  // Tab); each true when handled.
  bool HandleWindowFrameClick(const EventRecord& event);
  bool HandleKeyDown(const EventRecord& event);
  // Moves the keyboard focus to the next (previous) item that takes it, across the palette
  // group; true when the focus is on an item now.
  bool AdvanceKeyFocus(bool forward);
  // Letters press the push button whose title starts with them; the modal loops set it.
  bool AreButtonKeysEnabled() const { return buttonKeysEnabled_; }
  void SetButtonKeysEnabled(bool enabled) { buttonKeysEnabled_ = enabled; }
  // Ends a modal run: the flag, then the window's app-modal loop quits when one runs (after the
  // handler that called this returns).
  void SetModalDone() override;

  // The runners keep the port, the graphics device, the floating windows, the active dialog and
  // its focus item as they were. A dialog made of the style from the plug-in's resources, run
  // app-modally and destroyed: the item ID given to EndModal.
  static int32_t RunModal(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                          InitProc init, uintptr_t userData, uint32_t options);
  // A style-9 dialog run popup-modally and destroyed: 1 accepted, 0 cancelled.
  static int32_t RunStyleNineModal(KXPluginRef plugin, const char* name, int32_t id, InitProc init,
                                   uintptr_t userData);
  // An existing dialog run app-modally; it stays. 0 for null.
  static int32_t RunModalFromLegacy(ZEKDialog* dialog);

 protected:
  ZEKItem* NewItem(const ZEKItemFactory::Arguments& arguments) override;
  bool IsGroupedNonLeadingPalette() const override;
  void LeavePaletteGroup() override;
  void ForgetResizingPalette() override;
  void RetitleTab() override;
  int32_t MeasureEdgeSnap(const ZEKRect& groupBounds, const ZEKRect& screen) override;
  std::function<void()> RefresherOfWindowBehind() override;
  void ApplyCursor(uintptr_t plugin, int32_t id) override;

 private:
  // Window creation for both style groups; false when no window was made.
  bool CreateDialogWindow(CFStringRef title);
  KXErr CreateSystemItems();
  // Gives the new content size to the window; true when it changed.
  bool ResizeContent(int32_t width, int32_t height);
  // Redraw, notifiers to the dialog and its resize item after the bounds changed.
  void BoundsChanged();
  void ReleaseToolTipCapture();
  // The parts of a frame click.
  void DragFrame(const EventRecord& event);
  // A tabbed palette's drag by its title bar, its dock moving with it.
  void DragPalette(Point where, const Rect& limit);
  void TrackPaletteMenu(const EventRecord& event);
  void ClickPaletteTab(const EventRecord& event, WindowPartCode part);
  // The palette's last position takes the top-left of its bounds.
  void KeepPosition();
  void ErasePending();
  // The palette record of a tabbed or docking palette, made with the window and freed before it
  // goes; the dialog layer's side of the palette groups.
  void CreatePaletteRecordOfWindow();
  void FreePaletteRecordOfWindow();
  // The record of the dialog's window, or null.
  PaletteWindowData* PaletteRecord() const;
  // A tabbed palette whose record hides its title bar (docked below another group).
  bool HidesPaletteTitleBar() const;
  CGrafPtr WindowPort() const;
  // The dialog whose handle this was still lives: a procedure called meanwhile may have
  // destroyed it. Reads nothing of the dialog.
  static bool IsAlive(const ZEKSpace::CallbackTarget* handle);

  ZEKItem* resizeItem_ = nullptr;
  // Invalidated through InvalidateWindowRect and not erased yet; made on first use.
  RgnHandle pendingInvalid_ = nullptr;
  bool inUpdate_ = false;
  // Set while the dialog draws, in an update of its own or of the platform.
  bool redrawing_ = false;
  bool drawingContent_ = false;
  bool buttonKeysEnabled_ = false;
  // App-modal loops running for the window now.
  int32_t appModalRuns_ = 0;
  // The snapping and title-widget rollover handlers, null when not installed.
  EventHandlerRef boundsChangingHandler_ = nullptr;
  EventHandlerRef titleWidgetHandler_ = nullptr;
};

// What ZEKDialog::Create builds: a platform dialog, null when memory is exhausted.
ZEKDialog* CreateMacDialog(KXPluginRef plugin, int32_t id, int32_t style, ZEKDialog::InitProc init,
                           uintptr_t userData, uint32_t options);

// The dialog of the dialog list whose window it is, or null.
ZEKDialog* FindDialogByWindow(WindowRef window);
// Walks the window list front to back: forward, the first dialog after the window (from the
// front for null); backward, the last dialog before it (the backmost for null), null when the
// window is the front one or not in the list. A single step looks at one window only.
ZEKDialog* FindAdjacentDialog(WindowRef window, ZEKDialog::WindowSide side,
                              ZEKDialog::WindowReach reach);
ZEKDialog* GetFrontmostDialog();
ZEKDialog* GetBackmostDialog();
