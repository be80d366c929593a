// Acquire/release counts of suites per (plug-in, name, version).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <kxhost/HostRecords.h>

namespace kxhost {

class SuiteBalance {
 public:
  void Acquired(KXPluginRef plugin, std::string_view name, int32_t version);
  // False, and nothing changes, when the plug-in holds none.
  bool Released(KXPluginRef plugin, std::string_view name, int32_t version);
  int32_t Held(KXPluginRef plugin, std::string_view name, int32_t version) const;
  void AppendImbalances(std::vector<Imbalance>& out) const;

 private:
  using Key = std::tuple<KXPluginRef, std::string, int32_t>;
  std::map<Key, int32_t> held_;
};

}  // namespace kxhost
