/*
 * Hands out the world's event state, setting up its clock, main loop and application target on the
 * first call. The started flag is raised before that work, so a call to State() from within it
 * would not begin again.
 */
#include "events/EventState.h"

#include <memory>

#include "core/Records.h"
#include "events/EventRecords.h"
#include "events/Routing.h"

namespace events {

EventState& State() {
  core::World& world = core::TheWorld();
  EventState& events = world.events;
  if (!events.started) {
    events.started = true;
    events.clock = Clock(world.Config().startMicros);
    events.mainLoop = core::AddRecord(std::make_unique<OpaqueEventLoopRef>());
    events.applicationTarget = core::AddRecord(std::make_unique<OpaqueEventTargetRef>());
    // The host application runs the standard application handler.
    events.applicationTarget->standardInstalled = true;
    events.applicationTarget->standard = StandardApplicationBehaviour;
  }
  return events;
}

}  // namespace events
