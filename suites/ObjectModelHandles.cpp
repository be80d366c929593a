// The object model's handle objects are this layer's adapters.
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKListEntry.h"
#include "suites/DialogAdapter.h"
#include "suites/EntryAdapter.h"
#include "suites/HierarchyListAdapter.h"
#include "suites/ItemAdapter.h"
#include "suites/ListAdapter.h"
#include "suites/ListEntryAdapter.h"
#include "suites/NotifierAdapter.h"
#include "suites/RadioGroupAdapter.h"

namespace ZEKSpace {
namespace {

// Gives model objects their plug-in handles. Callers see only the ZEKHandleFactory interface and
// the RefTarget types, so the model needs no adapter headers. Every method wraps the raw pointer
// it is given, without a null check here, and the returned unique_ptr makes the caller the owner
// of the new adapter.
class ObjectModelHandles final : public ZEKHandleFactory {
 public:
  std::unique_ptr<DialogRefTarget> MakeDialogHandle(ZEKDialog* dialog) override {
    return std::make_unique<DialogAdapter>(dialog);
  }
  std::unique_ptr<ItemRefTarget> MakeItemHandle(ZEKItem* item) override {
    return std::make_unique<ItemAdapter>(item);
  }
  std::unique_ptr<NotifierRefTarget> MakeNotifierHandle(ZEKNotifier* notifier) override {
    return std::make_unique<NotifierAdapter>(notifier);
  }
  std::unique_ptr<ListRefTarget> MakeListHandle(ZEKList* list) override {
    return std::make_unique<ListAdapter>(list);
  }
  std::unique_ptr<EntryRefTarget> MakeEntryHandle(ZEKEntry* entry) override {
    return std::make_unique<EntryAdapter>(entry);
  }
  // One handle stands for one level of a tree. The entries in a level get theirs from
  // MakeListEntryHandle, while MakeEntryHandle serves flat lists.
  std::unique_ptr<HierarchyListRefTarget> MakeHierarchyListHandle(
      ZEKHierarchyList* level) override {
    return std::make_unique<HierarchyListAdapter>(level);
  }
  std::unique_ptr<ListEntryRefTarget> MakeListEntryHandle(ZEKListEntry* entry) override {
    return std::make_unique<ListEntryAdapter>(entry);
  }
  // The group asks for this while it is itself being constructed, so the adapter must not rely on
  // a finished group yet.
  std::unique_ptr<RadioGroupRefTarget> MakeRadioGroupHandle(RadioGroup* group) override {
    return std::make_unique<RadioGroupAdapter>(group);
  }
};

// The class is local to this file, so this instance is reached only through the factory interface.
Tessel::InstalledForModule<ObjectModelHandles> gObjectModelHandles;

}  // namespace
}  // namespace ZEKSpace
