// Retain counting shared by every Core Foundation object.
#include <limits>

#include "cf/CFObject.h"
#include "core/Verify.h"
#include "core/World.h"

namespace {

cf::CFObject* VerifyCF(CFTypeRef cf, const char* api,
                       const char* disposedWhat = core::kUseAfterDispose) {
  return static_cast<cf::CFObject*>(core::Verify(cf, cf::kCFKinds, api, disposedWhat));
}

bool IsImmortal(const cf::CFObject& object) {
  return object.header.state == core::State::kImmortal;
}

}  // namespace

CFTypeRef CFRetain(CFTypeRef cf) {
  cf::CFObject* object = VerifyCF(cf, "CFRetain");
  if (object == nullptr) return nullptr;
  if (!IsImmortal(*object)) ++object->retainCount;
  return cf;
}

void CFRelease(CFTypeRef cf) {
  // Releasing a released object is releasing it below zero.
  cf::CFObject* object = VerifyCF(cf, "CFRelease", core::kOverRelease);
  if (object == nullptr || IsImmortal(*object)) return;
  if (--object->retainCount == 0) core::TheWorld().Objects(object->header.kind).Dispose(object);
}

CFIndex CFGetRetainCount(CFTypeRef cf) {
  const cf::CFObject* object = VerifyCF(cf, "CFGetRetainCount");
  if (object == nullptr) return 0;
  return IsImmortal(*object) ? std::numeric_limits<CFIndex>::max() : object->retainCount;
}
