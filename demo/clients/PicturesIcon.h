/* The pictures client's own PNG icon: a 24 x 24 sun in 8-bit RGBA, which it hands to the dialog
   manager's "ZEK PNG Icons" store. */
#pragma once

#include <stddef.h>
#include <stdint.h>

extern const uint8_t kPicturesIconPNG[];
extern const size_t kPicturesIconPNGSize;
