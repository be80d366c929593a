// One style attribute an MLTE object was given over a range: kept by the stand-in and read back
// by tests.
#pragma once

#include <string>

#include "mac/MacTextEditor.h"

namespace sim {

// Only the field of the tag is meaningful: 'klor' color, 'fntn' fontName, 'size' size, 'face'
// face.
struct TextAttributeRun {
  TXNOffset start = 0;
  TXNOffset end = 0;
  TXNTypeRunAttributes tag = 0;
  RGBColor color{};
  std::string fontName;
  Fixed size = 0;
  Style face = 0;
};

}  // namespace sim
