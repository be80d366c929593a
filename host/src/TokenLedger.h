// The port tokens of the make/release callbacks, live per plug-in.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <kx/kx_suites.h>
#include <kxhost/HostRecords.h>

namespace kxhost {

class TokenLedger {
 public:
  KXHostToken Make(KXPluginRef plugin, uint64_t sequence);
  // False, and nothing changes, for a token that is not live.
  bool Release(KXHostToken token);
  void AppendImbalances(std::vector<Imbalance>& out) const;

 private:
  std::unordered_map<KXHostToken, KXPluginRef> live_;
};

}  // namespace kxhost
