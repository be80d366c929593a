/*
 * Carries toolkit events from an item to the plug-in's notify and destroy procedures. Both
 * handlers look up the item's adapter in the registry when the event arrives, and call the plug-in
 * through wrappers that turn whatever it throws into a single runtime error.
 */
#include "toolkit/backend/RYXItemHandlers.h"

#include <optional>

#include "handles/RefTargets.h"
#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXItemAdapter.h"
#include "toolkit/backend/RYXItemOrderRegistry.h"
#include "toolkit/backend/RYXNotifierAdapter.h"
#include "toolkit/backend/RYXPluginCall.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_Item.h"

namespace ZEKSpace {

std::unique_ptr<RYX::EventHandler> ItemNotifyCallbackEventHandler::Clone() const {
  return std::make_unique<ItemNotifyCallbackEventHandler>(*this);
}

void ItemNotifyCallbackEventHandler::Execute(RYX::Event& event) {
  RYX::VisualObject* target = event.GetTarget();
  RYX::Item* item = target != nullptr ? target->AsItem() : nullptr;
  RYXItemAdapter* raiser = FindItemAdapter(item);
  // Setting the flag to true lets the hit travel on. This comes before the notifier is made, so it
  // also holds while notifiers are suppressed.
  if (event.GetKind() == RYX::Kind::Action && raiser != nullptr &&
      raiser->GetNotifyProc() == nullptr) {
    event.SetHandled(true);
  }
  std::optional<RYXNotifierAdapter> notifier;
  if (!RYXNotifierAdapter::CreateForEvent(notifier, item,
                                          item != nullptr ? item->GetWindow() : nullptr, event)) {
    return;
  }
  // The procedure may destroy the item and this handler with it, so the call works on local copies
  // and reads no member.
  const ZEKItemNotifyProc proc = proc_;
  const ZEKItemRef handle = raiser != nullptr ? HandleOf(raiser) : nullptr;
  CallPluginProcedure(kCallbackThrew, [&] { proc(handle, HandleOf(&*notifier)); });
}

std::unique_ptr<RYX::EventHandler> ItemAdapterDestroyHandler::Clone() const {
  return std::make_unique<ItemAdapterDestroyHandler>(*this);
}

void ItemAdapterDestroyHandler::Execute(RYX::Event& event) {
  // Copied for the same reason: the retiring step below runs after the destroy procedure and must
  // not reach through this.
  RYX::Item* const item = item_;
  RunOwnDestroyProcedure(
      event, item, adapter_, FindItemAdapter(item),
      "ItemAdapterDestroyHandler::Execute callback caught some kind of exception", [item] {
        RYXItemOrderRegistry::Instance().Forget(item);
        RYXItemAdapterRegistry::Instance().Remove(item);
      });
}

}  // namespace ZEKSpace
