/*
 * Sets a picture's id and name, clearing both first so no old name survives.
 */
#include "frame/ZEKPictureName.h"

void ZEKPictureName::SetIDAndName(int32_t id, const char* name) {
  Clear();
  id_ = id;
  if (name != nullptr && name[0] != '\0') name_ = name;
}

void ZEKPictureName::Clear() {
  id_ = 0;
  name_ = ZEKPooledString();
}
