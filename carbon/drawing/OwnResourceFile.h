#pragma once

#include <cstdint>
#include <vector>

#include <mac/MacTypes.h>

// Our own resources, added to the current resource file at start-up.

// Whether the current file has the resource; it is released again.
bool IsInCurrentFile(ResType type, int16_t id);
// Adds the bytes as the resource, named when a name is given; nothing when it cannot be added.
void AddResourceBytes(ResType type, int16_t id, const std::vector<uint8_t>& bytes,
                      const char* name = nullptr);
