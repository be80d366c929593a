// Dispatch. The chain is fixed when the event is sent; a handler removed, a class unregistered or
// a target disposed while the event travels is skipped. An answer of eventNotHandledErr passes
// the event on, whether the handler called CallNextEventHandler or not; the rest of the chain
// runs once.
#include "events/Dispatch.h"

#include <algorithm>

#include "core/Arguments.h"
#include "core/MisuseLog.h"
#include "core/Verify.h"
#include "core/World.h"
#include "events/CarbonEvent.h"
#include "events/EventState.h"
#include "events/ToolboxClasses.h"
#include "mac/MacErrors.h"

namespace events {

namespace {

// Carries one event through the handlers of a target and of the targets that contain it. Send has
// ChainOf list the steps, then a Dispatch on its stack walks them. While a step runs, its
// HandlerCall is listed in runningCalls; CallNextEventHandler looks it up there and re-enters
// Continue on the same Dispatch, so the outer and nested walks share one position. The step kind
// tells Invoke which record, if any, holds the procedure to call.
enum class StepKind { kHandler, kClass, kStandard };

struct Step {
  StepKind kind;
  OpaqueEventTargetRef* target;
  // Null for a standard step. The pointers are not owned and may outlive their records, so Run and
  // Invoke check them with IsLive before following them.
  core::Object* handler;  // the EventHandler or ToolboxObjectClass record
};

bool Matches(const std::vector<EventTypeSpec>& types, UInt32 eventClass, UInt32 kind) {
  // Class and kind must both agree, so an empty type list matches nothing.
  return std::any_of(types.begin(), types.end(), [&](const EventTypeSpec& type) {
    return type.eventClass == eventClass && type.eventKind == kind;
  });
}

// True while the record at the address is live: a record disposed on the way is never touched.
bool IsLive(const core::Object* object, sim::ObjectKind kind) {
  const core::Object* found = core::TheWorld().Objects(kind).Find(object);
  return found != nullptr && found->header.state == core::State::kLive;
}

std::vector<Step> ChainOf(const OpaqueEventRef& event, OpaqueEventTargetRef& first) {
  std::vector<Step> steps;
  for (OpaqueEventTargetRef* target = &first; target != nullptr; target = target->container) {
    // InstallEventHandler appends, so reading backwards puts the newest handler first.
    for (auto handler = target->handlers.rbegin(); handler != target->handlers.rend(); ++handler) {
      if (Matches((*handler)->types, event.eventClass, event.kind)) {
        steps.push_back({StepKind::kHandler, target, *handler});
      }
    }
    OpaqueToolboxObjectClassRef* toolboxClass = target->toolboxClass;
    // A target can still point to a class that has been unregistered, so liveness is checked
    // before its type list is read.
    if (toolboxClass != nullptr && IsLive(toolboxClass, sim::ObjectKind::ToolboxObjectClass)) {
      if (Matches(toolboxClass->types, event.eventClass, event.kind)) {
        steps.push_back({StepKind::kClass, target, toolboxClass});
      }
    }
    // Added without a type match: the standard handler sees whatever event reaches it and answers
    // eventNotHandledErr to pass it on.
    if (target->standardInstalled && target->standard != nullptr) {
      steps.push_back({StepKind::kStandard, target, nullptr});
    }
  }
  return steps;
}

}  // namespace

struct Dispatch {
  std::vector<Step> steps;
  std::size_t next = 0;

  // Runs the steps from next on until one answers; each step runs once.
  OSStatus Continue(EventRef event) {
    while (next < steps.size()) {
      // The position moves on before the step runs, and the step is copied out. With steps A, B
      // and C, a call to CallNextEventHandler from A starts at B; if B and C both decline and A
      // then returns eventNotHandledErr, the outer loop finds nothing left and does not repeat
      // them.
      const Step step = steps[next++];
      const OSStatus result = Run(step, event);
      if (result != eventNotHandledErr) return result;
    }
    return eventNotHandledErr;
  }

 private:
  OSStatus Run(const Step& step, EventRef event) {
    if (!IsLive(step.target, sim::ObjectKind::EventTarget)) return eventNotHandledErr;
    // The address of this local is the call reference, so it means something only until Run
    // returns. Nested runs add and erase their own entries in between.
    HandlerCall call{this, step.target};
    auto* callRef = reinterpret_cast<EventHandlerCallRef>(&call);
    State().runningCalls.push_back(&call);
    const OSStatus result = Invoke(step, callRef, event);
    std::erase(State().runningCalls, &call);
    return result;
  }

  static OSStatus Invoke(const Step& step, EventHandlerCallRef callRef, EventRef event) {
    switch (step.kind) {
      case StepKind::kHandler: {
        if (!IsLive(step.handler, sim::ObjectKind::EventHandler)) return eventNotHandledErr;
        auto* handler = static_cast<OpaqueEventHandlerRef*>(step.handler);
        HandlerUpp* upp = HandlerUpp::Verify(handler->upp, "SendEventToEventTarget");
        // A procedure that fails verification counts as an unhandled step, and the chain goes on.
        return upp == nullptr ? eventNotHandledErr : upp->proc()(callRef, event, handler->userData);
      }
      case StepKind::kClass: {
        if (!IsLive(step.handler, sim::ObjectKind::ToolboxObjectClass)) return eventNotHandledErr;
        auto* toolboxClass = static_cast<OpaqueToolboxObjectClassRef*>(step.handler);
        HandlerUpp* upp = HandlerUpp::Verify(toolboxClass->upp, "SendEventToEventTarget");
        return upp == nullptr ? eventNotHandledErr
                              : upp->proc()(callRef, event, toolboxClass->userData);
      }
      case StepKind::kStandard:
        return step.target->standard(step.target->owner, callRef, event);
    }
    return eventNotHandledErr;
  }
};

OSStatus Send(EventRef event, OpaqueEventTargetRef& target) {
  const OpaqueEventRef* record = VerifyEvent(event, "SendEventToEventTarget");
  if (record == nullptr) return paramErr;
  // Held for the whole dispatch, so a handler that releases the event cannot free it under us.
  RetainEvent(event);
  Dispatch dispatch{ChainOf(*record, target)};
  const OSStatus result = dispatch.Continue(event);
  ReleaseEvent(event);
  return result;
}

}  // namespace events

namespace {

events::HandlerCall* VerifyCall(EventHandlerCallRef inCallRef, const char* api) {
  const auto& calls = events::State().runningCalls;
  // Compares addresses only, so a stale or null reference is reported without being followed.
  const auto found = std::find(calls.begin(), calls.end(),
                               reinterpret_cast<const events::HandlerCall*>(inCallRef));
  if (found != calls.end()) return *found;
  core::Report({api,
                inCallRef == nullptr ? core::kNullReference : core::kUnknownReference,
                {},
                0,
                "no handler runs with this call reference"});
  return nullptr;
}

}  // namespace

OSStatus SendEventToEventTarget(EventRef inEvent, EventTargetRef inTarget) {
  OpaqueEventTargetRef* target =
      core::VerifyAs<OpaqueEventTargetRef>(inTarget, "SendEventToEventTarget");
  if (target == nullptr) return paramErr;
  return events::Send(inEvent, *target);
}

OSStatus CallNextEventHandler(EventHandlerCallRef inCallRef, EventRef inEvent) {
  constexpr const char* kApi = "CallNextEventHandler";
  events::HandlerCall* call = VerifyCall(inCallRef, kApi);
  if (call == nullptr || events::VerifyEvent(inEvent, kApi) == nullptr) return paramErr;
  // The remaining steps were chosen for the event first sent, but they receive inEvent. When none
  // is left the answer is eventNotHandledErr.
  return call->dispatch->Continue(inEvent);
}

OSStatus InstallStandardEventHandler(EventTargetRef inTarget) {
  OpaqueEventTargetRef* target =
      core::VerifyAs<OpaqueEventTargetRef>(inTarget, "InstallStandardEventHandler");
  if (target == nullptr) return paramErr;
  // Chains already built are unaffected; the flag counts from the next event sent. A target
  // without a standard function still gets no such step.
  target->standardInstalled = true;
  return noErr;
}

EventTargetRef GetEventHandlerCallTarget(EventHandlerCallRef inCallRef) {
  events::HandlerCall* call = VerifyCall(inCallRef, "GetEventHandlerCallTarget");
  return call == nullptr ? nullptr : call->target;
}
