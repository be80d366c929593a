// The object-model item handle: the forwarded operations, handles of related objects, groups,
// the item order and the item's place in its dialog.
#include "suites/ItemAdapter.h"

#include "handles/DialogAdapterMap.h"
#include "handles/RefTargets.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemOrderRegistry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKList.h"
#include "suites/DialogAdapter.h"
#include "suites/PictureIconHandOver.h"

namespace ZEKSpace {
namespace {

[[noreturn]] void Refuse(KXErr error) {
  throw Tessel::KXErrException(error);
}

// Handles of model dialogs; null stays null.
ZEKDialogRef DialogHandleOf(const ZEKDialog* dialog) {
  if (dialog == nullptr) return nullptr;
  DialogRefTarget* target = DialogAdapterMap::Instance().Find(dialog);
  return target != nullptr ? HandleOf(target) : nullptr;
}

}  // namespace

ItemAdapter::~ItemAdapter() = default;

// The operations the item has under the same name.
#define ZEK_ITEM_ADAPTER_FORWARD(...) ZEK_ADAPTER_FORWARD(ItemAdapter, __VA_ARGS__)
ZEK_ITEM_TARGET_SLOTS(ZEK_ITEM_ADAPTER_FORWARD)
#undef ZEK_ITEM_ADAPTER_FORWARD

void ItemAdapter::AddItem(ItemRefTarget& member) {
  member.AttachToGroup(Object());
}

void ItemAdapter::RemoveItem(ItemRefTarget& member) {
  member.DetachFromGroup(Object());
}

void ItemAdapter::DefaultNotify(NotifierRefTarget& notifier) {
  notifier.DefaultNotifyItem(Object());
}

ZEKBase* ItemAdapter::GetModelObject() {
  ZEKItem& item = Object();
  ZEKBase* object = item.GetItem();
  return object != nullptr ? object : item.GetDialog();
}

ZEKDialogRef ItemAdapter::GetDialog() {
  return DialogHandleOf(Object().GetParentDialog());
}

ZEKListRef ItemAdapter::GetList() {
  const ZEKList* list = Object().GetList();
  return list != nullptr ? list->GetListRef() : nullptr;
}

// The root level of the tree the item shows.
ZEKHierarchyListRef ItemAdapter::GetHierarchyList() {
  const ZEKHierarchyList* level = Object().GetHierarchyList();
  return level != nullptr ? level->GetHierarchyListRef() : nullptr;
}

// The four picture families: ids with names, or icons the item's references take over.
#define ZEK_ITEM_ADAPTER_PICTURES(Prefix, kind)                                                \
  void ItemAdapter::Set##Prefix##PictureID(int32_t id, const char* name) {                     \
    Object().SetPictureID(ZEKItem::PictureKind::kind, id, name);                               \
  }                                                                                            \
  void ItemAdapter::Get##Prefix##PictureID(int32_t& id, const char*& name) {                   \
    Object().GetPictureID(ZEKItem::PictureKind::kind, id, name);                               \
  }                                                                                            \
  void ItemAdapter::Set##Prefix##Picture(ZEKIconRef icon) {                                    \
    TakePictureIcon(Object(), ZEKItem::PictureKind::kind, VerifyIconRefOrNull<ZEKIcon>(icon)); \
  }                                                                                            \
  ZEKIconRef ItemAdapter::Get##Prefix##Picture() {                                             \
    return PictureIconRef(Object().GetPictureIcon(ZEKItem::PictureKind::kind));                \
  }
ZEK_ITEM_ADAPTER_PICTURES(, kNormal)
ZEK_ITEM_ADAPTER_PICTURES(Selected, kSelected)
ZEK_ITEM_ADAPTER_PICTURES(Disabled, kDisabled)
ZEK_ITEM_ADAPTER_PICTURES(Rollover, kRollover)
#undef ZEK_ITEM_ADAPTER_PICTURES

ZEKItemRef ItemAdapter::GetChildItem(int32_t childID) {
  const ZEKItem* child = Object().GetChildItem(childID);
  return child != nullptr ? child->GetItemRef() : nullptr;
}

// The object model stores the flag and does not read it.
void ItemAdapter::SetTextOptionFlag(bool flag) {
  Object().SetSkipDefault(flag);
}

// Only an object-model dialog adopts an item; any other dialog handle, or none, changes nothing.
void ItemAdapter::SetOwnerDialog(uintptr_t word, DialogRefTarget* dialog) {
  ZEKItem& item = Object();
  auto* owner = dynamic_cast<DialogAdapter*>(dialog);
  if (owner != nullptr) item.SetOwnerPair(word, owner->GetDialog());
}

ZEKDialogRef ItemAdapter::GetOwnerDialog() {
  return DialogHandleOf(Object().GetOwnerSecond());
}

// The next item links itself after this one through its own back end.
void ItemAdapter::SetNextItem(ItemRefTarget* next) {
  if (next != nullptr) {
    next->LinkNextItemModel(Object());
  } else {
    ItemOrderRegistry::Instance().Add(&Object(), nullptr);
  }
}

void ItemAdapter::SetAsFirstItem() {
  ItemOrderRegistry::Instance().SetFirst(&Object());
}

void ItemAdapter::LinkNextItemModel(ZEKItem& previous) {
  ItemOrderRegistry::Instance().Add(&previous, &Object());
}

// With no other item this one goes to the front of its dialog's order; else the other item
// places it after itself through its own back end.
KXErr ItemAdapter::MoveAfter(ItemRefTarget* other) {
  ZEKItem& item = Object();
  if (other != nullptr) return other->MoveAfterModel(item);
  ZEKDialog* dialog = item.GetParentDialog();
  if (dialog == nullptr) Refuse(kErrParameter);
  return dialog->GetItemList().MoveItem(&item, 0);
}

KXErr ItemAdapter::MoveAfterModel(ZEKItem& item) {
  ZEKDialog* dialog = Object().GetParentDialog();
  if (dialog == nullptr) return kErrNone;
  ZEKItemList& items = dialog->GetItemList();
  const int32_t index = items.IndexOf(&Object());
  if (index < 0) Refuse(kErrParameter);
  return items.MoveItem(&item, index + 1);
}

ZEKBase& ItemAdapter::ColourObject() {
  ZEKBase* object = GetModelObject();
  if (object == nullptr) Refuse(kErrParameter);
  return *object;
}

void ItemAdapter::SetForeColor(int32_t colour) {
  ColourObject().SetForeColor(colour);
}

int32_t ItemAdapter::GetForeColor() {
  return ColourObject().GetForeColor();
}

void ItemAdapter::SetBackColor(int32_t colour) {
  ColourObject().SetBackColor(colour);
}

int32_t ItemAdapter::GetBackColor() {
  return ColourObject().GetBackColor();
}

void ItemAdapter::AttachToGroup(ZEKItem& group) {
  group.AddItem(&Object());
}

void ItemAdapter::DetachFromGroup(ZEKItem& group) {
  group.RemoveItem(&Object());
}

void ItemAdapter::DestroyThroughDialog(ZEKDialog& dialog) {
  dialog.DestroyItemObject(&Object());
}

ZEKItem* ItemAdapter::GetNextItemInDialog(ZEKDialog& dialog) {
  return dialog.GetItemList().GetItemAfter(&Object());
}

ZEKItem* ItemAdapter::GetPreviousItemInDialog(ZEKDialog& dialog) {
  return dialog.GetItemList().GetItemBefore(&Object());
}

KXErr ItemAdapter::MoveToIndexInDialog(ZEKDialog& dialog, int32_t index) {
  return dialog.MoveItemToPosition(&Object(), index);
}

// Slot 83 of the object (an item's SetChildOption) given this item, which as a flag is set.
void ItemAdapter::ForwardToObject(ZEKItem& object) {
  object.SetChildOption(true);
}

// The composite this item is a part of, if any.
ZEKItem* ItemAdapter::GetAttachedHandle() {
  return Object().GetParentItem();
}

ZEKItem* ItemAdapter::GetModelItem() {
  return &Object();
}

// A plug-in may give any item a text edit's type name; only a real text edit takes the flag.
void ItemAdapter::SetSkipClipboardDefault(bool skip) {
  ZEKItem& item = Object();
  if (item.IsItemType(ZEKItemType::kTextEdit) || item.IsItemType(ZEKItemType::kTextEditMultiLine)) {
    item.SetSkipClipboard(skip);
  }
}

// The toolkit halves of the item order: an object-model item is no toolkit item.
RYX::Item* ItemAdapter::GetToolkitItem() {
  return nullptr;
}

void ItemAdapter::LinkNextItemToolkit(RYX::Item&) {
  Refuse(kErrParameter);
}

KXErr ItemAdapter::MoveAfterToolkit(RYX::Item&) {
  Refuse(kErrParameter);
}

}  // namespace ZEKSpace
