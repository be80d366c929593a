/*
 * Answers a notifier handle's questions from the model's notifier record. The item and dialog are
 * fetched as model objects and then mapped to handles through their registries. Default handling
 * goes the other way: a model object comes in and is given the record to act on.
 */
#include "suites/NotifierAdapter.h"

#include "handles/DialogAdapterMap.h"
#include "handles/ItemAdapterMap.h"
#include "model/dialogs/ZEKBase.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKListEntry.h"

namespace ZEKSpace {
namespace {

// The handle of an object through its registry; null for no object or no handle.
template <typename Registry, typename Key>
auto HandleThrough(const Key* object) {
  // The return type follows from HandleOf, so one template serves both item and dialog handles.
  auto* handle = Registry::Instance().Find(object);
  return handle != nullptr ? HandleOf(handle) : nullptr;
}

}  // namespace

ZEKItemRef NotifierAdapter::GetItem() const {
  return HandleThrough<ItemAdapterMap>(Object().GetItem());
}

ZEKDialogRef NotifierAdapter::GetDialog() const {
  return HandleThrough<DialogAdapterMap>(Object().GetDialog());
}

void NotifierAdapter::GetNotifierType(char* buffer, uint32_t size) const {
  Object().GetNotifierType(buffer, size);
}

bool NotifierAdapter::IsNotifierType(const char* type) const {
  return Object().IsNotifierType(type);
}

void NotifierAdapter::DefaultNotifyDialog(ZEKBase& dialog) {
  dialog.DefaultNotify(&Object());
}

void NotifierAdapter::DefaultNotifyItem(ZEKBase& item) {
  item.DefaultNotify(&Object());
}

void NotifierAdapter::DefaultNotifyEntry(ZEKEntry& entry) {
  entry.DefaultNotify(&Object());
}

// ListEntryAdapter::DefaultNotify arrives here with its own entry, because only the notifier's
// side can supply the model record.
void NotifierAdapter::DefaultNotifyListEntry(ZEKListEntry& entry) {
  entry.DefaultNotify(&Object());
}

}  // namespace ZEKSpace
