#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "frame/ZEKString.h"
#include "model/dialogs/ZEKVirtualBase.h"
#include "model/lists/NumberedList.h"
#include "model/lists/ZEKPictureRef.h"

class ZEKIcon;
class ZEKItem;
class ZEKList;

namespace ZEKSpace {
class EntryRefTarget;
}

// One row of a flat list: an id, user and notifier data, a value, the selected, enabled, checked
// and separator flags, three pictures and a text. It draws, tracks and notifies like a small
// item, through the procedures plug-ins set on its list (shared by all its entries) or through
// its own defaults. Plug-ins hold it through its handle (GetEntryRef). SetText and ReturnSelf
// are the platform side's.
class ZEKEntry : public ZEKVirtualBase, public NumberedSlot {
 public:
  enum class PictureKind : uint8_t { kNormal, kSelected, kDisabled };

  // Registers the entry's handle; the entry is not in the list until the list stores it.
  explicit ZEKEntry(ZEKList* list);
  ~ZEKEntry() override;

  // Deletes the entry unless it is being destroyed already, or its list item or that item's
  // dialog is; non-zero when it did not delete it.
  virtual int32_t Destroy();
  ObjectKind GetObjectKind() const override { return kListEntry; }
  KXPluginRef GetPluginRef() const override;
  // The position in the list; -1 when the entry is not in it.
  virtual int32_t GetIndex() const;
  // DefaultInit, then the list's init procedure; a non-zero result of it is thrown.
  KXErr Init() override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  // Passes the notifier to the list's owner item.
  void DefaultNotify(ZEKNotifier* notifier) override;
  void SetDrawProc(DrawProc proc) override;
  DrawProc GetDrawProc() const override;
  void Draw(ZEKDrawer* drawer) override;
  void Redraw() override {}
  void SetTrackProc(TrackProc proc) override;
  TrackProc GetTrackProc() const override;
  bool Track(ZEKTracker* tracker) override;
  virtual bool TrackKeyboard(ZEKTracker* tracker);
  void SetMask(uint32_t mask) override;
  uint32_t GetMask() const override;
  ZEKVirtualBase* HandleMouseDown(ZEKTracker*) override { return this; }
  // The list item (not the owner item).
  ZEKBase* GetItem() override;
  ZEKBase* GetDialog() override { return nullptr; }
  virtual int32_t ReturnZero() const { return 0; }
  void SetNotifyProc(NotifyProc proc) override;
  NotifyProc GetNotifyProc() const override;
  // A notifier of the type for the owner item and its dialog, delivered to Notify.
  void SendNotify(const char* type) override;
  // A null notifier stands for a "ZEK User Changed Notifier" of the owner item made for the call.
  void Notify(ZEKNotifier* notifier) override;
  void SetNotifierData(uintptr_t data) override { notifierData_ = data; }
  uintptr_t GetNotifierData() const override { return notifierData_; }
  // Timers owned by the entry's handle.
  uint32_t CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                       ZEKTimerAbortProc abortProc) override;
  void AbortTimer(uint32_t id) override;
  void SetDestroyProc(DestroyProc proc) override;
  DestroyProc GetDestroyProc() const override;
  // Runs once: the destroy procedure, then the tracker lets go of the entry.
  void BeginDestroy() override;
  void SetUserData(uintptr_t data) override { userData_ = data; }
  uintptr_t GetUserData() const override { return userData_; }
  // The list item's window.
  OpaqueWindowPtr* GetWindowRef() const override;
  void SetWindowRef(OpaqueWindowPtr* window) override;
  // Reports to the list; a change invalidates the row. Others keep their selection.
  virtual void Select(bool select);
  void Enable(bool enable) override;
  void Disable() override { Enable(false); }
  bool IsEnabled() const override { return enabled_; }
  virtual void Activate(bool activate);
  virtual bool IsActive() const;
  // As Select, reported as a menu choice.
  virtual void SelectInMenu(bool select);
  virtual bool IsSelected() const { return selected_; }
  virtual void SetChecked(bool checked);
  virtual void SetEntryValue(uintptr_t value);
  virtual uintptr_t GetEntryValue() const { return value_; }
  // A separator is disabled; turning it back enables it.
  virtual void SetSeparator(bool separator);
  // {0, 0, entry height, entry width} of the list.
  ZEKRect GetLocalRect() const override;
  // In list-item coordinates.
  ZEKRect GetBoundsRect() const override;
  void LocalToScreenPoint(ZEKPoint& point) const override;
  void ScreenToLocalPoint(ZEKPoint& point) const override;
  void LocalToScreenRect(ZEKRect& rect) const override;
  void ScreenToLocalRect(ZEKRect& rect) const override;
  void Invalidate() override;
  void InvalidateRect(const ZEKRect& rect) override;
  void Update() override;
  // Turns a separator into a normal entry and resets the list's default text rectangle.
  virtual void SetPictureID(PictureKind kind, int32_t id, const char* name);
  // The icon loaded for the picture, null while none is.
  virtual const ZEKIcon* GetPictureIcon(PictureKind kind) const;
  // The picture takes the icon, its id and name cleared; null only clears. The icon the picture
  // holds already changes nothing; one another picture holds throws 'Parm'.
  virtual void SetPictureIcon(PictureKind kind, ZEKIcon* icon);
  void SetText(const ZEKString& text) override;
  ZEKString GetText() const override { return text_; }
  // Equal to the zero-terminated text in the list's script, leading white space skipped.
  virtual bool TextEquals(const char* text) const;
  virtual ZEKEntry* ReturnSelf();
  void UpdateCursor() override;
  void ResetCursor() override;
  virtual ZEKRect GetCachedRect() const { return cachedRect_; }
  virtual void SetCachedRect(const ZEKRect& rect) { cachedRect_ = rect; }
  KXErr DefaultInit() override { return 0; }

  // Plain members.
  ZEKList* GetList() const { return list_; }
  // The handle plug-ins hold; null once the entry is dying.
  ZEKSpace::CallbackTarget* GetRef() const;
  ZEKEntryRef GetEntryRef() const;
  int32_t GetID() const { return id_; }
  void SetID(int32_t id) { id_ = id; }
  bool IsChecked() const { return checked_; }
  bool IsSeparator() const { return separator_; }
  bool IsTruncated() const { return truncated_; }
  const ZEKString& Text() const { return text_; }
  // The picture's id and name (never null).
  int32_t GetPictureID(PictureKind kind) const { return Picture(kind).GetID(); }
  const char* GetPictureName(PictureKind kind) const { return Picture(kind).GetName(); }
  bool IsInView() const;
  void ScrollIntoView();
  // With context option 0x80000, a truncated text shows whole in the list's popup while the
  // mouse rests on it; a press, or the mouse elsewhere, hides it.
  void TrackTextPopup(ZEKTracker* tracker);
  // Shows the popup over the entry and runs it (a click in it selects the entry), or hides it.
  void ShowTextPopup(bool show);
  bool IsShowingTextPopup() const;
  // The list's draw procedure, else DefaultDraw.
  void CallDrawProc(ZEKDrawer* drawer);
  // A buffered list's row draws into the list's offscreen image, then the image into the drawer;
  // other rows draw straight to the drawer.
  void DrawWithBuffer(ZEKDrawer* drawer);
  bool IsListBuffered() const;
  // Whether the entry whose handle was taken while it lived still lives: a procedure may have
  // destroyed it meanwhile. Reads nothing of the entry.
  static bool IsAlive(const ZEKEntry* entry, const ZEKSpace::CallbackTarget* handle);

  // The selected flag alone, counted by the list; no invalidation, no report.
  void StoreSelected(bool selected);

 private:
  template <typename Proc, typename... Args>
  auto CallProc(const Proc& proc, Args... args);
  const ZEKPictureRef& Picture(PictureKind kind) const;
  ZEKPictureRef& Picture(PictureKind kind);
  // The item that hears notifiers and owns timers: the list's owner item.
  ZEKItem* OwnerItem() const;
  void SetChangedFlag(uint8_t& flag, bool value);
  // Selects and activates the entry and deselects every other one.
  void SelectOnly();
  // The row a typed character moves to, or a code saying the key is done or refused.
  int32_t CharacterTarget(uint16_t character);
  // The list's track procedure, else DefaultTrack.
  bool CallTrack(ZEKTracker& tracker);

  ZEKList* list_;
  int32_t id_ = 0;
  uintptr_t userData_ = 0;
  uintptr_t notifierData_ = 0;
  uint8_t selected_ = 0;
  uint8_t enabled_ = 1;
  uint8_t checked_ = 0;
  uint8_t separator_ = 0;
  uint8_t destroying_ = 0;
  uintptr_t value_ = 0;
  ZEKPictureRef picture_;
  ZEKPictureRef selectedPicture_;
  ZEKPictureRef disabledPicture_;
  ZEKString text_;
  ZEKRect cachedRect_{-1, -1, -1, -1};
  uint8_t truncated_ = 0;
  ZEKSpace::EntryRefTarget* adapter_ = nullptr;
};
