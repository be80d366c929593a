// Test answers and the log of Navigation Services' dialogs.
#pragma once

#include <vector>

#include "world/NavLog.h"

namespace sim {

// The next dialog runs to this answer; a dialog that finds none starves.
void AnswerNav(NavAnswer answer);

// Every dialog run in this world, in order.
const std::vector<NavRequest>& NavRequests();

}  // namespace sim
