/*
 * Keeps the open prepares as pairs of target and record address, and counts what is left per
 * plug-in.
 */
#include "MessageLedger.h"

#include <algorithm>

#include "PerPluginCounts.h"

namespace kxhost {

void MessageLedger::Prepared(KXPluginRef target, const KXMessageData* record) {
  open_.emplace_back(target, record);
}

bool MessageLedger::Finished(KXPluginRef target, const KXMessageData* record) {
  auto it = std::find(open_.rbegin(), open_.rend(), std::make_pair(target, record));
  if (it == open_.rend()) return false;
  // A reverse iterator's base() is one element further on, hence the std::next to erase the match
  // itself.
  open_.erase(std::next(it).base());
  return true;
}

void MessageLedger::AppendImbalances(std::vector<Imbalance>& out) const {
  AppendPerPlugin(out, "message", open_, [](const auto& open) { return open.first; });
}

}  // namespace kxhost
