// The palette records, their list access through the callback block and the layer's state.
#include "carbon/windows/PaletteWindowData.h"

#include <new>

#include "carbon/windows/PaletteListEntries.h"
#include "carbon/windows/PalettePlatformCallbacks.h"

namespace {

constexpr int32_t kFirstTabStart = 5;

struct PaletteLayerState {
  PalettePlatformCallbacks* callbacks = nullptr;
  bool started = false;
  bool ending = false;
  ZEKDialog* lastSizedDialog = nullptr;
  // Raised by CreatePaletteRecord and lowered by DisposePaletteRecord. List walks allow this count
  // plus one links, so 3 records permit 4. Shutdown carries it over because records may still be
  // alive; a zero would cut later walks short and let later disposals drive it negative.
  int32_t liveRecords = 0;
};

// The state is built on the first call, so it can be used whatever the order in which other static
// objects are initialised.
PaletteLayerState& State() {
  static PaletteLayerState state;
  return state;
}

// The block of the record of the link's window; null for a record without one (a temporary
// record), whose lists the layer's own entries walk.
const PalettePlatformCallbacks* TableOf(const PaletteGroupLink* link) {
  const PaletteWindowData* record = link != nullptr ? GetPaletteData(link->window) : nullptr;
  return record != nullptr ? record->callbacks : nullptr;
}

// Picks one list operation through a pointer to member: the table's entry when both table and
// entry exist, otherwise the layer's own function. Entry is deduced from the table slot alone; the
// fallback only has to convert to it.
template <typename Entry, typename Own>
Entry EntryOf(const PaletteGroupLink* link, Entry PalettePlatformCallbacks::*entry, Own own) {
  const PalettePlatformCallbacks* table = TableOf(link);
  return table != nullptr && table->*entry != nullptr ? table->*entry : own;
}

// Gives every record of the dock from dockHead that head, and the members of each tab group
// other than its head a copy of the head's dock link.
void SpreadDockHead(PaletteGroupLink* dockHead) {
  // The visitors return false throughout, which means "go on". For a dock A, B where B also heads
  // the tab C, all three records get A's dock link as head, and C's dockLink.next becomes a copy
  // of B's. A null head changes nothing.
  WalkPaletteLinks(dockHead, &PaletteListNext, [&](PaletteGroupLink* group) {
    PaletteWindowData* head = GetPaletteData(group->window);
    if (head == nullptr) return false;
    WalkPaletteLinks(head->tabHead, &PaletteListNext, [&](PaletteGroupLink* member) {
      if (PaletteWindowData* record = GetPaletteData(member->window)) {
        record->dockHead = dockHead;
        if (record != head) record->dockLink.next = head->dockLink.next;
      }
      return false;
    });
    return false;
  });
}

// A lone record is a list of one in both lists, so its heads are not null. They point into the
// record itself, which therefore must not be moved or copied to another address while in use.
void MakeLone(PaletteWindowData& record) {
  record.tabHead = &record.tabLink;
  record.dockHead = &record.dockLink;
  record.tabLink.next = nullptr;
  record.dockLink.next = nullptr;
}

}  // namespace

void SetPalettePlatformCallbacks(PalettePlatformCallbacks* callbacks) {
  State().callbacks = callbacks;
}

PalettePlatformCallbacks* GetPalettePlatformCallbacks() {
  return State().callbacks;
}

void ShutdownPaletteLayer() {
  PaletteLayerState& state = State();
  if (state.callbacks != nullptr && state.callbacks->freeHostBlock != nullptr) {
    state.callbacks->freeHostBlock(state.callbacks);
  }
  // The next start-up begins before "ZEK Started" again.
  state = PaletteLayerState{.liveRecords = state.liveRecords};
}

// The new record is counted but not yet attached: the caller has to pass it to
// AttachPaletteRecord, and until then GetPaletteData does not find it. The checks come before the
// allocation, so a refusal leaves neither a block nor a count behind.
PaletteWindowData* CreatePaletteRecord(WindowRef window) {
  PalettePlatformCallbacks* table = State().callbacks;
  if (table == nullptr || table->allocateClearedBlock == nullptr) return nullptr;
  // Without a definition block nothing could hold the record.
  if (GetPaletteDefinitionBlock(window) == nullptr) return nullptr;
  void* block = table->allocateClearedBlock(sizeof(PaletteWindowData));
  if (block == nullptr) return nullptr;
  auto* record = new (block) PaletteWindowData{};
  // Both links need their window, as list calls find the record and its callbacks through it.
  record->tabLink.window = window;
  record->dockLink.window = window;
  MakeLone(*record);
  record->tabStart = kFirstTabStart;
  record->isFrontTab = 1;
  record->titleBarShown = 1;
  // The record keeps the table that allocated it, so DisposePaletteRecord frees it through the
  // same table even if another is registered meanwhile.
  record->callbacks = table;
  record->previousTitleBarState = 1;
  ++State().liveRecords;
  return record;
}

// A null answer means the record was not stored and still belongs to the caller. A record attached
// before is replaced, not freed.
PaletteDefinitionData* AttachPaletteRecord(WindowRef window, PaletteWindowData* record) {
  PaletteDefinitionData* block = GetPaletteDefinitionBlock(window);
  if (block != nullptr) block->record = record;
  return block;
}

PaletteWindowData* GetPaletteData(WindowRef window) {
  const PaletteDefinitionData* block = GetPaletteDefinitionBlock(window);
  return block != nullptr ? block->record : nullptr;
}

void FreePaletteRecord(WindowRef window) {
  PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr) return;
  // From here until the detach below, the definition block points to a freed record, so nothing
  // may look the window up in between.
  DisposePaletteRecord(record);
  AttachPaletteRecord(window, nullptr);
}

// Take a dock A, B, D where B heads the tabs B and C. Removing B makes C the tab head and puts it
// in B's place: A, C, D. Removing C changes only the tab list, and removing the ungrouped D only
// shortens the dock.
void UnlinkPaletteRecordSilently(PaletteWindowData* record) {
  if (record == nullptr) return;
  PaletteGroupLink* dockHead = record->dockHead;
  // The record shares a tab group when another link is the head or when a link follows its own.
  if (record->tabHead != &record->tabLink || record->tabLink.next != nullptr) {
    const bool headsGroup = record->tabHead == &record->tabLink;
    PaletteGroupLink* tabHead = PaletteListRemove(record->tabHead, &record->tabLink);
    PaletteWindowData* newHead = tabHead != nullptr ? GetPaletteData(tabHead->window) : nullptr;
    WalkPaletteLinks(tabHead, &PaletteListNext, [&](PaletteGroupLink* member) {
      if (PaletteWindowData* other = GetPaletteData(member->window)) other->tabHead = tabHead;
      return false;
    });
    // A group must keep a shown member, so when the front tab leaves, the new head takes over the
    // flag.
    if (record->isFrontTab != 0 && newHead != nullptr) newHead->isFrontTab = 1;
    if (headsGroup && newHead != nullptr) {
      // Read before the removal, which takes this link out of the list. Null means the group was
      // last in the dock, and the insertion then appends the new head.
      PaletteGroupLink* following = record->dockLink.next;
      dockHead = PaletteListRemove(dockHead, &record->dockLink);
      dockHead = PaletteListInsert(dockHead, &newHead->dockLink, following);
    }
  } else {
    dockHead = PaletteListRemove(dockHead, &record->dockLink);
  }
  // With the record pointing only at itself, unlinking it a second time disturbs no other window's
  // lists.
  MakeLone(*record);
  // The dock's head may have changed, so the remaining members are all given the current one; it
  // is null when the record was alone.
  SpreadDockHead(dockHead);
}

void DisposePaletteRecord(PaletteWindowData* record) {
  if (record == nullptr) return;
  UnlinkPaletteRecordSilently(record);
  // Read while the record still exists, because the table is needed after the destructor has run.
  PalettePlatformCallbacks* table = record->callbacks;
  // The record was made by placement new in a host block, so its destructor has to be called by
  // hand to release the tab region before the memory is freed.
  record->~PaletteWindowData();
  --State().liveRecords;
  if (table != nullptr && table->freeHostBlock != nullptr) table->freeHostBlock(record);
}

// A link whose window has no record is followed with PaletteListNext, so temporary links can be
// walked too.
PaletteGroupLink* PaletteGroupNext(PaletteGroupLink* link) {
  if (link == nullptr) return nullptr;
  return EntryOf(link, &PalettePlatformCallbacks::next, &PaletteListNext)(link);
}

void PaletteGroupLink::CallKindProc4(PaletteGroupLink* link, PaletteGroupLink* next) {
  if (link == nullptr) return;
  EntryOf(link, &PalettePlatformCallbacks::setNext, &PaletteListSetNext)(link, next);
}

// The operation is chosen by the record of the link being removed, not by that of the head. A null
// link returns the head unchanged.
PaletteGroupLink* PaletteGroupLink::CallKindProc7(PaletteGroupLink* head, PaletteGroupLink* link) {
  if (link == nullptr) return head;
  return EntryOf(link, &PalettePlatformCallbacks::remove, &PaletteListRemove)(head, link);
}

PaletteGroupLink* PaletteGroupLink::CallKindProc8(PaletteGroupLink* head, PaletteGroupLink* link,
                                                  PaletteGroupLink* before) {
  if (link == nullptr) return head;
  return EntryOf(link, &PalettePlatformCallbacks::insert, &PaletteListInsert)(head, link, before);
}

// The head's record chooses the search function for the whole list; the records of later links
// have no say in it.
PaletteGroupLink* PaletteGroupForEach(PaletteGroupLink* head, PaletteLinkPredicate predicate,
                                      void* context) {
  if (head == nullptr) return nullptr;
  return EntryOf(head, &PalettePlatformCallbacks::find, &PaletteListFind)(head, predicate, context);
}

PaletteGroupLink* PaletteGroupCall6(PaletteGroupLink* head, int32_t index) {
  if (head == nullptr) return nullptr;
  return EntryOf(head, &PalettePlatformCallbacks::nth, &PaletteListNth)(head, index);
}

PaletteGroupLink* CallStoredProc(PaletteWindowData* record, PaletteLinkPredicate predicate,
                                 void* context) {
  return record != nullptr ? PaletteGroupForEach(record->tabHead, predicate, context) : nullptr;
}

PaletteGroupLink* ForEachDockOf(PaletteWindowData* record, PaletteLinkPredicate predicate,
                                void* context) {
  return record != nullptr ? PaletteGroupForEach(record->dockHead, predicate, context) : nullptr;
}

PaletteGroupLink* ForEachDockOfWindow(WindowRef window, PaletteLinkPredicate predicate,
                                      void* context) {
  return ForEachDockOf(GetPaletteData(window), predicate, context);
}

int32_t CountLivePaletteRecords() {
  return State().liveRecords;
}

bool IsPaletteStarted() {
  return State().started;
}

void SetPaletteStarted(bool started) {
  State().started = started;
}

bool IsPaletteEnding() {
  return State().ending;
}

void SetPaletteEnding(bool ending) {
  State().ending = ending;
}

ZEKDialog* GetLastSizedDialog() {
  return State().lastSizedDialog;
}

void SetLastSizedDialog(ZEKDialog* dialog) {
  State().lastSizedDialog = dialog;
}

// Only addresses are compared and the dialog is not dereferenced, so this can be called while it
// is being destroyed. A different remembered dialog stays.
void ForgetSizedDialog(const ZEKDialog* dialog) {
  if (dialog != nullptr && State().lastSizedDialog == dialog) State().lastSizedDialog = nullptr;
}
