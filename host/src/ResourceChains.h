// Resource chains on the stand-in: interned records of chain states (what a KXResChain points
// to), each plug-in's own resource file and chains, and the LIFO scopes of the enter/leave
// callbacks. A chain state is the stand-in's search path: the current file first, down to the
// system file.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <kx/kx_suites.h>
#include <kxhost/HostRecords.h>

#include "PluginRecord.h"

struct KXResChainOpaque {
  std::vector<int16_t> files;
};

namespace kxhost {

class ResourceChains {
 public:
  static std::vector<int16_t> Now();
  // False, changing nothing, for files that make no chain (one closed, or the system file not
  // last).
  static bool Apply(const std::vector<int16_t>& files);

  // The same state always gives the same record, so saving often costs nothing.
  KXResChain Record(const std::vector<int16_t>& files);
  // Null for a chain the host never handed out.
  const KXResChainOpaque* Find(KXResChain chain) const;

  // Opens the plug-in's stand-in file, named after its fileName, and sets both its chains to
  // that file over the system file; the current chain stays as it was.
  void AddPluginFile(KXPlugin& plugin);
  // The plug-in's chains as its access info mode gives them.
  KXAccessInfo InfoOf(const KXPlugin& plugin);

  // Enter saves the state and makes the plug-in's chain2 current (its file first).
  KXHostToken Enter(KXPlugin& plugin, uint64_t sequence);
  enum class Leave : uint8_t { kRestored, kNotInnermost, kUnknown };
  // Only the innermost scope's token restores its state; anything else changes nothing.
  Leave LeaveScope(KXHostToken token);
  // The plug-in of the innermost scope, or null.
  KXPluginRef Innermost() const { return scopes_.empty() ? nullptr : scopes_.back().plugin; }
  void AppendImbalances(std::vector<Imbalance>& out) const;

 private:
  struct Scope {
    KXHostToken token;
    KXPluginRef plugin;
    std::vector<int16_t> saved;
  };

  std::map<std::vector<int16_t>, KXResChainOpaque> records_;
  std::vector<Scope> scopes_;  // innermost last
};

}  // namespace kxhost
