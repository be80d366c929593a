// A plain copy of a tree's shape and row flags, answering every question by walking it: heights
// row by row, indices by searching, the pre-order walks and nesting by climbing. It keeps no
// cache, so it is what a tree's own answers must equal after any change.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ZEKListEntry;

namespace tree_oracle {

struct Level;

struct Node {
  ZEKListEntry* entry = nullptr;
  Level* owner = nullptr;
  std::unique_ptr<Level> child;
  int32_t id = 0;
  bool expanded = true;
  bool rowHidden = false;
  bool descend = true;
  bool selected = false;
};

struct Level {
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> nodes;
  int32_t rowHeight = 20;
  // Set when a branch comes or goes; a deleted child level leaves it set until the next such
  // recount, as the tree's own flag does.
  bool hasBranches = false;

  int32_t Count() const { return static_cast<int32_t>(nodes.size()); }
  Node& At(int32_t index) const { return *nodes[static_cast<std::size_t>(index)]; }
  void RecountBranches() {
    hasBranches = std::any_of(nodes.begin(), nodes.end(), [](const std::unique_ptr<Node>& node) {
      return node->child != nullptr;
    });
  }
};

inline int32_t IndexOf(const Node& node) {
  const auto& nodes = node.owner->nodes;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].get() == &node) return static_cast<int32_t>(i);
  }
  return -1;
}

// Whether the node is the top node or lies in its branch.
inline bool Contains(const Node& top, const Node& node) {
  for (const Node* up = &node; up != nullptr; up = up->owner->parent) {
    if (up == &top) return true;
  }
  return false;
}

inline int32_t Depth(const Level& level) {
  int32_t depth = 0;
  for (const Node* parent = level.parent; parent != nullptr; parent = parent->owner->parent)
    ++depth;
  return depth;
}

inline int32_t NestingLevel(const Level& level) {
  int32_t nesting = 0;
  for (const Node* parent = level.parent; parent != nullptr; parent = parent->owner->parent)
    nesting += parent->rowHidden ? 0 : 1;
  return nesting;
}

// One column everywhere: each shown row adds its height, each open branch its own rows.
inline int64_t RowsHeight(const Level& level, int32_t first, int32_t last) {
  first = std::max(first, 0);
  if (last == -1 || last >= level.Count()) last = level.Count() - 1;
  int64_t height = 0;
  for (int32_t i = first; i <= last; ++i) {
    const Node& node = level.At(i);
    if (!node.rowHidden) height += level.rowHeight;
    if (node.expanded && node.child != nullptr) height += RowsHeight(*node.child, 0, -1);
  }
  return height;
}

// Pre-order: an entry, then (when asked to go in) its child level's entries.
inline void Walk(const Level& level, const std::function<bool(const Node&)>& goesIn,
                 std::vector<const Node*>& out) {
  for (const auto& node : level.nodes) {
    out.push_back(node.get());
    if (node->child != nullptr && goesIn(*node)) Walk(*node->child, goesIn, out);
  }
}

inline std::vector<const Node*> ExpandedWalk(const Level& level) {
  std::vector<const Node*> out;
  Walk(
      level, [](const Node& node) { return node.expanded; }, out);
  return out;
}

inline std::vector<const Node*> FullWalk(const Level& level) {
  std::vector<const Node*> out;
  Walk(
      level, [](const Node&) { return true; }, out);
  return out;
}

inline std::vector<const Node*> Leaves(const Level& level) {
  std::vector<const Node*> leaves;
  for (const Node* node : FullWalk(level)) {
    if (node->child == nullptr) leaves.push_back(node);
  }
  return leaves;
}

// The leaves met before the node in the full walk; -1 when it is not below the level.
inline int32_t LeafIndex(const Level& level, const Node& target) {
  int32_t leaves = 0;
  for (const Node* node : FullWalk(level)) {
    if (node == &target) return leaves;
    leaves += node->child == nullptr ? 1 : 0;
  }
  return -1;
}

inline int32_t PositionIn(const std::vector<const Node*>& walk, const Node& target) {
  const auto place = std::find(walk.begin(), walk.end(), &target);
  return place == walk.end() ? -1 : static_cast<int32_t>(place - walk.begin());
}

// From index id - 1 in the direction that entry's id points, once round the level, asking each
// child level on the way.
inline const Node* FindByID(const Level& level, int32_t id) {
  const int64_t n = level.Count();
  if (n == 0) return nullptr;
  const int64_t start = std::clamp<int64_t>(int64_t{id} - 1, 0, n - 1);
  if (level.At(static_cast<int32_t>(start)).id == id) return &level.At(static_cast<int32_t>(start));
  const int64_t step = level.At(static_cast<int32_t>(start)).id < id ? 1 : n - 1;
  for (int64_t k = 1, i = (start + step) % n; k <= n; ++k, i = (i + step) % n) {
    const Node& node = level.At(static_cast<int32_t>(i));
    if (node.id == id) return &node;
    if (node.child != nullptr) {
      if (const Node* found = FindByID(*node.child, id)) return found;
    }
  }
  return nullptr;
}

inline bool GoesDown(const Node& node) {
  return node.expanded && node.descend && node.child != nullptr && node.child->Count() > 0;
}

// The row shown below: into an open branch, else the next entry, climbing out of ended levels;
// hidden rows are passed over, and with nothing shown further down the entry stays.
inline const Node* NextVisible(const Node& from) {
  const Node* at = &from;
  for (;;) {
    const Node* next = nullptr;
    if (GoesDown(*at)) {
      next = at->child->nodes.front().get();
    } else {
      const Node* climb = at;
      while (climb != nullptr && IndexOf(*climb) == climb->owner->Count() - 1)
        climb = climb->owner->parent;
      if (climb == nullptr) return &from;
      next = &climb->owner->At(IndexOf(*climb) + 1);
    }
    if (!next->rowHidden) return next;
    at = next;
  }
}

// The row shown above: the previous entry's last open descendant, else the parent entry; at the
// top the first shown row.
inline const Node* PreviousVisible(const Node& from) {
  const Node* at = &from;
  for (;;) {
    const int32_t index = IndexOf(*at);
    const Node* previous = nullptr;
    if (index > 0) {
      previous = &at->owner->At(index - 1);
      while (GoesDown(*previous))
        previous = previous->child->nodes.back().get();
    } else if (at->owner->parent != nullptr) {
      previous = at->owner->parent;
    } else {
      const Node& first = at->owner->At(0);
      const Node* shown = first.rowHidden ? NextVisible(first) : &first;
      return shown->rowHidden ? &from : shown;
    }
    if (!previous->rowHidden) return previous;
    at = previous;
  }
}

}  // namespace tree_oracle
