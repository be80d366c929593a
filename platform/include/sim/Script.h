// Test fixtures of the Script Manager: keyboard layouts and international resources.
#pragma once

#include <cstdint>
#include <vector>

#include "mac/Script.h"
#include "world/KeyboardKeys.h"

namespace sim {

// The keys of the US ANSI layout, the system's 'KCHR' 0, to start a test layout from.
KeyboardKeys USKeyboardKeys();
// 'KCHR' data of the stand-in's own format: a big-endian u16 key count n, then n plain and n
// shifted characters, one byte each, by virtual key. Truncate it or change the count to make it
// hostile.
std::vector<uint8_t> KeyLayout(const KeyboardKeys& keys);

// The layout GetScriptManagerVariable(smKCHRCache) points to from now on.
void SetKeyboardLayoutCache(std::vector<uint8_t> layout);
// GetScriptManagerVariable(smKCHRCache) answers 0, so callers fall back to the 'KCHR' resource.
void RemoveKeyboardLayoutCache();

// KeyScript's codes, in call order.
std::vector<short> KeyScriptCalls();

// Takes 'itl0' 0 out of the system file, so GetIntlResource(0) answers null; a handle already
// given out reads empty.
void RemoveIntlResource();

// What GetApplicationTextEncoding answers from now on; any number, so a test can choose one that
// Core Foundation does not know. Reset goes back to the system script's encoding.
void SetApplicationTextEncoding(TextEncoding encoding);

}  // namespace sim
