#include "toolkit/suites/kxryx_SuiteHandles.h"

#include <array>

#include "frame/Lasting.h"
#include "handles/LiveHandleTable.h"

namespace KXRYX {
namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(SuiteHandle::Event) + 1;

// One table per kind; the table's own kind is not read. Never destroyed by static destruction,
// so handles released at exit can still leave.
ZEKSpace::LiveHandleTable& SetOf(SuiteHandle kind) {
  static Tessel::Lasting<std::array<ZEKSpace::LiveHandleTable, kKinds>> sets(
      Tessel::TeardownRank::Tables);
  return (*sets)[static_cast<std::size_t>(kind)];
}

constexpr ZEKSpace::HandleKind kStoredKind = ZEKSpace::HandleKind::Item;

}  // namespace

bool SuiteHandles::Register(const void* address, SuiteHandle kind) {
  return SetOf(kind).Insert(address, kStoredKind);
}

void SuiteHandles::Unregister(const void* address, SuiteHandle kind) noexcept {
  SetOf(kind).Erase(address);
}

bool SuiteHandles::IsLive(const void* address, SuiteHandle kind) noexcept {
  return address != nullptr && SetOf(kind).Find(address).has_value();
}

}  // namespace KXRYX
