#pragma once

#include <cstddef>
#include <cstdint>

class ZEKImage;

// PNG files in memory decoded into new 32-bit images (bytes A, R, G, B per pixel). Colour images
// (types 2 and 6, 8 or 16 bits per sample, plain or Adam7) decode; greyscale, indexed and
// greyscale-with-alpha files are recognised and refused with their own keys.

// The failure of a decode: the localisation key with its default text after the equals sign.
struct PNGError {
  const char* key;
};

namespace PNGKeys {
inline constexpr const char* kBadSignature =
    "$$$/Err/Trellis/PNGReader/BadPNGSignature=the internal file signature is incorrect";
inline constexpr const char* kBadFile =
    "$$$/Err/Trellis/PNGReader/BadPNGFile=the PNG file could not be parsed";
inline constexpr const char* kBadBitDepth =
    "$$$/Err/Trellis/PNGReader/BadPNGBitDepth=the image has an invalid bit depth";
inline constexpr const char* kBadInterlace =
    "$$$/Err/Trellis/PNGReader/BadPNGInterlace=the image has an unknown interlace type";
inline constexpr const char* kZEKError = "$$$/Err/Trellis/PNGReader/ZEKError=ZEK returned an error";
inline constexpr const char* kBitmap =
    "$$$/Err/Trellis/PNGFormat/BitmapUnimplemented=PNG bitmaps are not yet supported.";
inline constexpr const char* kGrayScale =
    "$$$/Err/Trellis/PNGFormat/GrayScaleUnimplemented=PNG grayscale images are not yet supported.";
inline constexpr const char* kPalette =
    "$$$/Err/Trellis/PNGFormat/PaletteColor=PNG indexed color images are not yet supported.";
inline constexpr const char* kGrayscaleAlpha =
    "$$$/Err/Trellis/PNGFormat/GrayscaleAlphaUnimplemented=PNG grayscale with alpha are not yet "
    "supported.";
inline constexpr const char* kReadPastEnd = "Read: reading past end of data";
}  // namespace PNGKeys

// A new image holding the picture, or null on any failure (null or empty input included).
ZEKImage* DecodePNG(const uint8_t* bytes, size_t length);
// As DecodePNG, but a failure throws: PNGError with its key, or std::bad_alloc.
ZEKImage* DecodePNGOrThrow(const uint8_t* bytes, size_t length);
