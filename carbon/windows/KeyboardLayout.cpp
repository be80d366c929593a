/*
 * Finds a layout once at construction, then translates single key codes through it.
 */
#include "carbon/windows/KeyboardLayout.h"

#include <mac/Resources.h>
#include <mac/Script.h>

KeyboardLayout::KeyboardLayout() {
  data_ = reinterpret_cast<const void*>(GetScriptManagerVariable(smKCHRCache));
  if (data_ != nullptr) return;
  const auto script = static_cast<ScriptCode>(GetScriptManagerVariable(smKeyScript));
  const auto id = static_cast<short>(GetScriptVariable(script, smScriptKeys));
  resource_ = GetResource(FourCC("KCHR"), id);
  if (resource_ != nullptr) data_ = *resource_;
}

KeyboardLayout::~KeyboardLayout() {
  // Only the resource path sets resource_, so a cached layout, which belongs to the Script
  // Manager, is not released here.
  if (resource_ != nullptr) ReleaseResource(resource_);
}

uint8_t KeyboardLayout::CharacterOf(uint16_t virtualKey) const {
  if (data_ == nullptr || virtualKey >= kKeyCount) return 0;
  UInt32 state = 0;
  return static_cast<uint8_t>(KeyTranslate(data_, virtualKey, &state) & 0xFF);
}
