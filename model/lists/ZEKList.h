#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "frame/NoCopy.h"
#include "frame/Verifiable.h"
#include "frame/ZEKPooledString.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKVirtualBase.h"
#include "model/lists/NumberedList.h"
#include "model/lists/RowImageSlot.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKEntryPopupDisplay.h"
#include "model/lists/ZEKTypeAheadBuffer.h"

class ZEKDrawer;
class ZEKItem;
class ZEKTracker;

namespace ZEKSpace {
class CallbackTarget;
class ListRefTarget;
}  // namespace ZEKSpace

// What the list does, counted for the benchmarks and the property tests: work that would grow
// with the list if an operation stopped being constant or linear.
struct ZEKListCounters {
  // Entries renumbered after a change in the middle.
  uint64_t renumbered = 0;
  // Entries stepped over by GetSelectedEntryAtIndex.
  uint64_t selectedSteps = 0;
  // Entries visited by the deselecting loops.
  uint64_t deselectSteps = 0;
};

// The model of a flat list: the ordered entries a list item shows, with what they share (the
// entry procedures, row geometry, active entry, selection rules, column layout, scroll bar,
// type-ahead buffer, background colour). The list owns its entries. Plug-ins reach it through
// its handle (GetListRef). Draw, DrawEntryIfVisible, RemoveEntry, RemoveEntryObject,
// OnEntrySelected, LoadMenuResource and InvalidateItemEdges are the platform side's.
//
// The list numbers its entries (NumberedList), so an entry's index is found at once. The list's
// own mutators are hidden: every change goes through the list so the numbers hold.
class ZEKList : public NumberedList<ZEKEntry>, public Tessel::Verifiable {
 public:
  using InitProc = ZEKVirtualBase::InitProc;
  using DrawProc = ZEKVirtualBase::DrawProc;
  using TrackProc = ZEKVirtualBase::TrackProc;
  using NotifyProc = ZEKVirtualBase::NotifyProc;
  using DestroyProc = ZEKVirtualBase::DestroyProc;

  static constexpr int32_t kDefaultEntrySize = 20;
  static constexpr int32_t kLanguageListID = -16100;
  static constexpr int32_t kTypeAheadCapacity = ZEKTypeAheadBuffer::kCapacity;
  static constexpr int32_t kDefaultTypeAheadDelay = 500;
  static constexpr int32_t kNoTypeAheadReset = ZEKTypeAheadBuffer::kNoReset;
  static constexpr int32_t kDefaultBackground = 254;
  static constexpr uint32_t kDefaultMask = 0x80040006;
  // Owner-item style bits the rows follow.
  static constexpr int32_t kStyleDeselectOutside = 0x8;
  static constexpr int32_t kStyleFramedRows = 0x10;
  static constexpr int32_t kStyleBuffered = 0x20;
  // Most entries a list holds.
  static constexpr int32_t kMaxEntries = INT32_MAX - 1;

  // The list item that shows the list; the list registers its handle.
  explicit ZEKList(ZEKItem* item);
  ~ZEKList() override;

  // Reports a selection change of an entry (null: deselected).
  virtual void OnEntrySelected(ZEKEntry* entry);
  virtual void OnMenuEntrySelected(ZEKEntry*) {}
  virtual int32_t SetActiveEntry(ZEKEntry* entry);
  virtual ZEKEntry* GetActiveEntry() const { return activeEntry_; }
  // Marks the entry's row for redraw, clipped to the item.
  virtual void InvalidateEntry(ZEKEntry* entry);
  virtual void UpdateEntry(ZEKEntry* entry);
  virtual void LocalToScreenPoint(ZEKPoint& point) const;
  virtual void ScreenToLocalPoint(ZEKPoint& point) const;
  // From the plug-in's "ZEK List Resource", else a menu resource; -16100 is the language list.
  virtual void LoadFromResource(KXPluginRef plugin, int32_t id, const char* name);
  virtual void Draw(ZEKDrawer* drawer);
  // The list item's tracking of its rows; always 0.
  virtual int32_t TrackEntries(ZEKTracker* tracker);
  virtual void SetMask(uint32_t mask) { mask_ = mask; }
  virtual uint32_t GetMask() const { return mask_; }
  virtual ZEKList* ReturnSelfA() { return this; }
  // The list keeps no notifier data.
  virtual void SetNotifierData(uintptr_t) {}
  virtual uintptr_t GetNotifierData() const { return 0; }
  virtual void SetEntryWidth(int32_t width) { entryWidth_ = width; }
  virtual int32_t GetEntryWidth() const;
  // Lays the list out again in the item's bounds.
  virtual void SetEntryHeight(int32_t height);
  virtual int32_t GetEntryHeight() const;
  virtual void SetEntryTextRect(const ZEKRect& rect) { entryTextRect_ = rect; }
  virtual ZEKRect GetEntryTextRect() const { return entryTextRect_; }
  virtual void SetDefaultEntryTextRect();
  // Before the entry at index; appends for any index outside the list. Null when the entry
  // cannot be made or stored, or while the list is being emptied or destroyed.
  virtual ZEKEntry* InsertEntry(int32_t index);
  // Removes and deletes; an index outside the list does nothing.
  virtual void RemoveEntry(int32_t index);
  virtual void RemoveEntryObject(ZEKEntry* entry);
  virtual ZEKList* OnEntryTextChanged(ZEKEntry*) { return this; }
  // First in the walk from index id - 1 (see the source).
  virtual ZEKEntry* FindEntryByID(int32_t id);
  virtual ZEKEntry* GetEntryAtIndex(int32_t index) const;
  virtual ZEKEntry* FindEntryByText(const ZEKString& text);
  // Adds the character (0: none) to the type-ahead buffer and answers the best match.
  virtual ZEKEntry* TypeAheadKey(uint16_t character, const char* hint);
  // Replaces the buffer with the first length characters (at most 62) and answers the match.
  virtual ZEKEntry* FindEntryByPrefix(const char* text, int32_t length);
  virtual void SetTypeAheadDelay(int32_t delayMs) { typeAheadDelay_ = delayMs; }
  virtual int32_t GetTypeAheadDelay() const { return typeAheadDelay_; }
  // The first enabled visible entry whose bounds hold the point (item coordinates).
  virtual ZEKEntry* FindEntryAtPoint(ZEKPoint point);
  virtual ZEKEntry* GetSelectedEntryAtIndex(int32_t n);
  virtual int32_t CountEntries() const { return Count(); }
  virtual int32_t CountSelectedEntries() const { return selectedCount_; }
  virtual KXErr LoadMenuResource(KXPluginRef plugin, int32_t id, const char* name);
  virtual void DrawEntryIfVisible(ZEKEntry* entry, ZEKDrawer* drawer);

  // Plain members.
  ZEKItem* GetItem() const { return item_; }
  // The list item's parent (the list box) when it has one, else the list item.
  ZEKItem* GetOwnerItem() const;
  KXPluginRef GetPluginRef() const;
  int16_t GetTextScript() const;
  int32_t GetBackgroundColor() const;
  void SetBackgroundColor(int32_t color) { backgroundColor_ = color; }
  // Deselects every entry, then selects the prefix match and scrolls to it.
  void SelectByText(const char* text);
  ZEKSpace::CallbackTarget* GetRef() const;
  ZEKListRef GetListRef() const;
  // The image buffered rows draw into.
  RowImageSlot& OffscreenImage() { return rowImage_; }
  const RowImageSlot& OffscreenImage() const { return rowImage_; }
  // Whether the list whose handle was taken while it lived still lives.
  static bool IsAlive(const ZEKList* list, const ZEKSpace::CallbackTarget* handle);
  // The list behind a live list handle; null for anything else.
  static ZEKList* FromRef(ZEKListRef ref);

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
  int32_t GetResourceID() const { return resourceID_; }
  const char* GetResourceName() const;

  // Style bytes of the owning list box.
  void SetMultiSelect(bool on) { multiSelect_ = on; }
  bool IsMultiSelect() const { return multiSelect_ != 0; }
  void SetDivided(bool on) { divided_ = on; }
  bool IsDivided() const { return divided_ != 0; }
  void SetMultiColumn(bool on) { multiColumn_ = on; }
  bool IsMultiColumn() const { return multiColumn_ != 0; }
  bool IsDestroying() const { return destroying_ != 0; }
  bool IsNotifyPending() const { return notifyPending_ != 0; }
  void SetNotifyPending(bool pending) { notifyPending_ = pending; }
  int32_t GetFirstDrawnIndex() const { return firstDrawnIndex_; }
  void SetFirstDrawnIndex(int32_t index) { firstDrawnIndex_ = index; }
  // The type-ahead buffer and its length.
  const char* GetTypeAheadText() const { return typeAhead_.Data(); }
  int32_t GetTypeAheadLength() const { return typeAhead_.Length(); }

  // Appends an entry for each interface language, in table order, with its localized name.
  void FillLanguageList();
  // Removes and deletes every entry; clears the active entry.
  void RemoveAllEntries();
  // The entry's index, -1 when it is not in this list.
  int32_t IndexOfEntry(const ZEKEntry& entry) const;
  // Takes the entry out of the list without deleting it (null for an index outside it). The
  // front goes by freeing its slot, as the list's first-element removal does.
  ZEKEntry* DetachEntryAt(int32_t index);
  // False when the entry is not in this list.
  bool DetachEntry(ZEKEntry& entry);
  // Keeps the count of selected entries; called by the entry's flag setter.
  void NoteSelected(bool selected);
  // Holds row invalidations for a change of many rows: past kBulkRows rows the item is
  // invalidated once instead, when the outermost change ends.
  class BulkChange : public Tessel::NoCopy {
   public:
    explicit BulkChange(ZEKList& list) : list_(list) { ++list_.bulkDepth_; }
    ~BulkChange() { list_.EndBulkChange(); }

   private:
    ZEKList& list_;
  };
  static constexpr int32_t kBulkRows = 32;

  // Deselects every entry but except (which may be null).
  void DeselectAllExcept(const ZEKEntry* except);
  // Whether OnEntrySelected acts on deselections too, so that rows already deselected must
  // still be told.
  virtual bool ReactsToDeselection() const { return false; }

  // Layout and scrolling.
  int32_t GetColumns() const { return columns_ < 1 ? 1 : columns_; }
  int32_t GetVisibleRows() const { return visibleRows_; }
  int32_t GetVisibleCount() const;
  int32_t GetFirstVisibleIndex() const;
  bool IsIndexVisible(int32_t index) const;
  void ScrollToIndex(int32_t index);
  void UpdateScrollRange();
  // Null unlinks; the scroll bar's user data becomes the list's handle.
  void SetScrollBar(ZEKItem* scrollBar);
  // Null once the linked scroll bar is gone.
  ZEKItem* GetScrollBar() const;
  void SetBoundsRect(const ZEKRect& rect);
  // The row of index n relative to the first visible row.
  void GetIndexRect(int32_t n, ZEKRect& rect) const;
  void ScreenToEntryPoint(const ZEKEntry& entry, ZEKPoint& point) const;
  void EntryToScreenPoint(const ZEKEntry& entry, ZEKPoint& point) const;
  void InvalidateItemEdges();
  // The full-text popup the entries share: made on first use, kept with the list.
  ZEKEntryPopupDisplay* GetTextPopup() const { return textPopup_.get(); }
  void SetTextPopup(std::unique_ptr<ZEKEntryPopupDisplay> popup) { textPopup_ = std::move(popup); }

  // Work counted since the process started (all lists together).
  static ZEKListCounters& Counters();

 protected:
  // Reads the plug-in's "ZEK List Resource"; false when there is none or its reader failed.
  bool LoadListResource(KXPluginRef plugin, int32_t id, const char* name);

 private:
  // The list's own mutators stay behind its wrappers.
  using List::Append;
  using List::InsertAfterCursor;
  using List::InsertAt;
  using List::Prepend;
  using List::Remove;
  using List::RemoveCurrent;
  using List::RemoveFirst;

  static unsigned char TypeAheadTimerProc(void* owner, uint32_t id);
  static void ScrollBarNotifyProc(ZEKItemRef scrollBar, ZEKNotifierRef notifier);
  static void ScrollBarDestroyProc(ZEKItemRef scrollBar);

  // Stores the entry at index (0..count), numbering it and its neighbours.
  KXErr StoreEntry(int32_t index, ZEKEntry& entry);
  void CountRenumbered(uint64_t count) override;
  ZEKEntry* MatchTypeAhead(const char* hint);
  ZEKItem* LiveScrollBar() const;
  void EndBulkChange();
  void UnlinkScrollBar();

  ZEKItem* item_;
  std::unique_ptr<ZEKEntryPopupDisplay> textPopup_;
  ZEKItem* scrollBar_ = nullptr;
  ZEKSpace::CallbackTarget* scrollBarHandle_ = nullptr;
  int32_t resourceID_ = 0;
  ZEKPooledString resourceName_;
  InitProc initProc_;
  DrawProc drawProc_;
  TrackProc trackProc_;
  NotifyProc notifyProc_;
  DestroyProc destroyProc_;
  int32_t entryWidth_ = 0;
  int32_t entryHeight_ = 0;
  ZEKRect entryTextRect_{-1, -1, -1, -1};
  ZEKEntry* activeEntry_ = nullptr;
  int32_t columns_ = 1;
  int32_t visibleRows_ = 0;
  uint8_t multiSelect_ = 0;
  uint8_t divided_ = 0;
  uint8_t multiColumn_ = 0;
  uint32_t mask_ = kDefaultMask;
  ZEKTypeAheadBuffer typeAhead_;
  uint8_t destroying_ = 0;
  int32_t firstDrawnIndex_ = 0;
  int32_t typeAheadDelay_ = kDefaultTypeAheadDelay;
  uint8_t notifyPending_ = 0;
  int32_t backgroundColor_ = kDefaultBackground;
  KXPluginRef pluginRef_ = nullptr;
  ZEKSpace::ListRefTarget* adapter_ = nullptr;
  uintptr_t userData_ = 0;
  // Set while RemoveAllEntries empties the list: no entry may join it then.
  uint8_t emptying_ = 0;
  int32_t selectedCount_ = 0;
  int32_t bulkDepth_ = 0;
  int32_t bulkRows_ = 0;
  // The last answer of GetSelectedEntryAtIndex: n and the index it was found at.
  int32_t selectedCacheN_ = -1;
  int32_t selectedCacheIndex_ = -1;
  RowImageSlot rowImage_;
};
