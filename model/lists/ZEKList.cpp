/*
 * Keeps the entries of a flat list in order, finds them by index, ID, text or point, and tracks
 * which are selected. InsertEntry makes an entry and stores it through StoreEntry, and
 * DetachEntryAt takes one out; both keep the selected count right and drop the remembered answer
 * of GetSelectedEntryAtIndex. Selection changes come back from the entries through NoteSelected.
 * The list registers a handle when it is made and gives it up only after its entries are gone.
 * Much of the code also runs without a list item: redraws are then skipped and sizes fall back to
 * defaults.
 */
#include "model/lists/ZEKList.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "frame/CStrings.h"
#include "frame/Geometry.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKCustomResourceList.h"
#include "handles/EntryAdapterMap.h"
#include "handles/ListAdapterMap.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ListSupport.h"

namespace {

constexpr const char* kPopupMenuType = "ZEK Popup Menu Type";

}  // namespace

ZEKList::ZEKList(ZEKItem* item) : item_(item) {
  adapter_ =
      ZEKSpace::ListAdapterMap::Instance().Add(this, ZEKHandleFactory::Get().MakeListHandle(this));
}

ZEKList::~ZEKList() {
  // The flag goes up first, because deleting entries may run code that calls InsertEntry, which
  // answers null while it is set. The handle goes last, so GetRef still answers while the entries
  // die.
  destroying_ = 1;
  UnlinkScrollBar();
  RemoveAllEntries();
  ZEKSpace::ListAdapterMap::Instance().Remove(this);
  adapter_ = nullptr;
}

ZEKSpace::CallbackTarget* ZEKList::GetRef() const {
  return adapter_;
}

ZEKListRef ZEKList::GetListRef() const {
  return adapter_ != nullptr ? ZEKSpace::HandleOf(adapter_) : nullptr;
}

bool ZEKList::IsAlive(const ZEKList* list, const ZEKSpace::CallbackTarget* handle) {
  return ZEKSpace::ListAdapterMap::Instance().IsMappedTo(list, handle);
}

ZEKList* ZEKList::FromRef(ZEKListRef ref) {
  try {
    // Whatever the verification throws for a bad handle ends here as null, so callers need a null
    // test but no handler of their own.
    return ZEKSpace::VerifyListRef(ref)->GetModelList();
  } catch (...) {
    return nullptr;
  }
}

int32_t ZEKList::SetActiveEntry(ZEKEntry* entry) {
  activeEntry_ = entry;
  return 0;
}

void ZEKList::UpdateEntry(ZEKEntry*) {
  if (item_ != nullptr) item_->Update();
}

void ZEKList::LocalToScreenPoint(ZEKPoint& point) const {
  if (item_ != nullptr) item_->LocalToScreenPoint(point);
}

void ZEKList::ScreenToLocalPoint(ZEKPoint& point) const {
  if (item_ != nullptr) item_->ScreenToLocalPoint(point);
}

void ZEKList::LoadFromResource(KXPluginRef plugin, int32_t id, const char* name) {
  resourceID_ = id;
  if (id == kLanguageListID) {
    FillLanguageList();
  } else {
    resourceName_ = name;
    // The menu resource is a fallback, read only when the list resource was missing or its reader
    // failed.
    if (!LoadListResource(plugin, id, name)) LoadMenuResource(plugin, id, name);
  }
  pluginRef_ = plugin;
}

bool ZEKList::LoadListResource(KXPluginRef plugin, int32_t id, const char* name) {
  // Emptying the list is handed over as a callback instead of being done first, so the reader
  // decides if and when the old entries go.
  return ZEKListSupport::ReadListResource(plugin, id, name, GetListRef(),
                                          [this] { RemoveAllEntries(); });
}

const char* ZEKList::GetResourceName() const {
  return resourceName_.Get();
}

ZEKItem* ZEKList::GetOwnerItem() const {
  return ZEKListSupport::OwnerItemOf(item_);
}

KXPluginRef ZEKList::GetPluginRef() const {
  ZEKItem* owner = GetOwnerItem();
  // The owner item's plug-in wins; the one stored by LoadFromResource serves a list that has no
  // owner item.
  return owner != nullptr ? owner->GetPluginRef() : pluginRef_;
}

int16_t ZEKList::GetTextScript() const {
  return ZEKListSupport::TextScriptFor(GetOwnerItem());
}

int32_t ZEKList::GetBackgroundColor() const {
  // The default value means "not set", so storing 254 brings back the choice below: 5 for a
  // divided list, 13 for any other.
  if (backgroundColor_ != kDefaultBackground) return backgroundColor_;
  return divided_ != 0 ? 5 : 13;
}

int32_t ZEKList::GetEntryWidth() const {
  // A width of 0 means "not set". The row then fills the item, one pixel wider when divided: an
  // item 100 wide gives 101 in a divided list and 100 in a plain one.
  if (entryWidth_ != 0) return entryWidth_;
  if (multiColumn_ != 0 || item_ == nullptr) return kDefaultEntrySize;
  const int64_t width = int64_t{ZEKGeometry::RectWidth(item_->GetLocalRect())} + divided_;
  return static_cast<int32_t>(width);
}

void ZEKList::SetEntryHeight(int32_t height) {
  entryHeight_ = height;
  if (item_ != nullptr) SetBoundsRect(item_->GetBoundsRect());
}

int32_t ZEKList::GetEntryHeight() const {
  return entryHeight_ != 0 ? entryHeight_ : kDefaultEntrySize;
}

// With width 100 and height 20, the row runs from 1 to 99 across. The picture square is 1 to 21,
// inset to 2 to 20, and the text gets 2 to 98. If the entry at the cursor has a normal picture, by
// ID or by name, the text starts at 20 instead, and this holds for every row of the list.
void ZEKList::SetDefaultEntryTextRect() {
  const int32_t width = GetEntryWidth();
  const int32_t height = GetEntryHeight();
  const ZEKRect row = ZEKGeometry::InsetRectHV(ZEKGeometry::MakeRect(0, 0, width, height), 1, 0);
  ZEKRect picture = row;
  picture.right = ZEKGeometry::ClampToShort(int64_t{picture.left} + height);
  picture = ZEKGeometry::InsetRect(picture, 1);
  ZEKRect text = ZEKGeometry::InsetRectHV(row, 1, 0);
  const ZEKEntry* current = GetAtCursor();
  if (current != nullptr) {
    const ZEKEntry::PictureKind normal = ZEKEntry::PictureKind::kNormal;
    const char* name = current->GetPictureName(normal);
    if (current->GetPictureID(normal) != 0 || (name != nullptr && name[0] != '\0')) {
      text.left = picture.right;
    }
  }
  SetEntryTextRect(text);
}

// Storage.

ZEKEntry* ZEKList::InsertEntry(int32_t index) {
  if (destroying_ != 0 || emptying_ != 0 || Count() >= kMaxEntries) return nullptr;
  ZEKEntry* entry = nullptr;
  try {
    entry = new ZEKEntry(this);
  } catch (...) {
    return nullptr;
  }
  const bool wasEmpty = Count() == 0;
  // In a list of three entries, both -1 and 5 become 3, which appends.
  const int32_t at = index >= 0 && index < Count() ? index : Count();
  // An entry that could not be stored belongs to nobody yet, so it must be deleted here.
  if (StoreEntry(at, *entry) != 0) {
    delete entry;
    return nullptr;
  }
  if (item_ != nullptr) {
    // Only the first entry enables a popup menu; later insertions leave the item's state alone.
    if (wasEmpty && item_->IsItemType(kPopupMenuType)) item_->Enable(true);
    item_->Invalidate();
  }
  UpdateScrollRange();
  return entry;
}

KXErr ZEKList::StoreEntry(int32_t index, ZEKEntry& entry) {
  if (const KXErr error = StoreElement(index, entry); error != 0) return error;
  // An entry can arrive already selected and must then be counted, as DetachEntryAt uncounts it.
  // The remembered answer goes even for an unselected entry, since the insertion may shift the
  // index it holds.
  if (entry.IsSelected()) NoteSelected(true);
  selectedCacheN_ = -1;
  return 0;
}

void ZEKList::CountRenumbered(uint64_t count) {
  Counters().renumbered += count;
}

// The caller owns the returned entry. The active entry is cleared when it is the one taken out, so
// that activeEntry_ does not outlive its place in the list.
ZEKEntry* ZEKList::DetachEntryAt(int32_t index) {
  ZEKEntry* entry = TakeElementAt(index);
  if (entry == nullptr) return nullptr;
  if (entry->IsSelected()) NoteSelected(false);
  if (activeEntry_ == entry) activeEntry_ = nullptr;
  selectedCacheN_ = -1;
  return entry;
}

bool ZEKList::DetachEntry(ZEKEntry& entry) {
  return DetachEntryAt(IndexOfEntry(entry)) != nullptr;
}

int32_t ZEKList::IndexOfEntry(const ZEKEntry& entry) const {
  // A number counts only within its own list; without this test, another list's entry could be
  // taken for the one here with the same number.
  if (entry.GetList() != this) return -1;
  return IndexOfElement(entry);
}

void ZEKList::RemoveAllEntries() {
  emptying_ = 1;
  // Each entry leaves the list before it is deleted, and the count is read afresh every round, so
  // the loop stays right even if a deletion removes further entries.
  while (Count() > 0)
    delete DetachEntryAt(0);
  emptying_ = 0;
  activeEntry_ = nullptr;
}

// Finding.

ZEKEntry* ZEKList::GetEntryAtIndex(int32_t index) const {
  return ElementAt(index);
}

ZEKEntry* ZEKList::FindEntryByID(int32_t id) {
  const int32_t count = Count();
  if (count == 0) return nullptr;
  // An entry numbered from 1 sits at index id - 1, so the search starts there. The 64-bit
  // subtraction keeps the smallest ID from overflowing before the clamp.
  const int64_t start = std::clamp<int64_t>(int64_t{id} - 1, 0, count - 1);
  int64_t index = start;
  const ZEKEntry* first = GetEntryAtIndex(static_cast<int32_t>(start));
  // The direction is fixed at the start, so the walk visits every entry once.
  const int64_t step = first->GetID() < id ? 1 : -1;
  for (int32_t steps = 0; steps < count; ++steps) {
    ZEKEntry* entry = GetEntryAtIndex(static_cast<int32_t>(index));
    if (entry->GetID() == id) return entry;
    // Adding count keeps the remainder from going negative. With five entries, ID 3 sought and a
    // larger ID at index 2, the walk visits 2, 1, 0, 4, 3. Among duplicate IDs the first one met
    // wins, which need not be the lowest index.
    index = (index + step + count) % count;
  }
  return nullptr;
}

ZEKEntry* ZEKList::FindEntryByText(const ZEKString& text) {
  for (int32_t i = 0; i < Count(); ++i) {
    ZEKEntry* entry = GetEntryAtIndex(i);
    if (ZEKString::Equals(entry->Text(), text, false)) return entry;
  }
  return nullptr;
}

ZEKEntry* ZEKList::FindEntryAtPoint(ZEKPoint point) {
  const int32_t first = GetFirstVisibleIndex();
  // The last page may be only partly filled, so the end is cut to the number of entries.
  const int64_t last = std::min<int64_t>(int64_t{first} + GetVisibleCount(), Count());
  for (int64_t i = first; i < last; ++i) {
    ZEKEntry* entry = GetEntryAtIndex(static_cast<int32_t>(i));
    if (entry->IsEnabled() && ZEKGeometry::IsPointInRect(point, entry->GetBoundsRect())) {
      return entry;
    }
  }
  return nullptr;
}

// Selection.

void ZEKList::NoteSelected(bool selected) {
  // Call this only when a flag really changed. A repeated call would skew the count that bounds
  // GetSelectedEntryAtIndex and lets DeselectAllExcept stop early.
  selectedCount_ += selected ? 1 : -1;
  selectedCacheN_ = -1;
}

ZEKEntry* ZEKList::GetSelectedEntryAtIndex(int32_t n) {
  if (n < 0 || n >= selectedCount_) return nullptr;
  // A walk asking for n, n + 1, ... goes on from the last answer.
  int32_t seen = 0;
  int32_t index = 0;
  // With rows 2, 5 and 9 selected, n = 0 remembers index 2. Asking for n = 1 then starts at 2 with
  // seen = 0, passes that row and answers 5. A smaller n than the remembered one starts from the
  // top again.
  if (selectedCacheN_ >= 0 && selectedCacheN_ <= n) {
    seen = selectedCacheN_;
    index = selectedCacheIndex_;
  }
  for (; index < Count(); ++index) {
    ++Counters().selectedSteps;
    if (!GetEntryAtIndex(index)->IsSelected()) continue;
    if (seen == n) {
      selectedCacheN_ = n;
      selectedCacheIndex_ = index;
      return GetEntryAtIndex(index);
    }
    ++seen;
  }
  return nullptr;
}

void ZEKList::DeselectAllExcept(const ZEKEntry* except) {
  // Rows already deselected hear nothing new unless the list reacts to every deselection.
  const bool every = ReactsToDeselection();
  const BulkChange bulk(*this);
  for (int32_t i = 0; i < Count(); ++i) {
    // This is worked out anew each round, because Select reports to the list and the selection may
    // change meanwhile. Once no more than the kept entry is selected, the rest of a long list need
    // not be visited.
    const int32_t kept = except != nullptr && except->IsSelected() ? 1 : 0;
    if (!every && CountSelectedEntries() <= kept) return;
    ++Counters().deselectSteps;
    ZEKEntry* entry = GetEntryAtIndex(i);
    if (entry != except && (every || entry->IsSelected())) entry->Select(false);
  }
}

void ZEKList::SelectByText(const char* text) {
  // Deselecting comes before the search, so a text without a match leaves the list with nothing
  // selected. The text must not be null.
  DeselectAllExcept(nullptr);
  ZEKEntry* found = FindEntryByPrefix(text, static_cast<int32_t>(std::strlen(text)));
  if (found == nullptr) return;
  found->Select(true);
  found->ScrollIntoView();
}

ZEKListCounters& ZEKList::Counters() {
  static ZEKListCounters counters;
  return counters;
}
