/*
 * Keeps one world's file state: its root directory, the numbered paths behind FSRefs, the
 * catalogue folders, the folders mapped to real directories and the open files. The root is chosen
 * at the first call of Root and then kept; without a configured one, a temporary directory is
 * made. The destructor closes the files still open and removes the root only if it was temporary.
 */
#include "files/FileState.h"

#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <system_error>

#include "core/World.h"

namespace files {

namespace {

// Temporary roots still on disk. A world that is never reset (the last one of a process) leaves
// its root here, and the process removes it on exit.
struct TemporaryRoots {
  ~TemporaryRoots() {
    for (const std::filesystem::path& root : roots) {
      std::error_code ignored;
      std::filesystem::remove_all(root, ignored);
    }
  }
  std::set<std::filesystem::path> roots;
};

TemporaryRoots& Temporaries() {
  // Built at first use and destroyed at process exit, when its destructor removes the roots still
  // listed.
  static TemporaryRoots temporaries;
  return temporaries;
}

// A fixed parent, never the environment's, so nothing outside decides where files go.
std::optional<std::filesystem::path> MakeTemporaryRoot() {
  std::string pattern = "/tmp/standin-world-XXXXXX";
  // mkdtemp creates the directory and writes its final name over the X's, so the pattern must be a
  // writable string.
  if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(pattern);
}

}  // namespace

FileState::~FileState() {
  for (const auto& [refNum, file] : open_)
    ::close(file.fd);
  // A configured root belongs to whoever configured it and stays on disk.
  if (!temporary_ || !root_) return;
  std::error_code ignored;
  std::filesystem::remove_all(*root_, ignored);
  Temporaries().roots.erase(*root_);
}

const std::filesystem::path& FileState::Root() {
  if (root_) return *root_;
  const std::filesystem::path& configured = core::TheWorld().Config().fileRoot;
  if (configured.empty()) {
    root_ = MakeTemporaryRoot();
    temporary_ = root_.has_value();
    if (temporary_) Temporaries().roots.insert(*root_);
  }
  // Also reached when no temporary directory could be made: the root then becomes the empty
  // configured path. That choice sticks, so later calls do not try again, and files::AbsolutePath
  // answers nothing.
  if (!root_) root_ = configured;
  std::error_code ignored;  // a volume that cannot be made shows as missing folders
  if (!root_->empty()) std::filesystem::create_directories(*root_ / kCarbonFramework, ignored);
  return *root_;
}

// Numbers start at 1, which leaves 0 to mean no node. The first path gets 1, and asking for it
// again gives 1 again. Paths are compared as written, so two spellings of one file get two nodes.
// Entries must not be removed or reordered, or existing FSRefs would name other paths.
uint32_t FileState::NodeOf(const std::filesystem::path& relative) {
  const auto found = std::find(nodes_.begin(), nodes_.end(), relative);
  if (found != nodes_.end()) return static_cast<uint32_t>(found - nodes_.begin()) + 1;
  nodes_.push_back(relative);
  return static_cast<uint32_t>(nodes_.size());
}

std::optional<std::filesystem::path> FileState::PathOf(uint32_t node) const {
  if (node == 0 || node > nodes_.size()) return std::nullopt;
  return nodes_[node - 1];
}

void FileState::AddFolder(const sim::CatalogFolder& folder) {
  folders_.insert_or_assign({folder.volume, folder.dirID}, folder);
}

const sim::CatalogFolder* FileState::FindFolder(int16_t volume, int32_t dirID) const {
  const auto found = folders_.find({volume, dirID});
  return found == folders_.end() ? nullptr : &found->second;
}

void FileState::MapFolder(int16_t volume, int32_t dirID, std::filesystem::path directory) {
  mapped_.insert_or_assign({volume, dirID}, std::move(directory));
}

std::optional<std::filesystem::path> FileState::FileOf(int16_t volume, int32_t dirID,
                                                       std::string_view name) const {
  const auto found = mapped_.find({volume, dirID});
  if (found == mapped_.end()) return std::nullopt;
  // The name must be a single path component, so the result stays directly inside the mapped
  // directory. The explicit length of 2 makes the search include the NUL character.
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    return std::nullopt;
  }
  return found->second / std::string(name);
}

int16_t FileState::AddOpenFile(int fd) {
  // Reference numbers stay positive and skip those still open. After 32767 the 16-bit counter
  // wraps to a negative value, and the search resumes at 100.
  while (open_.contains(nextRefNum_) || nextRefNum_ <= 0)
    nextRefNum_ = static_cast<int16_t>(nextRefNum_ <= 0 ? 100 : nextRefNum_ + 1);
  const int16_t refNum = nextRefNum_++;
  open_.emplace(refNum, OpenFile{fd, 0});
  return refNum;
}

FileState::OpenFile* FileState::FindOpenFile(int16_t refNum) {
  const auto found = open_.find(refNum);
  return found == open_.end() ? nullptr : &found->second;
}

bool FileState::CloseFile(int16_t refNum) {
  const auto found = open_.find(refNum);
  // An unknown or already closed number closes nothing, so a descriptor is not closed twice.
  if (found == open_.end()) return false;
  ::close(found->second.fd);
  open_.erase(found);
  return true;
}

}  // namespace files
