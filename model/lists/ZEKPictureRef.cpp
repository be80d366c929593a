#include "model/lists/ZEKPictureRef.h"

void ZEKPictureRef::SetIDAndName(int32_t id, const char* name) {
  Clear();
  id_ = id;
  if (name != nullptr && name[0] != '\0') name_ = name;
}

void ZEKPictureRef::Clear() {
  id_ = 0;
  name_ = ZEKPooledString();
}
