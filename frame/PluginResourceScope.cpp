/*
 * Switches the resource chain to a plug-in's for the life of a scope object. The constructor saves
 * the current chain, then takes the first way on offer: the host record's resourceFile, its enter
 * and leave pair, or the access suite. The destructor leaves what was entered and then sets the
 * saved chain. Both look up the suite and the record anew, and skip a step whose procedure is
 * absent.
 */
#include "frame/PluginResourceScope.h"

#include "frame/ZEKContext.h"
#include "frame/ZEKHostSuites.h"

namespace {

const KXMacResourceChainSuite1* ChainSuite() {
  return ZEKHostSuites::resourceChain;
}

// The chain the plug-in's resources are searched in: the second of its record, else the first.
void MakeCurrent(const KXAccessInfo& info) {
  const KXResChain chain = info.chain2 != nullptr ? info.chain2 : info.chain1;
  const KXMacResourceChainSuite1* suite = ChainSuite();
  if (chain != nullptr && suite != nullptr && suite->SetChain != nullptr) suite->SetChain(chain);
}

// The host record of the context; all null without one.
ZEKHostRecord HostRecord() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetHostRecord() : ZEKHostRecord{};
}

// Both are needed: without leave, the destructor could not close what enter opened.
bool OpensAndCloses(const ZEKHostRecord& record) {
  return record.enter != nullptr && record.leave != nullptr;
}

void MakeCurrentThroughAccess(KXPluginRef plugin) {
  const KXAccessSuite3* access = ZEKHostSuites::access;
  if (access == nullptr || access->GetAccess == nullptr || access->GetAccessInfo == nullptr) return;
  KXAccessRef ref = nullptr;
  KXAccessInfo info{};
  // The order matters: ref is passed on only once GetAccess has succeeded.
  if (access->GetAccess(plugin, &ref) != 0 || access->GetAccessInfo(ref, &info) != 0) return;
  MakeCurrent(info);
}

}  // namespace

KXPluginRef OwnPluginRef() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetPluginRef() : nullptr;
}

PluginResourceScope::PluginResourceScope(KXPluginRef plugin) {
  const KXMacResourceChainSuite1* suite = ChainSuite();
  if (suite != nullptr && suite->SaveChain != nullptr) {
    // savedChain_ counts only after a zero result; otherwise the destructor restores nothing.
    chainSaved_ = suite->SaveChain(&savedChain_) == 0;
  }
  const ZEKHostRecord record = HostRecord();
  // The presence of a procedure decides, not its success: if resourceFile fails, neither enter nor
  // the access suite is tried.
  if (record.resourceFile != nullptr) {
    KXAccessInfo info{};
    if (record.resourceFile(plugin, &info) == 0) MakeCurrent(info);
  } else if (OpensAndCloses(record)) {
    // Drops whatever a failed enter may have written, so the destructor does not call leave for
    // it.
    if (record.enter(plugin, &token_) != 0) token_ = nullptr;
  } else {
    MakeCurrentThroughAccess(plugin);
  }
}

PluginResourceScope::~PluginResourceScope() {
  const ZEKHostRecord record = HostRecord();
  // Leaving comes before the restore, so the saved chain has the last word whatever leave does to
  // the chain.
  if (token_ != nullptr && OpensAndCloses(record)) record.leave(token_);
  token_ = nullptr;
  const KXMacResourceChainSuite1* suite = ChainSuite();
  if (chainSaved_ && suite != nullptr && suite->SetChain != nullptr) suite->SetChain(savedChain_);
}
