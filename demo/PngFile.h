// Window pictures the demo writes under out/.
#pragma once

#include <cstddef>
#include <filesystem>

#include <sim/Snapshot.h>

// Encodes the image as PNG into the file; the PNG's size, 0 when the file was not written.
std::size_t WritePng(const sim::Image& image, const std::filesystem::path& path);
