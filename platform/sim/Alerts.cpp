/*
 * Queues scripted answers for alerts and exposes the log of those shown, both in one dialog state.
 */
#include "sim/Alerts.h"

#include <utility>

#include "dialogs/AlertState.h"

namespace sim {

void AnswerAlert(DialogItemIndex item, std::vector<EventRecord> events) {
  dialogs::State().answers.push_back({item, std::move(events)});
}

const std::vector<AlertRecord>& Alerts() {
  return dialogs::State().log;
}

}  // namespace sim
