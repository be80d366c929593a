#include "frame/Verifiable.h"

#include "frame/AddressTable.h"
#include "frame/Lasting.h"

namespace Tessel {
namespace {

// Every handle object's life passes here, so the set allocates nothing per object.
AddressTable<bool>& LiveObjects() {
  static Lasting<AddressTable<bool>> live(TeardownRank::Tables);
  return *live;
}

}  // namespace

Verifiable::Verifiable() : self_(this) {
  LiveObjects().Insert(this, true);
}

Verifiable::Verifiable(const Verifiable&) : Verifiable() {}

Verifiable::~Verifiable() {
  self_ = nullptr;
  LiveObjects().Erase(this);
}

bool Verifiable::IsValid(const Verifiable* object) {
  if (object == nullptr || !LiveObjects().Contains(object)) return false;
  return object->self_ == object && object->IsSelf();
}

long Verifiable::LiveCount() {
  return static_cast<long>(LiveObjects().Count());
}

}  // namespace Tessel
