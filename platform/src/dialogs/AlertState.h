// The world's standard alerts: the answers the test scripted, oldest first, and the log.
#pragma once

#include <deque>
#include <vector>

#include "world/AlertLog.h"

namespace dialogs {

struct AlertState {
  std::deque<sim::AlertAnswer> answers;
  std::vector<sim::AlertRecord> log;
};

AlertState& State();

}  // namespace dialogs
