// The object model's handle objects are this layer's adapters.
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "suites/DialogAdapter.h"
#include "suites/ItemAdapter.h"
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
};

Tessel::InstalledForModule<ObjectModelHandles> gObjectModelHandles;

}  // namespace
}  // namespace ZEKSpace
