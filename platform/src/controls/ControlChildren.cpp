/*
 * Keeps a control's children as a vector of pointers and mirrors each index in the child's
 * slotInSuper. Remove only blanks a slot and counts the hole; CloseHoles packs the vector and
 * rewrites the indexes. Ordered and Take pack it first, so their callers see no nulls.
 */
#include "controls/ControlChildren.h"

#include <utility>

#include "controls/ControlRecord.h"

namespace controls {

void ControlChildren::Add(OpaqueControlRef& child) {
  child.slotInSuper = slots_.size();
  slots_.push_back(&child);
}

void ControlChildren::Remove(OpaqueControlRef& child) {
  const std::size_t slot = child.slotInSuper;
  // The pointer test turns away a control whose slotInSuper was set by another list.
  if (slot >= slots_.size() || slots_[slot] != &child) return;
  slots_[slot] = nullptr;
  ++holes_;
  // With 4 slots and no reads in between, the second removal leaves the holes (2 * 2 is not above
  // 4) and the third packs the list.
  if (holes_ * 2 > slots_.size()) CloseHoles();
}

ControlChildren::List ControlChildren::Take() {
  CloseHoles();
  return std::exchange(slots_, {});
}

const ControlChildren::List& ControlChildren::Ordered() const {
  if (holes_ != 0) CloseHoles();
  return slots_;
}

void ControlChildren::CloseHoles() const {
  std::size_t kept = 0;
  for (OpaqueControlRef* child : slots_) {
    if (child == nullptr) continue;
    child->slotInSuper = kept;
    slots_[kept++] = child;
  }
  slots_.resize(kept);
  holes_ = 0;
}

}  // namespace controls
