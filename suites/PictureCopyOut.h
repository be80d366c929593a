// How the item and entry suites read a picture's id and name out to a plug-in.
#pragma once

#include <cstdint>

namespace ZEKSpace {

// Reads through the handle's getter into locals and writes each out only once the read
// succeeded; either out pointer may be null.
template <typename Target>
void CopyPictureOut(Target& target, void (Target::*get)(int32_t&, const char*&), int32_t* id,
                    const char** name) {
  int32_t picture = 0;
  const char* pictureName = nullptr;
  (target.*get)(picture, pictureName);
  if (id != nullptr) *id = picture;
  if (name != nullptr) *name = pictureName;
}

// The id alone, for the older tables.
template <typename Target>
int32_t PictureIDOf(Target& target, void (Target::*get)(int32_t&, const char*&)) {
  int32_t id = 0;
  CopyPictureOut(target, get, &id, nullptr);
  return id;
}

}  // namespace ZEKSpace
