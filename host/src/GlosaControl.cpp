/*
 * Parses a plug-in's dictionary text into entries and looks keys up in them, plug-in by plug-in.
 */
#include <kxhost/GlosaControl.h>

namespace kxhost {

void GlosaControl::Dictionary(KXPluginRef plugin, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::map<std::string, std::string, std::less<>> entries;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Split at the first '=': "$$$/A=b=c" gives the key "$$$/A" and the value "b=c".
    std::size_t equals = line.find('=');
    if (!line.starts_with("$$$/") || equals == std::string_view::npos) continue;
    // A key given twice keeps its last value.
    entries.insert_or_assign(std::string(line.substr(0, equals)),
                             std::string(line.substr(equals + 1)));
  }
  // The new dictionary replaces the plug-in's earlier one whole; nothing is merged.
  dictionaries_[plugin] = std::move(entries);
}

const std::string* GlosaControl::Lookup(KXPluginRef plugin, std::string_view key) const {
  auto dictionary = dictionaries_.find(plugin);
  if (dictionary == dictionaries_.end()) return nullptr;
  auto entry = dictionary->second.find(key);
  return entry == dictionary->second.end() ? nullptr : &entry->second;
}

}  // namespace kxhost
