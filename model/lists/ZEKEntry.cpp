/*
 * Gives a list row its behaviour: the row keeps its own flags, value, pictures and text, and asks
 * its list for what the rows share, such as procedures, mask, size and position. Drawing and
 * tracking run the list's procedure when one is set and the row's default otherwise. Changes made
 * through Select, Enable or the picture setters end in Invalidate, which does nothing for a
 * detached entry. A draw procedure may end the entry or its list, so the code after it works from
 * locals and a handle saved beforehand.
 */
#include "model/lists/ZEKEntry.h"

#include <memory>
#include <utility>

#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/KXErrException.h"
#include "handles/EntryAdapterMap.h"
#include "handles/NotifierRegistry.h"
#include "handles/RefTargets.h"
#include "model/dialogs/HostContextScope.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/EntryProcedures.h"
#include "model/lists/RowImages.h"
#include "model/lists/ZEKList.h"

ZEKEntry::ZEKEntry(ZEKList* list) : list_(list) {
  adapter_ = ZEKSpace::EntryAdapterMap::Instance().Add(
      this, ZEKHandleFactory::Get().MakeEntryHandle(this));
}

// The order matters: the destroy procedure runs while the entry still has its list and its handle,
// then the entry leaves the list, and the handle is unmapped last. If BeginDestroy has run
// already, the call here does nothing.
ZEKEntry::~ZEKEntry() {
  if (IsShowingTextPopup()) ShowTextPopup(false);
  BeginDestroy();
  if (!IsDetached()) {
    // A dying list takes its entries out itself; a sibling that goes meanwhile only leaves.
    if (list_->IsDestroying()) {
      list_->DetachEntry(*this);
    } else {
      list_->RemoveEntryObject(this);
    }
  }
  ZEKSpace::EntryAdapterMap::Instance().Remove(this);
  adapter_ = nullptr;
}

// Puts the entry's handle and plug-in in front of the procedure's own arguments.
template <typename Proc, typename... Args>
auto ZEKEntry::CallProc(const Proc& proc, Args... args) {
  return ZEKEntryProcedures::Call(proc, GetRef(), GetPluginRef(), args...);
}

ZEKSpace::CallbackTarget* ZEKEntry::GetRef() const {
  return adapter_;
}

ZEKEntryRef ZEKEntry::GetEntryRef() const {
  return adapter_ != nullptr ? ZEKSpace::HandleOf(adapter_) : nullptr;
}

// The handle is checked along with the address, because a later entry can be allocated where a
// deleted one lay.
bool ZEKEntry::IsAlive(const ZEKEntry* entry, const ZEKSpace::CallbackTarget* handle) {
  return ZEKSpace::EntryAdapterMap::Instance().IsMappedTo(entry, handle);
}

int32_t ZEKEntry::Destroy() {
  const ZEKItem* item = list_->GetItem();
  const ZEKDialog* dialog = item != nullptr ? item->GetParentDialog() : nullptr;
  // destroying_ is already set while the destroy procedure runs, so a procedure that calls Destroy
  // gets 1 back instead of a second delete.
  if (destroying_ != 0 || (item != nullptr && item->IsDestroying()) ||
      (dialog != nullptr && dialog->IsDestroying())) {
    return 1;
  }
  // No member may be touched after this.
  delete this;
  return 0;
}

void ZEKEntry::BeginDestroy() {
  if (destroying_ != 0) return;
  // Set before the procedure is called, so that a nested call returns at once and the procedure
  // runs only once.
  destroying_ = 1;
  if (const DestroyProc proc = list_->GetDestroyProc()) {
    try {
      CallProc(proc);
    } catch (...) {
      // The plug-in's failure must not stop the destruction.
    }
  }
  // Reached even when the procedure threw, so the tracker does not keep a dying entry.
  ZEKEntryProcedures::ReleaseTracker(this);
}

KXPluginRef ZEKEntry::GetPluginRef() const {
  return list_->GetPluginRef();
}

int32_t ZEKEntry::GetIndex() const {
  return list_->IndexOfEntry(*this);
}

KXErr ZEKEntry::Init() {
  // A failure of DefaultInit is returned while one of the init procedure is thrown, so callers
  // have to expect both.
  if (const KXErr result = DefaultInit(); result != 0) return result;
  if (const InitProc proc = list_->GetInitProc()) {
    if (const KXErr result = CallProc(proc); result != 0) throw Tessel::KXErrException(result);
  }
  return 0;
}

ZEKItem* ZEKEntry::OwnerItem() const {
  return list_->GetOwnerItem();
}

void ZEKEntry::DefaultNotify(ZEKNotifier* notifier) {
  if (ZEKItem* owner = OwnerItem()) owner->Notify(notifier);
}

void ZEKEntry::SetDrawProc(DrawProc proc) {
  list_->SetDrawProc(proc);
}

ZEKEntry::DrawProc ZEKEntry::GetDrawProc() const {
  return list_->GetDrawProc();
}

void ZEKEntry::Draw(ZEKDrawer* drawer) {
  DrawWithBuffer(drawer);
}

void ZEKEntry::DrawWithBuffer(ZEKDrawer* drawer) {
  if (drawer == nullptr || !IsListBuffered()) {
    CallDrawProc(drawer);
    return;
  }
  const ZEKRect row = drawer->GetBoundsRect();
  // The list pointer and its handle are copied now, because the draw procedure may delete this
  // entry and list_ with it.
  ZEKList* list = list_;
  const ZEKSpace::CallbackTarget* listHandle = list->GetRef();
  std::unique_ptr<ZEKImage> image = list->OffscreenImage().Take();
  // An empty slot or an image of another size is replaced. An image 200 wide and 16 high, for
  // example, does not fit a row 18 high.
  if (!RowImages::Fits(image.get(), row)) image = RowImages::Make(row);
  // Without an image the row is still drawn, only unbuffered.
  if (image == nullptr) {
    CallDrawProc(drawer);
    return;
  }
  // OwnerItem is not null here, since IsListBuffered returned true only after finding an owner.
  const bool framed = (OwnerItem()->GetItemStyle() & ZEKList::kStyleFramedRows) != 0;
  RowImages::DrawRow(*image, *drawer, row, framed, [this](ZEKDrawer* d) { CallDrawProc(d); });
  // The draw procedure may have ended the list; the image then goes with this call.
  if (ZEKList::IsAlive(list, listHandle)) list->OffscreenImage().Set(std::move(image));
}

bool ZEKEntry::IsListBuffered() const {
  const ZEKItem* owner = OwnerItem();
  return owner != nullptr && (owner->GetItemStyle() & ZEKList::kStyleBuffered) != 0;
}

void ZEKEntry::CallDrawProc(ZEKDrawer* drawer) {
  if (const DrawProc proc = list_->GetDrawProc()) {
    // A null drawer reaches the procedure as a null handle, so the procedure runs even then.
    CallProc(proc, drawer != nullptr ? drawer->GetRef() : nullptr);
  } else {
    DefaultDraw(drawer);
  }
}

bool ZEKEntry::CallTrack(ZEKTracker& tracker) {
  if (const TrackProc proc = list_->GetTrackProc()) {
    return CallProc(proc, ZEKSpace::HandleOf(&tracker)) != 0;
  }
  return DefaultTrack(&tracker);
}

void ZEKEntry::SetTrackProc(TrackProc proc) {
  list_->SetTrackProc(proc);
}

ZEKEntry::TrackProc ZEKEntry::GetTrackProc() const {
  return list_->GetTrackProc();
}

void ZEKEntry::SetMask(uint32_t mask) {
  list_->SetMask(mask);
}

uint32_t ZEKEntry::GetMask() const {
  return list_->GetMask();
}

ZEKBase* ZEKEntry::GetItem() {
  return list_->GetItem();
}

void ZEKEntry::SetNotifyProc(NotifyProc proc) {
  list_->SetNotifyProc(proc);
}

ZEKEntry::NotifyProc ZEKEntry::GetNotifyProc() const {
  return list_->GetNotifyProc();
}

void ZEKEntry::SendNotify(const char* type) {
  ZEKEntryProcedures::SendNotify(*this, OwnerItem(), type);
}

void ZEKEntry::Notify(ZEKNotifier* notifier) {
  ZEKEntryProcedures::Notify(*this, OwnerItem(), notifier, list_->GetNotifyProc());
}

uint32_t ZEKEntry::CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) {
  // The timer is tied to the entry's handle, not to its address.
  return TimerTable::CreateTimer(GetRef(), delayMs, abortMask, OwnerTimerProcs{proc, abortProc});
}

void ZEKEntry::AbortTimer(uint32_t id) {
  TimerTable::AbortTimer(id);
}

void ZEKEntry::SetDestroyProc(DestroyProc proc) {
  list_->SetDestroyProc(proc);
}

ZEKEntry::DestroyProc ZEKEntry::GetDestroyProc() const {
  return list_->GetDestroyProc();
}

OpaqueWindowPtr* ZEKEntry::GetWindowRef() const {
  const ZEKItem* item = list_->GetItem();
  return item != nullptr ? item->GetWindowRef() : nullptr;
}

void ZEKEntry::SetWindowRef(OpaqueWindowPtr* window) {
  if (ZEKItem* item = list_->GetItem()) item->SetWindowRef(window);
}

// Flags.

void ZEKEntry::StoreSelected(bool selected) {
  // Returning on an unchanged flag keeps the list's count right: selecting a selected entry again
  // must not count it twice. A detached entry changes its flag without being counted.
  if (selected_ == static_cast<uint8_t>(selected)) return;
  selected_ = selected;
  if (!IsDetached()) list_->NoteSelected(selected);
}

void ZEKEntry::Select(bool select) {
  if (selected_ != static_cast<uint8_t>(select)) {
    StoreSelected(select);
    Invalidate();
  }
  // The list hears of the call even when the flag did not change; null stands for a deselection.
  list_->OnEntrySelected(select ? this : nullptr);
}

void ZEKEntry::SelectInMenu(bool select) {
  if (selected_ != static_cast<uint8_t>(select)) {
    StoreSelected(select);
    Invalidate();
  }
  list_->OnMenuEntrySelected(select ? this : nullptr);
}

void ZEKEntry::SetChangedFlag(uint8_t& flag, bool value) {
  if (flag == static_cast<uint8_t>(value)) return;
  flag = value;
  Invalidate();
}

void ZEKEntry::Enable(bool enable) {
  SetChangedFlag(enabled_, enable);
}

void ZEKEntry::SetChecked(bool checked) {
  SetChangedFlag(checked_, checked);
}

void ZEKEntry::SetEntryValue(uintptr_t value) {
  if (value_ == value) return;
  value_ = value;
  Invalidate();
}

void ZEKEntry::SetSeparator(bool separator) {
  if (separator_ == static_cast<uint8_t>(separator)) return;
  separator_ = separator;
  // Enable invalidates only when the enabled flag changes. If an entry that is already disabled
  // becomes a separator, enabled_ stays 0 and the Invalidate below is what gets the row redrawn.
  Enable(!separator);
  Invalidate();
}

void ZEKEntry::Activate(bool activate) {
  if (activate) {
    list_->SetNotifyPending(true);
    list_->SetActiveEntry(this);
  } else {
    list_->SetActiveEntry(nullptr);
  }
}

bool ZEKEntry::IsActive() const {
  return list_->GetActiveEntry() == this;
}

bool ZEKEntry::IsInView() const {
  return list_->IsIndexVisible(GetIndex());
}

void ZEKEntry::ScrollIntoView() {
  list_->ScrollToIndex(GetIndex());
}

// Geometry.

ZEKRect ZEKEntry::GetLocalRect() const {
  // MakeRect takes left, top, right and bottom, while the rectangle stores top first: a width of
  // 200 and a height of 16 give {0, 0, 16, 200}.
  return ZEKGeometry::MakeRect(0, 0, list_->GetEntryWidth(), list_->GetEntryHeight());
}

namespace {

// The rectangle whose corners are the converted corners of rect.
template <typename Convert>
ZEKRect ConvertCorners(const ZEKRect& rect, Convert convert) {
  // Only two opposite corners are converted, which is enough as long as the conversion shifts the
  // rectangle and does not turn it.
  ZEKPoint topLeft = ZEKGeometry::TopLeft(rect);
  ZEKPoint bottomRight{rect.bottom, rect.right};
  convert(topLeft);
  convert(bottomRight);
  return {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

}  // namespace

ZEKRect ZEKEntry::GetBoundsRect() const {
  ZEKRect rect = GetLocalRect();
  // The way leads through the screen: the entry's corners become screen points, which the list
  // then turns into its own coordinates.
  LocalToScreenRect(rect);
  return ConvertCorners(rect, [this](ZEKPoint& point) { list_->ScreenToLocalPoint(point); });
}

void ZEKEntry::LocalToScreenPoint(ZEKPoint& point) const {
  list_->EntryToScreenPoint(*this, point);
}

void ZEKEntry::ScreenToLocalPoint(ZEKPoint& point) const {
  list_->ScreenToEntryPoint(*this, point);
}

void ZEKEntry::LocalToScreenRect(ZEKRect& rect) const {
  rect = ConvertCorners(rect, [this](ZEKPoint& point) { LocalToScreenPoint(point); });
}

void ZEKEntry::ScreenToLocalRect(ZEKRect& rect) const {
  rect = ConvertCorners(rect, [this](ZEKPoint& point) { ScreenToLocalPoint(point); });
}

void ZEKEntry::Invalidate() {
  // A detached entry has no row to redraw, so setters may be used on it and only its fields
  // change.
  if (!IsDetached()) list_->InvalidateEntry(this);
}

void ZEKEntry::InvalidateRect(const ZEKRect&) {
  // The rectangle is ignored; the whole row is redrawn.
  Invalidate();
}

void ZEKEntry::Update() {
  list_->UpdateEntry(this);
}

// Pictures and text.

const ZEKPictureRef& ZEKEntry::Picture(PictureKind kind) const {
  return ZEKEntryProcedures::PictureOf(kind, picture_, selectedPicture_, disabledPicture_);
}

ZEKPictureRef& ZEKEntry::Picture(PictureKind kind) {
  // Casting const away is sound because this overload runs on a non-const entry, and it leaves the
  // choice of picture in one place.
  return const_cast<ZEKPictureRef&>(static_cast<const ZEKEntry*>(this)->Picture(kind));
}

void ZEKEntry::SetPictureID(PictureKind kind, int32_t id, const char* name) {
  // Does nothing to an entry that is no separator, so a disabled normal entry stays disabled when
  // its picture changes.
  SetSeparator(false);
  Picture(kind).SetIDAndName(id, name);
  // DefaultDraw moves the text rectangle shared by the list's rows to the right of a picture.
  // Resetting it lets the next drawing place the text anew for the new picture.
  list_->SetDefaultEntryTextRect();
  Invalidate();
}

const ZEKIcon* ZEKEntry::GetPictureIcon(PictureKind kind) const {
  return Picture(kind).GetCachedIcon();
}

void ZEKEntry::SetPictureIcon(PictureKind kind, ZEKIcon* icon) {
  Picture(kind).SetIcon(icon);
  Invalidate();
}

bool ZEKEntry::TextEquals(const char* text) const {
  return text_.EqualsText(text, list_->GetTextScript(), false);
}

void ZEKEntry::UpdateCursor() {
  // Without an owner item the call is dropped.
  if (ZEKItem* owner = OwnerItem()) owner->UpdateCursor();
}

void ZEKEntry::ResetCursor() {
  if (ZEKItem* owner = OwnerItem()) owner->ResetCursor();
}
