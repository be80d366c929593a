// A model text as 8-bit characters, for comparing the tests' ASCII texts in either form.
#pragma once

#include <string>

#include "frame/ZEKString.h"

inline std::string NarrowText(const ZEKString& text) {
  if (text.IsNarrow()) return text.NarrowData();
  std::string narrow;
  for (const char16_t* unit = text.UnicodeData(); *unit != 0; ++unit)
    narrow.push_back(static_cast<char>(*unit));
  return narrow;
}
