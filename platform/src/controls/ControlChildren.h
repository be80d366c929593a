// The controls one control embeds, in embedding order (the last is front-most). Each child knows
// its slot, so taking one out leaves a hole instead of shifting the rest: a window disposing its
// controls one after another does so in constant time each. Readers see the list without holes;
// the first read after a removal closes them, as does a removal that leaves more holes than
// children.
#pragma once

#include <cstddef>
#include <vector>

struct OpaqueControlRef;

namespace controls {

class ControlChildren {
 public:
  using List = std::vector<OpaqueControlRef*>;

  // At the front-most end.
  void Add(OpaqueControlRef& child);
  // Nothing happens for a control not in the list.
  void Remove(OpaqueControlRef& child);
  // The children in order; the list is left empty.
  List Take();

  std::size_t size() const { return slots_.size() - holes_; }
  OpaqueControlRef* operator[](std::size_t index) const { return Ordered()[index]; }
  List::const_iterator begin() const { return Ordered().begin(); }
  List::const_iterator end() const { return Ordered().end(); }
  List::const_reverse_iterator rbegin() const { return Ordered().rbegin(); }
  List::const_reverse_iterator rend() const { return Ordered().rend(); }
  // A copy, for walks that may change the list.
  List Copy() const { return Ordered(); }

 private:
  const List& Ordered() const;
  void CloseHoles() const;

  // Closing holes changes neither the children nor their order, so readers may do it.
  mutable List slots_;
  mutable std::size_t holes_ = 0;
};

}  // namespace controls
