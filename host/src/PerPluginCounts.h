// Imbalances of ledgers that count open items per plug-in.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <kxhost/HostRecords.h>

namespace kxhost {

// One imbalance per plug-in that pluginOf gives for the open items of the range.
template <typename Range, typename PluginOf>
void AppendPerPlugin(std::vector<Imbalance>& out, const char* what, const Range& items,
                     PluginOf pluginOf) {
  std::map<KXPluginRef, int32_t> counts;
  for (const auto& item : items)
    ++counts[pluginOf(item)];
  for (const auto& [plugin, count] : counts)
    out.push_back({what, plugin, {}, 0, count});
}

}  // namespace kxhost
