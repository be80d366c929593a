/*
 * Encodes the whole image in memory, replaces the file's contents and picks the returned size or 0
 * from the stream's state.
 */
#include "PngFile.h"

#include <cstdint>
#include <fstream>
#include <vector>

std::size_t WritePng(const sim::Image& image, const std::filesystem::path& path) {
  const std::vector<uint8_t> png = sim::EncodePNG(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return file ? png.size() : 0;
}
