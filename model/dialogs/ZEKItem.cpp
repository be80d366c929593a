/*
 * Implements what dialog items share: set-up from the dialog and the context's defaults, tracking,
 * notification, coordinate conversion, pictures and teardown. The constructor ends by entering a
 * handle in ItemAdapterMap, and the destructor takes it out again. Track, Notify and SetBoundsRect
 * may run code that deletes the item, so they take the handle first and ask IsAlive before
 * touching a member afterwards. Tracking the item itself does not finish, and notifications that
 * reach DefaultNotify, go on to the dialog.
 */
#include "model/dialogs/ZEKItem.h"

#include <memory>

#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"
#include "handles/ItemAdapterMap.h"
#include "model/dialogs/ItemOrderRegistry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItemList.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKIcon.h"

using ZEKGeometry::TopLeft;

namespace {

// Without a context (never while the plug-in runs) items start from zeros.
ZEKItemDefaults ItemDefaults() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetItemDefaults() : ZEKItemDefaults{};
}

// Puts the current tracker's point back when the dialog's track ends, also when it throws.
class TrackerPointRestorer : public Tessel::NoCopy {
 public:
  explicit TrackerPointRestorer(ZEKPoint saved) : saved_(saved) {}
  ~TrackerPointRestorer() { SetCurrentTrackerPoint(saved_); }

 private:
  ZEKPoint saved_;
};

}  // namespace

ZEKItem::ZEKItem(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
                 InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKBase(initProc, userData, options),
      dialog_(dialog),
      plugin_(dialog != nullptr ? dialog->GetPluginRef() : nullptr) {
  // The ZEKBase versions are named on purpose here and for the bounds: ZEKItem::SetBoundsRect
  // would invalidate and notify while the derived part and the handle do not exist yet.
  ZEKBase::SetID(id);
  if (dialog != nullptr && (dialog->GetOptions() & kDialogHidesItems) != 0) StoreVisible(false);
  ZEKBase::SetBoundsRect(bounds);
  SetItemType(typeName);
  const ZEKItemDefaults defaults = ItemDefaults();
  maxTextLength_ = defaults.maxTextLength;
  justify_ = defaults.justification;
  units_ = defaults.units;
  precision_ = defaults.precision;
  allowUnits_ = defaults.allowUnits != 0;
  // Time units switch math off even when the defaults allow it.
  allowMath_ = defaults.allowMath != 0 && defaults.units != kTimeUnits;
  showUnits_ = IsLengthUnit(units_);
  // Last, because the destructor does not run when a constructor throws: a failure in an earlier
  // step then leaves no map entry for a dead item.
  handle_ =
      ZEKSpace::ItemAdapterMap::Instance().Add(this, ZEKHandleFactory::Get().MakeItemHandle(this));
}

ZEKItem::~ZEKItem() {
  if (group_ != nullptr) group_->RemoveItem(this);
  if (ToolTipOwner::GetItem() == this) HideToolTip();
  BeginDestroy();
  if (dialog_ != nullptr) {
    // A dying dialog deletes its items from its own list; the links go in any case.
    if (!dialog_->IsDestroying()) dialog_->GetItemList().Remove(this);
    // The dialog holds plain pointers to its focus and last text item, so both are cleared before
    // this one dangles.
    if (dialog_->GetFocusItem() == this) dialog_->SetFocusItem(nullptr);
    if (dialog_->GetLastTextItem() == this) dialog_->SetLastTextItem(nullptr);
  }
  ItemOrderRegistry::Instance().Forget(this);
  // From here on IsAlive answers false for this address, until a new item registers there.
  ZEKSpace::ItemAdapterMap::Instance().Remove(this);
  handle_ = nullptr;
}

// The address alone proves nothing, since a new item may be allocated where the old one stood; the
// map's present handle must also be the one taken earlier. A null handle counts as dead.
bool ZEKItem::IsAlive(const ZEKItem* item, const ZEKSpace::CallbackTarget* handle) {
  const ZEKSpace::ItemRefTarget* found = ZEKSpace::ItemAdapterMap::Instance().Find(item);
  return handle != nullptr && found != nullptr && found == handle;
}

// Does nothing when called again from code that runs during the destruction, which would otherwise
// delete the item twice.
void ZEKItem::Destroy() {
  if (IsDestroying() || (dialog_ != nullptr && dialog_->IsDestroying())) return;
  delete this;
}

ZEKBase* ZEKItem::GetDialog() {
  return dialog_;
}

ZEKSpace::CallbackTarget* ZEKItem::GetRef() const {
  return handle_;
}

ZEKItemRef ZEKItem::GetItemRef() const {
  return handle_ != nullptr ? ZEKSpace::HandleOf(handle_) : nullptr;
}

bool ZEKItem::Track(ZEKTracker* tracker) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  if (ZEKBase::Track(tracker)) return true;
  // The track procedure may have destroyed the item; then nothing of it is read.
  if (tracker == nullptr || !IsAlive(this, handle) || dialog_ == nullptr) return false;
  ZEKDialog& dialog = *dialog_;
  // Only this copy is converted. The restorer writes it to the current tracker after dialog.Track
  // has produced its result.
  ZEKPoint saved = tracker->GetPoint();
  LocalizeTrackerPoint(saved, dialog);
  TrackerPointRestorer restorer(saved);
  return dialog.Track(tracker);
}

void ZEKItem::Notify(ZEKNotifier* notifier) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  if (notifier != nullptr) {
    ZEKBase::Notify(notifier);
  } else {
    // A null notifier is replaced by a local one without a type, which lives only for this call.
    ZEKNotifier own(this, dialog_, nullptr);
    ZEKBase::Notify(&own);
  }
  // Cleared after the notification, so that procedures can still read the flag while they handle
  // it.
  if (IsAlive(this, handle)) lastParseFlag_ = false;
}

void ZEKItem::SendNotify(const char* type) {
  ZEKNotifier notifier(this, dialog_, type);
  Notify(&notifier);
}

void ZEKItem::DefaultNotify(ZEKNotifier* notifier) {
  if (dialog_ != nullptr) dialog_->Notify(notifier);
}

// With bounds starting at v 40, h 100 and a local rectangle starting at 0, 0, the offset is 40,
// 100, and local point 5, 5 lies at 45, 105 in the dialog.
ZEKPoint ZEKItem::BoundsOffset() const {
  ZEKPoint offset = TopLeft(GetBoundsRect());
  ZEKGeometry::SubtractPoint(offset, TopLeft(GetLocalRect()));
  return offset;
}

// The offset is added after the dialog's conversion, which gives the right point as long as that
// conversion is a pure shift. ScreenToLocalPoint undoes both parts.
void ZEKItem::LocalToScreenPoint(ZEKPoint& point) const {
  if (dialog_ != nullptr) dialog_->LocalToScreenPoint(point);
  ZEKGeometry::AddPoint(point, BoundsOffset());
}

void ZEKItem::ScreenToLocalPoint(ZEKPoint& point) const {
  if (dialog_ != nullptr) dialog_->ScreenToLocalPoint(point);
  ZEKGeometry::SubtractPoint(point, BoundsOffset());
}

void ZEKItem::SetText(const ZEKString& text) {
  ZEKBase::SetText(text);
  if (parent_ != nullptr) parent_->ChildTextChanged(this, text);
}

bool ZEKItem::IsActive() const {
  const ZEKDialog* active = ZEKDialog::GetActiveDialog();
  return active != nullptr && active->GetFocusItem() == this;
}

void ZEKItem::SetBoundsRect(const ZEKRect& rect) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  // Invalidates the old area; the Refresh after the notification covers the new one.
  Refresh();
  ZEKBase::SetBoundsRect(rect);
  SendNotify(kBoundsChangedNotifier);
  if (IsAlive(this, handle)) Refresh();
}

void ZEKItem::Refresh() {
  Invalidate();
  if (dialog_ != nullptr) dialog_->SetUpdatePending(true);
}

// Font 0 means none of its own, so the item takes the dialog's.
int32_t ZEKItem::GetFont() const {
  const int32_t font = ZEKBase::GetFont();
  if (font != 0 || dialog_ == nullptr) return font;
  return dialog_->GetFont();
}

bool ZEKItem::IsRomanInputForced() const {
  // Tested before the exemption, so a password item forces Roman input even when it is marked
  // exempt.
  if (style_ == kPasswordStyle || IsItemType(ZEKItemType::kPasswordTextEdit)) return true;
  if (IsRomanInputExempt()) return false;
  return dialog_ != nullptr ? dialog_->IsRomanInputForced() : ZEKBase::IsRomanInputForced();
}

void ZEKItem::SetItemType(const char* typeName) {
  typeName_ = typeName;
}

const char* ZEKItem::GetItemType() const {
  return typeName_.Get() != nullptr ? typeName_.Get() : "";
}

bool ZEKItem::IsItemType(const char* typeName) const {
  return typeName_.Equals(typeName);
}

void ZEKItem::GetBestSize(ZEKPoint& size) {
  const ZEKRect bounds = GetBoundsRect();
  size = ZEKGeometry::MakePoint(ZEKGeometry::RectWidth(bounds), ZEKGeometry::RectHeight(bounds));
}

// Lets the picture setters redraw only for a visible change: for an enabled item whose value is
// true, a new kNormal picture invalidates nothing. Rollover is judged apart from the other three
// kinds.
bool ZEKItem::IsPictureShowing(PictureKind kind) {
  switch (kind) {
    case PictureKind::kNormal:
      return IsEnabled() && !GetBooleanValue();
    case PictureKind::kSelected:
      return IsEnabled() && GetBooleanValue();
    case PictureKind::kDisabled:
      return !IsEnabled();
    case PictureKind::kRollover:
      return rollover_;
  }
  return false;
}

void ZEKItem::SetPictureID(PictureKind kind, int32_t id, const char* name) {
  Picture(kind).SetIDAndName(id, name);
  if (IsPictureShowing(kind)) Invalidate();
}

void ZEKItem::GetPictureID(PictureKind kind, int32_t& id, const char*& name) const {
  const ZEKPictureRef& picture = pictures_[static_cast<size_t>(kind)];
  id = picture.GetID();
  name = picture.GetName();
}

void ZEKItem::SetPictureIcon(PictureKind kind, ZEKIcon* icon) {
  Picture(kind).SetIcon(icon);
  if (IsPictureShowing(kind)) Invalidate();
}

ZEKIcon* ZEKItem::GetPictureIcon(PictureKind kind) {
  return Picture(kind).GetIcon(GetPluginRef());
}

ZEKIcon* ZEKItem::GetDrawablePicture(PictureKind kind) {
  ZEKIcon* icon = GetPictureIcon(kind);
  return icon != nullptr && icon->HasIcon() ? icon : nullptr;
}

// Stored as given, neither ordered nor clamped to the text.
void ZEKItem::SetSelectionRange(int32_t start, int32_t end) {
  selectionStart_ = start;
  selectionEnd_ = end;
}

void ZEKItem::GetSelectionRange(int32_t& start, int32_t& end) const {
  start = selectionStart_;
  end = selectionEnd_;
}

void ZEKItem::SetUnits(int32_t units) {
  units_ = units;
  // Overwrites an earlier SetShowUnits, so a caller wanting another setting must make that call
  // after this one.
  showUnits_ = IsLengthUnit(units);
}

void ZEKItem::SetOwnerPair(uintptr_t word, ZEKDialog* dialog) {
  ownerWord_ = word;
  ownerDialog_ = dialog;
}

void ZEKItem::SetRollover(bool rollover) {
  rollover_ = rollover;
}

void ZEKItem::SetRomanInputExempt(bool exempt) {
  const uint32_t options = GetOptions();
  SetOptions(exempt ? options | kRomanInputExempt : options & ~kRomanInputExempt);
}

void ZEKItem::SetEditFlag(bool flag) {
  if (!ZEKItemType::IsInBuiltInList(GetItemType())) editFlag_ = flag;
}

void ZEKItem::SetID(int32_t id) {
  ZEKBase::SetID(id);
  ZEKItemList::NoteIDChanged();
}

// In a dialog whose local rectangle spans 0 to 200 across, an item with its left edge at 198 is
// inset to 200 and still touches; at 199 it becomes 201 and counts as outside.
bool ZEKItem::IsInsideDialog() const {
  return dialog_ != nullptr &&
         ZEKGeometry::RectsIntersect(ZEKGeometry::InsetRect(GetBoundsRect(), 2),
                                     dialog_->GetLocalRect());
}
