// The runners: a dialog made (or taken), run modally and, when made, destroyed, with the state of
// the level that started the run handed back afterwards.
#include <optional>

#include <mac/MacWindows.h>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/dialogs/ModalScopes.h"
#include "frame/PluginResourceScope.h"
#include "model/dialogs/FloatingWindowSuspender.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

bool IsDialogAlive(ZEKDialog* dialog, const ZEKSpace::CallbackTarget* handle) {
  return dialog != nullptr && ZEKDialogList::Global().Contains(dialog) &&
         dialog->GetRef() == handle && !dialog->IsDestroying();
}

// The active dialog and the focus item when a run starts.
class ActiveDialogKeeper : public Tessel::NoCopy {
 public:
  ActiveDialogKeeper()
      : dialog_(ZEKDialog::GetActiveDialog()),
        dialogHandle_(dialog_ != nullptr ? dialog_->GetRef() : nullptr),
        focus_(dialog_ != nullptr ? dialog_->GetFocusItem() : nullptr),
        focusHandle_(focus_ != nullptr ? focus_->GetRef() : nullptr) {}

  ZEKDialog* Dialog() const { return dialog_; }
  ZEKItem* Focus() const { return focus_; }

  // The dialog is active again with its focus item, which takes the focus again and has its text
  // selected when the dialog's window is in front. A dialog that has gone, or none, leaves no
  // dialog active when required, else changes nothing.
  void Restore(bool requireActive) const {
    if (!IsDialogAlive(dialog_, dialogHandle_)) {
      if (requireActive) ZEKDialog::SetActiveDialog(nullptr);
      return;
    }
    ZEKItem* focus = ZEKItem::IsAlive(focus_, focusHandle_) ? focus_ : nullptr;
    if (focus != nullptr && dialog_->GetWindowRef() == FrontWindow()) {
      focus->Activate(true);
      if (ZEKItem::IsAlive(focus, focusHandle_)) focus->SelectAll();
    }
    if (!IsDialogAlive(dialog_, dialogHandle_)) return;
    ZEKDialog::SetActiveDialog(dialog_);
    dialog_->SetFocusItem(ZEKItem::IsAlive(focus, focusHandle_) ? focus : nullptr);
  }

 private:
  ZEKDialog* dialog_;
  const ZEKSpace::CallbackTarget* dialogHandle_;
  ZEKItem* focus_;
  const ZEKSpace::CallbackTarget* focusHandle_;
};

// Runs the dialog made for the run and destroys it, whichever way the run ends; 0 without one.
template <typename Run>
int32_t RunAndDestroy(ZEKDialog* dialog, Run run) {
  if (dialog == nullptr) return 0;
  const ZEKSpace::CallbackTarget* handle = dialog->GetRef();
  int32_t result = 0;
  WithEnding([&] { result = run(*dialog); },
             [&] {
               if (IsDialogAlive(dialog, handle)) dialog->Destroy();
             });
  return result;
}

}  // namespace

int32_t MacDialog::RunModal(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                            InitProc init, uintptr_t userData, uint32_t options) {
  const MainDeviceScope device;
  std::optional<FloatingWindowSuspender> floating(std::in_place);
  const ActiveDialogKeeper previous;
  if (previous.Dialog() != nullptr) previous.Dialog()->Activate(false);
  int32_t result = 0;
  WithEnding(
      [&] {
        const PluginResourceScope resources(plugin);
        result = RunAndDestroy(ZEKDialog::Create(plugin, name, id, style, init, userData, options),
                               [](ZEKDialog& dialog) { return dialog.RunAppModalLoop(); });
      },
      [&] {
        floating.reset();
        previous.Restore(false);
      });
  return result;
}

int32_t MacDialog::RunStyleNineModal(KXPluginRef plugin, const char* name, int32_t id,
                                     InitProc init, uintptr_t userData) {
  const MainDeviceScope device;
  const FloatingWindowSuspender floating;
  return RunAndDestroy(ZEKDialog::Create(plugin, name, id, kPopupModalStyle, init, userData, 0),
                       [](ZEKDialog& dialog) { return dialog.RunEventLoop(0, 0); });
}

int32_t MacDialog::RunModalFromLegacy(ZEKDialog* dialog) {
  if (dialog == nullptr) return 0;
  const MainDeviceScope device;
  std::optional<FloatingWindowSuspender> floating(std::in_place);
  const ActiveDialogKeeper previous;
  if (previous.Dialog() != dialog) {
    if (previous.Dialog() != nullptr) previous.Dialog()->Activate(false);
  } else if (ZEKItem* focus = previous.Focus();
             focus != nullptr && focus->GetParentDialog() != dialog) {
    // A focus item of another dialog gives the focus up for the run.
    focus->Activate(false);
  }
  ZEKDialog::SetActiveDialog(dialog);
  int32_t result = 0;
  WithEnding([&] { result = dialog->RunAppModalLoop(); },
             [&] {
               floating.reset();
               previous.Restore(true);
             });
  return result;
}
