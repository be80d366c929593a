// The host's "KX Plug-ins Suite" v4 (19 slots) with entry 18, the plug-in's adapter, and
// "KX Adapters Suite" v3 (9 slots) with entry 8, the adapter's name. Entry 8 of the plug-ins
// suite (the plug-in's file) is still the unimplemented-slot recorder.
#pragma once

#include <kx/kx_suites.h>

namespace kxhost {

class PluginsSuite {
 public:
  static const KXPluginsSuite4& Table();
  static const KXAdaptersSuite3& AdaptersTable();
};

}  // namespace kxhost
