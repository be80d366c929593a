// Test switches of the Core Foundation service.
#pragma once

namespace sim {

// With false, CFStringGetCharactersPtr and CFStringGetCStringPtr answer null, so callers' copying
// paths get tested too. Reset turns direct pointers back on.
void SetCFDirectPointers(bool enabled);

}  // namespace sim
