// Test answers and the log of the standard alerts.
#pragma once

#include <vector>

#include "mac/Dialogs.h"
#include "mac/Events.h"
#include "world/AlertLog.h"

namespace sim {

// The next alert runs its filter over these events, then answers the item (1 default, 2 cancel,
// 3 other). An alert that finds no answer starves.
void AnswerAlert(DialogItemIndex item, std::vector<EventRecord> events = {});

// Every alert run in this world, in order.
const std::vector<AlertRecord>& Alerts();

}  // namespace sim
