// What every host fixture does when a test ends, usable by any fixture that owns a Host.
#pragma once

#include <kxhost/Host.h>

namespace kxhost {

// Shuts the plug-ins down when needed, adds a GoogleTest failure for every unexpected violation,
// live block and imbalance, then unloads every module with the RTLD_NOLOAD check.
void FinishHost(Host& host);

}  // namespace kxhost
