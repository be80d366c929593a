// Control titles are kept as UTF-16 units, so a title holds no CFString the caller could leak.
#pragma once

#include <string>
#include <vector>

#include "mac/CoreFoundation.h"

namespace controls {

// The string's units; none for null.
std::vector<UniChar> UnitsOf(CFStringRef string);
// A Pascal string in Mac Roman; none for null.
std::vector<UniChar> UnitsOfPascal(ConstStr255Param string);
std::string UTF8Of(const std::vector<UniChar>& units);

}  // namespace controls
