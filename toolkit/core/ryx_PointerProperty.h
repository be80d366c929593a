#pragma once

#include <mac/MacErrors.h>
#include <mac/MacTypes.h>

namespace RYX {

// The object address a platform property holds, read through read(capacity, &size, buffer); null
// when the property is missing or is not one pointer wide.
template <typename T, typename Read>
T* ReadPointerProperty(Read&& read) {
  T* object = nullptr;
  UInt32 size = 0;
  if (read(UInt32{sizeof object}, &size, static_cast<void*>(&object)) != noErr ||
      size != sizeof object) {
    return nullptr;
  }
  return object;
}

}  // namespace RYX
