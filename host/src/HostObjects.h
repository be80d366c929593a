// Host objects handed out by address (streams, file lists, localisable strings), live per plug-in.
// A released object stays allocated until the host goes, so a second release is recognised
// instead of touching freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <kxhost/HostRecords.h>

#include "PerPluginCounts.h"

namespace kxhost {

// What closing or releasing a host object found.
enum class Retirement : uint8_t { kReleased, kAgain, kUnknown };

template <typename T>
class HostObjects {
 public:
  T& Make(KXPluginRef owner, T object) {
    auto made = std::make_unique<T>(std::move(object));
    T& ref = *made;
    entries_.emplace(&ref, Entry{std::move(made), owner, true});
    ++live_;
    return ref;
  }

  // Null unless the ref is a live object; the ref is compared, never dereferenced.
  T* Find(const void* ref) const {
    auto it = entries_.find(ref);
    return it != entries_.end() && it->second.live ? it->second.object.get() : nullptr;
  }

  Retirement Retire(const void* ref) {
    auto it = entries_.find(ref);
    if (it == entries_.end()) return Retirement::kUnknown;
    if (!it->second.live) return Retirement::kAgain;
    it->second.live = false;
    --live_;
    return Retirement::kReleased;
  }

  std::size_t Live() const { return live_; }

  // Held counts the live objects that the owner still answers for.
  template <typename Held = bool (*)(const T&)>
  void AppendImbalances(
      std::vector<Imbalance>& out, const char* what,
      Held held = [](const T&) { return true; }) const {
    std::vector<KXPluginRef> owners;
    for (const auto& [ref, entry] : entries_)
      if (entry.live && held(*entry.object)) owners.push_back(entry.owner);
    AppendPerPlugin(out, what, owners, [](KXPluginRef owner) { return owner; });
  }

 private:
  struct Entry {
    std::unique_ptr<T> object;
    KXPluginRef owner;
    bool live;
  };
  std::unordered_map<const void*, Entry> entries_;
  std::size_t live_ = 0;
};

}  // namespace kxhost
