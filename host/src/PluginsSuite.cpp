/*
 * Answers plug-ins' questions about a plug-in's adapter, file and names. The entries look up the
 * owner by comparing refs with the host's records, then hand out pointers into that record or, for
 * the file, a copied spec. The tables for the suite versions are built once from these functions.
 */
#include "PluginsSuite.h"

#include <optional>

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
    // The output is checked first and then nulled before the lookup, so an unknown plug-in leaves
    // the caller with null rather than an old pointer.
    if (!adapter) return kErrArgument;
    *adapter = nullptr;
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    if (!owner->adapterName.empty()) *adapter = &owner->adapter;
    return KXErr{0};
  });
}

// The plug-in's file in the plug-ins' folder of the file area.
KXErr GetPluginFileSpec(KXPluginRef plugin, FSSpec* file) {
  return CheckedEntry(HostCall::kGetPluginFileSpec, plugin, kErrPlugin, [&](HostCore& core) {
    if (!file) return kErrArgument;
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    std::optional<FSSpec> spec = core.files.Spec("", owner->config.fileName);
    // The caller's spec is written only on success; the error paths leave it as it was.
    if (!spec) return kErrFileNotFound;
    *file = *spec;
    return KXErr{0};
  });
}

// The host-owned name, valid for the host's life.
KXErr GetPluginName(KXPluginRef plugin, const char** name) {
  return CheckedEntry(HostCall::kGetPluginName, plugin, kErrPlugin, [&](HostCore& core) {
    if (!name) return kErrArgument;
    *name = nullptr;
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    *name = owner->config.name.c_str();
    return KXErr{0};
  });
}

// An adapter whose plug-in has no adapter name counts as unknown, in step with GetPluginAdapter,
// which gives null for it. The error is kErrArgument because the ref passed in is an adapter, not
// a plug-in.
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

template <HostSuiteId Suite, typename Table>
Table MakeTable() {
  Table table{};
  table.GetPluginFileSpec = &GetPluginFileSpec;
  table.GetPluginAdapter = &GetPluginAdapter;
  // One template serves both versions. The test is made at compile time, so for a table without a
  // GetPluginName member the assignment is dropped instead of failing to compile.
  if constexpr (requires { table.GetPluginName; }) table.GetPluginName = &GetPluginName;
  FillUnimplemented<Suite>(table);
  return table;
}

KXAdaptersSuite3 MakeAdaptersTable() {
  KXAdaptersSuite3 table{};
  table.GetAdapterName = &GetAdapterName;
  FillUnimplemented<HostSuiteId::kAdapters3>(table);
  return table;
}

}  // namespace

// The static table is built on the first call and lasts until the program ends, so its address can
// be handed out.
const KXPluginsSuite4& PluginsSuite::Table() {
  static const KXPluginsSuite4 table = MakeTable<HostSuiteId::kPlugins4, KXPluginsSuite4>();
  return table;
}

const KXPluginsSuite5& PluginsSuite::Table5() {
  static const KXPluginsSuite5 table = MakeTable<HostSuiteId::kPlugins5, KXPluginsSuite5>();
  return table;
}

const KXAdaptersSuite3& PluginsSuite::AdaptersTable() {
  static const KXAdaptersSuite3 table = MakeAdaptersTable();
  return table;
}

}  // namespace kxhost
