// Tree entries the tests number: ids first, first + 1, ... with those numbers as texts.
#pragma once

#include <cstdint>
#include <string>

#include "model/lists/ZEKHierarchyList.h"

inline void AddNumberedEntries(ZEKHierarchyList& level, int32_t count, int32_t first = 1) {
  for (int32_t id = first; id < first + count; ++id) {
    ZEKListEntry* entry = level.InsertEntry(-1);
    entry->SetID(id);
    entry->SetText(ZEKString(std::to_string(id).c_str()));
  }
}
