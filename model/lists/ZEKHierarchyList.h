#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "frame/Verifiable.h"
#include "frame/ZEKPooledString.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKVirtualBase.h"
#include "model/lists/NumberedList.h"
#include "model/lists/Rect32.h"
#include "model/lists/RowImageSlot.h"
#include "model/lists/ZEKListEntry.h"
#include "model/lists/ZEKTypeAheadBuffer.h"

class ZEKDrawer;
class ZEKEntryPopupDisplay;
class ZEKItem;
class ZEKNotifier;
class ZEKTracker;

namespace ZEKSpace {
class CallbackTarget;
class HierarchyListRefTarget;
}  // namespace ZEKSpace

// What the trees do, counted for the benchmarks and the property tests: work that would grow
// with the tree if an operation stopped being constant or linear.
struct ZEKHierarchyListCounters {
  // Entries renumbered after a change in the middle of a level.
  uint64_t renumbered = 0;
  // Entries whose cached height and count sums were recomputed.
  uint64_t sumSteps = 0;
  // Levels a stale mark climbed through.
  uint64_t markSteps = 0;
  // Levels stepped through by the indexed walks (expanded, leaf) and the id search.
  uint64_t walkSteps = 0;
  // Entries visited by the selection walks and the deselecting loops.
  uint64_t selectedSteps = 0;
  uint64_t deselectSteps = 0;
  // Entries compared by type-ahead.
  uint64_t typeAheadSteps = 0;
  // Entries compared or indexed by the id search.
  uint64_t idSteps = 0;
  // Rows stepped over while bringing an entry into view or finding the scroll position.
  uint64_t scrollSteps = 0;
};

// One level of a tree: the ordered entries of a root or of a branch, with the row settings every
// entry of the level shares (procedures, mask, sizes, text rectangles, indentation, flags), which
// a new child level copies from its parent level. The root level alone knows the item that shows
// the tree, the scroll bar, the tree's active entry and the full-text popup. The level owns its
// entries; each entry owns its child level. Plug-ins reach a level through its handle
// (GetHierarchyListRef).
//
// The level keeps, per entry, the sums of the heights and counts before it, valid up to a stale
// mark; a change of an entry's height moves the mark of its level and of every level above, so
// heights, offsets, leaf and expanded indices come from the sums instead of walks.
//
// ListToWindowPoint, WindowToListPoint, Draw, DrawArea, LoadMenuResource, DrawEntryIfVisible and
// InvalidateItemEdges are the platform side's. Selection, type-ahead, keys, row drawing and mouse
// tracking have files of their own.
class ZEKHierarchyList : public NumberedList<ZEKListEntry>, public Tessel::Verifiable {
 public:
  using InitProc = ZEKVirtualBase::InitProc;
  using DrawProc = ZEKVirtualBase::DrawProc;
  using TrackProc = ZEKVirtualBase::TrackProc;
  using NotifyProc = ZEKVirtualBase::NotifyProc;
  using DestroyProc = ZEKVirtualBase::DestroyProc;
  using PictureKind = ZEKListEntry::PictureKind;

  static constexpr int32_t kDefaultEntrySize = 20;
  static constexpr int32_t kDefaultIndentation = 20;
  static constexpr int32_t kTypeAheadCapacity = ZEKTypeAheadBuffer::kCapacity;
  static constexpr int32_t kDefaultTypeAheadDelay = 500;
  static constexpr int32_t kNoTypeAheadReset = ZEKTypeAheadBuffer::kNoReset;
  static constexpr int32_t kDefaultBackground = 254;
  static constexpr uint32_t kDefaultMask = 0x80040006;
  static constexpr int32_t kMaxEntries = INT32_MAX - 1;
  // firstVisibleRow: not on the chain of first visible rows; the parent entry's own row.
  static constexpr int32_t kOffChain = -2;
  static constexpr int32_t kParentRow = -1;
  // Level flags.
  static constexpr uint32_t kFlagSpanLevels = 0x1;
  static constexpr uint32_t kFlagCloseRows = 0x2;
  static constexpr uint32_t kFlagTextHighlight = 0x4;
  static constexpr uint32_t kFlagNoBranches = 0x8;
  static constexpr uint32_t kDefaultFlags = kFlagSpanLevels;
  // Owner-item style bits the rows follow.
  static constexpr int32_t kStyleFramedRows = 0x10;
  static constexpr int32_t kStyleBuffered = 0x20;
  static constexpr int32_t kStyleEditInPlace = 0x40;

  // A root level shows the tree in item; a child level hangs under parentEntry.
  ZEKHierarchyList(ZEKItem* item, ZEKListEntry* parentEntry);
  ZEKHierarchyList(uintptr_t item, ZEKListEntry* parentEntry);
  ~ZEKHierarchyList() override;

  // Virtual operations.
  virtual void OnEntrySelected(ZEKListEntry* entry);
  virtual void OnMenuEntrySelected(ZEKListEntry*) {}
  virtual int32_t SetActiveEntry(ZEKListEntry* entry);
  virtual ZEKListEntry* GetActiveEntry() const { return activeEntry_; }
  // The entry's extent, converted, clipped to the geometry item and clamped, is invalidated.
  virtual void InvalidateEntry(ZEKListEntry* entry);
  virtual void UpdateEntry(ZEKListEntry* entry);
  virtual void LocalToScreenPoint(ZEKPoint& point) const;
  virtual void ScreenToLocalPoint(ZEKPoint& point) const;
  virtual void ListToWindowPoint(Point32& point) const;
  virtual void WindowToListPoint(Point32& point) const;
  // From the plug-in's "ZEK List Resource", else a menu resource.
  virtual void LoadFromResource(KXPluginRef plugin, int32_t id, const char* name);
  virtual void Draw(ZEKDrawer* drawer);
  virtual void DrawArea(ZEKDrawer* drawer, const Rect32& area);
  // A click on no row; always false.
  virtual bool TrackEntries(ZEKTracker* tracker);
  virtual void SetMask(uint32_t mask) { mask_ = mask; }
  virtual uint32_t GetMask() const { return mask_; }
  virtual void DefaultNotifyEntry(ZEKNotifier*) {}
  // Levels keep no notifier data.
  virtual void SetNotifierData(uintptr_t) {}
  virtual uintptr_t GetNotifierData() const { return 0; }
  virtual void SetEntryWidth(int32_t width);
  virtual int32_t GetEntryWidth() const;
  // Lays the tree out again in the geometry item's bounds.
  virtual void SetEntryHeight(int32_t height);
  // 20 when unset or not positive.
  virtual int32_t GetEntryHeight() const;
  virtual void SetEntryTextRect(const ZEKRect& rect) { entryTextRect_ = rect; }
  virtual ZEKRect GetEntryTextRect() const { return entryTextRect_; }
  virtual void SetDefaultEntryTextRect();
  // A new entry of the level, at index; appends for any index outside the level.
  virtual ZEKListEntry* InsertEntry(int32_t index);
  // Puts a detached entry into the level; null for null, an entry in a level, the level's own
  // parent chain (a cycle), or when the list cannot grow (the entry is then deleted).
  virtual ZEKListEntry* AttachEntry(ZEKListEntry* entry, int32_t index);
  // Removes and deletes; an index outside the level does nothing.
  virtual void RemoveEntry(int32_t index);
  // Takes the entry out without deleting it (its destructor's call); not found does nothing.
  virtual void RemoveEntryObject(ZEKListEntry* entry);
  virtual ZEKHierarchyList* OnEntryTextChanged(ZEKListEntry*) { return this; }
  // Takes the entry out and leaves it detached and alive; null outside the level.
  virtual ZEKListEntry* UnlinkEntry(int32_t index);
  // The tree's active entry is the entry or lies in its branch.
  virtual bool ContainsActiveEntry(const ZEKListEntry* entry) const;
  // First in the walk from index id - 1, into child levels (see the source).
  virtual ZEKListEntry* FindEntryByID(int32_t id);
  virtual ZEKListEntry* GetEntryAtIndex(int32_t index) const { return ElementAt(index); }
  // Pre-order walks: leaves through every child level, expanded entries through open ones.
  virtual int32_t GetLeafIndex(const ZEKListEntry* entry) const;
  virtual ZEKListEntry* GetLeafEntryAtIndex(int32_t n);
  virtual int32_t CountLeafEntries() const;
  virtual int32_t GetExpandedIndex(const ZEKListEntry* entry) const;
  virtual ZEKListEntry* GetExpandedEntryAtIndex(int32_t n);
  virtual int32_t CountExpandedEntries() const;
  // Swaps the two entries; to = count means the last.
  virtual void MoveEntry(int32_t from, int32_t to);
  virtual ZEKListEntry* FindEntryByText(const ZEKString& text);
  virtual ZEKListEntry* TypeAheadKey(uint16_t character, const char* hint);
  virtual ZEKListEntry* FindEntryByPrefix(const char* text, int32_t length);
  virtual void SetTypeAheadDelay(int32_t delayMs) { typeAheadDelay_ = delayMs; }
  virtual int32_t GetTypeAheadDelay() const { return typeAheadDelay_; }
  // Points in root coordinates.
  virtual ZEKListEntry* FindEntryAtPointOnLevel(Point32 point);
  virtual ZEKListEntry* FindEntryAtPoint(Point32 point);
  virtual int32_t CountEntries() const { return Count(); }
  virtual int32_t CountSelectedEntries() const;
  virtual ZEKListEntry* GetSelectedEntryAtIndex(int32_t n);
  // True in the hierarchy menu list, whose child levels are menu lists too.
  virtual bool IsMenuList() const { return false; }
  // A new child level under the entry, of the level's own kind.
  virtual ZEKHierarchyList* MakeChildList(ZEKListEntry* parentEntry) const;
  virtual void SetRectOverride(const ZEKRect* rect) { rectOverride_ = rect; }
  virtual const ZEKRect* GetRectOverride() const { return rectOverride_; }
  virtual void SetItemOverride(ZEKItem* item) { itemOverride_ = item; }
  virtual ZEKItem* GetItemOverride() const { return itemOverride_; }
  virtual void SetUseRectOverride(bool use) { useRectOverride_ = use ? 1 : 0; }
  virtual bool GetUseRectOverride() const { return useRectOverride_ != 0; }
  virtual KXErr LoadMenuResource(KXPluginRef plugin, int32_t id, const char* name);
  // Draws the entry when its rectangle meets the window's visible region and it is in view.
  virtual void DrawEntryIfVisible(ZEKListEntry* entry, ZEKDrawer* drawer, const ZEKRect& rect);

  // Settings, this level only.
  void SetInitProc(InitProc proc) { initProc_ = proc; }
  InitProc GetInitProc() const { return initProc_; }
  void SetDrawProc(DrawProc proc) { drawProc_ = proc; }
  DrawProc GetDrawProc() const { return drawProc_; }
  void SetTrackProc(TrackProc proc) { trackProc_ = proc; }
  TrackProc GetTrackProc() const { return trackProc_; }
  void SetNotifyProc(NotifyProc proc) { notifyProc_ = proc; }
  NotifyProc GetNotifyProc() const { return notifyProc_; }
  void SetDestroyProc(DestroyProc proc) { destroyProc_ = proc; }
  DestroyProc GetDestroyProc() const { return destroyProc_; }
  void SetUserData(uintptr_t data) { userData_ = data; }
  uintptr_t GetUserData() const { return userData_; }
  void SetIndentationWidth(int32_t width) { indentationWidth_ = width; }
  int32_t GetIndentationWidth() const { return indentationWidth_; }
  void SetIndentationOffset(int32_t offset) { indentationOffset_ = offset; }
  int32_t GetIndentationOffset() const { return indentationOffset_; }
  void SetBackgroundColor(int32_t color) { backgroundColor_ = color; }
  // 254 reads as 5 with the dialog background, else 13.
  int32_t GetBackgroundColor() const;
  void SetUseDialogBackground(bool use) { useDialogBackground_ = use ? 1 : 0; }
  bool GetUseDialogBackground() const { return useDialogBackground_ != 0; }
  void SetMultiSelect(bool on) {
    if (multiSelect_ != static_cast<uint8_t>(on)) ++treeChanges_;
    multiSelect_ = on ? 1 : 0;
  }
  bool IsMultiSelect() const { return multiSelect_ != 0; }
  // The no-branches bit is dropped while the level has branches.
  void SetFlags(uint32_t flags);
  uint32_t GetFlags() const { return flags_; }
  void SetBranchTextRect(const ZEKRect& rect) { branchTextRect_ = rect; }
  // The entry text rectangle while unset.
  ZEKRect GetBranchTextRect() const;
  int32_t GetResourceID() const { return resourceID_; }
  const char* GetResourceName() const;

  // Settings, this level and, depth first in entry order, every level below.
  void SetInitProcRecursive(InitProc proc);
  void SetDrawProcRecursive(DrawProc proc);
  void SetTrackProcRecursive(TrackProc proc);
  void SetNotifyProcRecursive(NotifyProc proc);
  void SetDestroyProcRecursive(DestroyProc proc);
  void SetMaskRecursive(uint32_t mask);
  void SetEntryWidthRecursive(int32_t width);
  // The field only; no layout.
  void SetEntryHeightRecursive(int32_t height);
  void SetEntryTextRectRecursive(const ZEKRect& rect);
  void SetBranchTextRectRecursive(const ZEKRect& rect);
  void SetIndentationWidthRecursive(int32_t width);
  void SetUseDialogBackgroundRecursive(bool use);
  void SetFlagsRecursive(uint32_t flags);
  void SetMultiSelectRecursive(bool on);
  void SetMultiColumnRecursive(bool on);
  // What a new child level takes from its parent level.
  static void CopySettings(ZEKHierarchyList& child, const ZEKHierarchyList& parent);

  // The tree.
  ZEKItem* GetItem() const { return item_; }
  ZEKListEntry* GetParentEntry() const { return parentEntry_; }
  // Up through the parent entries; never null.
  ZEKHierarchyList* GetRootList();
  const ZEKHierarchyList* GetRootList() const;
  bool IsRoot() const { return parentEntry_ == nullptr; }
  // The root level's item.
  ZEKItem* GetRootItem() const;
  // The override item when set, else the root item.
  ZEKItem* GetGeometryItem() const;
  // The root item's parent (the box) when it has one, else the root item.
  ZEKItem* GetOwnerItem() const;
  KXPluginRef GetPluginRef() const;
  int16_t GetTextScript() const;
  bool HasBranches() const { return hasBranches_ != 0; }
  void UpdateHasBranches();
  // An entry of the level gained (+1) or lost (-1) its child level.
  void NoteBranch(int32_t change) { branchCount_ += change; }
  bool IsDestroying() const { return destroying_ != 0; }
  // Levels above this one; ancestor entries whose row is shown; indentation offsets of this
  // level and every one above.
  int32_t GetDepth() const;
  int32_t GetNestingLevel() const;
  int64_t GetTotalIndentation() const;
  // The geometry rectangle's width, +1 with the dialog background.
  int32_t GetRowWidth() const;
  // {0, 0, height of the level's rows, geometry width}, clamped.
  void GetExtent(ZEKRect& rect) const;
  // The root's tree active entry (the range anchor), read and written from any level.
  ZEKListEntry* GetTreeActiveEntry() const;
  void SetTreeActiveEntry(ZEKListEntry* entry);
  ZEKEntryPopupDisplay* GetFullTextPopup() const { return fullTextPopup_; }
  void SetFullTextPopup(ZEKEntryPopupDisplay* popup) { fullTextPopup_ = popup; }
  bool IsRowTailDrawn() const { return rowTailDrawn_ != 0; }
  void SetRowTailDrawn(bool drawn) { rowTailDrawn_ = drawn ? 1 : 0; }
  // Counts every change of the level's entries, so a loop that calls plug-in procedures can stop
  // when they changed the level.
  uint64_t GetMutationCount() const { return mutationCount_; }

  // Handles.
  ZEKSpace::CallbackTarget* GetRef() const;
  ZEKHierarchyListRef GetHierarchyListRef() const;
  // The image buffered rows draw into.
  RowImageSlot& OffscreenImage() { return rowImage_; }
  const RowImageSlot& OffscreenImage() const { return rowImage_; }
  // Whether the level whose handle was taken while it lived still lives.
  static bool IsAlive(const ZEKHierarchyList* level, const ZEKSpace::CallbackTarget* handle);
  // The level behind a live level handle; null for anything else.
  static ZEKHierarchyList* FromRef(ZEKHierarchyListRef ref);

  // Deferred layout and invalidation.
  void BeginDeferredLayout() { deferLayout_ = 1; }
  // Re-ranges the scroll bar and invalidates.
  void EndDeferredLayout();
  bool IsLayoutDeferred() const { return deferLayout_ != 0; }
  void Relayout();
  // The geometry item's bounds, whatever the deferral.
  void InvalidateList();
  // Deletes every entry, front to back, each taken out first.
  void RemoveAllEntries();
  // The entry's index in this level, -1 when it is not in it.
  int32_t IndexOfEntry(const ZEKListEntry& entry) const;

  // Selection, active entry and type-ahead.
  ZEKListEntry* GetDeepActiveEntry() const;
  void SetActiveEntryDeep(ZEKListEntry* entry);
  void DeselectAll();
  void DeselectAllAndClearActive();
  void DeselectOutsideLevel(const ZEKListEntry* parentEntry);
  int32_t CountSelectedEntriesDeep() const;
  ZEKListEntry* GetSelectedEntryDeepAtIndex(int32_t n);
  int32_t CountSelectedBranches() const;
  ZEKListEntry* GetSelectedBranchAtIndex(int32_t n);
  enum class MatchMode : uint8_t { kPrefix, kContains };
  ZEKListEntry* FindTypeAheadMatch(const char* hint, MatchMode mode);
  static unsigned char TypeAheadTimerProc(void* owner, uint32_t id);
  const char* GetTypeAheadText() const { return typeAhead_.Data(); }
  int32_t GetTypeAheadLength() const { return typeAhead_.Length(); }
  // The entries shown below and above an entry, for keyboard movement.
  static ZEKListEntry* GetNextVisibleEntry(ZEKListEntry* entry);
  static ZEKListEntry* GetPreviousVisibleEntry(ZEKListEntry* entry);
  // Keeps the level's count of selected entries, which the storage keeps too; called by the
  // entry's selected setter.
  void NoteSelected(bool selected);
  int32_t GetSelectedCount() const { return selectedCount_; }
  static void EditNotifyProc(ZEKItemRef item, ZEKNotifierRef notifier);

  // Layout, scrolling and hit testing.
  // Columns of the level: 1 with branches or a divisor that is not positive.
  int32_t GetColumns() const;
  bool IsMultiColumn() const { return multiColumn_ != 0; }
  bool IsMultiColumnRequested() const { return multiColumnRequested_ != 0; }
  void SetMultiColumn(bool on);
  void LayoutInRect(const ZEKRect& rect);
  // Rows first..last (last -1: to the end), as the scroll range counts them.
  int64_t GetRowsHeight(int32_t first, int32_t last) const;
  int64_t GetVisibleHeight() const;
  int32_t GetTopRowHeight() const;
  int32_t GetBottomRowHeight() const;
  // The root's scroll bar, null once it is gone.
  ZEKItem* GetScrollBar() const;
  bool HasScrollBar() const { return GetScrollBar() != nullptr; }
  // Null unlinks; the scroll bar's user data becomes the root's handle.
  void AttachScrollBar(ZEKItem* scrollBar);
  void UpdateScrollRange();
  void SyncScrollBar();
  void SetScrollIncrements(float small, float large);
  int64_t GetScrollPosition() const;
  bool ScrollToScrollBarValue();
  int32_t GetFirstVisibleRow() const { return firstVisibleRow_; }
  void SetFirstVisibleRow(int32_t row, bool descend);
  void SetTopRow(int32_t index);
  void ScrollEntryIntoView(int32_t index);
  bool IsEntryInView(int32_t index) const;
  int64_t GetScrollOffset() const;
  // Root points and rectangles to this level's coordinates and back (top and bottom only).
  void ListToRootPoint(Point32& point) const;
  void RootToListPoint(Point32& point) const;
  void ListToRootRect(Rect32& rect) const;
  void RootToListRect(Rect32& rect) const;
  // The entry's offset in this level, added to or taken from rectangles and points.
  void AddEntryOffset(const ZEKListEntry& entry, Rect32& rect) const;
  void AddEntryOffsetToPoint32(const ZEKListEntry& entry, Point32& point) const;
  void SubtractEntryOffsetFromPoint32(const ZEKListEntry& entry, Point32& point) const;
  // The offsets of every enclosing level.
  void AddNestedEntryOffset(Rect32& rect) const;
  void EntryToWindowPoint(const ZEKListEntry& entry, Point32& point) const;
  void WindowToEntryPoint(const ZEKListEntry& entry, Point32& point) const;
  // {0, 0, content height, geometry width}.
  void GetContentExtent(Rect32& rect) const;
  // The heights of the extents of the entries before index.
  int64_t GetContentOffset(int32_t index) const;
  // A row of the tree: a level and an index in it; no level for none.
  struct Row {
    ZEKHierarchyList* level = nullptr;
    int32_t index = -1;
  };
  // The row at a scroll value: the one that starts there, or the one after the row the value
  // lies in.
  Row FindRowAtValue(int64_t value);
  // The first index of the row line of a level without branches whose rows pass the offset.
  static int32_t LineHolding(const ZEKHierarchyList& level, int64_t value);
  // The same for a distance from the top of the tree as the rows are laid out.
  Row FindRowAtOffset(int64_t offset);
  // The row becomes the tree's first visible row; true when that changed the scroll position or
  // the level's first visible row.
  bool MakeFirstVisible(ZEKHierarchyList* level, int32_t index);
  // The sum the extents of the level's rows make.
  int64_t GetContentHeight() const;
  // A child level without an override item takes this level's.
  void PassOverridesTo(ZEKHierarchyList& child) const;
  void InvalidateItemEdges();
  static void ScrollBarNotifyProc(ZEKItemRef scrollBar, ZEKNotifierRef notifier);
  static void ScrollBarDestroyProc(ZEKItemRef scrollBar);

  // Cached sums. An entry's height or counts changed: the sums after it are stale, here and in
  // every level above.
  void MarkStaleFrom(int32_t index);
  // The literal walks the caches stand for, compared with them through the whole subtree: true
  // when every cache holds. For tests; linear in the subtree.
  bool CachesHold() const;

  // Work counted since the process started (all trees together).
  static ZEKHierarchyListCounters& Counters();
  // Counts a change that the caches of every tree must see (an entry's new id).
  static void CountTreeChange() { ++treeChanges_; }

 protected:
  // The list's hook after each change of the entries: counts the change in the level and in the
  // tree.
  void Changed() override;
  // Reads the plug-in's "ZEK List Resource"; false when there is none or its reader failed.
  bool LoadListResource(KXPluginRef plugin, int32_t id, const char* name);
  // Stores the entry at index (0..count) and keeps the level's counts and caches.
  KXErr StoreEntry(int32_t index, ZEKListEntry& entry);

 private:
  // The level's own mutators stay behind its wrappers.
  using List::Append;
  using List::InsertAfterCursor;
  using List::InsertAt;
  using List::Prepend;
  using List::Remove;
  using List::RemoveCurrent;
  using List::RemoveFirst;

  // Sums of the entries before an index.
  struct Sums {
    // Heights as the scroll range counts them and as the extents count them.
    int64_t rows = 0;
    int64_t extent = 0;
    // Leaf entries and entries of the expanded walk.
    int64_t leaves = 0;
    int64_t expanded = 0;
  };
  // The sums before index (0..count), brought up to date first.
  Sums SumsBefore(int32_t index) const;
  Sums Totals() const { return SumsBefore(Count()); }
  // What the entry at index adds to the sums.
  Sums EntrySums(const ZEKListEntry& entry, int32_t index) const;
  void CountRenumbered(uint64_t count) override;
  // Takes the entry at index out; the level's fields and caches follow.
  ZEKListEntry* TakeEntryAt(int32_t index);
  void AfterRemoval(bool wasBranch);
  void UnlinkScrollBar();

  ZEKItem* item_;
  ZEKItem* scrollBar_ = nullptr;
  ZEKSpace::CallbackTarget* scrollBarHandle_ = nullptr;
  int32_t resourceID_ = 0;
  ZEKPooledString resourceName_;
  uintptr_t userData_ = 0;
  InitProc initProc_;
  DrawProc drawProc_;
  TrackProc trackProc_;
  NotifyProc notifyProc_;
  DestroyProc destroyProc_;
  int32_t entryWidth_ = kDefaultEntrySize;
  int32_t entryHeight_ = kDefaultEntrySize;
  ZEKRect entryTextRect_{-1, -1, -1, -1};
  ZEKRect branchTextRect_{-1, -1, -1, -1};
  ZEKListEntry* activeEntry_ = nullptr;
  int32_t columns_ = 1;
  uint8_t multiSelect_ = 0;
  uint8_t useDialogBackground_ = 0;
  uint8_t multiColumn_ = 0;
  uint8_t multiColumnRequested_ = 0;
  uint32_t mask_ = kDefaultMask;
  ZEKTypeAheadBuffer typeAhead_;
  uint8_t destroying_ = 0;
  int32_t firstVisibleRow_ = kOffChain;
  int32_t typeAheadDelay_ = kDefaultTypeAheadDelay;
  ZEKListEntry* parentEntry_;
  uint8_t hasBranches_ = 0;
  int32_t indentationWidth_ = kDefaultIndentation;
  int32_t indentationOffset_ = 0;
  uint32_t flags_ = kDefaultFlags;
  ZEKListEntry* treeActiveEntry_ = nullptr;
  int32_t backgroundColor_ = kDefaultBackground;
  uint8_t rowTailDrawn_ = 0;
  ZEKEntryPopupDisplay* fullTextPopup_ = nullptr;
  uint8_t deferLayout_ = 0;
  ZEKSpace::HierarchyListRefTarget* adapter_ = nullptr;
  ZEKItem* itemOverride_ = nullptr;
  const ZEKRect* rectOverride_ = nullptr;
  uint8_t useRectOverride_ = 0;

  // Set while RemoveAllEntries empties the level: no entry may join it then.
  uint8_t emptying_ = 0;
  int32_t selectedCount_ = 0;
  // Entries of the level that have a child level.
  int32_t branchCount_ = 0;
  uint64_t mutationCount_ = 0;
  // Changes of every tree: a cache below holds while the count is the one it saw.
  inline static uint64_t treeChanges_ = 0;
  // The entries of this level and of the levels below, sorted by id, built by the first search
  // after a change: an id only one of them has is answered without the walk.
  struct IDIndex {
    uint64_t changes = UINT64_MAX;
    std::vector<std::pair<int32_t, ZEKListEntry*>> entries;
  };
  IDIndex idIndex_;
  // The search by walking the level from the id's index, its child levels as it passes them.
  ZEKListEntry* WalkForID(int32_t id);
  // What lies below the level, counted after a change of any tree and kept up to date by the
  // selection: the selected entries of the level and of the levels below, the multi-select
  // levels below, and the child levels, so a deselection visits only the levels holding some.
  struct Below {
    uint64_t changes = UINT64_MAX;
    int64_t selected = 0;
    int64_t multiSelectLevels = 0;
    std::vector<ZEKHierarchyList*> childLevels;
  };
  mutable Below below_;
  const Below& GetBelow() const;
  // Deselects the levels from this one down, except those skip answers true for.
  template <typename Skip>
  void DeselectLevels(const Skip& skip);
  // The last answers of the indexed walks, so that a loop over the indices steps from one to
  // the next; valid while no tree has changed since.
  struct WalkCursor {
    uint64_t changes = UINT64_MAX;
    int32_t n = -1;
    ZEKListEntry* entry = nullptr;
    bool Follows(int32_t next, uint64_t now) const {
      return changes == now && entry != nullptr && next == n + 1;
    }
  };
  WalkCursor leafCursor_;
  WalkCursor expandedCursor_;
  // The entry's place in the leaf walk, or in the expanded walk, below this level; -1 outside it.
  int32_t WalkIndex(const ZEKListEntry* entry, bool expandedWalk) const;
  // The walks by halving the sums at each level.
  ZEKListEntry* FindLeafEntryAtIndex(int32_t n);
  ZEKListEntry* FindExpandedEntryAtIndex(int32_t n);
  // The entry after entry in the walk below this level; into child levels when descend says so.
  template <typename Descend>
  ZEKListEntry* NextInWalk(ZEKListEntry* entry, const Descend& descend) const;
  // sums_[i] holds the sums of the entries before i; only the first entries' sums are kept, up
  // to the first stale one. Mutable: filled on reading.
  mutable std::vector<Sums> sums_{Sums{}};
  RowImageSlot rowImage_;
};
