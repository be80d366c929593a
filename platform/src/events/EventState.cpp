#include "events/EventState.h"

#include <memory>

#include "core/Records.h"
#include "events/EventRecords.h"

namespace events {

EventState& State() {
  core::World& world = core::TheWorld();
  EventState& events = world.events;
  if (!events.started) {
    events.started = true;
    events.clock = Clock(world.Config().startMicros);
    events.mainLoop = core::AddRecord(std::make_unique<OpaqueEventLoopRef>());
    events.applicationTarget = core::AddRecord(std::make_unique<OpaqueEventTargetRef>());
  }
  return events;
}

}  // namespace events
