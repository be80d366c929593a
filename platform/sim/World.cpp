/*
 * Resets the world, sets checkpoints and gathers what was left behind. CheckClean first turns
 * leaks, open files, unfired faults and unused answers into reports, then returns the unexpected
 * misuses since the checkpoint, so the reports have to come before that last query.
 */
#include "sim/World.h"

#include <string>

#include "core/MisuseLog.h"
#include "core/Presence.h"
#include "core/World.h"

namespace sim {

void Reset(WorldConfig config) {
  core::ResetWorld(config);
  // Presence has its own restore call beside the world reset; making both here keeps an earlier
  // SetAvailable from carrying over.
  core::RestorePresence();
}

void Checkpoint() {
  core::TheWorld().Checkpoint();
}

std::vector<Misuse> CheckClean() {
  core::World& world = core::TheWorld();
  for (const core::Object* object : world.LiveSinceCheckpoint()) {
    if (object->CountsAsLeak()) {
      core::ReportAbout("CheckClean", core::kLeak, *object, object->Summary());
    }
  }
  for (const int16_t refNum : world.files.OpenRefNums()) {
    core::Report({"CheckClean", core::kLeak, {}, 0, "open file " + std::to_string(refNum)});
  }
  for (const core::ArmedFault* fault : world.Faults().NeverFired()) {
    core::Report({"CheckClean", core::kFaultNeverFired, {}, 0, std::string(ApiName(fault->api))});
  }
  // The answer queues are read whole, so an answer queued before the checkpoint is still reported.
  // They are not emptied either: a second CheckClean reports the same leftovers again.
  for (const AlertAnswer& answer : world.alerts.answers) {
    core::Report(
        {"CheckClean", core::kAnswerUnused, {}, 0, "alert answer " + std::to_string(answer.item)});
  }
  for (const ColorAnswer& answer : world.colorPicker.answers) {
    core::Report({"CheckClean",
                  core::kAnswerUnused,
                  {},
                  0,
                  std::string("colour answer ") + (answer.ok ? "ok" : "cancel")});
  }
  for (const menus::MenuState::PopUpAnswer& answer : world.menus.popUpAnswers) {
    core::Report(
        {"CheckClean",
         core::kAnswerUnused,
         {},
         0,
         "pop-up answer " + std::to_string(answer.menu) + " " + std::to_string(answer.item)});
  }
  for (std::size_t i = 0; i < world.nav.answers.size(); ++i) {
    core::Report({"CheckClean", core::kAnswerUnused, {}, 0, "Navigation answer"});
  }
  return world.Misuses().UnexpectedSinceCheckpoint();
}

std::size_t LiveCount(ObjectKind kind) {
  return core::TheWorld().Objects(kind).LiveCount();
}

}  // namespace sim
