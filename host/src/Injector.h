// Counts the host's entry calls and fails the ones a test chose.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <kxhost/Injection.h>

namespace kxhost {

class Injector {
 public:
  // Counts the call; answers the code of the first injection that fires, else 0.
  KXErr Check(const CallInfo& info);

  void Add(Injection injection) { armed_.push_back({std::move(injection), 0}); }
  void Clear() { armed_.clear(); }
  uint64_t Calls(HostCall call) const;

 private:
  struct Armed {
    Injection injection;
    uint64_t seen;  // calls of its entry since it was added
  };
  std::vector<Armed> armed_;
  std::array<uint64_t, static_cast<std::size_t>(HostCall::kCount)> calls_{};
};

}  // namespace kxhost
