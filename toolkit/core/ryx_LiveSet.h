#pragma once

#include <cstddef>

#include "frame/Lasting.h"
#include "frame/NoCopy.h"
#include "handles/LiveHandleTable.h"

namespace RYX {

// The addresses of the live objects of one toolkit class, kept by its constructor and destructor,
// so an address a plug-in hands back can be checked without being read. Static destruction never
// meets it destroyed, so objects destroyed at exit can still leave it.
class LiveSet : public Tessel::NoCopy {
 public:
  LiveSet();

  // False, and the set unchanged, for null or an address already in it.
  bool Insert(const void* address);
  void Erase(const void* address) noexcept;
  // False for null and for addresses not inserted.
  bool Contains(const void* address) const noexcept;
  std::size_t Count() const noexcept;

 private:
  mutable Tessel::Lasting<ZEKSpace::LiveHandleTable> table_;
};

}  // namespace RYX
