// Switching the operation log on and off and reading it, for the test-driving face. A new world
// starts with the log off and empty.
#pragma once

#include <string>
#include <vector>

namespace core {

void SetOpLogOn(bool on);
std::vector<std::string>& OpLogEntries();

}  // namespace core
