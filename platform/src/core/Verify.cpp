/*
 * Turns a raw reference into an object by looking its address up in the current world. The checks
 * run in the order null, unknown, kind, state, because the last two read the header of the object
 * that was found. The first failed check reports and ends the call.
 */
#include "core/Verify.h"

#include <algorithm>
#include <string>

#include "core/World.h"

namespace core {

Object* Verify(const void* reference, std::span<const sim::ObjectKind> accepted, const char* api,
               const char* disposedWhat) {
  if (reference == nullptr) {
    Report({api, kNullReference, {}, 0, {}});
    return nullptr;
  }
  // Looked up by address alone: an unknown address is never read.
  Object* object = TheWorld().Find(reference, accepted);
  if (object == nullptr) {
    Report({api, kUnknownReference, {}, 0, {}});
    return nullptr;
  }
  // Find falls back to every registry, so another kind can turn up here. The accepted list must
  // not be empty, as front() is read for the message.
  if (std::find(accepted.begin(), accepted.end(), object->header.kind) == accepted.end()) {
    ReportAbout(api, kWrongKind, *object,
                "expected " + std::string(sim::KindName(accepted.front())));
    return nullptr;
  }
  if (object->header.state == State::kDisposed) {
    ReportAbout(api, disposedWhat, *object);
    return nullptr;
  }
  return object;
}

}  // namespace core
