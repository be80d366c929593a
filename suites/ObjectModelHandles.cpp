// The object model's handle objects are this layer's adapters.
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"
#include "suites/DialogAdapter.h"
#include "suites/EntryAdapter.h"
#include "suites/ItemAdapter.h"
#include "suites/ListAdapter.h"
#include "suites/NotifierAdapter.h"

namespace ZEKSpace {
namespace {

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
};

Tessel::InstalledForModule<ObjectModelHandles> gObjectModelHandles;

}  // namespace
}  // namespace ZEKSpace
