/*
 * Owns the plug-in records and finds them by address or by slot. Records are added at the end and
 * not removed here, so a slot number is also the index in the vector. Each record sits in its own
 * allocation, which keeps its address, and so its ref, valid while the vector grows.
 */
#include "PluginTable.h"

#include <stdexcept>

#include "BasicSuite.h"

namespace kxhost {

KXPlugin& PluginTable::Add(PluginConfig config, std::string path, void* module,
                           PluginHandler handler) {
  // Checked before the record is made, so a full table is left unchanged.
  if (plugins_.size() >= BasicSuite::kSlots)
    throw std::length_error("kxhost: every basic-suite slot is taken");
  auto plugin = std::make_unique<KXPlugin>();
  plugin->config = std::move(config);
  plugin->path = std::move(path);
  plugin->module = module;
  plugin->handler = std::move(handler);
  // Taken before the push: the first plug-in gets slot 0, the second slot 1.
  plugin->slot = static_cast<int>(plugins_.size());
  plugins_.push_back(std::move(plugin));
  return *plugins_.back();
}

KXPlugin* PluginTable::Find(const void* ref) const {
  for (const auto& plugin : plugins_)
    if (plugin.get() == ref) return plugin.get();
  return nullptr;
}

KXPlugin& PluginTable::Get(const void* ref) const {
  KXPlugin* plugin = Find(ref);
  if (!plugin) throw std::out_of_range("kxhost: unknown plug-in ref");
  return *plugin;
}

KXPlugin* PluginTable::BySlot(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= plugins_.size()) return nullptr;
  return plugins_[static_cast<std::size_t>(slot)].get();
}

KXPlugin* PluginTable::First() const {
  return plugins_.empty() ? nullptr : plugins_[0].get();
}

std::vector<KXPlugin*> PluginTable::All() const {
  std::vector<KXPlugin*> all;
  for (const auto& plugin : plugins_)
    all.push_back(plugin.get());
  return all;
}

}  // namespace kxhost
