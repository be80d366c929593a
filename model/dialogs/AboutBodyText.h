#pragma once

#include <cstdint>
#include <string>

#include "frame/ZEKString.h"

// An about box's body with its escapes worked out: "\n" breaks the line (a carriage return),
// "\c", "\i" and "\l" are taken out and justify the text centred, right or left (the last one
// wins); any other backslash stays.
struct AboutBodyText {
  // The body's bytes are cut here, on a character boundary.
  static constexpr int32_t kMaxLength = 299;

  std::string text;
  // Line breaks, and a last line without one unless it is empty.
  int32_t lines = 0;
  int32_t justification = 0;
  // The script of the bytes (a UTF-16 body is converted in its best one).
  int16_t script = 0;
};

AboutBodyText ScanAboutBody(const ZEKString& body);
