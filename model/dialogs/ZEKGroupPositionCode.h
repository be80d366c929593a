#pragma once

#include <cstdint>

// The packed position of a dialog in its palette group, as plug-ins save and restore it: the
// 1-based dock index in bits 0-7, the 1-based tab index in bits 8-15, then the front-tab,
// collapsed and shown flags. Bit work is done unsigned; the code itself is a signed word.
namespace ZEKGroupPositionCode {

inline constexpr uint32_t kDockIndexMask = 0xFF;
inline constexpr uint32_t kTabIndexShift = 8;
inline constexpr uint32_t kTabIndexMask = 0xFF00;
inline constexpr uint32_t kFrontTab = 0x10000;
inline constexpr uint32_t kCollapsed = 0x20000;
inline constexpr uint32_t kShown = 0x40000;
// A dialog that joined a group and is not numbered yet.
inline constexpr int32_t kUnnumbered = -1;
// The largest index a byte holds; larger positions saturate to it.
inline constexpr int32_t kLargestIndex = 255;

// The code of the position; indexes above 255 saturate so that they never reach the flags.
constexpr int32_t Make(int32_t dockIndex, int32_t tabIndex, bool front, bool collapsed,
                       bool shown) {
  const auto byte = [](int32_t index) {
    return static_cast<uint32_t>(index < 0 ? 0 : (index > kLargestIndex ? kLargestIndex : index));
  };
  return static_cast<int32_t>(byte(dockIndex) | byte(tabIndex) << kTabIndexShift |
                              (front ? kFrontTab : 0) | (collapsed ? kCollapsed : 0) |
                              (shown ? kShown : 0));
}

constexpr int32_t DockIndex(int32_t code) {
  return static_cast<int32_t>(static_cast<uint32_t>(code) & kDockIndexMask);
}
constexpr int32_t TabIndex(int32_t code) {
  return static_cast<int32_t>((static_cast<uint32_t>(code) & kTabIndexMask) >> kTabIndexShift);
}
constexpr bool HasFlag(int32_t code, uint32_t flag) {
  return (static_cast<uint32_t>(code) & flag) != 0;
}
// The code with the flag set or cleared.
constexpr int32_t WithFlag(int32_t code, uint32_t flag, bool set) {
  const uint32_t bits = static_cast<uint32_t>(code);
  return static_cast<int32_t>(set ? bits | flag : bits & ~flag);
}
// No position: both indexes are 0 (positions count from 1).
constexpr bool IsUngrouped(int32_t code) {
  return DockIndex(code) == 0 && TabIndex(code) == 0;
}

}  // namespace ZEKGroupPositionCode
