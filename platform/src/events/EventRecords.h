// The records behind the Carbon event references.
#pragma once

#include <string>
#include <vector>

#include "core/Object.h"
#include "core/Upp.h"
#include "events/TimerQueue.h"
#include "mac/CarbonEvents.h"

namespace events {

using TimerUpp = core::Upp<sim::ObjectKind::EventLoopTimerUPP, EventLoopTimerProcPtr>;
using HandlerUpp = core::Upp<sim::ObjectKind::EventHandlerUPP, EventHandlerProcPtr>;

// Removing a timer or a handler that was removed already.
inline constexpr const char* kRemovedTwice = "removed twice";

}  // namespace events

struct OpaqueEventLoopRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::EventLoop;
  OpaqueEventLoopRef() : Object(kKind) {}
  bool CountsAsLeak() const override { return false; }  // the world's own
  void DropPayload() override {}
};

struct OpaqueEventLoopTimerRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::EventLoopTimer;
  OpaqueEventLoopTimerRef() : Object(kKind) {}
  void DropPayload() override {}
  std::string Summary() const override { return "installed, not removed"; }

  events::TimerQueue::Id id = 0;
};

struct OpaqueEventHandlerRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::EventHandler;
  OpaqueEventHandlerRef(OpaqueEventTargetRef* target, events::HandlerUpp* upp,
                        std::vector<EventTypeSpec> types, void* userData)
      : Object(kKind), target(target), upp(upp), types(std::move(types)), userData(userData) {}
  void DropPayload() override { types.clear(); }
  std::string Summary() const override;

  OpaqueEventTargetRef* target;
  events::HandlerUpp* upp;
  std::vector<EventTypeSpec> types;
  void* userData;
};

struct OpaqueToolboxObjectClassRef;

// What a target's standard handler does for the target's owner: eventNotHandledErr for events it
// leaves alone.
using StandardBehaviour = OSStatus (*)(void* owner, EventHandlerCallRef call, EventRef event);

struct OpaqueEventTargetRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::EventTarget;
  OpaqueEventTargetRef() : Object(kKind) {}
  bool CountsAsLeak() const override { return false; }  // belongs to the world or its window
  void DropPayload() override {
    handlers.clear();
    container = nullptr;
    toolboxClass = nullptr;
  }

  std::vector<OpaqueEventHandlerRef*> handlers;  // in installation order; the newest runs first
  // Dispatch continues here after the target's own handlers (a window's application).
  OpaqueEventTargetRef* container = nullptr;
  // The class handler of a custom definition, between the handlers and the standard handler.
  OpaqueToolboxObjectClassRef* toolboxClass = nullptr;
  bool standardInstalled = false;
  StandardBehaviour standard = nullptr;  // null: the standard handler handles nothing yet
  void* owner = nullptr;                 // what standard is called with
};
