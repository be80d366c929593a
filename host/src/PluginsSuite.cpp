#include "PluginsSuite.h"

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

// Null for a ref that is no plug-in's adapter record; the ref is compared, never dereferenced.
KXPlugin* OwnerOf(const HostCore& core, KXAdapterRef adapter) {
  for (KXPlugin* plugin : core.plugins.All())
    if (&plugin->adapter == adapter && !plugin->adapterName.empty()) return plugin;
  return nullptr;
}

// The configured adapter or null, answering 0 either way.
KXErr GetPluginAdapter(KXPluginRef plugin, KXAdapterRef* adapter) {
  return CheckedEntry(HostCall::kGetPluginAdapter, plugin, kErrPlugin, [&](HostCore& core) {
    if (!adapter) return kErrArgument;
    *adapter = nullptr;
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    if (!owner->adapterName.empty()) *adapter = &owner->adapter;
    return KXErr{0};
  });
}

KXErr GetAdapterName(KXAdapterRef adapter, const char** name) {
  return CheckedEntry(HostCall::kGetAdapterName, nullptr, kErrArgument, [&](HostCore& core) {
    if (!name) return kErrArgument;
    *name = nullptr;
    KXPlugin* owner = OwnerOf(core, adapter);
    if (!owner) return kErrArgument;
    *name = owner->adapterName.c_str();
    return KXErr{0};
  });
}

KXPluginsSuite4 MakeTable() {
  KXPluginsSuite4 table{};
  table.GetPluginAdapter = &GetPluginAdapter;
  FillUnimplemented<HostSuiteId::kPlugins4>(table);
  return table;
}

KXAdaptersSuite3 MakeAdaptersTable() {
  KXAdaptersSuite3 table{};
  table.GetAdapterName = &GetAdapterName;
  FillUnimplemented<HostSuiteId::kAdapters3>(table);
  return table;
}

}  // namespace

const KXPluginsSuite4& PluginsSuite::Table() {
  static const KXPluginsSuite4 table = MakeTable();
  return table;
}

const KXAdaptersSuite3& PluginsSuite::AdaptersTable() {
  static const KXAdaptersSuite3 table = MakeAdaptersTable();
  return table;
}

}  // namespace kxhost
