// A tree entry as the plug-ins see it: lifetime, procedures, notifications, timers, flags,
// text, pictures, child levels, expanding and the attached item.
#include "model/lists/ZEKListEntry.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/ListEntryAdapterMap.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/EntryProcedures.h"
#include "model/lists/ListSupport.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKTreeSelection.h"
#include "model/lists/ZEKTreeWalk.h"

ZEKListEntry::ZEKListEntry(ZEKHierarchyList* level) : owningList_(level) {
  // Procedures and timers know the entry by the handle made here, so the destructor keeps it until
  // the very end.
  adapter_ = ZEKSpace::ListEntryAdapterMap::Instance().Add(
      this, ZEKHandleFactory::Get().MakeListEntryHandle(this));
}

ZEKListEntry::~ZEKListEntry() {
  if (IsShowingFullTextPopup()) ShowFullTextPopup(this, false, nullptr);
  // The destroy procedure runs while the entry still has its level, children and handle, so a
  // plug-in can still ask about them. Only then is the entry taken out of its level and its child
  // levels deleted.
  BeginDestroy();
  // A dying level takes its entries out before it deletes them; one a procedure deletes
  // meanwhile leaves on its own.
  if (!IsDetached() && owningList_ != nullptr) owningList_->RemoveEntryObject(this);
  ForgetAttachedItem();
  delete childList_;
  childList_ = nullptr;
  ZEKSpace::ListEntryAdapterMap::Instance().Remove(this);
  adapter_ = nullptr;
}

ZEKSpace::CallbackTarget* ZEKListEntry::GetRef() const {
  return adapter_;
}

ZEKListEntryRef ZEKListEntry::GetListEntryRef() const {
  return adapter_ != nullptr ? ZEKSpace::HandleOf(adapter_) : nullptr;
}

// The handle must have been taken while the entry lived. The pointer alone would not do, since a
// new entry can get the address of a dead one.
bool ZEKListEntry::IsAlive(const ZEKListEntry* entry, const ZEKSpace::CallbackTarget* handle) {
  return ZEKSpace::ListEntryAdapterMap::Instance().IsMappedTo(entry, handle);
}

ZEKListEntry* ZEKListEntry::FromRef(ZEKListEntryRef ref) {
  try {
    return ZEKSpace::VerifyListEntryRef(ref)->GetModelObject();
  } catch (...) {
    return nullptr;
  }
}

template <typename Proc, typename... Args>
auto ZEKListEntry::CallProc(const Proc& proc, Args... args) {
  // The entry's handle and plug-in go in front of the caller's own arguments. What the procedure
  // throws is not caught here; BeginDestroy, for one, catches it itself.
  return ZEKEntryProcedures::Call(proc, GetRef(), GetPluginRef(), args...);
}

int32_t ZEKListEntry::Destroy() {
  // Answers 1 when it refuses and 0 when the entry is gone, after which the caller must not touch
  // it. The first test stops a destroy procedure that asks for the entry's destruction again,
  // which would delete it twice. An entry whose root item or dialog is being destroyed is left in
  // place.
  if (destroying_ != 0) return 1;
  const ZEKItem* item = owningList_ != nullptr ? owningList_->GetRootItem() : nullptr;
  const ZEKDialog* dialog = item != nullptr ? item->GetParentDialog() : nullptr;
  if ((item != nullptr && item->IsDestroying()) || (dialog != nullptr && dialog->IsDestroying()))
    return 1;
  delete this;
  return 0;
}

void ZEKListEntry::BeginDestroy() {
  // The destroy procedure must run once, yet DetachItemAndBeginDestroy can come here ahead of the
  // destructor; the flag turns the second call into nothing.
  if (destroying_ != 0) return;
  destroying_ = 1;
  if (owningList_ != nullptr) {
    if (const DestroyProc proc = owningList_->GetDestroyProc()) {
      try {
        CallProc(proc);
      } catch (...) {
        // The plug-in's failure must not stop the destruction.
      }
    }
  }
  ZEKEntryProcedures::ReleaseTracker(this);
}

KXPluginRef ZEKListEntry::GetPluginRef() const {
  return owningList_ != nullptr ? owningList_->GetPluginRef() : nullptr;
}

int32_t ZEKListEntry::GetIndex() const {
  return owningList_ != nullptr ? owningList_->IndexOfEntry(*this) : -1;
}

KXErr ZEKListEntry::Init() {
  if (const KXErr result = DefaultInit(); result != 0) return result;
  if (owningList_ == nullptr) return 0;
  if (const InitProc proc = owningList_->GetInitProc()) {
    // A failure of DefaultInit is returned, but one of the plug-in's procedure is thrown, so
    // callers must be ready for both. An entry without a level runs no procedure and answers 0.
    if (const KXErr result = CallProc(proc); result != 0) throw Tessel::KXErrException(result);
  }
  return 0;
}

ZEKItem* ZEKListEntry::OwnerItem() const {
  return owningList_ != nullptr ? owningList_->GetOwnerItem() : nullptr;
}

// Procedures and the mask live in the level; a detached entry has none.

void ZEKListEntry::SetDrawProc(DrawProc proc) {
  // Because the level holds the procedure, setting it through one entry changes it for all entries
  // of that level. The same goes for the other setters below.
  if (owningList_ != nullptr) owningList_->SetDrawProc(proc);
}

ZEKListEntry::DrawProc ZEKListEntry::GetDrawProc() const {
  return owningList_ != nullptr ? owningList_->GetDrawProc() : DrawProc{};
}

void ZEKListEntry::SetTrackProc(TrackProc proc) {
  if (owningList_ != nullptr) owningList_->SetTrackProc(proc);
}

ZEKListEntry::TrackProc ZEKListEntry::GetTrackProc() const {
  return owningList_ != nullptr ? owningList_->GetTrackProc() : TrackProc{};
}

void ZEKListEntry::SetNotifyProc(NotifyProc proc) {
  if (owningList_ != nullptr) owningList_->SetNotifyProc(proc);
}

ZEKListEntry::NotifyProc ZEKListEntry::GetNotifyProc() const {
  return owningList_ != nullptr ? owningList_->GetNotifyProc() : NotifyProc{};
}

void ZEKListEntry::SetDestroyProc(DestroyProc proc) {
  if (owningList_ != nullptr) owningList_->SetDestroyProc(proc);
}

ZEKListEntry::DestroyProc ZEKListEntry::GetDestroyProc() const {
  return owningList_ != nullptr ? owningList_->GetDestroyProc() : DestroyProc{};
}

void ZEKListEntry::SetMask(uint32_t mask) {
  if (owningList_ != nullptr) owningList_->SetMask(mask);
}

uint32_t ZEKListEntry::GetMask() const {
  return owningList_ != nullptr ? owningList_->GetMask() : 0;
}

ZEKBase* ZEKListEntry::GetItem() {
  return owningList_ != nullptr ? owningList_->GetRootItem() : nullptr;
}

// Notifications and timers.

void ZEKListEntry::DefaultNotify(ZEKNotifier* notifier) {
  if (owningList_ != nullptr) owningList_->DefaultNotifyEntry(notifier);
}

void ZEKListEntry::SendNotify(const char* type) {
  ZEKEntryProcedures::SendNotify(*this, OwnerItem(), type);
}

void ZEKListEntry::Notify(ZEKNotifier* notifier) {
  ZEKEntryProcedures::Notify(*this, OwnerItem(), notifier, GetNotifyProc());
}

uint32_t ZEKListEntry::CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                                   ZEKTimerAbortProc abortProc) {
  // The timer is tied to the entry's handle. The overload below differs only in the procedure
  // types it packs into its record.
  return TimerTable::CreateTimer(GetRef(), delayMs, abortMask, OwnerTimerProcs{proc, abortProc});
}

uint32_t ZEKListEntry::CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKListEntryTimerProc proc,
                                   ZEKListEntryTimerAbortProc abortProc) {
  return TimerTable::CreateTimer(GetRef(), delayMs, abortMask,
                                 ListEntryTimerProcs{proc, abortProc});
}

void ZEKListEntry::AbortTimer(uint32_t id) {
  TimerTable::AbortTimer(id);
}

OpaqueWindowPtr* ZEKListEntry::GetWindowRef() const {
  const ZEKItem* item = owningList_ != nullptr ? owningList_->GetRootItem() : nullptr;
  return item != nullptr ? item->GetWindowRef() : nullptr;
}

void ZEKListEntry::SetWindowRef(OpaqueWindowPtr* window) {
  ZEKItem* item = owningList_ != nullptr ? owningList_->GetRootItem() : nullptr;
  if (item != nullptr) item->SetWindowRef(window);
}

void ZEKListEntry::UpdateCursor() {
  if (ZEKItem* owner = OwnerItem()) owner->UpdateCursor();
}

void ZEKListEntry::ResetCursor() {
  if (ZEKItem* owner = OwnerItem()) owner->ResetCursor();
}

// Flags.

void ZEKListEntry::SetID(int32_t id) {
  // A new ID changes what a search through the tree finds, so it counts as a tree change; storing
  // the same ID again does not.
  if (id_ == id) return;
  id_ = id;
  ZEKHierarchyList::CountTreeChange();
}

void ZEKListEntry::StoreSelected(bool selected) {
  // The level hears of real changes only; selecting an entry twice would otherwise be noted twice.
  // A detached entry just keeps its flag.
  if (selected_ == static_cast<uint8_t>(selected)) return;
  selected_ = selected ? 1 : 0;
  if (!IsDetached() && owningList_ != nullptr) owningList_->NoteSelected(selected);
}

bool ZEKListEntry::SetChangedFlag(uint8_t& flag, bool value) {
  // An unchanged flag costs no redraw, and the result lets a caller act on real changes alone.
  if (flag == static_cast<uint8_t>(value)) return false;
  flag = value ? 1 : 0;
  Invalidate();
  return true;
}

void ZEKListEntry::Select(bool select) {
  // Only a real change redraws the row, but the level is told either way: selecting an entry that
  // is already selected still reports it, and deselecting reports null.
  if (ZEKTreeSelection::StoreSelected(*this, select)) Invalidate();
  if (owningList_ != nullptr) owningList_->OnEntrySelected(select ? this : nullptr);
}

void ZEKListEntry::SelectInMenu(bool select) {
  if (ZEKTreeSelection::StoreSelected(*this, select)) Invalidate();
  // This differs from Select in the report alone, which takes the menu's path through the level.
  if (owningList_ != nullptr) owningList_->OnMenuEntrySelected(select ? this : nullptr);
}

void ZEKListEntry::Enable(bool enable) {
  SetChangedFlag(enabled_, enable);
}

void ZEKListEntry::SetChecked(bool checked) {
  SetChangedFlag(checked_, checked);
}

void ZEKListEntry::SetSeparator(bool separator) {
  if (SetChangedFlag(separator_, separator)) Disable();
}

// Text and pictures.

void ZEKListEntry::SetText(const ZEKString& text) {
  SetSeparator(false);
  // The answer comes from the text as it was given, before it is stored below. The flag is 1 only
  // when the Unicode suite is there and the text is a localization key.
  textIsKey_ = ZEKString::HasUnicodeSuite() && text.IsLocalizationKey() ? 1 : 0;
  ZEKListSupport::StoreEntryText(text_, text, GetPluginRef());
  if (owningList_ != nullptr) owningList_->OnEntryTextChanged(this);
  Invalidate();
}

bool ZEKListEntry::TextEquals(const char* text) const {
  // The comparison needs a script for the plain characters; it is the level's, or 0 for an entry
  // without one.
  const int16_t script = owningList_ != nullptr ? owningList_->GetTextScript() : 0;
  return text_.EqualsText(text, script, false);
}

const ZEKPictureRef& ZEKListEntry::Picture(PictureKind kind) const {
  return ZEKEntryProcedures::PictureOf(kind, picture_, selectedPicture_, disabledPicture_);
}

ZEKPictureRef& ZEKListEntry::Picture(PictureKind kind) {
  // Dropping const is allowed because this overload runs on an entry that is not const, and the
  // picture is one of its own members. The choice by kind is thus written once.
  return const_cast<ZEKPictureRef&>(static_cast<const ZEKListEntry*>(this)->Picture(kind));
}

void ZEKListEntry::SetPictureID(PictureKind kind, int32_t id, const char* name) {
  Picture(kind).SetIDAndName(id, name);
  // A picture can take room from the text, so the level works out its text rectangle anew.
  // SetPictureIcon leaves that rectangle alone.
  if (owningList_ != nullptr) owningList_->SetDefaultEntryTextRect();
  Invalidate();
}

const ZEKIcon* ZEKListEntry::GetPictureIcon(PictureKind kind) const {
  return Picture(kind).GetCachedIcon();
}

void ZEKListEntry::SetPictureIcon(PictureKind kind, ZEKIcon* icon) {
  Picture(kind).SetIcon(icon);
  Invalidate();
}

// The tree.

bool ZEKListEntry::Contains(const ZEKListEntry& other) const {
  // The walk climbs from the other entry through the parent entries, so it costs the depth, not
  // the size of the tree. With A above B above C, A.Contains(C) tries C, B and A and answers true.
  // An entry contains itself.
  for (const ZEKListEntry* at = &other; at != nullptr;) {
    if (at == this) return true;
    const ZEKHierarchyList* level = at->GetList();
    at = level != nullptr ? level->GetParentEntry() : nullptr;
  }
  return false;
}

ZEKHierarchyList* ZEKListEntry::GetRootList() const {
  return owningList_ != nullptr ? owningList_->GetRootList() : nullptr;
}

int32_t ZEKListEntry::GetDepth() const {
  return owningList_ != nullptr ? owningList_->GetDepth() : 0;
}

int32_t ZEKListEntry::GetNestingLevel() const {
  return owningList_ != nullptr ? owningList_->GetNestingLevel() : 0;
}

void ZEKListEntry::HeightChanged() {
  const int32_t index = GetIndex();
  // This entry and the rows after it may have moved, while those before it keep their place. An
  // entry without a level has index -1, so the test also guards the pointer.
  if (index >= 0) owningList_->MarkStaleFrom(index);
}

ZEKHierarchyList* ZEKListEntry::CreateChildList() {
  if (owningList_ == nullptr || IsDetached()) return nullptr;
  // This test comes before the one for an existing child level, so a level that allows no branches
  // answers null in either case.
  if ((owningList_->GetFlags() & ZEKHierarchyList::kFlagNoBranches) != 0) return nullptr;
  if (childList_ != nullptr) return childList_;
  childList_ = owningList_->MakeChildList(this);
  // Each child level is noted once here and taken off again in DeleteChildList; calls that find an
  // existing one return earlier and do not count it twice.
  owningList_->NoteBranch(1);
  HeightChanged();
  owningList_->UpdateHasBranches();
  ZEKHierarchyList::CopySettings(*childList_, *owningList_);
  // The requested setting is passed in again so that the level can weigh it anew now that its
  // branches have changed. DeleteChildList does the same.
  owningList_->SetMultiColumn(owningList_->IsMultiColumnRequested());
  return childList_;
}

void ZEKListEntry::DeleteChildList() {
  if (childList_ == nullptr) return;
  ZEKHierarchyList* child = childList_;
  delete child;
  childList_ = nullptr;
  // The entry may be leaving its level or have none; there is then no branch count or row height
  // to correct.
  if (owningList_ == nullptr || IsDetached()) return;
  owningList_->NoteBranch(-1);
  HeightChanged();
  owningList_->SetMultiColumn(owningList_->IsMultiColumnRequested());
}

void ZEKListEntry::Expand(bool expand) {
  // An entry whose row is hidden stays expanded whatever is asked, since its children would
  // otherwise vanish with no row left to open them by. Collapsing it therefore changes nothing.
  const uint8_t value = expand || rowHidden_ != 0 ? 1 : 0;
  if (value == expanded_) return;
  expanded_ = value;
  HeightChanged();
  if (owningList_ != nullptr) owningList_->UpdateScrollRange();
}

void ZEKListEntry::SetExpandedRecursive(bool expand) {
  // The same rule as in Expand holds for each entry: hidden rows stay open. Each changed entry
  // marks its heights stale, but the scroll range is not updated along the way.
  const auto set = [expand](ZEKListEntry& entry) {
    const uint8_t value = expand || entry.rowHidden_ != 0 ? 1 : 0;
    if (value == entry.expanded_) return;
    entry.expanded_ = value;
    entry.HeightChanged();
  };
  set(*this);
  if (childList_ != nullptr) ZEKTreeWalk::ForEachEntry(*childList_, ZEKTreeWalk::Levels::kAll, set);
}

void ZEKListEntry::SetRowHidden(bool hidden) {
  if (rowHidden_ == static_cast<uint8_t>(hidden)) return;
  rowHidden_ = hidden ? 1 : 0;
  // Hiding the row opens the entry so that its children can still show. Showing the row again
  // leaves it open.
  if (hidden) expanded_ = 1;
  HeightChanged();
  // The range follows the new height; a first visible row that is gone makes way for the row
  // at the scroll bar's value.
  ZEKHierarchyList* level = owningList_;
  if (level == nullptr || IsDetached()) return;
  level->UpdateScrollRange();
  if (level->GetFirstVisibleRow() == GetIndex()) level->GetRootList()->ScrollToScrollBarValue();
}

bool ZEKListEntry::AreChildrenSelected() const {
  if (childList_ == nullptr) return false;
  // All levels below are searched and the first selected entry ends the search. The entry's own
  // selection does not count.
  return ZEKTreeWalk::FindEntry(*childList_, ZEKTreeWalk::Levels::kAll,
                                [](const ZEKListEntry& e) { return e.IsSelected(); }) != nullptr;
}

// The attached item. The entry checks that the item still lives before it touches it: its
// dialog may have destroyed it.

void ZEKListEntry::ForgetAttachedItem() {
  // The item must be fetched before the fields are cleared, since GetAttachedItem answers null
  // afterwards.
  ZEKItem* item = GetAttachedItem();
  attachedItem_ = nullptr;
  attachedItemHandle_ = nullptr;
  if (item == nullptr) return;
  // The item may have been attached to another entry since; its reference back is cleared only
  // while it still names this one. The item itself is hidden, not deleted.
  if (item->GetAttachedObject() == reinterpret_cast<uintptr_t>(this)) item->SetAttachedObject(0);
  item->Show(false);
}

ZEKItem* ZEKListEntry::GetAttachedItem() const {
  if (attachedItem_ == nullptr || !ZEKItem::IsAlive(attachedItem_, attachedItemHandle_))
    return nullptr;
  return attachedItem_;
}

void ZEKListEntry::DetachItemAndBeginDestroy() {
  // Unlike ForgetAttachedItem, this lets go without touching the item: it is not hidden and its
  // reference back stays. The destructor later finds no item to forget and does not run the
  // destroy procedure again.
  attachedItem_ = nullptr;
  attachedItemHandle_ = nullptr;
  BeginDestroy();
}

void ZEKListEntry::ShowChildItems(bool show) {
  if (childList_ == nullptr) return;
  // Only the direct children are covered; items attached further down stay as they are.
  for (int32_t i = 0; i < childList_->CountEntries(); ++i) {
    if (ZEKItem* item = childList_->GetEntryAtIndex(i)->GetAttachedItem()) item->Show(show);
  }
}

void ZEKListEntry::AttachItem(ZEKItem* item) {
  if (item == nullptr || owningList_ == nullptr) return;
  ZEKHierarchyList& level = *owningList_;
  Rect32 rect = GetExtent();
  rect.right -= 10;
  const ZEKRect text = level.GetEntryTextRect();
  // The item starts after the text, or after the indentation alone when the entry has no text.
  rect.left += text_.IsEmpty() ? level.GetIndentationWidth() : ZEKGeometry::RectWidth(text);
  const int32_t height = ZEKGeometry::RectHeight(item->GetBoundsRect());
  // In a row 30 high, an item 20 high moves down by 5 and keeps its height. One 29 high fails the
  // test, as 30 is not below 30, and takes the full height of the row.
  if (height + 1 < level.GetEntryHeight()) {
    rect.top += 5;
    rect.bottom = rect.top + height;
  }
  EntryToWindowRect(rect);
  // A long tree can place rows beyond what the short coordinates of a ZEKRect hold, so the
  // rectangle is worked out in 32 bits and clamped only after the move to window coordinates.
  ZEKRect bounds = ZEKGeometry::ClampRect(rect);
  if (ZEKDialog* dialog = item->GetParentDialog()) dialog->ScreenToLocalRect(bounds);
  item->SetBoundsRect(bounds);
  // The first item is attached as it is. A second one brings an item group that takes in both, and
  // later ones join that group, so the entry needs to keep only one item.
  ZEKItem* attached = GetAttachedItem();
  if (attached == nullptr) {
    attached = item;
  } else if (attached->IsItemType(ZEKItemType::kItemGroup)) {
    attached->AddItem(item);
  } else if (ZEKDialog* dialog = item->GetParentDialog()) {
    ZEKItem* group = dialog->CreateItem(0, ZEKItemType::kItemGroup, bounds, nullptr, 0, 0);
    if (group == nullptr) return;
    group->AddItem(attached);
    group->AddItem(item);
    attached = group;
  } else {
    return;
  }
  attachedItem_ = attached;
  // The handle is stored along with the pointer; GetAttachedItem needs both to tell whether the
  // item still lives.
  attachedItemHandle_ = attached->GetRef();
  attached->SetAttachedObject(reinterpret_cast<uintptr_t>(this));
  if (expanded_ == 0) attached->Show(false);
}

// Invalidation.

void ZEKListEntry::Invalidate() {
  if (owningList_ == nullptr || IsDetached()) return;
  owningList_->InvalidateEntry(this);
  // The attached item follows its row: it is hidden when the row leaves the view and shown when it
  // comes back.
  if (ZEKItem* item = GetAttachedItem()) item->Show(IsInView());
}

void ZEKListEntry::InvalidateRect(const ZEKRect& rect) {
  ZEKItem* item = owningList_ != nullptr ? owningList_->GetRootItem() : nullptr;
  // Nothing is marked unless the root item has a window and both it and its dialog are visible.
  if (item == nullptr || item->GetWindowRef() == nullptr || !item->IsVisible()) return;
  const ZEKDialog* dialog = item->GetParentDialog();
  if (dialog == nullptr || !dialog->IsVisible()) return;
  ZEKRect local = rect;
  // The rectangle comes in the entry's own coordinates and reaches the root item's by way of the
  // screen, as the root item does the invalidating.
  LocalToScreenRect(local);
  item->ScreenToLocalRect(local);
  item->ClearNeedsUpdate();
  item->InvalidateRect(local);
}

void ZEKListEntry::Update() {
  if (owningList_ != nullptr) owningList_->UpdateEntry(this);
}
