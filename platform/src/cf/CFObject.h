// The record every Core Foundation object shares: a registry header and a retain count.
#pragma once

#include <array>

#include "core/Object.h"
#include "mac/CoreFoundation.h"

namespace cf {

inline constexpr std::array kCFKinds{sim::ObjectKind::CFString, sim::ObjectKind::CFBoolean,
                                     sim::ObjectKind::CFArray,  sim::ObjectKind::CFDictionary,
                                     sim::ObjectKind::CFURL,    sim::ObjectKind::CFBundle};

class CFObject : public core::Object {
 public:
  CFIndex retainCount = 1;
  // Made and held by the world itself (the main bundle and its info dictionary), so never the
  // test's leak.
  bool heldByWorld = false;

  bool CountsAsLeak() const override { return !heldByWorld; }

 protected:
  using core::Object::Object;
};

// Only the default allocator exists; any other is a reference nobody handed out, reported as
// misuse of the api.
bool AllocatorIsDefault(CFAllocatorRef alloc, const char* api);

// Marks a live object as the world's own, so it is never reported as a leak.
void HoldByWorld(CFTypeRef cf);

// Whether two values are the same: the same reference, or CF strings of the same text. Values
// that are no CF objects are only compared, never read.
bool Equal(const void* a, const void* b);

}  // namespace cf
