// The file lists of "KX Files Suite": snapshots of the file area, each file a ref into its list.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include <kx/kx_suites.h>
#include <mac/Files.h>

#include "HostObjects.h"

struct KXFileOpaque {
  FSSpec spec;
};

struct KXFileListOpaque {
  std::vector<KXFileOpaque> files;
  std::size_t next = 0;  // the file NextFile gives next
};

namespace kxhost {

class FileLists {
 public:
  KXFileList Make(KXPluginRef owner, const std::vector<FSSpec>& specs);
  KXFileListOpaque* Find(KXFileList list) const { return lists_.Find(list); }
  // Its file refs die with it.
  Retirement Dispose(KXFileList list);
  // Null unless the ref is a file of a live list.
  const KXFileOpaque* FindFile(KXFileRef file) const;
  void AppendImbalances(std::vector<Imbalance>& out) const {
    lists_.AppendImbalances(out, "file list");
  }

 private:
  HostObjects<KXFileListOpaque> lists_;
  std::unordered_map<const void*, const KXFileOpaque*> files_;
};

}  // namespace kxhost
