// Retain counting, type IDs and equality shared by every Core Foundation object.
#include <algorithm>
#include <iterator>
#include <limits>

#include "cf/CFObject.h"
#include "cf/CFString.h"
#include "cf/ContainerValues.h"
#include "core/Verify.h"
#include "core/World.h"

namespace {

// The last argument names the misuse to report for a disposed object, which lets CFRelease call it
// an over-release while the other callers keep the default.
cf::CFObject* VerifyCF(CFTypeRef cf, const char* api,
                       const char* disposedWhat = core::kUseAfterDispose) {
  return static_cast<cf::CFObject*>(core::Verify(cf, cf::kCFKinds, api, disposedWhat));
}

bool IsImmortal(const cf::CFObject& object) {
  return object.header.state == core::State::kImmortal;
}

struct KindTypeID {
  sim::ObjectKind kind;
  CFTypeID typeID;
};

// The stand-in's own numbers, one per kind and fixed, so they never change with the kinds' order.
constexpr KindTypeID kTypeIDs[] = {
    {sim::ObjectKind::CFString, 7}, {sim::ObjectKind::CFBoolean, 21},
    {sim::ObjectKind::CFArray, 19}, {sim::ObjectKind::CFDictionary, 18},
    {sim::ObjectKind::CFURL, 29},   {sim::ObjectKind::CFBundle, 31},
};

// A kind without a row in the table gets 0, the same answer CFGetTypeID gives for a bad reference.
CFTypeID TypeIDOf(sim::ObjectKind kind) {
  const auto found = std::find_if(std::begin(kTypeIDs), std::end(kTypeIDs),
                                  [kind](const KindTypeID& entry) { return entry.kind == kind; });
  return found == std::end(kTypeIDs) ? 0 : found->typeID;
}

// The text of a live or immortal CF string at the address; null for anything else.
const OpaqueCFString::Payload* StringAt(const void* value) {
  // Find is used instead of VerifyCF because the value may be a plain pointer from a container,
  // which is no misuse to compare.
  const core::Object* object = core::TheWorld().Find(value);
  if (object == nullptr || object->header.kind != OpaqueCFString::kKind ||
      object->header.state == core::State::kDisposed) {
    return nullptr;
  }
  return &*static_cast<const OpaqueCFString*>(object)->payload;
}

}  // namespace

bool cf::Equal(const void* a, const void* b) {
  // Identity comes first, so two nulls or the same non-string object are equal. Beyond that only
  // strings can match, by their UTF-16 units; two separate arrays with the same contents are
  // unequal.
  if (a == b) return true;
  const OpaqueCFString::Payload* first = StringAt(a);
  const OpaqueCFString::Payload* second = StringAt(b);
  return first != nullptr && second != nullptr && first->text == second->text;
}

void cf::HoldByWorld(CFTypeRef cf) {
  if (cf::CFObject* object = VerifyCF(cf, "HoldByWorld")) object->heldByWorld = true;
}

CFTypeRef CFRetain(CFTypeRef cf) {
  cf::CFObject* object = VerifyCF(cf, "CFRetain");
  // Hold relies on this null: it is how a container learns that a value could not be retained.
  if (object == nullptr) return nullptr;
  // Immortal objects skip the count here and in CFRelease, so no number of calls can bring them to
  // disposal.
  if (!IsImmortal(*object)) ++object->retainCount;
  return cf;
}

void CFRelease(CFTypeRef cf) {
  // Releasing a released object is releasing it below zero.
  cf::CFObject* object = VerifyCF(cf, "CFRelease", core::kOverRelease);
  if (object == nullptr || IsImmortal(*object)) return;
  // The object is disposed through the registry of its own kind when the count goes from 1 to 0.
  // The count must not be touched after that.
  if (--object->retainCount == 0) core::TheWorld().Objects(object->header.kind).Dispose(object);
}

CFIndex CFGetRetainCount(CFTypeRef cf) {
  const cf::CFObject* object = VerifyCF(cf, "CFGetRetainCount");
  if (object == nullptr) return 0;
  // An immortal object has no meaningful count, so the largest CFIndex stands for it.
  return IsImmortal(*object) ? std::numeric_limits<CFIndex>::max() : object->retainCount;
}

CFTypeID CFGetTypeID(CFTypeRef cf) {
  const cf::CFObject* object = VerifyCF(cf, "CFGetTypeID");
  return object == nullptr ? 0 : TypeIDOf(object->header.kind);
}

CFTypeID CFStringGetTypeID() {
  return TypeIDOf(sim::ObjectKind::CFString);
}

CFTypeID CFBooleanGetTypeID() {
  return TypeIDOf(sim::ObjectKind::CFBoolean);
}

CFTypeID CFArrayGetTypeID() {
  return TypeIDOf(sim::ObjectKind::CFArray);
}

CFTypeID CFDictionaryGetTypeID() {
  return TypeIDOf(sim::ObjectKind::CFDictionary);
}

// Passes on CFRetain's result unchanged, so a null for a bad reference makes Hold return false.
// The allocator plays no part.
const void* cf::RetainValue(CFAllocatorRef /*allocator*/, const void* value) {
  return CFRetain(value);
}

void cf::ReleaseValue(CFAllocatorRef /*allocator*/, const void* value) {
  CFRelease(value);
}

Boolean cf::EqualValues(const void* a, const void* b) {
  return cf::Equal(a, b);
}
