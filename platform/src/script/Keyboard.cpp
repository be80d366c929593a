// Key scripts and key translation.
#include <span>

#include "core/MisuseLog.h"
#include "core/World.h"
#include "mac/Script.h"
#include "memory/Memory.h"
#include "script/KeyboardLayout.h"

namespace {

// The low seven bits hold the virtual key, 0 to 127. Keycode 0x0200 is therefore key 0 with Shift,
// an 'A' in the US layout.
constexpr UInt16 kVirtualKeyBits = 0x7F;
constexpr UInt16 kShiftBit = 0x0200;

// The layout data at the address: the cached layout, or a live handle or pointer block.
std::optional<std::span<const uint8_t>> LayoutAt(const void* transData) {
  const auto& cache = core::TheWorld().script.layoutCache;
  // The cache is recognised by the address of its first byte, the value GetScriptManagerVariable
  // gives for smKCHRCache.
  if (cache && transData == cache->data()) return std::span<const uint8_t>(*cache);
  return memory::BlockAt(transData);
}

}  // namespace

void KeyScript(short code) {
  script::ScriptState& state = core::TheWorld().script;
  // Each code is recorded, even one that changes nothing.
  state.keyScriptCalls.push_back(code);
  switch (code) {
    case smKeyRoman:
      state.keyboardScript = smRoman;
      break;
    case smKeyDisableKybdSwitch:
      state.keyboardSwitching = false;
      break;
    case smKeyEnableKybdSwitch:
      state.keyboardSwitching = true;
      break;
    default:
      // Disabled switching blocks plain script codes, but smKeyRoman above still takes effect.
      // Other negative codes change nothing here.
      if (code >= 0 && state.keyboardSwitching) state.keyboardScript = code;
      break;
  }
}

UInt32 KeyTranslate(const void* transData, UInt16 keycode, UInt32* state) {
  // Cleared before the checks, so the caller gets a defined state on failure too.
  if (state != nullptr) *state = 0;
  if (transData == nullptr) return 0;
  const std::optional<std::span<const uint8_t>> layout = LayoutAt(transData);
  if (!layout) {
    // A null address returns 0 quietly, while an address that is no known block is also logged as
    // misuse.
    core::Report({"KeyTranslate", core::kUnknownReference, {}, 0, "layout data"});
    return 0;
  }
  return keyboard::Translate(*layout, static_cast<uint8_t>(keycode & kVirtualKeyBits),
                             (keycode & kShiftBit) != 0);
}
