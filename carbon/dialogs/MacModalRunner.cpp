// The object model's modal runs are the platform dialog's runners.
#include "carbon/dialogs/MacDialog.h"
#include "model/dialogs/ZEKModalRunner.h"

namespace {

// Each override passes its arguments on unchanged and returns the runner's result, so the object
// model can start a modal run through ZEKModalRunner without knowing MacDialog. Suspending
// floating windows and destroying a dialog made for the run stay with MacDialog's runners.
class MacModalRunner final : public ZEKModalRunner {
 public:
  int32_t RunModal(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                   ZEKBase::InitProc init, uintptr_t userData, uint32_t options) override {
    return MacDialog::RunModal(plugin, name, id, style, init, userData, options);
  }
  int32_t RunStyleNineModal(KXPluginRef plugin, const char* name, int32_t id,
                            ZEKBase::InitProc init, uintptr_t userData) override {
    return MacDialog::RunStyleNineModal(plugin, name, id, init, userData);
  }
  int32_t RunModalFromLegacy(ZEKDialog* dialog) override {
    return MacDialog::RunModalFromLegacy(dialog);
  }
};

Tessel::InstalledForModule<MacModalRunner> gMacModalRunner;

}  // namespace
