#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "frame/ZEKString.h"
#include "model/dialogs/ZEKVirtualBase.h"
#include "model/lists/NumberedList.h"
#include "model/lists/Rect32.h"
#include "model/lists/ZEKPictureRef.h"

class ZEKHierarchyList;
class ZEKIcon;
class ZEKItem;

namespace ZEKSpace {
class CallbackTarget;
class ListEntryRefTarget;
}  // namespace ZEKSpace

// One row of a level of a tree: an id, user and notifier data, the selected, enabled, checked
// and separator flags, three pictures, a text, colours and a font, and optionally a child level,
// which makes it a branch. Whether the branch shows is its expanded flag; a row-hidden entry shows
// only its children, in its own place. The procedures and the tracker mask live in the level and
// are shared by all its entries. Plug-ins hold it through its handle (GetListEntryRef).
//
// The level's list numbers its entries (NumberedSlot), so GetIndex is found at once. An entry
// taken out with UnlinkEntry has no level: what needs one answers neutral until AttachEntry puts
// it into a level again.
class ZEKListEntry : public ZEKVirtualBase, public NumberedSlot {
 public:
  enum class PictureKind : uint8_t { kNormal, kSelected, kDisabled };

  static constexpr int32_t kDefaultColor = 254;
  static constexpr int32_t kDefaultFont = -1;

  // Registers the entry's handle; the level's AttachEntry puts the entry into its list.
  explicit ZEKListEntry(ZEKHierarchyList* level);
  ~ZEKListEntry() override;

  // Virtual operations, with the ZEKVirtualBase ones they share.
  // Deletes the entry unless it is being destroyed already, or the tree's root item or that
  // item's dialog is; non-zero when it did not delete it. A detached entry is deleted.
  virtual int32_t Destroy();
  ObjectKind GetObjectKind() const override { return kListEntry; }
  // The owner item's plug-in; null for a detached entry.
  KXPluginRef GetPluginRef() const override;
  // The position in the level; -1 when the entry is in none.
  virtual int32_t GetIndex() const;
  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  // The level's DefaultNotifyEntry.
  void DefaultNotify(ZEKNotifier* notifier) override;
  // DefaultInit, then the level's init procedure; a non-zero result of it is thrown.
  KXErr Init() override;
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
  // The tree's root item (the tree item), not the box.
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
  // A plug-in's timers, whose procedures are handed the entry's reference.
  uint32_t CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKListEntryTimerProc proc,
                       ZEKListEntryTimerAbortProc abortProc);
  void AbortTimer(uint32_t id) override;
  void SetDestroyProc(DestroyProc proc) override;
  DestroyProc GetDestroyProc() const override;
  // Runs once: the destroy procedure, then the tracker lets go of the entry.
  void BeginDestroy() override;
  void SetUserData(uintptr_t data) override { userData_ = data; }
  uintptr_t GetUserData() const override { return userData_; }
  // The root item's window.
  OpaqueWindowPtr* GetWindowRef() const override;
  void SetWindowRef(OpaqueWindowPtr* window) override;
  virtual void Select(bool select);
  void Enable(bool enable) override;
  void Disable() override { Enable(false); }
  bool IsEnabled() const override { return enabled_ != 0; }
  virtual bool Activate(bool activate);
  virtual bool IsActive() const;
  // As Select, reported through the level's OnMenuEntrySelected.
  virtual void SelectInMenu(bool select);
  virtual bool IsSelected() const { return selected_ != 0; }
  virtual void SetChecked(bool checked);
  // Either way the entry is disabled.
  virtual void SetSeparator(bool separator);
  // {0, 0, height, width}: the leaf's width is the level's entry width, a branch's the row width.
  ZEKRect GetLocalRect() const override;
  // The local rectangle in root coordinates, clamped.
  ZEKRect GetBoundsRect() const override;
  void LocalToScreenPoint(ZEKPoint& point) const override;
  void ScreenToLocalPoint(ZEKPoint& point) const override;
  void LocalToScreenRect(ZEKRect& rect) const override;
  void ScreenToLocalRect(ZEKRect& rect) const override;
  void Invalidate() override;
  void InvalidateRect(const ZEKRect& rect) override;
  void Update() override;
  // Sets the picture's id and name; the level's default text rectangle follows.
  virtual void SetPictureID(PictureKind kind, int32_t id, const char* name);
  // The icon loaded for the picture, null while none is.
  virtual const ZEKIcon* GetPictureIcon(PictureKind kind) const;
  // The picture takes the icon, its id and name cleared; null only clears. The icon the picture
  // holds already changes nothing; one another picture holds throws 'Parm'.
  virtual void SetPictureIcon(PictureKind kind, ZEKIcon* icon);
  // Clears the separator flag, stores and localizes the text, tells the level, invalidates.
  void SetText(const ZEKString& text) override;
  ZEKString GetText() const override { return text_; }
  // Leading white space skipped on both sides, then compared byte by byte.
  virtual bool TextEquals(const char* text) const;
  // The platform side's hook after an in-place edit starts.
  virtual ZEKListEntry* ReturnSelf();
  void UpdateCursor() override;
  void ResetCursor() override;
  virtual ZEKRect GetCachedRect() const { return cachedRect_; }
  virtual void SetCachedRect(const ZEKRect& rect) { cachedRect_ = rect; }
  // Null once the item is gone.
  virtual ZEKItem* GetAttachedItem() const;
  // Places the item in the row; a second one makes an item group of both.
  virtual void AttachItem(ZEKItem* item);
  // Forgets the attached item without touching it, then BeginDestroy.
  virtual void DetachItemAndBeginDestroy();
  // Shows or hides the attached items of the child level's entries.
  virtual void ShowChildItems(bool show);
  virtual const Rect32* GetPeerData() const { return peerData_; }
  virtual void SetPeerData(const Rect32* rect) { peerData_ = rect; }
  KXErr DefaultInit() override { return 0; }

  // The tree.
  ZEKHierarchyList* GetList() const { return owningList_; }
  ZEKHierarchyList* GetChildList() const { return childList_; }
  // The child level, made on first call; the existing one on later calls. Null under a level
  // with the no-branches flag, or for a detached entry.
  ZEKHierarchyList* CreateChildList();
  void DeleteChildList();
  void Expand(bool expand);
  bool IsExpanded() const { return expanded_ != 0; }
  // Sets expanded in the entry and every entry below it, without re-ranging.
  void SetExpandedRecursive(bool expand);
  void SetRowHidden(bool hidden);
  bool IsRowHidden() const { return rowHidden_ != 0; }
  void SetDescendFlag(bool descend) { descend_ = descend ? 1 : 0; }
  bool GetDescendFlag() const { return descend_ != 0; }
  // Those of the owning level; 0 for a detached entry.
  int32_t GetDepth() const;
  int32_t GetNestingLevel() const;
  // Some entry below this one is selected.
  bool AreChildrenSelected() const;
  // Up through the parent entries; null for a detached entry.
  ZEKHierarchyList* GetRootList() const;
  // Whether the other entry lies in this entry's branch (or is this entry).
  bool Contains(const ZEKListEntry& other) const;

  // Geometry, in the level's and the root's coordinates.
  bool IsInView() const;
  void ScrollIntoView();
  // {0, 0, height, width} in 32 bits; an open branch counts the child level's content height.
  Rect32 GetExtent() const;
  // The extent in root coordinates.
  Rect32 GetRectInRoot() const;
  // The expand arrow's area, in entry coordinates.
  Rect32 GetExpandArrowRect() const;
  // How much of the open branch lies above the root's top when the first visible row is in it.
  int64_t GetHeightAboveTop() const;
  void EntryToWindowPoint(Point32& point) const;
  void WindowToEntryPoint(Point32& point) const;
  void EntryToWindowRect(Rect32& rect) const;
  // Shown row height plus open branch, as the scroll range counts it; cached by the level.
  int64_t GetRowsHeight() const;

  // Drawing and tracking of the row.
  void DrawRow(ZEKDrawer* drawer);
  // The level's draw procedure, else DefaultDraw.
  void CallDrawProc(ZEKDrawer* drawer);
  void DrawRowTail(ZEKDrawer* drawer);
  // The level's branch text rectangle for a branch, else its entry text rectangle.
  ZEKRect GetTextRect() const;
  bool IsBufferedDrawing() const;
  // With context option 0x80000, the truncated text under the mouse shows whole in the root
  // level's popup; a click in it selects as a click on the row would.
  void TrackFullTextPopup(ZEKTracker* tracker);
  static void ShowFullTextPopup(ZEKListEntry* target, bool show, ZEKTracker* tracker);
  bool IsShowingFullTextPopup() const;
  static unsigned char EditTimerProc(void* owner, uint32_t id);
  static void EditAbortProc(void* owner, uint32_t id, int32_t action);

  // Plain members.
  ZEKSpace::CallbackTarget* GetRef() const;
  // The handle plug-ins hold; null once the entry is dying.
  ZEKListEntryRef GetListEntryRef() const;
  // Whether the entry whose handle was taken while it lived still lives. Reads nothing of it.
  static bool IsAlive(const ZEKListEntry* entry, const ZEKSpace::CallbackTarget* handle);
  // The entry behind a live entry handle; null for anything else.
  static ZEKListEntry* FromRef(ZEKListEntryRef ref);
  int32_t GetID() const { return id_; }
  void SetID(int32_t id);
  bool IsChecked() const { return checked_ != 0; }
  bool IsSeparator() const { return separator_ != 0; }
  bool IsTruncated() const { return truncated_ != 0; }
  void SetTruncated(bool truncated) { truncated_ = truncated ? 1 : 0; }
  bool IsTextKey() const { return textIsKey_ != 0; }
  bool IsDestroying() const { return destroying_ != 0; }
  const ZEKString& Text() const { return text_; }
  // The picture's id and name (never null).
  int32_t GetPictureID(PictureKind kind) const { return Picture(kind).GetID(); }
  const char* GetPictureName(PictureKind kind) const { return Picture(kind).GetName(); }
  void SetFont(int32_t font) { font_ = font; }
  int32_t GetFont() const { return font_; }
  void SetTextColor(int32_t color) { textColor_ = color; }
  int32_t GetTextColor() const { return textColor_; }
  void SetBackgroundColor(int32_t color) { backgroundColor_ = color; }
  int32_t GetBackgroundColor() const { return backgroundColor_; }
  void SetFrameColor(int32_t color) { frameColor_ = color; }
  int32_t GetFrameColor() const { return frameColor_; }

  // The level's bookkeeping: the level the entry joins or leaves (null: none), the selected flag
  // counted by the level (no invalidation, no report), the attached item unlinked both ways and
  // hidden.
  void SetOwningList(ZEKHierarchyList* level) { owningList_ = level; }
  void StoreSelected(bool selected);
  void ForgetAttachedItem();

 private:
  // Track without the full-text popup.
  bool TrackRow(ZEKTracker* tracker);
  template <typename Proc, typename... Args>
  auto CallProc(const Proc& proc, Args... args);
  const ZEKPictureRef& Picture(PictureKind kind) const;
  ZEKPictureRef& Picture(PictureKind kind);
  // The item that hears notifiers and owns timers: the level's owner item.
  ZEKItem* OwnerItem() const;
  // Stores a flag; a change invalidates the row.
  bool SetChangedFlag(uint8_t& flag, bool value);
  // The entry's height changed: the level's height caches from here on are stale.
  void HeightChanged();

  ZEKHierarchyList* owningList_;
  ZEKHierarchyList* childList_ = nullptr;
  int32_t id_ = 0;
  uintptr_t userData_ = 0;
  uintptr_t notifierData_ = 0;
  uint8_t selected_ = 0;
  uint8_t enabled_ = 1;
  uint8_t checked_ = 0;
  uint8_t separator_ = 0;
  uint8_t destroying_ = 0;
  ZEKPictureRef picture_;
  ZEKPictureRef selectedPicture_;
  ZEKPictureRef disabledPicture_;
  ZEKString text_;
  uint8_t textIsKey_ = 0;
  uint8_t expanded_ = 1;
  uint8_t rowHidden_ = 0;
  uint8_t descend_ = 1;
  ZEKRect cachedRect_{-1, -1, -1, -1};
  ZEKItem* attachedItem_ = nullptr;
  ZEKSpace::CallbackTarget* attachedItemHandle_ = nullptr;
  int32_t font_ = kDefaultFont;
  int32_t textColor_ = kDefaultColor;
  int32_t backgroundColor_ = kDefaultColor;
  int32_t frameColor_ = kDefaultColor;
  uint8_t truncated_ = 0;
  ZEKSpace::ListEntryRefTarget* adapter_ = nullptr;
  const Rect32* peerData_ = nullptr;
};
