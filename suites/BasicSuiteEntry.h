// What the basic suite's entries share: the texts plug-ins pass them.
#pragma once

#include "frame/ZEKString.h"
#include "handles/PluginText.h"

namespace ZEKSpace {

// A plug-in's 8-bit (default script) or UTF-16 text, read once; a null text is empty.
template <typename Unit>
ZEKString BasicText(const Unit* text) {
  return ZEKString(PluginText<Unit>(text).Get());
}

}  // namespace ZEKSpace
