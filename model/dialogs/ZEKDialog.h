#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <kx/kx_abi.h>
#include <kx/kx_suites.h>
#include <zek/zek_types.h>

#include "frame/ZEKPooledString.h"
#include "model/dialogs/ZEKBase.h"
#include "model/dialogs/ZEKItemFactory.h"
#include "model/dialogs/ZEKItemList.h"

class RadioGroup;
class ZEKItem;

namespace ZEKSpace {
class DialogRefTarget;
}

// The platform-neutral dialog of the object model: its items, plug-in, name, style and window,
// size limits and resize steps, default and cancel items, the state of a modal run, palette
// group and collapse state, and the handle plug-ins hold. The platform dialog derives from it,
// makes the window and the items, runs the modal loops and answers the pure operations.
//
// One active dialog, one last non-floating dialog and one keyboard-focus item exist for the
// whole process.
//
// Slots 77 to 108 of the original table follow ZEKBase's: Destroy, the three modal loops,
// InstallEventHandlers, SetWindowVisible, focus item, CreateWindowAndItems, SetDialogStyle, size
// limits and values, SetContextValue, IsOffScreen, CreateItem, default, cancel and default-button
// ids, GetAdjacentDialog, RunEventLoopDefault, ContainsItem, SetModalDone.
class ZEKDialog : public ZEKBase {
 public:
  // Styles with meanings of their own.
  static constexpr int32_t kPopupStyle = 6;
  static constexpr int32_t kPopupModalStyle = 9;
  static constexpr int32_t kHostWindowStyle = 0x10000;

  // Option bits: 0x4 is cleared at creation; 0x10 starts the items hidden; 0x20 forces Roman
  // input; with 0x80000000 the two kind flags are taken from 0x20000000 and 0x40000000.
  static constexpr uint32_t kClearedAtCreation = 0x4;
  static constexpr uint32_t kForcesRomanInput = 0x20;
  static constexpr uint32_t kExplicitKinds = 0x80000000;
  static constexpr uint32_t kExplicitModalKind = 0x20000000;
  static constexpr uint32_t kExplicitFloatingKind = 0x40000000;

  // Item ids with meanings in GetItem and CreateItem.
  static constexpr int32_t kFirstItemID = -1;
  static constexpr int32_t kLastItemID = -2;
  static constexpr int32_t kDefaultItemID = -3;
  static constexpr int32_t kCancelItemID = -4;
  static constexpr int32_t kSizeBoxID = -6;
  static constexpr int32_t kNextNegativeID = -7;  // and 0: the next positive id

  static constexpr int32_t kLargestSize = 32767;

  // The platform factory: builds the platform dialog (no name yet).
  using Factory = ZEKDialog* (*)(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                                 uintptr_t userData, uint32_t options);
  static void SetFactory(Factory factory) { factory_ = factory; }

  // Builds the dialog through the factory, lists it, names it and initialises it. Throws
  // Tessel::KXErrException with the list's or Init's code (the dialog is gone again), '!IMP'
  // without a factory, 'Parm' when the init procedure destroyed the dialog and answered 0.
  static ZEKDialog* Create(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                           InitProc init, uintptr_t userData, uint32_t options);

  static bool IsModalKindStyle(int32_t style);
  static bool IsFloatingKindStyle(int32_t style);
  static bool IsTabbedPaletteStyle(int32_t style);
  static bool IsDockablePaletteStyle(int32_t style) { return style == 13; }
  static bool IsResizablePaletteStyle(int32_t style);

  static ZEKDialog* GetActiveDialog() { return activeDialog_; }
  // False while the focus item of the active dialog takes typed keys itself and keeps the focus.
  static bool CanHostHandleKeys();
  static void SetActiveDialog(ZEKDialog* dialog) { activeDialog_ = dialog; }
  // The last dialog activated whose style is not 6, 9 or 0x10000.
  static ZEKDialog* GetLastNonFloatingDialog() { return lastNonFloating_; }

  ~ZEKDialog() override;

  // ZEKBase.
  ObjectKind GetObjectKind() const override { return kDialog; }
  // Shows a dialog whose visible flag is set (unless of style 9) once it initialised.
  KXErr Init() override;
  ZEKBase* GetItem() override { return nullptr; }
  ZEKBase* GetDialog() override { return this; }
  void SendNotify(const char* type) override;
  OpaqueWindowPtr* GetWindowRef() const override { return window_; }
  // Every item gets the window too.
  void SetWindowRef(OpaqueWindowPtr* window) override;
  KXPluginRef GetPluginRef() const override { return plugin_; }
  void SetText(const ZEKString& text) override;
  // Reads the custom dialog resource, else the result of InstallEventHandlers; then the window
  // counts as created. 'Parm' when the resource's reader destroyed the dialog, 'rErr' when it
  // failed after making the window.
  KXErr DefaultInit() override;
  void DefaultNotify(ZEKNotifier* notifier) override;
  int32_t Activate(bool activate) override;
  bool IsActive() const override { return activeDialog_ == this; }
  void Idle() override;
  void Refresh() override;
  int32_t GetFont() const override;
  bool IsRomanInputForced() const override;
  ZEKSpace::CallbackTarget* GetRef() const override;
  bool IsModal() const override { return modalKind_; }
  // Whether InvalidateRect keeps the area; a dialog that drops it spares its items computing it.
  virtual bool KeepsInvalidation() const { return true; }

  // Destroys the dialog; a modal dialog hands the activation on to the dialog (or dialog
  // window) next to it, when that is still there.
  virtual void Destroy();
  // Platform: the modal loops run until the modal-done flag is set.
  virtual int32_t RunAppModalLoop() = 0;
  virtual int32_t RunEventLoop(uint32_t first, uint32_t second) = 0;
  virtual int32_t RunWaitNextEventLoop(uint32_t first, uint32_t second) = 0;
  // Platform: answers an error code.
  virtual KXErr InstallEventHandlers() = 0;
  virtual void SetWindowVisible(bool visible) = 0;
  // The one focus item of the process.
  virtual ZEKItem* GetFocusItem() const { return focusItem_; }
  virtual void SetFocusItem(ZEKItem* item) { focusItem_ = item; }
  // Platform: the window and the items of the platform dialog resources; an error code.
  enum class WindowCreation : uint8_t { kItemsOnly, kWithWindow };
  enum class ResourceUse : uint8_t { kDefaults, kDialogResources };
  virtual KXErr CreateWindowAndItems(WindowCreation window, ResourceUse resources) = 0;
  // An item group built from the platform's dialog resources of the ID, or null.
  virtual ZEKItem* CreateItemGroupFromResource(int32_t id, uintptr_t userData,
                                               uint32_t options) = 0;
  virtual void SetDialogStyle(int32_t style) { style_ = style; }
  // Platform: the window on the main screen, one half across and one third down its free room
  // unless it has a position of its own; nothing without a window.
  virtual void PositionWindowOnScreen() = 0;
  virtual void SetMinWidth(int32_t width) { minWidth_ = width; }
  virtual int32_t GetMinWidth() const { return minWidth_; }
  virtual void SetMinHeight(int32_t height) { minHeight_ = height; }
  virtual int32_t GetMinHeight() const { return minHeight_; }
  virtual void SetSizeValueA(int32_t value) { sizeValueA_ = value; }
  virtual int32_t GetSizeValueA() const { return sizeValueA_; }
  // 32767 unless set; the platform reads 0 as no maximum.
  virtual void SetMaxWidth(int32_t width) { maxWidth_ = width; }
  virtual int32_t GetMaxWidth() const { return maxWidth_; }
  virtual void SetSizeValueB(int32_t value) { sizeValueB_ = value; }
  virtual int32_t GetSizeValueB() const { return sizeValueB_; }
  virtual void SetMaxHeight(int32_t height) { maxHeight_ = height; }
  virtual int32_t GetMaxHeight() const { return maxHeight_; }
  // Stores the saved expanded width.
  virtual void SetContextValue(int32_t value) { collapse_.expandedWidth = value; }
  // True when the group bounds lie (partly) off the main screen; screen gets the screen's
  // rectangle whenever there is one (else all 0).
  virtual bool IsOffScreen(ZEKRect& screen);
  // An item of the kind the type name names, initialised and at the end of the item list. Id 0
  // takes the next free positive id, -7 the next free negative one. Null for an unknown type, a
  // failed Init (the item is gone again) or when no id is left. A custom type's item is the one
  // its plug-in built (see ZEKCustomItemList).
  virtual ZEKItem* CreateItem(int32_t id, const char* typeName, const ZEKRect& bounds,
                              InitProc init, uintptr_t userData, uint32_t options);
  // The old default item is unmarked, the new one marked.
  virtual void SetDefaultItemID(int32_t id);
  virtual void SetCancelItemID(int32_t id) { cancelItemID_ = id; }
  virtual void SetDefaultButtonID(int32_t id) { defaultButtonID_ = id; }
  // Platform: the dialog next to this one in the window order, or null: behind it or in front
  // of it, in the window right next to it only or in the nearest that is a dialog.
  enum class WindowSide : uint8_t { kInFront, kBehind };
  enum class WindowReach : uint8_t { kNearestDialog, kNextWindowOnly };
  virtual ZEKDialog* GetAdjacentDialog(WindowSide side, WindowReach reach) = 0;
  virtual int32_t RunEventLoopDefault() { return RunEventLoop(0, 0); }
  virtual bool ContainsItem(ZEKItem* item);
  virtual void SetModalDone() { modalDone_ = true; }

  // Palette layer: the bounds of the dialog's whole palette group (its own bounds when it is in
  // none), and the front dialog of the next (or previous) tab group of its dock group (itself
  // when it is in none).
  virtual ZEKRect GetGroupBoundsRect() const = 0;
  virtual ZEKDialog* GetNextInGroup(bool forward) = 0;
  // Every tab group of a tabbed or docking dialog's dock group is collapsed; IsCollapsed for
  // other dialogs.
  bool IsGroupCollapsed();

  // Palette groups: only dialogs of the tabbed and the docking styles take part.
  bool IsPaletteGroupStyle() const;
  // The first such dialog of the dialog list whose dialog name is the name; with useSavedNames,
  // before the context has started, the one whose saved group name is. Null when none is.
  static ZEKDialog* FindGroupDialogByName(const char* name, bool useSavedNames);
  // Makes this dialog a tab of the tab group that holds the named dialog, its front tab with
  // makeFront. Throws 'T!FD', changing nothing, when no palette has that name.
  void JoinTabGroup(const char* name, bool makeFront);
  // Restores a saved group name and position code: the dialog takes its place in the group the
  // name leads, at the code's position.
  void SetGroupInfo(const char* name, int32_t code);
  // The handle's group operations. GetDialogGroupInfo first sets null and -1, then answers 'Parm'
  // for a dialog outside the palette group styles, else the group name and the code with the
  // collapsed bit as the dialog is now. SetDialogGroupInfo does nothing for such a dialog (and
  // answers 0 all the same); DockWithDialog answers 'PARM' for it.
  KXErr GetDialogGroupInfo(const char*& name, int32_t& code) const;
  KXErr SetDialogGroupInfo(const char* name, int32_t code);
  KXErr DockWithDialog(const char* name, bool makeFront);

  // Ends a modal run with the item id. Without force a focus item that refuses to give up the
  // focus keeps the run going (false); with force the focus is dropped.
  bool EndModal(int32_t itemID, bool force);
  // -1 first, -2 last, -3 default, -4 cancel item, 0 none; other ids (-6 the size box) by id.
  ZEKItem* GetItem(int32_t id);
  // The item after (before) the given one; the first (last) for null.
  ZEKItem* GetItemAfter(ZEKItem* item);
  ZEKItem* GetItemBefore(ZEKItem* item);
  ZEKItemList& GetItemList() { return items_; }
  KXErr MoveItemToPosition(ZEKItem* item, int32_t index) { return items_.MoveItem(item, index); }
  int32_t IndexOfItem(ZEKItem* item) { return items_.IndexOf(item); }
  void DestroyItemObject(ZEKItem* item);
  // The first visible item under the local point, frames and item groups only when nothing else
  // is; the point becomes local to it.
  ZEKItem* FindItemAtPoint(ZEKPoint& point);
  // Each item's tip is the string of the list whose index is its id.
  void LoadToolTips(int32_t stringListID);
  // Moves a dialog that lies off the screen back onto it; false when it did not move.
  bool PlaceOnScreen(bool keepInside);
  // No height (no width for the sideways styles 11 and 12).
  bool IsCollapsed() const;
  // A text or picture radio button turned on turns off the buttons of its type next to it, up to
  // the first item of another type or in a radio group, on either side.
  void TurnOffNeighbourRadioButtons(ZEKItem* button);
  // A new radio group that the dialog owns until RemoveRadioGroup or its own destruction.
  RadioGroup* AddRadioGroup();
  // Deletes a group of this dialog and answers true; any other group (or null) is left alone.
  bool RemoveRadioGroup(RadioGroup* group);
  bool HasRadioGroup(const RadioGroup* group) const;

  ZEKDialogRef GetDialogRef() const;
  ZEKItem* GetLastTextItem() const { return lastTextItem_; }
  void SetLastTextItem(ZEKItem* item) { lastTextItem_ = item; }
  const char* GetName() const { return name_.Get(); }
  void SetName(const char* name) { name_ = name; }
  const char* GetGroupName() const { return groupName_.Get(); }
  void SetGroupName(const char* name) { groupName_ = name; }
  const char* GetSavedGroupName() const { return savedGroupName_.Get(); }
  void SetSavedGroupName(const char* name) { savedGroupName_ = name; }
  int32_t GetGroupPositionCode() const { return groupPosition_; }
  void SetGroupPosition(int32_t code) { groupPosition_ = code; }
  int32_t GetDialogStyle() const { return style_; }
  int32_t GetDefaultItemID() const { return defaultItemID_; }
  int32_t GetCancelItemID() const { return cancelItemID_; }
  int32_t GetDefaultButtonID() const { return defaultButtonID_; }
  bool IsModalDone() const { return modalDone_; }
  void ClearModalDone() { modalDone_ = false; }
  bool IsEndForced() const { return endForced_; }
  bool GetModalLoopFlag() const { return modalLoop_; }
  void SetModalLoopFlag(bool flag) { modalLoop_ = flag; }
  int32_t GetModalResult() const { return modalResult_; }
  // Steps below 1 are ignored.
  void SetHorizontalIncrement(int32_t step);
  int32_t GetHorizontalIncrement() const { return horizontalStep_; }
  void SetVerticalIncrement(int32_t step);
  int32_t GetVerticalIncrement() const { return verticalStep_; }
  bool IsUpdatePending() const { return updatePending_; }
  void SetUpdatePending(bool pending) { updatePending_ = pending; }
  bool WasVisibleAtEnding() const { return visibleAtEnding_; }
  void SetVisibleAtEnding(bool visible) { visibleAtEnding_ = visible; }
  bool IsHiddenByHost() const { return hiddenByHost_; }
  void SetHiddenByHost(bool hidden) { hiddenByHost_ = hidden; }
  bool IsTemporarilyHidden() const { return temporarilyHidden_; }
  void SetHiddenForSuspend(bool hidden) { temporarilyHidden_ = hidden; }
  uint8_t GetCycleState() const { return cycleState_; }
  // The position the window goes back to: top-left of the bounds when made, then the platform's.
  ZEKPoint GetSavedPosition() const { return savedPosition_; }
  void SetSavedPosition(ZEKPoint position) { savedPosition_ = position; }
  bool IsWindowCreated() const { return windowCreated_; }
  bool IsUpdateEnabled() const { return updateEnabled_; }
  void SetUpdateEnabled(bool enabled) { updateEnabled_ = enabled; }
  bool IsForcedOnScreen() const { return forcedOnScreen_; }
  void SetForcedOnScreen(bool forced) { forcedOnScreen_ = forced; }
  void SetModalKind(bool modal) { modalKind_ = modal; }
  bool GetStyleGroupFlag2() const { return floatingKind_; }
  void SetFloatingKind(bool floating) { floatingKind_ = floating; }

 protected:
  // The name waits for Create; the kind flags follow the style.
  ZEKDialog(KXPluginRef plugin, int32_t id, int32_t style, InitProc init, uintptr_t userData,
            uint32_t options);

  // Builds an item of the kind; null for an unknown kind. The platform dialog builds its own
  // kinds first and passes the others on to this one (the object model's kinds, then the
  // custom item types, whose items come back listed and initialised already).
  virtual ZEKItem* NewItem(const ZEKItemFactory::Arguments& arguments);

  // Palette layer. A tabbed palette in a group whose palette record is not leading stays where
  // the group puts it.
  virtual bool IsGroupedNonLeadingPalette() const = 0;
  virtual void LeavePaletteGroup() = 0;
  virtual void ForgetResizingPalette() = 0;
  virtual void RetitleTab() = 0;
  // The vertical offset of the group bounds from the nearest screen edge they snap to, 0 when
  // none is near.
  virtual int32_t MeasureEdgeSnap(const ZEKRect& groupBounds, const ZEKRect& screen) = 0;
  // Platform: when the window behind is a dialog window, what brings it back once this dialog
  // is gone (invalidated and its controls redrawn, if it is still there and visible); empty
  // otherwise.
  virtual std::function<void()> RefresherOfWindowBehind() = 0;

 private:
  // Saved sizes of the collapse and expand cycle.
  struct CollapseState {
    int32_t expandedWidth;
    int32_t expandedHeight;
    int32_t fullHeight;
    int32_t fullWidth;
  };

  // Runs body with the cycle state in force and puts the old state back; false when body
  // destroyed the dialog (nothing is put back then).
  template <typename Body>
  bool WithCycleState(uint8_t state, Body body);
  // A notifier of the type for the dialog, or "ZEK User Changed Notifier" for its size box; each
  // answers false when that destroyed the dialog.
  bool Send(const char* type);
  bool NotifySizeBox();
  // The front dialog of this dialog's own tab group (itself when it is in none).
  ZEKDialog* OwnTabGroupFront();
  // Sends the notifier with the cycle state of a group zoom in force.
  bool SendDuringGroupZoom(const char* type);
  // Places this dialog in the target's dock group at the position the code gives.
  void PlaceInGroup(int32_t code, const char* name, ZEKDialog& target);
  // Stores the names and the code as given, the dialog staying where it is.
  void StoreGroupInfo(const char* name, int32_t code);
  // The default and cancel buttons end the modal run; the size box resizes the dialog.
  void DefaultNotifyItem(ZEKItem& item);
  void Cycle();
  void ZoomGroup();
  void Expand();
  void Collapse();
  void KeepSizeBoxInCorner();
  int32_t Deactivate();

  ZEKItem* lastTextItem_ = nullptr;
  KXPluginRef plugin_;
  OpaqueWindowPtr* window_ = nullptr;
  ZEKPooledString name_;
  ZEKPooledString savedGroupName_;
  ZEKPooledString groupName_;
  int32_t groupPosition_ = 0;
  int32_t style_;
  ZEKItemList items_;
  int32_t defaultItemID_ = 1;
  int32_t cancelItemID_ = 2;
  int32_t defaultButtonID_ = 1;
  bool modalDone_ = false;
  bool endForced_ = false;
  bool modalLoop_ = true;
  int32_t modalResult_ = 0;
  int32_t minWidth_ = 0;
  int32_t maxWidth_ = kLargestSize;
  int32_t sizeValueA_ = -1;
  int32_t sizeValueB_ = -1;
  int32_t minHeight_ = 0;
  int32_t maxHeight_ = kLargestSize;
  int32_t horizontalStep_ = 1;
  int32_t verticalStep_ = 1;
  bool updatePending_ = false;
  bool visibleAtEnding_ = false;
  bool hiddenByHost_ = false;
  bool temporarilyHidden_ = false;
  CollapseState collapse_{};
  uint8_t cycleState_ = 0;
  ZEKPoint savedPosition_{};
  bool windowCreated_ = false;
  bool modalKind_;
  bool floatingKind_;
  bool updateEnabled_ = true;
  bool forcedOnScreen_ = true;
  // The hold that keeps a plug-in served by the adapter named below loaded while its dialog
  // lives; null when none was taken.
  KXAccessRef keptLoaded_ = nullptr;
  ZEKSpace::DialogRefTarget* handle_;
  // In the order they were made; deleted in the destructor's body, while the items still live.
  std::vector<std::unique_ptr<RadioGroup>> radioGroups_;

  static inline Factory factory_ = nullptr;
  static inline ZEKDialog* activeDialog_ = nullptr;
  static inline ZEKDialog* lastNonFloating_ = nullptr;
  static inline ZEKItem* focusItem_ = nullptr;
};
