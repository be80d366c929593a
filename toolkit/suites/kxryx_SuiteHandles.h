#pragma once

#include <cstdint>

#include "frame/NoCopy.h"

namespace KXRYX {

// The handles the suites hand out besides visual objects and images: identifier values, version
// records and the event a procedure is being called with. Each kind keeps its live set, so a
// handle is checked before anything reads memory at its address.
enum class SuiteHandle : uint8_t { Identifier, Version, Event };

class SuiteHandles {
 public:
  // False when the address is null or already live as that kind.
  static bool Register(const void* address, SuiteHandle kind);
  static void Unregister(const void* address, SuiteHandle kind) noexcept;
  static bool IsLive(const void* address, SuiteHandle kind) noexcept;
};

// Keeps an address live as a kind for the scope's life, unless it was live already.
class ScopedSuiteHandle : public Tessel::NoCopy {
 public:
  ScopedSuiteHandle(const void* address, SuiteHandle kind)
      : address_(address), kind_(kind), registered_(SuiteHandles::Register(address, kind)) {}
  ~ScopedSuiteHandle() {
    if (registered_) SuiteHandles::Unregister(address_, kind_);
  }

 private:
  const void* address_;
  SuiteHandle kind_;
  bool registered_;
};

}  // namespace KXRYX
