#pragma once

#include <cstdint>

// The tracker's vocabulary: action codes, modifier bits, and the action masks of objects and
// timers. Mouse actions come in pairs of opposite sign.
namespace TrackerAction {
inline constexpr int32_t kDrag = 1;       // moved with the button down
inline constexpr int32_t kMove = -1;      // moved with the button up
inline constexpr int32_t kMouseDown = 2;  // mouse state becomes 1
inline constexpr int32_t kMouseUp = -2;
inline constexpr int32_t kShiftDown = 5;
inline constexpr int32_t kShiftUp = -5;
inline constexpr int32_t kOptionDown = 7;
inline constexpr int32_t kOptionUp = -7;
inline constexpr int32_t kEnter = 11;
inline constexpr int32_t kLeave = -11;
inline constexpr int32_t kCharacter = -15;
inline constexpr int32_t kNone = 0x7FFFFFFF;
}  // namespace TrackerAction

namespace TrackerModifier {
inline constexpr uint32_t kButton = 4;
inline constexpr uint32_t kShift = 32;
inline constexpr uint32_t kCommand = 64;
inline constexpr uint32_t kOption = 128;
inline constexpr uint32_t kControl = 256;
inline constexpr uint32_t kDoubleClick = 0x800;
inline constexpr uint32_t kTripleClick = 0x2000;
}  // namespace TrackerModifier

// Virtual key codes of the tracker's keys; codes above kSpace are ordinary characters.
namespace TrackerKey {
inline constexpr uint16_t kCharacter = 0;
inline constexpr uint16_t kEnter = 3;
inline constexpr uint16_t kHome = 4;
inline constexpr uint16_t kEnd = 5;
inline constexpr uint16_t kReturn = 13;
inline constexpr uint16_t kEscape = 27;
inline constexpr uint16_t kLeft = 28;
inline constexpr uint16_t kRight = 29;
inline constexpr uint16_t kUp = 30;
inline constexpr uint16_t kDown = 31;
inline constexpr uint16_t kSpace = 32;
}  // namespace TrackerKey

// The virtual key of the second byte of a two-byte character.
inline constexpr uint16_t kVirtualKeySecondByte = 0x8000;

// Default action mask of dialogs and items: drags, presses and releases.
inline constexpr uint32_t kDefaultActionMask = 0x40006;
// Timer masks: aborted by every action that has a bit, or by none.
inline constexpr uint32_t kAbortOnAnyAction = 0xFFFFFFFF;
inline constexpr uint32_t kNeverAbort = 0;

// The action's bit: n > 0 is bit n; -12, -13 and -14 share bit 28; any other n < 0 is bit 16 - n;
// 0, and actions whose bit would lie at 32 or beyond, have none.
constexpr uint32_t ActionToMask(int32_t action) {
  if (action == -13 || action == -14) return 0x10000000;
  const int64_t bit = action > 0 ? int64_t{action} : 16 - int64_t{action};
  if (action == 0 || bit >= 32) return 0;
  return uint32_t{1} << bit;
}
