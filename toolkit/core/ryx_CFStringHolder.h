#pragma once

#include <cstddef>
#include <vector>

#include <mac/CoreFoundation.h>

#include "toolkit/core/ryx_WideString.h"

namespace RYX {

// Owns one reference to a Core Foundation string, or holds none.
class CFStringHolder {
 public:
  CFStringHolder() noexcept = default;
  // A new string of the text's UTF-16 form.
  explicit CFStringHolder(const WideString& text);
  // A new string of count units; none is held when units is null or count 0.
  CFStringHolder(const char16_t* units, std::size_t count);
  // Retains string (null holds none).
  explicit CFStringHolder(CFStringRef string);
  CFStringHolder(const CFStringHolder& other);
  CFStringHolder& operator=(const CFStringHolder& other);
  ~CFStringHolder();

  // Retains string and releases the one held before.
  void Assign(CFStringRef string);
  // Takes over the caller's reference (from a Copy or Create call) without retaining.
  void Adopt(CFStringRef string);

  // The held string; a constant empty one when none is held. Never null.
  CFStringRef Get() const noexcept;
  bool IsEmpty() const;
  void GetCharacters(std::vector<UniChar>& units) const;
  // One wide character per unit; an empty or missing string clears wide.
  void ToWideString(WideString& wide) const;

 private:
  CFStringRef string_ = nullptr;
};

}  // namespace RYX
