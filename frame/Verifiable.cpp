#include "frame/Verifiable.h"

#include <unordered_set>

#include "frame/Lasting.h"

namespace Tessel {
namespace {

std::unordered_set<const Verifiable*>& LiveObjects() {
  static Lasting<std::unordered_set<const Verifiable*>> live(TeardownRank::Tables);
  return *live;
}

}  // namespace

Verifiable::Verifiable() : self_(this) {
  LiveObjects().insert(this);
}

Verifiable::Verifiable(const Verifiable&) : Verifiable() {}

Verifiable::~Verifiable() {
  self_ = nullptr;
  LiveObjects().erase(this);
}

bool Verifiable::IsValid(const Verifiable* object) {
  if (object == nullptr || !LiveObjects().contains(object)) return false;
  return object->self_ == object && object->IsSelf();
}

long Verifiable::LiveCount() {
  return static_cast<long>(LiveObjects().size());
}

}  // namespace Tessel
