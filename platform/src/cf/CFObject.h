// The record every Core Foundation object shares: a registry header and a retain count.
#pragma once

#include <array>

#include "core/Object.h"
#include "mac/CoreFoundation.h"

namespace cf {

inline constexpr std::array kCFKinds{sim::ObjectKind::CFString};

class CFObject : public core::Object {
 public:
  CFIndex retainCount = 1;

 protected:
  using core::Object::Object;
};

}  // namespace cf
