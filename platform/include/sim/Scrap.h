// Test controls and observers of the clipboard.
#pragma once

#include <string>
#include <vector>

#include "mac/Scrap.h"

namespace sim {

struct ScrapFlavor {
  ScrapFlavorType type;
  std::string bytes;  // any content: odd sizes, empty, huge
  ScrapFlavorFlags flags = 0;
};

// Replaces the clipboard with these flavours, in this order.
void SetScrap(std::vector<ScrapFlavor> flavors);
// The clipboard's flavours, in order.
std::vector<ScrapFlavor> Scrap();

}  // namespace sim
