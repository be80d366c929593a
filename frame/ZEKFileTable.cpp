/*
 * Mirrors the host's file list in a map, so that a lookup needs no walk through the host. Refresh
 * decides by the change count whether Rebuild reads the list again, and Find sees only what the
 * last Refresh left. Entries and queries both pass through KeyOf, so their spellings match.
 */
#include "frame/ZEKFileTable.h"

#include <algorithm>
#include <cstring>

#include <kx/kx_suites.h>

#include "frame/ScriptUtilities.h"
#include "frame/SuiteAccessorCore.h"

namespace {

// Both released at the end of the current message.
Tessel::Suite<KXFilesSuite3> gFiles3(KX_FILES_SUITE, 3);
Tessel::Suite<KXFilesSuite4> gFiles4(KX_FILES_SUITE, 4);

constexpr std::size_t kMaxFileName = sizeof(FSSpec{}.name) - 1;

}  // namespace

std::string ZEKFileTable::NameOf(const FSSpec& file) {
  const auto* bytes = reinterpret_cast<const char*>(file.name + 1);
  // The length byte is capped so that a wrong one cannot read past the array; length 5 over a, b,
  // NUL, c, d gives ab.
  const std::size_t length = std::min<std::size_t>(file.name[0], kMaxFileName);
  return std::string(bytes, std::find(bytes, bytes + length, '\0'));
}

std::string ZEKFileTable::KeyOf(std::string name) {
  LowercaseCStringDBCS(name.data());
  return name;
}

void ZEKFileTable::Refresh() {
  const uint32_t count = gFiles4.IsAvailable() ? gFiles4->GetChangeCount(0) : 0;
  // A rebuild that failed left built_ false, so the next call tries again even at the same count.
  if (built_ && count == changeCount_) return;
  changeCount_ = count;
  Rebuild();
}

void ZEKFileTable::Rebuild() {
  files_.clear();
  built_ = false;
  if (!gFiles3.IsAvailable()) return;
  const KXFilesSuite3* files = gFiles3.Table();
  KXFileList list = nullptr;
  if (files->NewFileList(nullptr, &list) != 0 || list == nullptr) return;
  KXFileRef file = nullptr;
  while (files->NextFile(list, &file) == 0 && file != nullptr) {
    FSSpec spec{};
    if (files->GetFileSpec(file, &spec) != 0) continue;
    // What the table hands on never claims more name than a specification holds.
    spec.name[0] = static_cast<unsigned char>(std::min<std::size_t>(spec.name[0], kMaxFileName));
    // Names that differ only in case share a key, and the later file replaces the earlier.
    files_.insert_or_assign(KeyOf(NameOf(spec)), spec);
  }
  files->DisposeFileList(list);
  built_ = true;
}

const FSSpec* ZEKFileTable::Find(const char* name) const {
  const auto file = files_.find(KeyOf(name));
  return file != files_.end() ? &file->second : nullptr;
}
