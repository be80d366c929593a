#include "toolkit/core/ryx_VisualObject.h"

#include "frame/Lasting.h"
#include "handles/LiveHandleTable.h"

namespace RYX {
namespace {

// Every visual object's address, for checks that must not read an address they were given.
// Never destroyed by static destruction, so objects destroyed at exit can still leave it. The
// table's kind is not read: the toolkit tells its objects apart by their classes.
ZEKSpace::LiveHandleTable& LiveSet() {
  static Tessel::Lasting<ZEKSpace::LiveHandleTable> set(Tessel::TeardownRank::Tables);
  return *set;
}

constexpr ZEKSpace::HandleKind kLiveKind = ZEKSpace::HandleKind::Item;

}  // namespace

VisualObject::VisualObject() {
  LiveSet().Insert(this, kLiveKind);
}

VisualObject::~VisualObject() {
  LiveSet().Erase(this);
}

void VisualObject::SetProperty(ID key, uintptr_t value) {
  if (!properties_) properties_ = std::make_unique<std::map<ID, uintptr_t>>();
  properties_->insert_or_assign(key, value);
}

bool VisualObject::GetProperty(ID key, uintptr_t& value) const {
  if (!properties_) return false;
  const auto found = properties_->find(key);
  if (found == properties_->end()) return false;
  value = found->second;
  return true;
}

bool VisualObject::IsLive(const void* address) noexcept {
  return address != nullptr && LiveSet().Find(address).has_value();
}

std::size_t VisualObject::LiveCount() noexcept {
  return LiveSet().Count();
}

std::optional<uintptr_t> TryGetPropertyWord(const VisualObject& object, ID key) {
  uintptr_t value = 0;
  if (!object.GetProperty(key, value)) return std::nullopt;
  return value;
}

}  // namespace RYX
