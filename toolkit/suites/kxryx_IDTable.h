#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "toolkit/core/ryx_ID.h"

namespace KXRYX {

// The addresses of the toolkit's own keys that a GetIDs entry hands out, in order; each is an
// identifier handle from then on.
class IDTable {
 public:
  IDTable(std::initializer_list<const RYX::ID*> keys);

  // Set 1 and exactly one pointer per key copies them into buffer; anything else is 'PARM' and
  // copies nothing.
  void CopyTo(void* buffer, uint32_t set, uint32_t bytes) const;

 private:
  std::vector<const RYX::ID*> keys_;
};

// One table per list of key functions, made on first use.
template <const RYX::ID& (*... Keys)()>
const IDTable& IDTableOf() {
  static const IDTable table{&Keys()...};
  return table;
}

}  // namespace KXRYX
