#pragma once

namespace RYX {

// Stepping of numeric text items, by their small and large increments.
class IncrementableProtocol {
 public:
  virtual ~IncrementableProtocol() = default;
  virtual void Increment() = 0;
  virtual void IncrementLarge() = 0;
  virtual void Decrement() = 0;
  virtual void DecrementLarge() = 0;
};

}  // namespace RYX
