// The host's "KX Plug-ins Suite" v4 (19 slots) with entries 8, the plug-in's file, and 18, its
// adapter; v5 (23 slots) adds entry 22, its name. "KX Adapters Suite" v3 (9 slots) has entry 8,
// the adapter's name.
#pragma once

#include <kx/kx_suites.h>

namespace kxhost {

class PluginsSuite {
 public:
  static const KXPluginsSuite4& Table();
  static const KXPluginsSuite5& Table5();
  static const KXAdaptersSuite3& AdaptersTable();
};

}  // namespace kxhost
