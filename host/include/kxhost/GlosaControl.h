// The localisation dictionaries behind the host's Glosa suites: one per plug-in, preloaded by
// tests or given through "OV Glosa Dictionary Suite", and the dictionary owner that "Glosa Host
// Init Suite" names.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <kx/kx_abi.h>

namespace kxhost {

class GlosaControl {
 public:
  // Parses a ".glx" text as the plug-in's dictionary, replacing its earlier one: UTF-8 lines
  // "$$$/Name=text" up to the first NUL; '#' lines and lines without a key are skipped, and a
  // later line of the same key wins.
  void Dictionary(KXPluginRef plugin, std::string_view text);
  // The plug-in's text for the key ("$$$/Name"), or null.
  const std::string* Lookup(KXPluginRef plugin, std::string_view key) const;

  // Whose dictionary holds the host's own texts, as "Glosa Host Init Suite" entry 0 answers.
  KXPluginRef owner = nullptr;

  // The plug-ins that gave a dictionary through the suite, one entry per call.
  const std::vector<KXPluginRef>& Givers() const { return givers_; }
  // Localisable strings made and not yet released.
  std::size_t LiveStrings() const { return live_; }

  // Kept by the suites.
  void Gave(KXPluginRef giver) { givers_.push_back(giver); }
  void StringMade() { ++live_; }
  void StringReleased() { --live_; }

 private:
  std::map<KXPluginRef, std::map<std::string, std::string, std::less<>>> dictionaries_;
  std::vector<KXPluginRef> givers_;
  std::size_t live_ = 0;
};

}  // namespace kxhost
