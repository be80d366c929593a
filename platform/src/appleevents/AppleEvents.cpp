// The Apple Event Manager's handler table.
#include <tuple>

#include "appleevents/HandlerUpp.h"
#include "core/FaultList.h"
#include "core/World.h"
#include "mac/AppleEvents.h"
#include "mac/MacErrors.h"

namespace {

using appleevents::HandlerUpp;

// The system and application tables share one map and are told apart by the first field, so the
// same class and ID can have a handler in each.
auto Key(bool isSysHandler, AEEventClass theAEEventClass, AEEventID theAEEventID) {
  return std::make_tuple(isSysHandler, theAEEventClass, theAEEventID);
}

}  // namespace

AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr userRoutine) {
  // An injected failure returns null without a report, while a null routine is reported as a bad
  // argument.
  if (core::InjectedFailure(sim::Api::NewAEEventHandlerUPP)) return nullptr;
  if (userRoutine == nullptr) {
    core::Report({"NewAEEventHandlerUPP", core::kBadArgument, {}, 0, "null routine"});
    return nullptr;
  }
  // The UPP handed out is really a pointer to a HandlerUpp, not to code, so it must go through
  // Verify before its routine can be called.
  return reinterpret_cast<AEEventHandlerUPP>(HandlerUpp::Make(userRoutine));
}

void DisposeAEEventHandlerUPP(AEEventHandlerUPP userUPP) {
  if (userUPP == nullptr) return;
  if (HandlerUpp* upp =
          HandlerUpp::Verify(userUPP, "DisposeAEEventHandlerUPP", core::kDoubleDispose)) {
    upp->Dispose();
  }
}

// A UPP that fails the check counts as an event not handled; otherwise the routine's own result is
// passed on unchanged.
OSErr InvokeAEEventHandlerUPP(const AppleEvent* theAppleEvent, AppleEvent* reply,
                              SRefCon handlerRefcon, AEEventHandlerUPP userUPP) {
  const HandlerUpp* upp = HandlerUpp::Verify(userUPP, "InvokeAEEventHandlerUPP");
  if (upp == nullptr) return errAEEventNotHandled;
  return upp->proc()(theAppleEvent, reply, handlerRefcon);
}

OSErr AEInstallEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                            AEEventHandlerUPP handler, SRefCon handlerRefcon,
                            Boolean isSysHandler) {
  if (const std::optional<int32_t> injected =
          core::InjectedFailure(sim::Api::AEInstallEventHandler, memFullErr)) {
    return static_cast<OSErr>(*injected);
  }
  if (HandlerUpp::Verify(handler, "AEInstallEventHandler") == nullptr) return paramErr;
  // Installing under a key already in use replaces the earlier handler and its refcon without any
  // error.
  core::TheWorld().appleEvents.handlers[Key(isSysHandler != 0, theAEEventClass, theAEEventID)] = {
      handler, handlerRefcon};
  return noErr;
}

OSErr AERemoveEventHandler(AEEventClass theAEEventClass, AEEventID theAEEventID,
                           AEEventHandlerUPP handler, Boolean isSysHandler) {
  auto& handlers = core::TheWorld().appleEvents.handlers;
  const auto found = handlers.find(Key(isSysHandler != 0, theAEEventClass, theAEEventID));
  // The key alone is not enough; the handler must be the one installed now. If B has replaced A
  // under the same key, removing with A gives errAEHandlerNotFound and leaves B in place.
  if (found == handlers.end() || found->second.handler != handler) {
    core::Report({"AERemoveEventHandler", core::kUnbalanced, {}, 0, "handler not installed"});
    return errAEHandlerNotFound;
  }
  handlers.erase(found);
  return noErr;
}
