/*
 * Connects a dialog window's toolkit events to its handle in the adapter registry. Notifications
 * go to the dialog's notify procedure, or to a built-in default and cancel rule when it has none;
 * destruction takes the window out of the registry; a close request only stores a modal result.
 * The handlers look the adapter up by window at each event, so an event for a window without one
 * changes no dialog.
 */
#include "toolkit/backend/RYXWindowHandlers.h"

#include <optional>

#include "handles/RefTargets.h"
#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXItemAdapter.h"
#include "toolkit/backend/RYXNotifierAdapter.h"
#include "toolkit/backend/RYXPluginCall.h"
#include "toolkit/backend/RYXWindowAdapter.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Window.h"

namespace ZEKSpace {
namespace {

bool IsWindowEvent(RYX::EventKind kind) {
  return kind == RYX::Kind::WindowClose || kind == RYX::Kind::WindowResized ||
         kind == RYX::Kind::WindowMoved;
}

// A hit on the default button or the cancel item ends the run of a dialog without a notify
// procedure.
void ApplyDefaultCancelRule(RYXWindowAdapter& dialog, RYX::Item* item) {
  RYXItemAdapter* hit = FindItemAdapter(item);
  if (hit == nullptr) return;
  const int32_t id = hit->GetID();
  // With the initial ids 1 and 2, a hit on item 2 stores result 2 and hides the dialog, while a
  // hit on item 5 leaves it running.
  if (id != dialog.GetModalEndItemID() && id != dialog.GetCancelItemID()) return;
  dialog.SetModalResult(id);
  dialog.Show(false);
}

}  // namespace

std::unique_ptr<RYX::EventHandler> WindowNotifyCallbackEventHandler::Clone() const {
  return std::make_unique<WindowNotifyCallbackEventHandler>(*this);
}

void WindowNotifyCallbackEventHandler::Execute(RYX::Event& event) {
  RYX::VisualObject* target = event.GetTarget();
  RYX::Item* item = nullptr;
  RYX::Window* window = nullptr;
  // Window events have the window itself as target; for other kinds the target is an item, and the
  // window is reached through it.
  if (target != nullptr && IsWindowEvent(event.GetKind())) {
    window = target->AsWindow();
  } else if (target != nullptr) {
    item = target->AsItem();
    window = item != nullptr ? item->GetWindow() : nullptr;
  }
  // Set before the procedure runs, because DefaultNotify may set it back to false from inside that
  // call.
  event.SetHandled(true);
  RYXWindowAdapter* dialog = FindWindowAdapter(window);
  if (dialog == nullptr) return;
  const ZEKDialogNotifyProc proc = dialog->GetNotifyProc();
  if (proc == nullptr) {
    if (event.GetKind() == RYX::Kind::Action) ApplyDefaultCancelRule(*dialog, item);
    return;
  }
  // The notifier lives on this stack frame, so its handle is valid only until the procedure
  // returns.
  std::optional<RYXNotifierAdapter> notifier;
  if (!RYXNotifierAdapter::CreateForEvent(notifier, item, window, event)) return;
  const ZEKDialogRef handle = HandleOf(dialog);
  CallPluginProcedure(kCallbackThrew, [&] { proc(handle, HandleOf(&*notifier)); });
}

std::unique_ptr<RYX::EventHandler> WindowAdapterDestroyHandler::Clone() const {
  return std::make_unique<WindowAdapterDestroyHandler>(*this);
}

void WindowAdapterDestroyHandler::Execute(RYX::Event& event) {
  // The removal lambda copies this local instead of capturing the handler, so it reads no handler
  // member when it runs.
  RYX::Window* const window = window_;
  RunOwnDestroyProcedure(event, window, adapter_, FindWindowAdapter(window),
                         "WindowAdapterDestroyHandler::Execute caught some kind of exception",
                         [window] { RYXWindowAdapterRegistry::Instance().Remove(window); });
}

std::unique_ptr<RYX::EventHandler> WindowAdapterCloseEventHandler::Clone() const {
  return std::make_unique<WindowAdapterCloseEventHandler>(*this);
}

void WindowAdapterCloseEventHandler::Execute(RYX::Event& event) {
  RYX::VisualObject* target = event.GetTarget();
  RYXWindowAdapter* dialog = FindWindowAdapter(target != nullptr ? target->AsWindow() : nullptr);
  if (dialog != nullptr) dialog->SetModalResult(dialog->GetCancelItemID());
}

}  // namespace ZEKSpace
