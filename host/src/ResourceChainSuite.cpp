/*
 * Lets a plug-in save the current resource chain and set it again later. A saved chain is the
 * address of a record the host keeps, and setting one first looks that address up among those
 * records.
 */
#include "ResourceChainSuite.h"

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

KXErr SaveChain(KXResChain* chain) {
  return CheckedEntry(HostCall::kSaveChain, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!chain) return kErrArgument;
    *chain = core.chains.Record(ResourceChains::Now());
    return KXErr{0};
  });
}

KXErr SetChain(KXResChain chain) {
  return CheckedEntry(HostCall::kSetChain, nullptr, kErrPlugin, [&](HostCore& core) {
    const KXResChainOpaque* record = core.chains.Find(chain);
    // The null test guards the read of files. An unknown chain and one that can't be applied give
    // the same error.
    return record && ResourceChains::Apply(record->files) ? KXErr{0} : kErrArgument;
  });
}

KXMacResourceChainSuite1 MakeTable() {
  KXMacResourceChainSuite1 table{};
  table.SaveChain = &SaveChain;
  table.SetChain = &SetChain;
  FillUnimplemented<HostSuiteId::kResourceChain1>(table);
  return table;
}

}  // namespace

const KXMacResourceChainSuite1& ResourceChainSuite::Table() {
  static const KXMacResourceChainSuite1 table = MakeTable();
  return table;
}

}  // namespace kxhost
