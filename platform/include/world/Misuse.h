// A report of the stand-in being used wrongly (a bad reference, an unbalanced pair, a leak).
#pragma once

#include <cstdint>
#include <string>

namespace sim {

struct Misuse {
  std::string api;      // the call that found it, such as "CFRelease"
  std::string what;     // the kind of misuse, such as "over-release"
  std::string kind;     // the object's kind, such as "CFString"; empty when there is no object
  uint32_t serial = 0;  // the object's serial within its kind; never an address
  std::string detail;
};

// One line for failure messages: "CFRelease: over-release of CFString 3 (...)".
std::string Describe(const Misuse& misuse);

}  // namespace sim
