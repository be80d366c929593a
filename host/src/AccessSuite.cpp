/*
 * Keeps a hold count in each plug-in's access record and hands out that record's address as the
 * access ref. Acquire and get calls go from plug-in to ref; release and info calls go back by
 * searching the plug-in table for the address. Holds left over at the end come out as imbalances.
 */
#include "AccessSuite.h"

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

// Null for a ref that is no plug-in's access record; the ref is compared, never dereferenced.
KXPlugin* OwnerOf(const HostCore& core, KXAccessRef access) {
  for (KXPlugin* plugin : core.plugins.All())
    if (&plugin->access == access) return plugin;
  return nullptr;
}

// Both checks come before the increment, so a failing call leaves the count alone. Two acquires
// and one release leave holds at 1, which AppendImbalances reports.
KXErr AcquireAccess(KXPluginRef plugin, KXAccessRef* access) {
  return CheckedEntry(HostCall::kAcquireAccess, plugin, kErrPlugin, [&](HostCore& core) {
    if (!access) return kErrArgument;
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    ++owner->access.holds;
    *access = &owner->access;
    return KXErr{0};
  });
}

KXErr ReleaseAccess(KXAccessRef access) {
  return CheckedEntry(HostCall::kReleaseAccess, nullptr, kErrPlugin, [&](HostCore& core) {
    KXPlugin* owner = OwnerOf(core, access);
    if (!owner) return kErrArgument;
    // Tested before the decrement, so a surplus release is recorded and the count stays at 0
    // instead of wrapping or going negative.
    if (owner->access.holds == 0) {
      core.Violate(ViolationKind::kReleaseWithoutAcquire, core.Receiver(),
                   "released the access of '" + owner->config.name + "' without a hold");
      return kErrRelease;
    }
    --owner->access.holds;
    return KXErr{0};
  });
}

// Gives the same ref as AcquireAccess but adds no hold, so it must not be paired with a
// ReleaseAccess.
KXErr GetAccess(KXPluginRef plugin, KXAccessRef* access) {
  return CheckedEntry(HostCall::kGetAccess, plugin, kErrPlugin, [&](HostCore& core) {
    if (!access) return kErrArgument;
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    *access = &owner->access;
    return KXErr{0};
  });
}

KXErr GetAccessInfo(KXAccessRef access, KXAccessInfo* info) {
  return CheckedEntry(HostCall::kGetAccessInfo, nullptr, kErrPlugin, [&](HostCore& core) {
    KXPlugin* owner = OwnerOf(core, access);
    if (!owner || !info) return kErrArgument;
    *info = core.chains.InfoOf(*owner);
    return KXErr{0};
  });
}

KXAccessSuite3 MakeTable() {
  KXAccessSuite3 table{};
  table.AcquireAccess = &AcquireAccess;
  table.ReleaseAccess = &ReleaseAccess;
  table.GetAccess = &GetAccess;
  table.GetAccessInfo = &GetAccessInfo;
  FillUnimplemented<HostSuiteId::kAccess3>(table);
  return table;
}

}  // namespace

const KXAccessSuite3& AccessSuite::Table() {
  // Built on the first call and kept for the whole run, so the table's address stays valid for
  // callers that store it.
  static const KXAccessSuite3 table = MakeTable();
  return table;
}

void AccessSuite::AppendImbalances(const PluginTable& plugins, std::vector<Imbalance>& out) {
  for (KXPlugin* plugin : plugins.All())
    if (plugin->access.holds != 0) out.push_back({"access", plugin, {}, 0, plugin->access.holds});
}

}  // namespace kxhost
