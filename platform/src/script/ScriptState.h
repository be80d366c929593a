// The Script Manager's part of the world that calls change: the keyboard script, key-script
// switching, the cached keyboard layout and the application's text encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "mac/MacTypes.h"
#include "mac/Script.h"
#include "script/KeyboardLayout.h"

namespace script {

struct ScriptState {
  std::optional<ScriptCode> keyboardScript;  // set by KeyScript; the configured one until then
  bool keyboardSwitching = true;
  std::vector<short> keyScriptCalls;  // KeyScript's codes, in call order
  // What GetScriptManagerVariable(smKCHRCache) points to; nothing once removed.
  std::optional<std::vector<uint8_t>> layoutCache = keyboard::Write(keyboard::USKeys());
  // What sim::SetApplicationTextEncoding chose; the system script's encoding until then.
  std::optional<TextEncoding> applicationEncoding;
};

}  // namespace script
