/*
 * Queues scripted answers for the colour picker and exposes its log.
 */
#include "sim/ColorPicker.h"

#include "dialogs/ColorPickerState.h"

namespace sim {

void AnswerColor(bool ok, RGBColor color) {
  dialogs::ColorPicker().answers.push_back({ok, color});
}

const std::vector<ColorPick>& ColorPicks() {
  return dialogs::ColorPicker().log;
}

}  // namespace sim
