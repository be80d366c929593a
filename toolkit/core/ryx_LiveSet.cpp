#include "toolkit/core/ryx_LiveSet.h"

namespace RYX {
namespace {

// The table's kind is not read: each set holds the objects of one class.
constexpr ZEKSpace::HandleKind kAnyKind = ZEKSpace::HandleKind::Item;

}  // namespace

LiveSet::LiveSet() : table_(Tessel::TeardownRank::Tables) {}

bool LiveSet::Insert(const void* address) {
  return (*table_).Insert(address, kAnyKind);
}

void LiveSet::Erase(const void* address) noexcept {
  (*table_).Erase(address);
}

bool LiveSet::Contains(const void* address) const noexcept {
  return address != nullptr && (*table_).Find(address).has_value();
}

std::size_t LiveSet::Count() const noexcept {
  return (*table_).Count();
}

}  // namespace RYX
