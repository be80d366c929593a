#include "PluginsSuite.h"

#include "SlotRecorders.h"

namespace kxhost {

namespace {

KXPluginsSuite4 MakeTable() {
  KXPluginsSuite4 table{};
  FillUnimplemented<HostSuiteId::kPlugins4>(table);
  return table;
}

}  // namespace

const KXPluginsSuite4& PluginsSuite::Table() {
  static const KXPluginsSuite4 table = MakeTable();
  return table;
}

}  // namespace kxhost
