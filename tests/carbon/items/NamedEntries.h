// Flat entries the tests name: appended with the ids that follow the list's count (1, 2, ... in
// an empty list) and the texts given.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"

inline void AddEntries(ZEKList& list, std::initializer_list<const char*> texts) {
  int32_t id = list.CountEntries();
  for (const char* text : texts) {
    ZEKEntry* entry = list.InsertEntry(-1);
    entry->SetID(++id);
    entry->SetText(ZEKString(text));
  }
}
