// The record every Core Foundation object shares: a registry header and a retain count.
#pragma once

#include <array>

#include "core/Object.h"
#include "mac/CoreFoundation.h"

namespace cf {

inline constexpr std::array kCFKinds{sim::ObjectKind::CFString, sim::ObjectKind::CFURL,
                                     sim::ObjectKind::CFBundle};

class CFObject : public core::Object {
 public:
  CFIndex retainCount = 1;

 protected:
  using core::Object::Object;
};

// Only the default allocator exists; any other is a reference nobody handed out, reported as
// misuse of the api.
bool AllocatorIsDefault(CFAllocatorRef alloc, const char* api);

}  // namespace cf
