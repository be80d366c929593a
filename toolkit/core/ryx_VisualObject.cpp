/*
 * Keeps each visual object's property words and the process-wide set of live addresses.
 * Construction enters an object in the set and destruction removes it, so IsLive and LiveCount
 * answer from the set alone.
 */
#include "toolkit/core/ryx_VisualObject.h"

#include "toolkit/core/ryx_LiveSet.h"

namespace RYX {
namespace {

// Every visual object's address, for checks that must not read an address they were given.
LiveSet& LiveObjects() {
  // Made on first use, so an object built during static initialization already finds it ready.
  static LiveSet set;
  return set;
}

}  // namespace

VisualObject::VisualObject() {
  LiveObjects().Insert(this);
}

VisualObject::~VisualObject() {
  LiveObjects().Erase(this);
}

void VisualObject::SetProperty(ID key, uintptr_t value) {
  // An object that never gets a property carries just a null pointer.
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
  return LiveObjects().Contains(address);
}

std::size_t VisualObject::LiveCount() noexcept {
  return LiveObjects().Count();
}

std::optional<uintptr_t> TryGetPropertyWord(const VisualObject& object, ID key) {
  uintptr_t value = 0;
  if (!object.GetProperty(key, value)) return std::nullopt;
  return value;
}

}  // namespace RYX
