// The two immortal booleans.
#include "cf/CFObject.h"
#include "core/Verify.h"
#include "core/World.h"

struct OpaqueCFBoolean final : cf::CFObject {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CFBoolean;

  explicit OpaqueCFBoolean(bool value) : CFObject(kKind), value(value) {}
  // The value is a plain bool, so there is nothing to release.
  void DropPayload() override {}

  bool value;
};

namespace {

// Never destroyed, like every record that outlives the world.
CFBooleanRef MakeBoolean(bool value) {
  auto* boolean = new OpaqueCFBoolean(value);
  core::AddImmortal(boolean);
  return boolean;
}

}  // namespace

// Each truth value has one record here, so comparing a reference with these constants by identity
// is enough to tell them apart.
const CFBooleanRef kCFBooleanTrue = MakeBoolean(true);
const CFBooleanRef kCFBooleanFalse = MakeBoolean(false);

// A reference that fails verification reads as false, the same answer as for kCFBooleanFalse.
Boolean CFBooleanGetValue(CFBooleanRef boolean) {
  const OpaqueCFBoolean* record = core::VerifyAs<OpaqueCFBoolean>(boolean, "CFBooleanGetValue");
  return record != nullptr && record->value;
}
