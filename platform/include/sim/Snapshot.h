// Snapshots of ports as images, PNG files of them, golden-image comparison, and the operation log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mac/QuickDraw.h"

namespace sim {

// Pixels as 0xAARRGGBB, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;

  uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;
};

// The port's pixels under its bounds, converted from the store's depth; empty for a bad port.
Image SnapshotPort(CGrafPtr port);

// 8-bit RGBA without interlace, time or text chunks, at a fixed compression level: the same image
// always gives the same bytes.
std::vector<uint8_t> EncodePNG(const Image& image);
// Any PNG libpng reads; nothing for malformed, truncated or oversized data.
std::optional<Image> DecodePNG(std::span<const uint8_t> bytes);

// Whether the image has the golden file's pixels. On a mismatch or a missing golden the image is
// written as <name>.actual.png into actualDir (made if missing), so the goldens' folder stays
// clean; PNG is encoded only then.
bool MatchesGolden(const Image& image, const std::filesystem::path& golden,
                   const std::filesystem::path& actualDir);

// The operation log: one entry per drawing operation while on. Reset turns it off and clears it.
void SetOpLog(bool on);
const std::vector<std::string>& OpLog();
void ClearOpLog();

}  // namespace sim
