// The file services' part of the world: the root every file lives under, and the nodes that
// FSRefs name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "world/CatalogFolder.h"

namespace files {

// Paths of the stand-in's system volume, relative to the root.
inline const std::filesystem::path kFrameworksFolder = "System/Frameworks";
inline const std::filesystem::path kCarbonFramework = kFrameworksFolder / "Carbon.framework";

class FileState {
 public:
  FileState() = default;
  FileState(const FileState&) = delete;
  FileState& operator=(const FileState&) = delete;
  // Removes a temporary root with everything in it.
  ~FileState();

  // The configured root, or a fresh temporary directory, made on first use with the stand-in's
  // system volume (its frameworks folder and Carbon.framework) in it.
  const std::filesystem::path& Root();

  // The node that names a path relative to the root, the same node each time.
  uint32_t NodeOf(const std::filesystem::path& relative);
  // The relative path of a node; nothing for a node never handed out.
  std::optional<std::filesystem::path> PathOf(uint32_t node) const;

  // The catalogue's folders by {volume, directory ID}; a later registration replaces one.
  void AddFolder(const sim::CatalogFolder& folder);
  const sim::CatalogFolder* FindFolder(int16_t volume, int32_t dirID) const;

  // Folders served from directories on disk by {volume, directory ID}. Their files' nodes hold
  // absolute paths.
  void MapFolder(int16_t volume, int32_t dirID, std::filesystem::path directory);
  // The path of the file a specification names in a mapped folder; nothing for a folder that is
  // not mapped or a name that is not a plain one.
  std::optional<std::filesystem::path> FileOf(int16_t volume, int32_t dirID,
                                              std::string_view name) const;

  // Open data forks: reference numbers over descriptors this state closes when it goes.
  int16_t AddOpenFile(int fd);
  struct OpenFile {
    int fd;
    int64_t mark;
  };
  OpenFile* FindOpenFile(int16_t refNum);
  bool CloseFile(int16_t refNum);
  std::size_t OpenFileCount() const { return open_.size(); }

 private:
  std::optional<std::filesystem::path> root_;
  bool temporary_ = false;
  std::vector<std::filesystem::path> nodes_;  // node n is nodes_[n - 1]
  std::map<std::pair<int16_t, int32_t>, sim::CatalogFolder> folders_;
  std::map<std::pair<int16_t, int32_t>, std::filesystem::path> mapped_;
  std::map<int16_t, OpenFile> open_;
  int16_t nextRefNum_ = 100;
};

}  // namespace files
