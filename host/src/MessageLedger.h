// Messages prepared through "KX Interface Suite" and not yet finished.
#pragma once

#include <utility>
#include <vector>

#include <kx/kx_abi.h>
#include <kxhost/HostRecords.h>

namespace kxhost {

class MessageLedger {
 public:
  void Prepared(KXPluginRef target, const KXMessageData* record);
  // False, and nothing changes, when no prepare of this record for this target is open.
  bool Finished(KXPluginRef target, const KXMessageData* record);
  void AppendImbalances(std::vector<Imbalance>& out) const;

 private:
  std::vector<std::pair<KXPluginRef, const KXMessageData*>> open_;
};

}  // namespace kxhost
