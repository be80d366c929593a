// The world's standard alerts: the answers the test scripted, oldest first, and the log.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "world/AlertLog.h"

namespace dialogs {

struct AlertState {
  std::deque<sim::AlertAnswer> answers;
  std::vector<sim::AlertRecord> log;
  std::array<std::string, 4> paramTexts;  // ParamText's ^0 to ^3, in the system encoding
};

AlertState& State();

}  // namespace dialogs
