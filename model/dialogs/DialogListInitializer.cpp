// The last initializer to start and the first to shut down: it drops the custom item types and
// closes every dialog still open.
#include "frame/Initializer.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKCustomItemList.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

class DialogListInitializer : public Tessel::Initializer {
 public:
  static constexpr int16_t kPriority = -100;
  DialogListInitializer() : Initializer(kPriority) {}

  void Startup() override {}

  void Shutdown() override {
    ZEKCustomItemList::DeleteGlobal();
    ZEKContext* context = ZEKContext::Get();
    if (context != nullptr && context->GetToolTipDialog() != nullptr &&
        context->GetToolTipTimer() != 0) {
      context->GetToolTipDialog()->AbortTimer(static_cast<uint32_t>(context->GetToolTipTimer()));
    }
    // Deleted directly, not destroyed: no dialog activates another or redraws a window.
    ZEKDialogList::Global().DeleteAll();
    if (context != nullptr) context->SetToolTipDialog(nullptr);
  }
};

DialogListInitializer gDialogList;

}  // namespace
