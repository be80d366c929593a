#pragma once

#include <cstdint>

#include "frame/ZEKThemeImages.h"

class ZEKContext;

// The variant of the platform's current appearance: before 10.1 read from the theme's variant
// name ("Blue" is blue), from 10.1 on from its identifier; graphite whenever it is not blue or
// cannot be had.
ZEKThemeVariant ReadThemeVariant(uint32_t systemVersion);

// Names the context's theme images after the platform's current variant.
void UpdateThemeImageNames(ZEKContext& context);
