#pragma once

#include <memory>
#include <unordered_map>

#include "frame/ZEKContextListener.h"

namespace KXRYX {

// The values of one kind that plug-ins made through a suite and have not given back, by address:
// only these can be given back. What is left when the context terminates is deleted then, so
// nothing a plug-in forgot outlives the module or holds on to platform objects.
template <typename T>
class ClientValues final : public ZEKContextListener {
 public:
  ClientValues() : ZEKContextListener(Rank::Toolkit) {}

  // Takes the new value; answers it.
  T& Adopt(std::unique_ptr<T> value) {
    T& adopted = *value;
    values_.emplace(&adopted, std::move(value));
    return adopted;
  }
  // Deletes the value Adopt took at address; false, and nothing deleted, for any other address.
  bool Delete(const void* address) noexcept {
    const auto found = values_.find(address);
    if (found == values_.end()) return false;
    // Out of the list before it goes, so whatever its destruction calls finds it gone.
    const std::unique_ptr<T> doomed = std::move(found->second);
    values_.erase(found);
    return true;
  }

  void OnContextTerminate(ZEKContext&) override { values_.clear(); }

 private:
  std::unordered_map<const void*, std::unique_ptr<T>> values_;
};

}  // namespace KXRYX
