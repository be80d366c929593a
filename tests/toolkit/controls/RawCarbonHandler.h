// A Carbon handler of the test's own on a target, for watching what the toolkit's handlers leave
// to the rest of the chain.
#pragma once

#include <functional>
#include <utility>

#include <mac/CarbonEvents.h>

class RawCarbonHandler {
 public:
  using Body = std::function<OSStatus(EventHandlerCallRef, EventRef)>;

  RawCarbonHandler(EventTargetRef target, OSType eventClass, UInt32 kind, Body body)
      : body_(std::move(body)), upp_(NewEventHandlerUPP(&Proc)) {
    const EventTypeSpec spec{eventClass, kind};
    InstallEventHandler(target, upp_, 1, &spec, this, &ref_);
  }
  ~RawCarbonHandler() {
    RemoveEventHandler(ref_);
    DisposeEventHandlerUPP(upp_);
  }
  RawCarbonHandler(const RawCarbonHandler&) = delete;
  RawCarbonHandler& operator=(const RawCarbonHandler&) = delete;

 private:
  static OSStatus Proc(EventHandlerCallRef call, EventRef event, void* self) {
    return static_cast<RawCarbonHandler*>(self)->body_(call, event);
  }

  Body body_;
  EventHandlerUPP upp_;
  EventHandlerRef ref_ = nullptr;
};
