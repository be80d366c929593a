#include "handles/RetiredHandleLists.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frame/Lasting.h"

namespace ZEKSpace {
namespace {

// One list of registries per rank, flushed in rank order.
using Ranks = std::array<std::vector<RetiredHandleList*>, 2>;

Ranks& Lists() {
  static Tessel::Lasting<Ranks> lists(Tessel::TeardownRank::Tables);
  return *lists;
}

}  // namespace

void RetiredHandleLists::Enlist(RetiredHandleList& list, FlushRank rank) {
  Lists()[static_cast<std::size_t>(rank)].push_back(&list);
}

void RetiredHandleLists::Delist(RetiredHandleList& list) noexcept {
  for (auto& rank : Lists())
    std::erase(rank, &list);
}

void RetiredHandleLists::FlushAll() noexcept {
  if (!pending_) return;
  pending_ = false;
  // By index: a handle object's destructor may build a registry, which enlists.
  for (auto& rank : Lists()) {
    for (std::size_t i = 0; i < rank.size(); ++i)
      rank[i]->DeleteAllRetired();
  }
}

}  // namespace ZEKSpace
