/*
 * Sets keyboard, script and text encoding state in the current world, and builds keyboard layout
 * bytes from a set of keys.
 */
#include "sim/Script.h"

#include "core/World.h"
#include "resources/ResourceMap.h"
#include "script/KeyboardLayout.h"

namespace sim {

KeyboardKeys USKeyboardKeys() {
  return keyboard::USKeys();
}

std::vector<uint8_t> KeyLayout(const KeyboardKeys& keys) {
  return keyboard::Write(keys);
}

void SetKeyboardLayoutCache(std::vector<uint8_t> layout) {
  core::TheWorld().script.layoutCache = std::move(layout);
}

void RemoveKeyboardLayoutCache() {
  // Leaves no cache at all, which is a different state from a cache that holds zero bytes.
  core::TheWorld().script.layoutCache.reset();
}

std::vector<short> KeyScriptCalls() {
  return core::TheWorld().script.keyScriptCalls;
}

void RemoveIntlResource() {
  resources::RemoveResource(kSystemResFile, {FourCC("itl0"), 0});
}

void SetApplicationTextEncoding(TextEncoding encoding) {
  core::TheWorld().script.applicationEncoding = encoding;
}

}  // namespace sim
