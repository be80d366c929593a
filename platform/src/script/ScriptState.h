// The Script Manager's part of the world that calls change: the keyboard script, key-script
// switching and the cached keyboard layout.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "mac/MacTypes.h"
#include "script/KeyboardLayout.h"

namespace script {

struct ScriptState {
  std::optional<ScriptCode> keyboardScript;  // set by KeyScript; the configured one until then
  bool keyboardSwitching = true;
  // What GetScriptManagerVariable(smKCHRCache) points to; nothing once removed.
  std::optional<std::vector<uint8_t>> layoutCache = keyboard::Write(keyboard::USKeys());
};

}  // namespace script
