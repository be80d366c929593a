// The fuzzer's input read front to back; once it runs out every read answers zero, so any input
// is a complete sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

class InputReader {
 public:
  explicit InputReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Empty() const { return next_ >= bytes_.size(); }

  uint8_t Byte() { return Empty() ? 0 : bytes_[next_++]; }

  // The bytes of a T as they come (missing ones zero).
  template <typename T>
  T Raw() {
    uint8_t raw[sizeof(T)] = {};
    for (uint8_t& byte : raw)
      byte = Byte();
    T value;
    std::memcpy(&value, raw, sizeof value);
    return value;
  }

  // One of n choices: small bytes name a choice directly, so a sequence keeps its meaning when a
  // list grows; larger ones wrap.
  std::size_t Choose(std::size_t n) {
    const std::size_t byte = Byte();
    return n == 0 ? 0 : byte < n ? byte : byte % n;
  }

  template <typename Choices>
  const auto& Pick(const Choices& choices) {
    return choices[Choose(std::size(choices))];
  }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t next_ = 0;
};
