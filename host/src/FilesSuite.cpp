/*
 * Publishes file lists to plug-ins as function tables in two versions. A plug-in makes a list,
 * steps through it with NextFile, reads each file's spec and disposes of the list. The lists live
 * in the core's FileLists, and the read position lives in the list itself, so two loops over one
 * list share it. One template fills both tables, which keeps the shared entries alike in v3 and
 * v4.
 */
#include "FilesSuite.h"

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

// A snapshot of the area: later changes do not show in it.
KXErr NewFileList(void*, KXFileList* list) {
  return CheckedEntry(HostCall::kNewFileList, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!list) return kErrArgument;
    *list = core.fileLists.Make(core.Receiver(), core.files.Snapshot());
    return KXErr{0};
  });
}

// The first file, then each next one; null and 0 at the end.
KXErr NextFile(KXFileList list, KXFileRef* file) {
  return CheckedEntry(HostCall::kNextFile, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!file) return kErrArgument;
    *file = nullptr;
    // The answer is already null here, so a dead list leaves no stale ref behind.
    KXFileListOpaque* live = core.fileLists.Find(list);
    if (!live) return kErrArgument;
    // With two files next goes 0, 1, 2: two calls give refs, later ones null.
    if (live->next < live->files.size()) *file = &live->files[live->next++];
    return KXErr{0};
  });
}

KXErr DisposeFileList(KXFileList list) {
  return CheckedEntry(HostCall::kDisposeFileList, nullptr, kErrPlugin, [&](HostCore& core) {
    return core.Retired(core.fileLists.Dispose(list), "file list");
  });
}

KXErr GetFileSpec(KXFileRef file, FSSpec* spec) {
  return CheckedEntry(HostCall::kGetFileSpec, nullptr, kErrPlugin, [&](HostCore& core) {
    const KXFileOpaque* live = core.fileLists.FindFile(file);
    if (!live || !spec) return kErrArgument;
    *spec = live->spec;
    return KXErr{0};
  });
}

uint32_t GetChangeCount(int32_t) {
  return CheckedEntry(HostCall::kGetChangeCount, nullptr, uint32_t{0},
                      [](HostCore& core) { return core.files.ChangeCount(); });
}

template <HostSuiteId Suite, typename Table>
Table MakeTable() {
  Table table{};
  table.NewFileList = &NewFileList;
  table.NextFile = &NextFile;
  table.DisposeFileList = &DisposeFileList;
  table.GetFileSpec = &GetFileSpec;
  // Only a table type with this member gets the entry; otherwise the line compiles to nothing.
  if constexpr (requires { table.GetChangeCount; }) table.GetChangeCount = &GetChangeCount;
  FillUnimplemented<Suite>(table);
  return table;
}

}  // namespace

const KXFilesSuite3& FilesSuite::Table3() {
  static const KXFilesSuite3 table = MakeTable<HostSuiteId::kFiles3, KXFilesSuite3>();
  return table;
}

const KXFilesSuite4& FilesSuite::Table4() {
  static const KXFilesSuite4 table = MakeTable<HostSuiteId::kFiles4, KXFilesSuite4>();
  return table;
}

}  // namespace kxhost
