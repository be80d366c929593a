#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"

// Pre-order walks of a tree (an entry before its children), kept on a stack of their own so a
// chain thousands of levels deep costs no call depth.
namespace ZEKTreeWalk {

enum class Levels : uint8_t {
  kAll,       // every child level, collapsed ones too
  kExpanded,  // the child levels of expanded entries only
};

// Calls visit(entry) for the entries of top and of the levels below, in pre-order; descend(entry)
// decides, after the visit, whether the entry's child level is walked. A visit answering true
// ends the walk; so does the answer entry.
template <typename Visit, typename Descend>
ZEKListEntry* FindInTree(const ZEKHierarchyList& top, Visit&& visit, Descend&& descend) {
  std::vector<std::pair<const ZEKHierarchyList*, int32_t>> stack{{&top, 0}};
  while (!stack.empty()) {
    auto& [level, index] = stack.back();
    ZEKListEntry* entry = level->GetEntryAtIndex(index++);
    if (entry == nullptr) {
      stack.pop_back();
      continue;
    }
    if (visit(*entry)) return entry;
    const ZEKHierarchyList* child = entry->GetChildList();
    if (child != nullptr && descend(*entry)) stack.emplace_back(child, 0);
  }
  return nullptr;
}

inline bool Descends(const ZEKListEntry& entry, Levels levels) {
  return levels == Levels::kAll || entry.IsExpanded();
}

// The first entry, in pre-order, for which match answers true; null when none does.
template <typename Match>
ZEKListEntry* FindEntry(const ZEKHierarchyList& top, Levels levels, Match&& match) {
  return FindInTree(top, match, [levels](const ZEKListEntry& e) { return Descends(e, levels); });
}

// Calls visit(entry) for every entry, in pre-order.
template <typename Visit>
void ForEachEntry(const ZEKHierarchyList& top, Levels levels, Visit&& visit) {
  FindEntry(top, levels, [&visit](ZEKListEntry& entry) {
    visit(entry);
    return false;
  });
}

// Calls visit(level) for top and every level below it, parents before children.
template <typename Visit>
void ForEachLevel(ZEKHierarchyList& top, Levels levels, Visit&& visit) {
  visit(top);
  ForEachEntry(top, levels, [&visit, levels](ZEKListEntry& entry) {
    if (ZEKHierarchyList* child = entry.GetChildList(); child != nullptr && Descends(entry, levels))
      visit(*child);
  });
}

}  // namespace ZEKTreeWalk
