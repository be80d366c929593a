// What one call's arguments are drawn from: the input, the handles and integers earlier calls
// gave, the plug-ins, and storage that lives until the call has returned. It also knows which
// parameter is being drawn, so that a length follows the buffer or array before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include <kx/kx_abi.h>

#include "HandlePool.h"
#include "InputReader.h"

// The most recent integer results, for ids and timers that later calls refer to.
class IntegerPool {
 public:
  void Keep(int64_t value) {
    if (values_.size() == kCapacity) values_.erase(values_.begin());
    values_.push_back(value);
  }
  // Zero when nothing was kept.
  int64_t Draw(InputReader& input) const {
    const std::size_t choice = input.Choose(values_.size());
    return values_.empty() ? 0 : values_[values_.size() - 1 - choice];
  }

 private:
  static constexpr std::size_t kCapacity = 16;
  std::vector<int64_t> values_;
};

// What a parameter is to the call: a value of its own, or the length (in elements) of the buffer
// or array the parameter before it points to.
// kLength: the length of the pointer before it; kCapacity: the length of the pointer after it;
// kReference: a pointer-sized word that carries a plug-in reference.
enum class ParameterRole : uint8_t { kValue, kLength, kCapacity, kReference };

class ArgumentSource {
 public:
  ArgumentSource(InputReader& input, HandlePool& handles, IntegerPool& integers, KXPluginRef client,
                 KXPluginRef dialogManager, std::span<const ParameterRole> roles)
      : input(input),
        handles(handles),
        integers(integers),
        client(client),
        dialogManager(dialogManager),
        roles_(roles) {}
  ArgumentSource(const ArgumentSource&) = delete;
  ArgumentSource& operator=(const ArgumentSource&) = delete;

  // n value-initialised Ts that stay where they are until the source goes.
  template <typename T>
  T* Allocate(std::size_t n) {
    auto storage = std::make_shared<std::vector<T>>(n);
    T* data = storage->data();
    arena_.push_back(std::move(storage));
    return data;
  }

  // Whether the parameter being drawn, or the one after it, is the length of the one before.
  bool IsLength() const { return RoleAt(parameter_, ParameterRole::kLength); }
  bool NextIsLength() const { return RoleAt(parameter_ + 1, ParameterRole::kLength); }
  // Whether the parameter being drawn is the length of the one after it, or the one before it
  // was; the capacity chooses the size of the buffer drawn next.
  bool IsCapacity() const { return RoleAt(parameter_, ParameterRole::kCapacity); }
  bool IsReference() const { return RoleAt(parameter_, ParameterRole::kReference); }
  bool PreviousIsCapacity() const {
    return parameter_ > 0 && RoleAt(parameter_ - 1, ParameterRole::kCapacity);
  }
  void ReserveUnits(std::size_t units) { reservedUnits_ = units; }
  std::size_t ReservedUnits() const { return reservedUnits_; }
  // The elements the last pointer parameter points to.
  std::size_t Capacity() const { return capacity_; }
  // Called once a parameter is drawn, with the elements it points to (0 for none).
  void Drawn(std::size_t elements) {
    ++parameter_;
    capacity_ = elements;
  }

  InputReader& input;
  HandlePool& handles;
  IntegerPool& integers;
  const KXPluginRef client;
  const KXPluginRef dialogManager;

 private:
  bool RoleAt(std::size_t parameter, ParameterRole role) const {
    return parameter < roles_.size() && roles_[parameter] == role;
  }

  std::span<const ParameterRole> roles_;
  std::size_t parameter_ = 0;
  std::size_t capacity_ = 0;
  std::size_t reservedUnits_ = 0;
  std::deque<std::shared_ptr<void>> arena_;
};
