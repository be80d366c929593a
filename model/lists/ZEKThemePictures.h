#pragma once

#include <cstdint>

class ZEKContext;
class ZEKIcon;

// Indexes of the theme pictures the items draw.
namespace ZEKThemePicture {
inline constexpr int32_t kDialFace = 0;
inline constexpr int32_t kGrowBox = 39;
inline constexpr int32_t kSliderThumb = 40;
inline constexpr int32_t kExpandedArrow = 41;
inline constexpr int32_t kCollapsedArrow = 42;
}  // namespace ZEKThemePicture

// The icon of the context's theme picture at the index (0 to 42), loaded from the dialog
// manager's own resources on first use and kept until the theme names another picture or the
// context ends. Null outside the range or when the theme names nothing there; an icon without
// data when the picture is missing.
ZEKIcon* GetThemePicture(ZEKContext& context, int32_t index);
