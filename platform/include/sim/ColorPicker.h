// Test answers and the log of the colour picker.
#pragma once

#include <vector>

#include "mac/QuickDraw.h"
#include "world/ColorPickLog.h"

namespace sim {

// The next GetColor accepts with this colour, or is cancelled. A pick that finds no answer starves.
void AnswerColor(bool ok, RGBColor color = {});

// Every pick run in this world, in order.
const std::vector<ColorPick>& ColorPicks();

}  // namespace sim
