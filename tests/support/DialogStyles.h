// The plain dialog styles the tests make. Styles with a meaning of their own are named where the
// system uses them (ZEKDialog's popup, popup-modal and host-window styles).
#pragma once

#include <cstdint>

inline constexpr int32_t kModalStyle = 0;
inline constexpr int32_t kDocumentStyle = 1;
inline constexpr int32_t kPaletteStyle = 2;
inline constexpr int32_t kResizablePaletteStyle = 4;
