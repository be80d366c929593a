#pragma once

#include <cstdint>

// What the window layer and the palette window definition follow: the context's system version
// and options, or without a context Gestalt's version and no options.
uint32_t LayerSystemVersion();
uint32_t LayerOptions();

inline constexpr uint32_t kSystem100 = 0x1000;
inline constexpr uint32_t kSystem101 = 0x1010;
// Context option: the platform's own floating windows instead of the palette window definition.
inline constexpr uint32_t kOptionPlatformFloatingWindows = 0x1000;
