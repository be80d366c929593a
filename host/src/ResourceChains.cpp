/*
 * Manages chains of resource files: it interns their states, gives plug-ins their own files and
 * switches chains for nested scopes. Enter saves the current chain on a stack and LeaveScope
 * restores it, in strict last-in, first-out order.
 */
#include "ResourceChains.h"

#include <algorithm>

#include <sim/Resources.h>

#include "HostTokens.h"
#include "PerPluginCounts.h"

namespace kxhost {

std::vector<int16_t> ResourceChains::Now() {
  return sim::ResourceChain();
}

bool ResourceChains::Apply(const std::vector<int16_t>& files) {
  return sim::SetResourceChain(files);
}

KXResChain ResourceChains::Record(const std::vector<int16_t>& files) {
  // An existing record is kept, and map nodes don't move, so addresses handed out stay valid as
  // records are added.
  return &records_.try_emplace(files, KXResChainOpaque{files}).first->second;
}

const KXResChainOpaque* ResourceChains::Find(KXResChain chain) const {
  for (const auto& [files, record] : records_)
    if (&record == chain) return &record;
  return nullptr;
}

void ResourceChains::AddPluginFile(KXPlugin& plugin) {
  std::vector<int16_t> before = Now();
  plugin.resources = sim::AddResourceFile(plugin.config.fileName);
  Apply(before);  // opening a file puts it on top of the chain
  plugin.chain2 = {plugin.resources->RefNum()};
  // With a current chain of {5, 2} and a new file 7, both plug-in chains become {7, 2}.
  if (!before.empty()) plugin.chain2.push_back(before.back());  // the system file
  plugin.chain1 = plugin.chain2;
}

KXAccessInfo ResourceChains::InfoOf(const KXPlugin& plugin) {
  KXAccessInfo info{};
  // Both chains stay null in this mode; of the others, only kBothChains fills chain2.
  if (plugin.accessInfo == AccessInfoMode::kNoChains) return info;
  info.chain1 = Record(plugin.chain1);
  if (plugin.accessInfo == AccessInfoMode::kBothChains) info.chain2 = Record(plugin.chain2);
  return info;
}

KXHostToken ResourceChains::Enter(KXPlugin& plugin, uint64_t sequence) {
  KXHostToken token = MakeHostToken(sequence, TokenKind::kScope);
  // The current chain must be saved before Apply replaces it.
  scopes_.push_back({token, &plugin, Now()});
  Apply(plugin.chain2);
  return token;
}

ResourceChains::Leave ResourceChains::LeaveScope(KXHostToken token) {
  if (!scopes_.empty() && scopes_.back().token == token) {
    Apply(scopes_.back().saved);
    scopes_.pop_back();
    return Leave::kRestored;
  }
  // Tells a scope closed too early from an unknown token; either way the stack is untouched.
  bool open = std::any_of(scopes_.begin(), scopes_.end(),
                          [token](const Scope& scope) { return scope.token == token; });
  return open ? Leave::kNotInnermost : Leave::kUnknown;
}

void ResourceChains::AppendImbalances(std::vector<Imbalance>& out) const {
  AppendPerPlugin(out, "enter", scopes_, [](const Scope& scope) { return scope.plugin; });
}

}  // namespace kxhost
