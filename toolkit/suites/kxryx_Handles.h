#pragma once

#include <type_traits>

#include <ryx/ryx_types.h>

#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_VisualObject.h"
#include "toolkit/suites/kxryx_SuiteEntry.h"
#include "toolkit/suites/kxryx_SuiteHandles.h"

namespace KXRYX {

// The visual object at a handle's address: 'PARM' unless a visual object lives there, found
// without reading the address.
inline RYX::VisualObject& RequireObject(const void* handle) {
  if (!RYX::VisualObject::IsLive(handle)) Refuse(kErrToolkitParameter);
  // Every visual object is the primary base of its class, so the handle is its address.
  return *static_cast<RYX::VisualObject*>(const_cast<void*>(handle));
}

// Entry for a body whose first check is the visual-object handle: a handle with no live object
// behind it is refused before the body, without the cost of a throw.
template <typename Body>
KXErr EntryOn(const void* handle, Body&& body) noexcept {
  if (!RYX::VisualObject::IsLive(handle)) return kErrToolkitParameter;
  return Entry(static_cast<Body&&>(body));
}

// The object as a T, or null: items and windows, the classes most entries take, are told apart
// by a virtual call; the control classes need the cast.
template <typename T>
T* As(RYX::VisualObject& object) {
  if constexpr (std::is_same_v<T, RYX::VisualObject>) {
    return &object;
  } else if constexpr (std::is_same_v<T, RYX::Item>) {
    return object.AsItem();
  } else if constexpr (std::is_same_v<T, RYX::Window>) {
    return object.AsWindow();
  } else {
    return dynamic_cast<T*>(&object);
  }
}

// The object as its class T: 'PARM' for no live object, 'cast' for one of another class.
template <typename T>
T& Require(const void* handle) {
  T* typed = As<T>(RequireObject(handle));
  if (typed == nullptr) Refuse(kErrCastFailed);
  return *typed;
}

// The handle of an object: its address.
template <typename Handle, typename T>
Handle HandleOf(T* object) noexcept {
  static_assert(std::is_pointer_v<Handle>);
  return reinterpret_cast<Handle>(static_cast<RYX::VisualObject*>(object));
}

// The conversion to a base's handle: the same address, once the object is checked as a T.
template <typename T, typename Handle>
void Upcast(const void* handle, Handle* out) {
  T& object = Require<T>(handle);
  Require(out) = HandleOf<Handle>(&object);
}

// The conversion entries' check: the handle as a handle of class T, or null and 'cast'.
template <typename T, typename Handle>
void Convert(const void* handle, Handle* out) {
  Handle& result = Require(out);
  T* typed = As<T>(RequireObject(handle));
  result = HandleOf<Handle>(typed);
  if (typed == nullptr) Refuse(kErrCastFailed);
}

// A key given as an identifier handle: 'PARM' unless it is one the suites handed out.
inline RYX::ID RequireKey(const RYXIdentifier* key) {
  if (!SuiteHandles::IsLive(key, SuiteHandle::Identifier)) Refuse(kErrToolkitParameter);
  return *reinterpret_cast<const RYX::ID*>(key);
}

// The event a procedure is being called with: 'PARM' once that call has returned.
inline RYX::Event& RequireEvent(RYXEventRef event) {
  if (!SuiteHandles::IsLive(event, SuiteHandle::Event)) Refuse(kErrToolkitParameter);
  return *reinterpret_cast<RYX::Event*>(event);
}

}  // namespace KXRYX

// The two conversion entries of a suite, between its handle (Class) and its base's handle: To
// answers the same address, From checks the class ('cast' and null for another).
#define KXRYX_DEFINE_CONVERSIONS(Suite, Class, Handle, BaseHandle, To, From)        \
  KXErr RYX##Suite##Suite_##To(Handle object, BaseHandle* base) {                   \
    return ::KXRYX::EntryOn(object, [&] { ::KXRYX::Upcast<Class>(object, base); }); \
  }                                                                                 \
  KXErr RYX##Suite##Suite_##From(BaseHandle base, Handle* object) {                 \
    return ::KXRYX::EntryOn(base, [&] { ::KXRYX::Convert<Class>(base, object); });  \
  }
