// Adding records to the world's registries and disposing them, by the record's own kind.
#pragma once

#include <memory>

#include "core/World.h"

namespace core {

template <class T>
T* AddRecord(std::unique_ptr<T> object) {
  return TheWorld().Objects(object->header.kind).Add(std::move(object));
}

// Keeps a tombstone unless the world keeps none.
inline void DisposeRecord(Object& object) {
  TheWorld().Objects(object.header.kind).Dispose(&object);
}

}  // namespace core
