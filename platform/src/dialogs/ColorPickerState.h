// The world's colour picker: the answers the test scripted, oldest first, and the log.
#pragma once

#include <deque>
#include <vector>

#include "world/ColorPickLog.h"

namespace dialogs {

struct ColorPickerState {
  std::deque<sim::ColorAnswer> answers;
  std::vector<sim::ColorPick> log;
};

ColorPickerState& ColorPicker();

}  // namespace dialogs
