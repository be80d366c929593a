/*
 * Turns a port's pixels into an image, converts images to and from PNG, and compares them with
 * stored golden files. Pixels are held as 0xAARRGGBB words and reordered to R, G, B, A bytes for
 * libpng. MatchesGolden ties the steps together: it reads and decodes the golden file, compares
 * whole images, and writes the actual image out when they differ. The drawing log functions stand
 * apart and pass to core.
 */
#include "sim/Snapshot.h"

#include <png.h>

#include <fstream>
#include <iterator>

#include "core/OpLogState.h"
#include "qd/PixelStore.h"
#include "qd/Ports.h"

namespace sim {

namespace {

// Larger images are refused rather than allocated.
constexpr png_uint_32 kMaxPixels = png_uint_32{1} << 24;

std::vector<uint8_t> RGBABytes(const Image& image) {
  std::vector<uint8_t> bytes;
  bytes.reserve(image.argb.size() * 4);
  for (const uint32_t pixel : image.argb) {
    // Shifting gives the same byte order on any machine: 0x80112233 becomes 11 22 33 80.
    bytes.push_back(static_cast<uint8_t>(pixel >> 16));
    bytes.push_back(static_cast<uint8_t>(pixel >> 8));
    bytes.push_back(static_cast<uint8_t>(pixel));
    bytes.push_back(static_cast<uint8_t>(pixel >> 24));
  }
  return bytes;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Nullopt means the file could not be opened; an empty file gives an empty vector, which
  // DecodePNG refuses.
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

Image SnapshotPort(CGrafPtr port) {
  OpaqueGrafPtr* record = qd::VerifyPort(port, "sim::SnapshotPort");
  const qd::PixelStore* store = record == nullptr ? nullptr : qd::PixelsOf(*record);
  if (store == nullptr) return {};
  const Rect bounds = record->state->bounds;
  // Right and bottom lie outside the port: left 10 and right 110 give a width of 100.
  Image image{bounds.right - bounds.left, bounds.bottom - bounds.top, {}};
  // An empty or inverted port returns its size with no pixels, which also keeps a negative size
  // out of the size_t product below.
  if (image.width <= 0 || image.height <= 0) return image;
  image.argb.resize(static_cast<std::size_t>(image.width) * image.height);
  // The bounds' top left is the store's pixel at the port's offset.
  const Point origin = record->storeOffset;
  store->ReadBox(origin.h, origin.v, origin.h + image.width, origin.v + image.height,
                 image.argb.data());
  return image;
}

// libpng's simplified writer: no time or text chunks, zlib's default level 6.
std::vector<uint8_t> EncodePNG(const Image& image) {
  // libpng is given a bare pointer and trusts the width and height, so a pixel count that
  // disagrees with them has to be refused before the write.
  if (image.width <= 0 || image.height <= 0 ||
      image.argb.size() != static_cast<std::size_t>(image.width) * image.height) {
    return {};
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  const std::vector<uint8_t> rgba = RGBABytes(image);
  png_alloc_size_t size = 0;
  // With a null buffer libpng only works out the size needed; the second call does the writing. A
  // row stride of 0 means tightly packed rows.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  // The second call sets size to the bytes really written, so any excess is trimmed.
  bytes.resize(size);
  return bytes;
}

std::optional<Image> DecodePNG(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Dividing avoids overflow in width times height: at height 4096 the widest image accepted is
  // 4096. The read state is freed by hand on this path because no finish call follows to release
  // it.
  if (png.width == 0 || png.height == 0 || png.width > kMaxPixels / png.height) {
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) return std::nullopt;
  Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.argb.reserve(rgba.size() / 4);
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    // The inverse of RGBABytes: 11 22 33 80 becomes 0x80112233. The casts keep the shifts
    // unsigned, as an alpha of 0x80 or more would not fit a shifted int.
    image.argb.push_back(uint32_t(rgba[i + 3]) << 24 | uint32_t(rgba[i]) << 16 |
                         uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
  }
  return image;
}

bool MatchesGolden(const Image& image, const std::filesystem::path& golden,
                   const std::filesystem::path& actualDir) {
  if (const std::optional<std::vector<uint8_t>> bytes = ReadFile(golden)) {
    const std::optional<Image> expected = DecodePNG(*bytes);
    // A golden file that is missing, cannot be decoded or differs falls through to the same path,
    // so a first run leaves an image to inspect.
    if (expected && *expected == image) return true;
  }
  std::filesystem::path actual = actualDir / golden.filename();
  // A golden file named menu.png gives menu.actual.png. The directory is made before the write
  // because an ofstream does not create one.
  actual.replace_extension(".actual.png");
  std::filesystem::create_directories(actualDir);
  WriteFile(actual, EncodePNG(image));
  return false;
}

void SetOpLog(bool on) {
  core::SetOpLogOn(on);
}

const std::vector<std::string>& OpLog() {
  return core::OpLogEntries();
}

void ClearOpLog() {
  core::OpLogEntries().clear();
}

}  // namespace sim
