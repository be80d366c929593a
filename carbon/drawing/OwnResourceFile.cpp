/*
 * Looks up resources in the current resource file and adds new ones to it from bytes in memory.
 */
#include "carbon/drawing/OwnResourceFile.h"

#include <cstring>

#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/Resources.h>

bool IsInCurrentFile(ResType type, int16_t id) {
  const Handle found = Get1Resource(type, id);
  if (found == nullptr) return false;
  ReleaseResource(found);
  return true;
}

void AddResourceBytes(ResType type, int16_t id, const std::vector<uint8_t>& bytes,
                      const char* name) {
  const Handle data = NewHandle(static_cast<Size>(bytes.size()));
  if (data == nullptr) return;
  std::memcpy(*data, bytes.data(), bytes.size());
  Str255 pascal{};
  if (name != nullptr) {
    // A longer name is cut to 255 bytes, the most its length byte can express.
    const std::size_t length = strnlen(name, 255);
    pascal[0] = static_cast<unsigned char>(length);
    std::memcpy(pascal + 1, name, length);
  }
  AddResource(data, type, id, name != nullptr ? pascal : nullptr);
  if (ResError() != noErr) {
    // AddResource takes over the handle only when it succeeds; after a failure it is still ours to
    // dispose of.
    DisposeHandle(data);
    return;
  }
  // The file keeps the bytes; nobody needs them loaded now.
  ReleaseResource(data);
}
