/*
 * Holds one set of live addresses per handle kind, so the same address can be live as two kinds at
 * once and removing it from one leaves the other.
 */
#include "toolkit/suites/kxryx_SuiteHandles.h"

#include <array>

#include "toolkit/core/ryx_LiveSet.h"

namespace KXRYX {
namespace {

// Counted from the last enumerator: Event is 2, so there are 3 sets. A new kind must go before
// Event, or SetOf would index past the array.
constexpr std::size_t kKinds = static_cast<std::size_t>(SuiteHandle::Event) + 1;

RYX::LiveSet& SetOf(SuiteHandle kind) {
  static std::array<RYX::LiveSet, kKinds> sets;
  return sets[static_cast<std::size_t>(kind)];
}

}  // namespace

bool SuiteHandles::Register(const void* address, SuiteHandle kind) {
  return SetOf(kind).Insert(address);
}

void SuiteHandles::Unregister(const void* address, SuiteHandle kind) noexcept {
  SetOf(kind).Erase(address);
}

bool SuiteHandles::IsLive(const void* address, SuiteHandle kind) noexcept {
  return SetOf(kind).Contains(address);
}

}  // namespace KXRYX
