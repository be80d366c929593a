// The host's localisation suites: "OV Glosa Suite" v1 (21 slots: resolve, release and read
// localisable strings), "OV Glosa Dictionary Suite" v1 (3 slots: give a dictionary, make a
// string) and "Glosa Host Init Suite" v1 (1 slot: the dictionary owner).
#pragma once

#include <string>

#include <kx/ov_suites.h>

struct OVGlosaStringOpaque {
  KXPluginRef plugin = nullptr;
  std::string key;
  std::string text;  // UTF-8; the key until resolved
};

namespace kxhost {

class GlosaSuites {
 public:
  static const OVGlosaSuite1& Strings();
  static const OVGlosaDictionarySuite1& Dictionaries();
  static const GlosaHostInitSuite1& HostInit();
};

}  // namespace kxhost
