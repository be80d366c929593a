/*
 * Hands out port tokens and remembers which plug-in made each one until its release, so that
 * AppendImbalances can charge leftovers to their makers.
 */
#include "TokenLedger.h"

#include "HostTokens.h"
#include "PerPluginCounts.h"

namespace kxhost {

KXHostToken TokenLedger::Make(KXPluginRef plugin, uint64_t sequence) {
  KXHostToken token = MakeHostToken(sequence, TokenKind::kPort);
  // If the same token came up twice, emplace would keep the first owner.
  live_.emplace(token, plugin);
  return token;
}

bool TokenLedger::Release(KXHostToken token) {
  return live_.erase(token) != 0;
}

void TokenLedger::AppendImbalances(std::vector<Imbalance>& out) const {
  AppendPerPlugin(out, "token", live_, [](const auto& live) { return live.second; });
}

}  // namespace kxhost
