// A level as the plug-ins see it: construction and destruction, handles, settings and their
// inheritance, the tree above the level, loading, invalidation and deferred layout.
#include "model/lists/ZEKHierarchyList.h"

#include <algorithm>

#include "frame/Geometry.h"
#include "handles/HierarchyListAdapterMap.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ListSupport.h"
#include "model/lists/ZEKEntryPopupDisplay.h"
#include "model/lists/ZEKTreeWalk.h"

// A child level takes only the indentation width here; the other inherited settings come from
// CopySettings. With the parent's row shown, the first visible row starts as that row (-1); with
// it hidden, or without a parent list, it stays off the chain (-2).
ZEKHierarchyList::ZEKHierarchyList(ZEKItem* item, ZEKListEntry* parentEntry)
    : item_(item), parentEntry_(parentEntry) {
  if (parentEntry != nullptr && parentEntry->GetList() != nullptr) {
    indentationWidth_ = parentEntry->GetList()->GetIndentationWidth();
    if (!parentEntry->IsRowHidden()) firstVisibleRow_ = kParentRow;
  }
  // The map entry made here is what IsAlive looks up, and it stays until the destructor removes
  // it.
  adapter_ = ZEKSpace::HierarchyListAdapterMap::Instance().Add(
      this, ZEKHandleFactory::Get().MakeHierarchyListHandle(this));
}

ZEKHierarchyList::ZEKHierarchyList(uintptr_t item, ZEKListEntry* parentEntry)
    : ZEKHierarchyList(reinterpret_cast<ZEKItem*>(item), parentEntry) {}

ZEKHierarchyList::~ZEKHierarchyList() {
  // Set first, so that InvalidateEntry and InvalidateList return early while the entries go.
  destroying_ = 1;
  UnlinkScrollBar();
  RemoveAllEntries();
  // After the entries: one showing the popup hides it as it goes.
  delete fullTextPopup_;
  fullTextPopup_ = nullptr;
  // Removed only after the entries, so the level's handle stays mapped while they are being
  // destroyed.
  ZEKSpace::HierarchyListAdapterMap::Instance().Remove(this);
  adapter_ = nullptr;
}

// The child has no item of its own and finds the root's through its parent entry. The caller takes
// the new level, which has no copied settings yet.
ZEKHierarchyList* ZEKHierarchyList::MakeChildList(ZEKListEntry* parentEntry) const {
  return new ZEKHierarchyList(nullptr, parentEntry);
}

// The first count belongs to this level and lets loops notice a change. The second is shared by
// all trees, so one change here makes the id index, walk cursors and counts below stale in each of
// them.
void ZEKHierarchyList::Changed() {
  ++mutationCount_;
  ++treeChanges_;
}

// Handles.

ZEKSpace::CallbackTarget* ZEKHierarchyList::GetRef() const {
  return adapter_;
}

ZEKHierarchyListRef ZEKHierarchyList::GetHierarchyListRef() const {
  return adapter_ != nullptr ? ZEKSpace::HandleOf(adapter_) : nullptr;
}

// The level pointer may already dangle, so it is only handed to the map for comparison and not
// dereferenced here.
bool ZEKHierarchyList::IsAlive(const ZEKHierarchyList* level,
                               const ZEKSpace::CallbackTarget* handle) {
  return ZEKSpace::HierarchyListAdapterMap::Instance().IsMappedTo(level, handle);
}

// Verification throws for a bad handle. Each exception becomes null here, so callers need only a
// null test.
ZEKHierarchyList* ZEKHierarchyList::FromRef(ZEKHierarchyListRef ref) {
  try {
    return ZEKSpace::VerifyHierarchyListRef(ref)->GetModelList();
  } catch (...) {
    return nullptr;
  }
}

// The tree above the level. Upward walks are loops: a chain may be thousands of levels deep.

ZEKHierarchyList* ZEKHierarchyList::GetRootList() {
  ZEKHierarchyList* level = this;
  // A parent entry that is in no list ends the climb, so a detached branch is its own root. Its
  // item may then be null, which is why users of GetRootItem test for it.
  while (level->parentEntry_ != nullptr && level->parentEntry_->GetList() != nullptr)
    level = level->parentEntry_->GetList();
  return level;
}

// The cast is sound because the climb writes nothing.
const ZEKHierarchyList* ZEKHierarchyList::GetRootList() const {
  return const_cast<ZEKHierarchyList*>(this)->GetRootList();
}

ZEKItem* ZEKHierarchyList::GetRootItem() const {
  return GetRootList()->item_;
}

ZEKItem* ZEKHierarchyList::GetGeometryItem() const {
  return itemOverride_ != nullptr ? itemOverride_ : GetRootItem();
}

ZEKItem* ZEKHierarchyList::GetOwnerItem() const {
  return ZEKListSupport::OwnerItemOf(GetRootItem());
}

KXPluginRef ZEKHierarchyList::GetPluginRef() const {
  const ZEKItem* owner = GetOwnerItem();
  return owner != nullptr ? owner->GetPluginRef() : nullptr;
}

int16_t ZEKHierarchyList::GetTextScript() const {
  return ZEKListSupport::TextScriptFor(GetOwnerItem());
}

// The root has depth 0, and so has the top level of a detached branch.
int32_t ZEKHierarchyList::GetDepth() const {
  int32_t depth = 0;
  for (const ZEKHierarchyList* level = this; level->parentEntry_ != nullptr;) {
    level = level->parentEntry_->GetList();
    if (level == nullptr) break;
    ++depth;
  }
  return depth;
}

// Unlike GetDepth, this skips parents whose row is hidden: three levels down with one hidden
// parent, the depth is 3 and the nesting 2. It also counts the parent entry of a detached branch.
int32_t ZEKHierarchyList::GetNestingLevel() const {
  int32_t nesting = 0;
  for (const ZEKListEntry* parent = parentEntry_; parent != nullptr;) {
    if (!parent->IsRowHidden()) ++nesting;
    const ZEKHierarchyList* level = parent->GetList();
    parent = level != nullptr ? level->parentEntry_ : nullptr;
  }
  return nesting;
}

int64_t ZEKHierarchyList::GetTotalIndentation() const {
  // Summed in 64 bits, as a deep chain of 32-bit offsets could overflow a narrower total.
  int64_t total = 0;
  for (const ZEKHierarchyList* level = this; level != nullptr;) {
    total += level->indentationOffset_;
    level = level->parentEntry_ != nullptr ? level->parentEntry_->GetList() : nullptr;
  }
  return total;
}

ZEKListEntry* ZEKHierarchyList::GetTreeActiveEntry() const {
  return GetRootList()->treeActiveEntry_;
}

void ZEKHierarchyList::SetTreeActiveEntry(ZEKListEntry* entry) {
  // Stored at the root whatever level is asked, so the whole tree shares one active entry.
  // SetActiveEntry below sets only the level's own.
  GetRootList()->treeActiveEntry_ = entry;
}

bool ZEKHierarchyList::ContainsActiveEntry(const ZEKListEntry* entry) const {
  const ZEKListEntry* active = GetTreeActiveEntry();
  return entry != nullptr && active != nullptr && entry->Contains(*active);
}

int32_t ZEKHierarchyList::SetActiveEntry(ZEKListEntry* entry) {
  activeEntry_ = entry;
  return 0;
}

// Settings.

int32_t ZEKHierarchyList::GetEntryWidth() const {
  // A width of 0 means "as wide as the geometry rectangle"; any other value is returned as set. A
  // new level starts at 20, so the width is derived only after 0 has been set or copied.
  if (entryWidth_ != 0) return entryWidth_;
  const ZEKItem* item = GetGeometryItem();
  ZEKRect rect = item != nullptr ? item->GetLocalRect() : ZEKGeometry::ZeroRect();
  if (useRectOverride_ != 0 && rectOverride_ != nullptr) rect = *rectOverride_;
  // The flag is 0 or 1 and is added as a number: a rectangle 200 wide gives 201 with the dialog
  // background.
  return ZEKGeometry::RectWidth(rect) + useDialogBackground_;
}

int32_t ZEKHierarchyList::GetRowWidth() const {
  const ZEKItem* item = GetGeometryItem();
  ZEKRect rect = item != nullptr ? item->GetLocalRect() : ZEKGeometry::ZeroRect();
  // Here the rectangle override counts only together with an item override, while GetEntryWidth
  // takes it without one. The level's set entry width plays no part.
  if (itemOverride_ != nullptr && useRectOverride_ != 0 && rectOverride_ != nullptr)
    rect = *rectOverride_;
  return ZEKGeometry::RectWidth(rect) + useDialogBackground_;
}

int32_t ZEKHierarchyList::GetEntryHeight() const {
  return entryHeight_ > 0 ? entryHeight_ : kDefaultEntrySize;
}

void ZEKHierarchyList::SetEntryHeight(int32_t height) {
  entryHeight_ = height;
  // The cached sums still hold the old heights, so they are marked stale before the layout reads
  // them.
  MarkStaleFrom(0);
  if (const ZEKItem* item = GetGeometryItem()) LayoutInRect(item->GetBoundsRect());
}

ZEKRect ZEKHierarchyList::GetBranchTextRect() const {
  const ZEKRect& rect = branchTextRect_;
  // All four sides at -1 mean that no rectangle was set; a rectangle with only some sides at -1 is
  // returned as it is.
  if (rect.top == -1 && rect.left == -1 && rect.bottom == -1 && rect.right == -1)
    return GetEntryTextRect();
  return rect;
}

void ZEKHierarchyList::SetDefaultEntryTextRect() {
  const int32_t height = GetEntryHeight();
  const int64_t width = GetEntryWidth();
  // For a width of 200 and a height of 20 the text runs from 2 to 198. With a picture it starts at
  // 20 instead, which leaves a square as high as the row for the picture.
  ZEKRect text = ZEKGeometry::MakeRect(2, 0, width - 2, height);
  // Only the entry at the list's cursor is asked for a picture, and its answer sets the rectangle
  // for the whole level. With no entry there, the text keeps its left edge of 2.
  if (const ZEKListEntry* current = GetAtCursor()) {
    const char* name = current->GetPictureName(PictureKind::kNormal);
    if (current->GetPictureID(PictureKind::kNormal) != 0 || name[0] != '\0')
      text.left = ZEKGeometry::ClampToShort(height);
  }
  SetEntryTextRect(text);
}

int32_t ZEKHierarchyList::GetBackgroundColor() const {
  if (backgroundColor_ != kDefaultBackground) return backgroundColor_;
  return useDialogBackground_ != 0 ? 5 : 13;
}

void ZEKHierarchyList::SetFlags(uint32_t flags) {
  // For example, 0x9 is stored as 0x1 on a level with branches and as 0x9 on one without.
  if (hasBranches_ != 0) flags &= ~kFlagNoBranches;
  flags_ = flags;
}

const char* ZEKHierarchyList::GetResourceName() const {
  return resourceName_.Get();
}

namespace {

// Runs set on the level and on every level below, parents first.
template <typename Set>
void ForEachLevel(ZEKHierarchyList& level, const Set& set) {
  ZEKTreeWalk::ForEachLevel(level, ZEKTreeWalk::Levels::kAll, set);
}

}  // namespace

void ZEKHierarchyList::SetInitProcRecursive(InitProc proc) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.initProc_ = proc; });
}

void ZEKHierarchyList::SetDrawProcRecursive(DrawProc proc) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.drawProc_ = proc; });
}

void ZEKHierarchyList::SetTrackProcRecursive(TrackProc proc) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.trackProc_ = proc; });
}

void ZEKHierarchyList::SetNotifyProcRecursive(NotifyProc proc) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.notifyProc_ = proc; });
}

void ZEKHierarchyList::SetDestroyProcRecursive(DestroyProc proc) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.destroyProc_ = proc; });
}

void ZEKHierarchyList::SetMaskRecursive(uint32_t mask) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.SetMask(mask); });
}

void ZEKHierarchyList::SetEntryWidthRecursive(int32_t width) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.SetEntryWidth(width); });
}

void ZEKHierarchyList::SetEntryHeightRecursive(int32_t height) {
  // Writes the field directly, because SetEntryHeight would lay the tree out once per level. The
  // sums still have to be marked stale on each level, and the caller does the layout.
  ForEachLevel(*this, [&](ZEKHierarchyList& level) {
    level.entryHeight_ = height;
    level.MarkStaleFrom(0);
  });
}

void ZEKHierarchyList::SetEntryTextRectRecursive(const ZEKRect& rect) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.SetEntryTextRect(rect); });
}

void ZEKHierarchyList::SetBranchTextRectRecursive(const ZEKRect& rect) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.branchTextRect_ = rect; });
}

void ZEKHierarchyList::SetIndentationWidthRecursive(int32_t width) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.indentationWidth_ = width; });
}

void ZEKHierarchyList::SetUseDialogBackgroundRecursive(bool use) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.SetUseDialogBackground(use); });
}

void ZEKHierarchyList::SetFlagsRecursive(uint32_t flags) {
  // The setter decides for each level, so kFlagNoBranches may stick on the lowest levels and be
  // dropped on those above them.
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.SetFlags(flags); });
}

void ZEKHierarchyList::SetMultiSelectRecursive(bool on) {
  // Goes through the setter because a change of this setting must also count as a tree change for
  // the cached counts.
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.SetMultiSelect(on); });
}

void ZEKHierarchyList::SetMultiColumnRecursive(bool on) {
  ForEachLevel(*this, [&](ZEKHierarchyList& level) { level.SetMultiColumn(on); });
}

// The child must already hang under its parent entry, since the column count needs the root's
// item. User data, background color, indentation offset and type-ahead delay are not copied.
void ZEKHierarchyList::CopySettings(ZEKHierarchyList& child, const ZEKHierarchyList& parent) {
  child.initProc_ = parent.initProc_;
  child.drawProc_ = parent.drawProc_;
  child.trackProc_ = parent.trackProc_;
  child.notifyProc_ = parent.notifyProc_;
  child.destroyProc_ = parent.destroyProc_;
  child.mask_ = parent.GetMask();
  child.entryWidth_ = parent.entryWidth_;
  // The getters resolve unset values, so the child stores a real height and branch rectangle and
  // doesn't follow later changes of the parent.
  child.entryHeight_ = parent.GetEntryHeight();
  child.entryTextRect_ = parent.GetEntryTextRect();
  child.branchTextRect_ = parent.GetBranchTextRect();
  child.multiSelect_ = parent.multiSelect_;
  child.useDialogBackground_ = parent.useDialogBackground_;
  child.multiColumnRequested_ = parent.multiColumnRequested_;
  // Taken from what was requested of the parent, not from the parent's current multiColumn_, which
  // may differ.
  child.multiColumn_ = parent.multiColumnRequested_;
  child.columns_ = 1;
  if (child.multiColumn_ != 0) {
    const ZEKItem* item = child.GetGeometryItem();
    const int64_t width =
        int64_t{item != nullptr ? ZEKGeometry::RectWidth(item->GetLocalRect()) : 0} +
        child.useDialogBackground_;
    // Reads the child's entry width and background flag, so both have to be copied before this
    // point.
    const int64_t entryWidth = child.GetEntryWidth();
    // Whole columns only, and at least one: 200 / 60 gives 3, and 200 / 300 gives 0, which is
    // raised to 1. An entry width that is not positive also gives 1 and avoids the division.
    child.columns_ = static_cast<int32_t>(
        std::clamp<int64_t>(entryWidth > 0 ? width / entryWidth : 1, 1, INT32_MAX));
  }
  child.indentationWidth_ = parent.indentationWidth_;
  child.flags_ = parent.flags_;
  child.MarkStaleFrom(0);
}

// Loading.

void ZEKHierarchyList::LoadFromResource(KXPluginRef plugin, int32_t id, const char* name) {
  // The id and name are kept even when neither resource can be read.
  resourceID_ = id;
  resourceName_ = name;
  if (!LoadListResource(plugin, id, name)) LoadMenuResource(plugin, id, name);
}

bool ZEKHierarchyList::LoadListResource(KXPluginRef plugin, int32_t id, const char* name) {
  // The reader gets the emptying as a callback, so the level isn't cleared here before the
  // resource is looked up.
  return ZEKListSupport::ReadListResource(plugin, id, name, GetHierarchyListRef(),
                                          [this] { RemoveAllEntries(); });
}

// Invalidation and deferred layout.

namespace {

// The item when it shows: it has a window, and it and its dialog are visible.
ZEKItem* ShownItem(ZEKItem* item) {
  if (item == nullptr || item->GetWindowRef() == nullptr) return nullptr;
  const ZEKDialog* dialog = item->GetParentDialog();
  if (dialog == nullptr || !dialog->IsVisible() || !item->IsVisible()) return nullptr;
  return item;
}

}  // namespace

void ZEKHierarchyList::InvalidateEntry(ZEKListEntry* entry) {
  // While layout is deferred nothing is lost, because EndDeferredLayout invalidates the whole
  // list.
  if (entry == nullptr || deferLayout_ != 0 || destroying_ != 0) return;
  ZEKItem* item = ShownItem(GetGeometryItem());
  if (item == nullptr) return;
  // Root coordinates are the item's own. Far rows are clipped to the item before the 16-bit
  // conversion, so they never wrap onto it.
  Rect32 rect = entry->GetRectInRoot();
  const ZEKRect bounds = item->GetLocalRect();
  rect.top = std::max<int32_t>(rect.top, bounds.top);
  rect.left = std::max<int32_t>(rect.left, bounds.left);
  rect.bottom = std::min<int32_t>(rect.bottom, bounds.bottom);
  rect.right = std::min<int32_t>(rect.right, bounds.right);
  // A row outside the item ends here: rows 40000 to 40020 in an item 300 high leave top 40000 and
  // bottom 300.
  if (rect.top >= rect.bottom || rect.left >= rect.right) return;
  item->ClearNeedsUpdate();
  item->InvalidateRect(ZEKGeometry::ClampRect(rect));
}

void ZEKHierarchyList::UpdateEntry(ZEKListEntry*) {
  // The whole item is updated, whichever entry was passed.
  if (ZEKItem* item = GetGeometryItem()) item->Update();
}

void ZEKHierarchyList::Relayout() {
  // No positions are computed here; the rows are only marked for drawing.
  if (deferLayout_ == 0) InvalidateList();
}

void ZEKHierarchyList::InvalidateList() {
  if (destroying_ != 0) return;
  if (ZEKItem* item = ShownItem(GetGeometryItem())) item->Invalidate();
}

void ZEKHierarchyList::EndDeferredLayout() {
  // Cleared first, because Relayout does nothing while it is set. It is a flag and not a count, so
  // one call ends the deferral however many times it was begun.
  deferLayout_ = 0;
  UpdateScrollRange();
  Relayout();
}

void ZEKHierarchyList::GetExtent(ZEKRect& rect) const {
  Rect32 extent;
  GetContentExtent(extent);
  // The extent is measured in 32 bits and clamped, so a very tall level reports the largest
  // coordinate a ZEKRect holds instead of wrapping.
  rect = ZEKGeometry::ClampRect(extent);
}
