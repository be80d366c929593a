// The files next to the plug-ins: a temporary directory per host on one volume (vRefNum -1),
// holding every plug-in's file under its fileName and the files tests add. The plug-ins' folder
// is directory 2; each subdirectory gets the next parID. Names are 8-bit bytes, compared
// exactly; the area refuses names it cannot hold safely, and never follows a link. The stand-in's
// file calls read the area's files by their FSSpecs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <mac/Files.h>

namespace kxhost {

class FileArea {
 public:
  static constexpr int16_t kVolume = -1;
  static constexpr int32_t kPluginFolder = 2;

  // Throws std::runtime_error when the temporary directory cannot be made.
  FileArea();
  ~FileArea();
  FileArea(const FileArea&) = delete;
  FileArea& operator=(const FileArea&) = delete;

  // A name the area holds: 1 to 63 bytes, no '/' or NUL, not "." or "..".
  static bool IsValidName(std::string_view name);

  // Adds the file, or replaces its bytes; dir "" is the plug-ins' folder, any other a
  // subdirectory of it made on first use. Throws std::invalid_argument for a name the area
  // refuses and std::runtime_error when the file cannot be written.
  void Add(std::string_view dir, std::string_view name, std::string_view bytes);
  void Add(std::string_view dir, std::string_view name, std::span<const uint8_t> bytes) {
    Add(dir, name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
  // Throws std::out_of_range when the file is not in the area.
  void Remove(std::string_view dir, std::string_view name);
  // Bumped by every Add and Remove.
  uint32_t ChangeCount() const { return changes_; }
  // The directory on disk, for diagnostics.
  const std::string& Root() const { return root_; }

  // The FSSpec of a file in the area.
  std::optional<FSSpec> Spec(std::string_view dir, std::string_view name) const;
  // Every file, the plug-ins' folder first, each directory in byte order of the names.
  std::vector<FSSpec> Snapshot() const;
  // The bytes of the file the FSSpec names; nothing unless it names a file of the area.
  // The name is read up to 63 bytes whatever its length byte says.
  std::optional<std::string> Read(const FSSpec& spec) const;

 private:
  using FileKey = std::pair<int32_t, std::string>;  // parID, name
  int32_t DirectoryId(std::string_view dir);
  std::optional<FileKey> KeyOf(const FSSpec& spec) const;
  // The directory's path relative to the root: "" or the subdirectory's name.
  const std::string& DirectoryName(int32_t parID) const;
  // Lets the stand-in's file calls (PBHOpenDFSync, FSpMakeFSRef...) read the directory's files.
  void ServeInWorld(int32_t parID) const;

  std::string root_;
  int rootFd_ = -1;
  std::map<std::string, int32_t, std::less<>> directories_;
  std::set<FileKey> files_;
  uint32_t changes_ = 0;
};

}  // namespace kxhost
