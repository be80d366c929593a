// The handler tables of event targets: installing and removing. InstallEventHandler can be made
// to fail.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "events/EventRecords.h"
#include "events/EventState.h"
#include "mac/MacErrors.h"

// Keeps the handler list of each event target. InstallEventHandler verifies the target and
// procedure, gives a new handler record to the record table and appends a plain pointer to the
// target's list; RemoveEventHandler undoes both. Dispatch later selects from that list by the
// types stored in each record.
std::string OpaqueEventHandlerRef::Summary() const {
  return "on EventTarget " + std::to_string(target->header.serial) + ", " +
         std::to_string(types.size()) + " event types";
}

EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr userRoutine) {
  return reinterpret_cast<EventHandlerUPP>(
      events::HandlerUpp::New(userRoutine, "NewEventHandlerUPP"));
}

void DisposeEventHandlerUPP(EventHandlerUPP userUPP) {
  events::HandlerUpp::DisposeReference(userUPP, "DisposeEventHandlerUPP");
}

EventTargetRef GetApplicationEventTarget() {
  return events::State().applicationTarget;
}

OSStatus InstallEventHandler(EventTargetRef inTarget, EventHandlerUPP inHandler,
                             ItemCount inNumTypes, const EventTypeSpec* inList, void* inUserData,
                             EventHandlerRef* outRef) {
  constexpr const char* kApi = "InstallEventHandler";
  // An injected failure comes before the arguments are checked, so it is returned even for a bad
  // target.
  if (const auto failure = core::InjectedFailure(sim::Api::InstallEventHandler, memFullErr)) {
    return *failure;
  }
  OpaqueEventTargetRef* target = core::VerifyAs<OpaqueEventTargetRef>(inTarget, kApi);
  events::HandlerUpp* upp = events::HandlerUpp::Verify(inHandler, kApi);
  if (target == nullptr || upp == nullptr) return paramErr;
  if (inNumTypes > 0 && !core::Given(inList, kApi)) return paramErr;
  // The list is copied, so the caller's array need not outlive the call. A count of 0 accepts a
  // null list and gives a handler that matches no event.
  std::vector<EventTypeSpec> types(inList, inList + inNumTypes);
  OpaqueEventHandlerRef* handler = core::AddRecord(
      std::make_unique<OpaqueEventHandlerRef>(target, upp, std::move(types), inUserData));
  target->handlers.push_back(handler);
  if (outRef != nullptr) *outRef = handler;
  return noErr;
}

OSStatus RemoveEventHandler(EventHandlerRef inHandlerRef) {
  const sim::ObjectKind kinds[] = {OpaqueEventHandlerRef::kKind};
  auto* handler = static_cast<OpaqueEventHandlerRef*>(
      core::Verify(inHandlerRef, kinds, "RemoveEventHandler", events::kRemovedTwice));
  if (handler == nullptr) return paramErr;
  // Unlisted before disposal, because ChainOf reads the types of each listed handler without a
  // liveness check.
  std::erase(handler->target->handlers, handler);
  core::DisposeRecord(*handler);
  return noErr;
}
