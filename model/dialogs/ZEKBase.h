#pragma once

#include <cstdint>

#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKVirtualBase.h"

// The common base of dialogs and items: the plug-in's procedures with the behaviour used when one
// is absent, user and notifier data, visibility and enabling, bounds, text, cursor, action mask,
// font, colours and options. Every plug-in procedure runs inside the owning plug-in's host
// context. Subclass destructors call BeginDestroy first, while the object is still whole.
//
// Slots 53-76 of the interface: Show, SetVisible, IsVisible, Activate, IsActive, IsHilited,
// ActivateWith, SetLocalRect, SetBoundsRect, Move, Size, SetCursorID, GetCursorID, Idle, Refresh,
// GetFont, SetFont, IsRomanInputForced, fore and back colours, GetRef, IsRomanInputExempt.
class ZEKBase : public ZEKVirtualBase {
 public:
  // Option bit that exempts the object from forced Roman input.
  static constexpr uint32_t kRomanInputExempt = 0x10000;
  // Cursor ids: -9 to -1 are built-in shapes and take no plug-in reference.
  static constexpr int32_t kArrowCursor = -4;
  static constexpr int32_t kCursorEnabledHand = -6;
  static constexpr int32_t kCursorDisabledHand = -5;
  static constexpr int32_t kLowestCursor = -9;

  ZEKBase(InitProc initProc, uintptr_t userData, uint32_t options);
  ~ZEKBase() override;

  KXErr Init() override;
  void SetDrawProc(DrawProc proc) override { drawProc_ = proc; }
  DrawProc GetDrawProc() const override { return drawProc_; }
  void Draw(ZEKDrawer* drawer) override;
  void SetTrackProc(TrackProc proc) override { trackProc_ = proc; }
  TrackProc GetTrackProc() const override { return trackProc_; }
  bool Track(ZEKTracker* tracker) override;
  ZEKVirtualBase* HandleMouseDown(ZEKTracker* tracker) override;
  void SetMask(uint32_t mask) override { mask_ = mask; }
  uint32_t GetMask() const override { return mask_; }
  ZEKBase* GetItem() override { return nullptr; }
  ZEKBase* GetDialog() override { return nullptr; }
  void SetNotifyProc(NotifyProc proc) override { notifyProc_ = proc; }
  NotifyProc GetNotifyProc() const override { return notifyProc_; }
  void Notify(ZEKNotifier* notifier) override;
  void SetNotifierData(uintptr_t data) override { notifierData_ = data; }
  uintptr_t GetNotifierData() const override { return notifierData_; }
  // A timer owned by this object's handle.
  uint32_t CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                       ZEKTimerAbortProc abortProc) override;
  // Aborts the timer of that id, whichever object owns it.
  void AbortTimer(uint32_t id) override;
  void SetDestroyProc(DestroyProc proc) override { destroyProc_ = proc; }
  DestroyProc GetDestroyProc() const override { return destroyProc_; }
  // Runs the destroy procedure once (what it throws is dropped) and ends tracking of this object.
  void BeginDestroy() override;
  void SetUserData(uintptr_t data) override { userData_ = data; }
  uintptr_t GetUserData() const override { return userData_; }
  ZEKRect GetLocalRect() const override;
  ZEKRect GetBoundsRect() const override { return bounds_; }
  void LocalToScreenRect(ZEKRect& rect) const override;
  void ScreenToLocalRect(ZEKRect& rect) const override;
  // Stores the text; a localisation key is marked and looked up in the plug-in's dictionary.
  void SetText(const ZEKString& text) override;
  ZEKString GetText() const override { return text_; }
  void UpdateCursor() override;
  void ResetCursor() override;
  void Enable(bool enable) override;
  void Disable() override { Enable(false); }
  bool IsEnabled() const override { return enabled_; }
  KXErr DefaultInit() override { return 0; }
  void DefaultDraw(ZEKDrawer*) override {}
  bool DefaultTrack(ZEKTracker*) override { return false; }
  void DefaultNotify(ZEKNotifier*) override {}

  virtual void Show(bool show) { SetVisible(show); }
  virtual void SetVisible(bool visible);
  virtual bool IsVisible() const { return visible_; }
  // 0 when nothing refused; non-zero is the refusal code of a focus holder.
  virtual int32_t Activate(bool) { return 0; }
  virtual bool IsActive() const { return false; }
  virtual bool IsHilited() const { return false; }
  virtual int32_t ActivateWith(ZEKTracker*, bool activate) { return Activate(activate); }
  // The rectangle is local: its top-left moves the bounds, its size becomes theirs.
  virtual void SetLocalRect(const ZEKRect& rect);
  virtual void SetBoundsRect(const ZEKRect& rect) { bounds_ = rect; }
  virtual void Move(int16_t h, int16_t v);
  virtual void Size(int16_t width, int16_t height);
  // False for ids below -9; built-in shapes (-9 to -1) drop the plug-in reference.
  virtual bool SetCursorID(uintptr_t plugin, int32_t id);
  virtual void GetCursorID(uintptr_t& plugin, int32_t& id) const;
  virtual void Idle() {}
  // Invalidates and, when visible, redraws at once.
  virtual void Refresh() = 0;
  virtual int32_t GetFont() const { return font_; }
  virtual void SetFont(int32_t font);
  virtual bool IsRomanInputForced() const;
  virtual int32_t GetForeColor() const { return foreColor_; }
  virtual void SetForeColor(int32_t color) { foreColor_ = color; }
  virtual int32_t GetBackColor() const { return backColor_; }
  virtual void SetBackColor(int32_t color) { backColor_ = color; }
  // The object's handle object: the first argument of its procedures and the owner of its timers.
  virtual ZEKSpace::CallbackTarget* GetRef() const = 0;
  virtual bool IsRomanInputExempt() const { return (options_ & kRomanInputExempt) != 0; }

  // Item operations the tracker and the tool tips use; objects that are no items have no
  // rollover look and no tool tip.
  virtual void SetRollover(bool) {}
  virtual bool IsRolloverTracking() const { return false; }
  virtual bool IsToolTipActive() const { return false; }
  virtual void ShowToolTip(const ZEKPoint*, bool) {}
  virtual void HideToolTip() {}
  // Dialog operation: the dialog belongs to the modal group.
  virtual bool IsModal() const { return false; }

  void Hide() { Show(false); }
  uint32_t GetOptions() const { return options_; }
  void SetOptions(uint32_t options) { options_ = options; }
  int32_t GetID() const { return id_; }
  void SetID(int32_t id) { id_ = id; }
  bool IsDestroying() const { return destroying_; }

  // The object whose cursor is shown, or null.
  static ZEKBase* GetCursorOwner() { return cursorOwner_; }

 protected:
  // The visible flag alone, for constructors: nothing is refreshed.
  void StoreVisible(bool visible) { visible_ = visible; }
  // Shows the platform cursor of that id (0 and up: the plug-in's cursor resource).
  virtual void ApplyCursor(uintptr_t plugin, int32_t id) = 0;

 private:
  // Calls a procedure with this object's handle inside the plug-in's host context.
  template <typename Proc, typename... Args>
  auto CallProc(const Proc& proc, Args... args);

  bool destroying_ = false;
  int32_t id_ = 0;
  InitProc initProc_;
  DrawProc drawProc_;
  TrackProc trackProc_;
  NotifyProc notifyProc_;
  DestroyProc destroyProc_;
  uintptr_t userData_;
  uintptr_t notifierData_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  ZEKRect bounds_{};
  uintptr_t cursorPlugin_ = 0;
  int32_t cursorID_ = 0;
  ZEKString text_;
  uint32_t mask_ = kDefaultActionMask;
  int32_t font_ = 0;
  int32_t foreColor_ = 15;
  int32_t backColor_ = 5;
  uint32_t options_;

  static inline ZEKBase* cursorOwner_ = nullptr;
};

// An object's item and dialog, each null when it has none.
struct ZEKItemAndDialog {
  ZEKBase* item;
  ZEKBase* dialog;
};
inline ZEKItemAndDialog GetItemAndDialogOf(ZEKVirtualBase& object) {
  return {object.GetItem(), object.GetDialog()};
}
