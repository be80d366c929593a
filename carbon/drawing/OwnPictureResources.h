#pragma once

#include <cstdint>
#include <vector>

// The dialog manager's own pictures: the dial face and the slider thumbs as 'PNGI' resources
// named as the theme names them, and the small icon families of the slider thumb (16000), the
// grow box (16100, 16110) and the tree's expand arrows (16094 to 16097). Each one the current
// resource file lacks is added to it whenever the context starts.
void AddMissingOwnPictureResources();

// A PNG file (colour type 6, 8 bits) of the rows of A, R, G, B pixels.
std::vector<uint8_t> EncodeOwnPNG(uint32_t width, uint32_t height,
                                  const std::vector<uint32_t>& argb);
