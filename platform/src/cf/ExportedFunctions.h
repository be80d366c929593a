// The functions the stand-in's Carbon.framework answers by name, for callers that look up what
// older systems lack. Whoever implements such a function adds it to the table in
// ExportedFunctions.cpp; the window manager is to add GetWindowStructurePort, since 0x1010.
// GetCWMgrPort is never exported.
#pragma once

#include <span>
#include <string_view>

#include "mac/MacTypes.h"

namespace cf {

struct ExportedFunction {
  std::string_view name;
  SInt32 sinceSystemVersion;  // BCD, as Gestalt's 'sysv'
  void* address;
};

std::span<const ExportedFunction> ExportedFunctions();

}  // namespace cf
