// The host's plug-in records, one basic-table slot each, in registration order.
#pragma once

#include <memory>
#include <vector>

#include "PluginRecord.h"

namespace kxhost {

class PluginTable {
 public:
  // Throws std::length_error when every basic-table slot is taken.
  KXPlugin& Add(PluginConfig config, std::string path, void* module, PluginHandler handler);

  // Null for an unknown ref; the ref is compared, never dereferenced.
  KXPlugin* Find(const void* ref) const;
  // Throws std::out_of_range for an unknown ref.
  KXPlugin& Get(const void* ref) const;
  KXPlugin* BySlot(int slot) const;
  KXPlugin* First() const;

  std::vector<KXPlugin*> All() const;

 private:
  std::vector<std::unique_ptr<KXPlugin>> plugins_;
};

}  // namespace kxhost
