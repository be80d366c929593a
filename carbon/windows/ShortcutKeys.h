#pragma once

#include <cstdint>

// Virtual key codes of the change-language dialog's shortcut characters. Each is found once and
// kept; an answer of 0 is looked up again on the next call.
uint16_t GetEqualsShortcutKey();
uint16_t GetSlashShortcutKey();
uint16_t GetGraveShortcutKey();
// Platform shutdown: the keys are looked up again after the next start, on its layout and
// strings.
void ForgetShortcutKeys();

// The character is the first one of the dialog manager's string stringIndex of list -4100, or
// the default character when that string is empty. Answers the first virtual key from 0 to 127
// that types it on the current keyboard layout without modifiers, and the default key when no
// key does or there is no layout.
uint16_t GetLocalizedShortcutKey(int32_t stringIndex, char defaultCharacter, uint16_t defaultKey);
