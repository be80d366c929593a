#pragma once

#include <cstdint>

#include <kx/zek_host_abi.h>

// What ZEKString takes from the global context: the host's Unicode suite (null when the host does
// not offer it) and the context's option word. The context attaches itself while it lives; with
// nothing attached there is no context, no Unicode suite and no options.
class ZEKStringEnvironment {
 public:
  static void Attach(const ZEKHostInitUnicodeSuite1* unicode, const uint32_t* options) {
    unicode_ = unicode;
    options_ = options;
    ++generation_;
  }
  static void Detach() {
    unicode_ = nullptr;
    options_ = nullptr;
    ++generation_;
  }

  // Changes with every attach and detach, so values cached from the platform (the system
  // script) are computed again for the new context.
  static uint32_t Generation() { return generation_; }

  static const ZEKHostInitUnicodeSuite1* Unicode() { return unicode_; }
  static bool HasContext() { return options_ != nullptr; }
  static uint32_t Options() { return options_ != nullptr ? *options_ : 0; }

 private:
  static inline const ZEKHostInitUnicodeSuite1* unicode_ = nullptr;
  static inline const uint32_t* options_ = nullptr;
  static inline uint32_t generation_ = 0;
};
