/*
 * Counts outstanding acquires for each plug-in, suite name and version. Released erases an entry
 * when it reaches zero, so what is left in the map is exactly what AppendImbalances reports.
 */
#include "SuiteBalance.h"

namespace kxhost {

void SuiteBalance::Acquired(KXPluginRef plugin, std::string_view name, int32_t version) {
  // A new key starts at 0, so the first acquire makes it 1.
  ++held_[Key{plugin, std::string(name), version}];
}

bool SuiteBalance::Released(KXPluginRef plugin, std::string_view name, int32_t version) {
  auto it = held_.find(Key{plugin, std::string(name), version});
  if (it == held_.end() || it->second == 0) return false;
  // Two acquires and two releases go 2, 1, erased; a third release finds no entry.
  if (--it->second == 0) held_.erase(it);
  return true;
}

int32_t SuiteBalance::Held(KXPluginRef plugin, std::string_view name, int32_t version) const {
  auto it = held_.find(Key{plugin, std::string(name), version});
  return it == held_.end() ? 0 : it->second;
}

void SuiteBalance::AppendImbalances(std::vector<Imbalance>& out) const {
  for (const auto& [key, count] : held_)
    out.push_back({"suite", std::get<0>(key), std::get<1>(key), std::get<2>(key), count});
}

}  // namespace kxhost
