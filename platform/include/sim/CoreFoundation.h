// Test switches of the Core Foundation service.
#pragma once

#include "world/MainBundleInfo.h"

namespace sim {

// With false, CFStringGetCharactersPtr and CFStringGetCStringPtr answer null, so callers' copying
// paths get tested too. Reset turns direct pointers back on.
void SetCFDirectPointers(bool enabled);

// The main bundle's info dictionary from now on (config.mainBundle until then). A dictionary
// handed out before is released.
void SetMainBundleInfo(MainBundleInfo info);

}  // namespace sim
