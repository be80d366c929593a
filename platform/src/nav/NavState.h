// Navigation Services' part of the world: whether they are loaded, the answers the test
// scripted, oldest first, and the log.
#pragma once

#include <deque>
#include <vector>

#include "world/NavLog.h"

namespace nav {

struct NavState {
  bool loaded = false;
  std::deque<sim::NavAnswer> answers;
  std::vector<sim::NavRequest> log;
};

}  // namespace nav
