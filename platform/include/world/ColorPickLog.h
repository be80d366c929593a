// What the colour picker logs and what a test scripts for it; shared by the stand-in and its
// test-driving face.
#pragma once

#include <string>

#include "mac/QuickDraw.h"

namespace sim {

struct ColorAnswer {
  bool ok;
  RGBColor color;
};

struct ColorPick {
  Point where;
  std::string prompt;  // UTF-8
  RGBColor given;
  bool floatingWindowVisible;  // any floating window was visible while the picker ran
  ColorAnswer answer;
};

}  // namespace sim
