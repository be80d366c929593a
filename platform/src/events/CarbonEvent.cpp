// Events: creation, reference counting and their class, kind and time. Releasing an event below
// zero is misuse; nested events and CF objects held in parameters are released with it.
#include "events/CarbonEvent.h"

#include <memory>

#include "cf/CFObject.h"
#include "core/Arguments.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "events/EventParameters.h"
#include "mac/MacErrors.h"

std::string OpaqueEventRef::Summary() const {
  return "class " + events::CodeText(eventClass) + ", kind " + std::to_string(kind);
}

namespace events {

OpaqueEventRef* VerifyEvent(const void* event, const char* api) {
  return core::VerifyAs<OpaqueEventRef>(event, api);
}

// Holds one reference for the lifetime of the scope, on an event stamped with the current time and
// created without attributes.
ScopedEvent::ScopedEvent(UInt32 eventClass, UInt32 kind)
    : event_(core::AddRecord(
          std::make_unique<OpaqueEventRef>(eventClass, kind, GetCurrentEventTime(), 0))) {}

ScopedEvent::~ScopedEvent() {
  // Goes through the counted release, so an event that someone else retained outlives this scope.
  ReleaseEvent(event_);
}

}  // namespace events

OSStatus CreateEvent(CFAllocatorRef inAllocator, UInt32 inClassID, UInt32 kind, EventTime when,
                     EventAttributes flags, EventRef* outEvent) {
  constexpr const char* kApi = "CreateEvent";
  // On bad arguments nothing is created and outEvent is left unwritten.
  if (!cf::AllocatorIsDefault(inAllocator, kApi) || !core::Given(outEvent, kApi)) return paramErr;
  *outEvent = core::AddRecord(std::make_unique<OpaqueEventRef>(inClassID, kind, when, flags));
  return noErr;
}

EventRef RetainEvent(EventRef inEvent) {
  OpaqueEventRef* event = events::VerifyEvent(inEvent, "RetainEvent");
  if (event == nullptr) return nullptr;
  // Each successful retain needs its own ReleaseEvent, or the record is never disposed of.
  ++event->retainCount;
  return inEvent;
}

void ReleaseEvent(EventRef inEvent) {
  const sim::ObjectKind kinds[] = {OpaqueEventRef::kKind};
  auto* event = static_cast<OpaqueEventRef*>(
      core::Verify(inEvent, kinds, "ReleaseEvent", core::kOverRelease));
  // While other references remain, the event and its parameters are left untouched.
  if (event == nullptr || --event->retainCount > 0) return;
  // Has to come before the disposal, because it works on the event record that the next line gives
  // up.
  events::ReleaseHeldReferences(*event);
  core::DisposeRecord(*event);
}

// Gives 0 when the reference fails verification, so callers that compare classes, such as a queue
// scan, simply find no match.
UInt32 GetEventClass(EventRef inEvent) {
  const OpaqueEventRef* event = events::VerifyEvent(inEvent, "GetEventClass");
  return event == nullptr ? 0 : event->eventClass;
}

UInt32 GetEventKind(EventRef inEvent) {
  const OpaqueEventRef* event = events::VerifyEvent(inEvent, "GetEventKind");
  return event == nullptr ? 0 : event->kind;
}

// A result of 0 can mean a failed verification or an event created with time 0.
EventTime GetEventTime(EventRef inEvent) {
  const OpaqueEventRef* event = events::VerifyEvent(inEvent, "GetEventTime");
  return event == nullptr ? 0 : event->when;
}
