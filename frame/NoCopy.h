#pragma once

namespace Tessel {

// Base of framework objects that have one identity: they are never copied or moved.
class NoCopy {
 protected:
  NoCopy() = default;
  ~NoCopy() = default;

 public:
  NoCopy(const NoCopy&) = delete;
  NoCopy& operator=(const NoCopy&) = delete;
};

}  // namespace Tessel
