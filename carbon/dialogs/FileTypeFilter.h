#pragma once

#include <cstdint>
#include <string>

#include <mac/Navigation.h>
#include <zek/ZEKBasicSuite.h>

// What an open-file dialog lists besides folders: files of the given types, and files whose name
// extension is one of the given ones. The extensions are the caller's string ("after a '.',
// separated by ',' or ' '", as ".txt,.text"), lower-cased in a copy held for the dialog's run.
class FileTypeFilter {
 public:
  // Null types with a positive count, or a count of 0 or less, give no types; a null or empty
  // extension string gives no extensions.
  FileTypeFilter(const OSType* types, int16_t count, const char* extensions);
  // A null record filters nothing.
  explicit FileTypeFilter(const ZEKFileFilter* record);

  bool HasEntries() const { return count_ > 0 || !extensions_.empty(); }
  bool MatchesType(OSType type) const;
  // name: length-prefixed. Its extension (after the last '.', lower-cased) must appear in the
  // string right after a '.' and be followed by the end, ',' or ' '.
  bool MatchesExtension(const unsigned char* name) const;

 private:
  int16_t count_;
  const OSType* types_;
  std::string extensions_;
};

// The open-file dialog's object filter; callBackUD is the FileTypeFilter. Shows everything when
// the filter is empty, every item that is not a file specification, folders and files of the
// filter's types; other files by their extension. An item whose data cannot be read is hidden.
Boolean NavFileObjectFilter(AEDesc* item, void* info, void* callBackUD, NavFilterModes filterMode);
