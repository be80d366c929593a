/*
 * Keeps live file lists together with an index of their files' addresses, so a bare file ref can
 * be checked without knowing its list.
 */
#include "FileLists.h"

namespace kxhost {

KXFileList FileLists::Make(KXPluginRef owner, const std::vector<FSSpec>& specs) {
  KXFileListOpaque list;
  list.files.reserve(specs.size());
  for (const FSSpec& spec : specs)
    list.files.push_back({spec});
  KXFileListOpaque& made = lists_.Make(owner, std::move(list));
  // Indexed from the stored list, whose vector no longer grows, so the addresses hold.
  for (const KXFileOpaque& file : made.files)
    files_.emplace(&file, &file);
  return &made;
}

Retirement FileLists::Dispose(KXFileList list) {
  if (const KXFileListOpaque* live = lists_.Find(list))
    for (const KXFileOpaque& file : live->files)
      files_.erase(&file);
  return lists_.Retire(list);
}

const KXFileOpaque* FileLists::FindFile(KXFileRef file) const {
  auto it = files_.find(file);
  return it == files_.end() ? nullptr : it->second;
}

}  // namespace kxhost
