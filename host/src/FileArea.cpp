/*
 * Manages a private temporary directory whose files are addressed by FSSpec records, and removes
 * it on destruction. Folders are one level deep and get numeric ids on first use; a second table
 * lists the files that were added, and lookups and reads accept only those. Disk access to folders
 * and files starts from the root's open descriptor, so names are checked as single path components
 * first. Each folder is also mapped into the simulated file system under the same volume and id.
 */
#include <kxhost/FileArea.h>

#include <sim/Files.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace kxhost {

namespace {

// Longest name the area accepts; MakeSpec and KeyOf depend on it when they copy to and from a
// spec's name.
constexpr std::size_t kMaxName = 63;

// Closes the descriptor it owns.
class Fd {
 public:
  // Takes ownership at once; a negative value stands for a failed open and is never closed.
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// The directory's descriptor; the root's own for "". Never through a link.
Fd OpenDirectory(int rootFd, const std::string& dir) {
  return Fd(::openat(rootFd, dir.empty() ? "." : dir.c_str(),
                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The name must already have passed IsValidName, because it is copied without a length check.
FSSpec MakeSpec(int32_t parID, const std::string& name) {
  FSSpec spec{};
  spec.vRefNum = FileArea::kVolume;
  spec.parID = parID;
  spec.name[0] = static_cast<unsigned char>(name.size());
  std::memcpy(spec.name + 1, name.data(), name.size());
  return spec;
}

}  // namespace

FileArea::FileArea() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kxhost-files-XXXXXX").string();
  // mkdtemp replaces the X characters in the string itself, so the root path is taken from it only
  // afterwards.
  if (!::mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "kxhost: file area");
  root_ = pattern;
  rootFd_ = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (rootFd_ < 0) throw std::system_error(errno, std::generic_category(), "kxhost: file area");
  // The root is entered under the empty name, so DirectoryId finds it at once and never tries to
  // validate or create it.
  directories_.emplace("", kPluginFolder);
  ServeInWorld(kPluginFolder);
}

FileArea::~FileArea() {
  ::close(rootFd_);
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

bool FileArea::IsValidName(std::string_view name) {
  // The explicit length 2 keeps the zero byte in the search set; without it the literal would end
  // after the slash.
  return !name.empty() && name.size() <= kMaxName && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

int32_t FileArea::DirectoryId(std::string_view dir) {
  if (auto it = directories_.find(dir); it != directories_.end()) return it->second;
  if (!IsValidName(dir)) throw std::invalid_argument("kxhost: the file area refuses this folder");
  std::string name(dir);
  if (::mkdirat(rootFd_, name.c_str(), 0700) != 0)
    throw std::system_error(errno, std::generic_category(), "kxhost: file area folder");
  // Entries are never removed, so the table size yields a fresh id: with only the root present the
  // first folder gets kPluginFolder + 1, the next one + 2.
  int32_t id = kPluginFolder + static_cast<int32_t>(directories_.size());
  directories_.emplace(std::move(name), id);
  return id;
}

const std::string& FileArea::DirectoryName(int32_t parID) const {
  auto it = std::find_if(directories_.begin(), directories_.end(),
                         [parID](const auto& entry) { return entry.second == parID; });
  return it->first;  // callers pass only ids of the table
}

void FileArea::Add(std::string_view dir, std::string_view name, std::string_view bytes) {
  if (!IsValidName(name)) throw std::invalid_argument("kxhost: the file area refuses this name");
  int32_t parID = DirectoryId(dir);
  Fd folder = OpenDirectory(rootFd_, DirectoryName(parID));
  std::string file(name);
  // Adding an existing name truncates and rewrites that file. If the folder failed to open, the -1
  // lets the single test below cover both cases.
  Fd out(folder ? ::openat(folder.get(), file.c_str(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600)
                : -1);
  if (!out) throw std::system_error(errno, std::generic_category(), "kxhost: file area file");
  // A write may take only part of the data: if 4096 of 10000 bytes go out, the next pass continues
  // with the remaining 5904. An interrupted call is simply repeated.
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t wrote = ::write(out.get(), bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) throw std::system_error(errno, std::generic_category(), "kxhost: file write");
    done += static_cast<std::size_t>(wrote);
  }
  // Listed only once all bytes are written, so a new file whose write failed stays unknown to Spec
  // and Read.
  files_.emplace(parID, std::move(file));
  ++changes_;
  ServeInWorld(parID);
}

// Again at every Add, so a world made after the area serves its files too.
void FileArea::ServeInWorld(int32_t parID) const {
  sim::MapFolder(kVolume, parID, std::filesystem::path(root_) / DirectoryName(parID));
}

void FileArea::Remove(std::string_view dir, std::string_view name) {
  auto folder = directories_.find(dir);
  // An unknown folder and an unknown file both end up as files_.end(), and unlike Add this lookup
  // never creates a folder.
  auto it = folder == directories_.end() ? files_.end()
                                         : files_.find(FileKey{folder->second, std::string(name)});
  if (it == files_.end()) throw std::out_of_range("kxhost: no such file in the area");
  Fd handle = OpenDirectory(rootFd_, folder->first);
  // The result is ignored, so the entry goes away even if the file has already vanished from disk.
  // The erase comes after this because the name is read from the entry.
  if (handle) ::unlinkat(handle.get(), it->second.c_str(), 0);
  files_.erase(it);
  ++changes_;
}

std::optional<FSSpec> FileArea::Spec(std::string_view dir, std::string_view name) const {
  auto folder = directories_.find(dir);
  if (folder == directories_.end() || !files_.contains(FileKey{folder->second, std::string(name)}))
    return std::nullopt;
  return MakeSpec(folder->second, std::string(name));
}

std::vector<FSSpec> FileArea::Snapshot() const {
  std::vector<FSSpec> specs;
  specs.reserve(files_.size());
  for (const auto& [parID, name] : files_)
    specs.push_back(MakeSpec(parID, name));
  return specs;
}

std::optional<FileArea::FileKey> FileArea::KeyOf(const FSSpec& spec) const {
  if (spec.vRefNum != kVolume) return std::nullopt;
  // The length byte can claim up to 255, so it is capped before the name is copied.
  std::size_t length = std::min<std::size_t>(spec.name[0], kMaxName);
  const int32_t parID = spec.parID;  // the field is packed: no reference to it
  FileKey key{parID, std::string(reinterpret_cast<const char*>(spec.name + 1), length)};
  // A file that merely exists on disk is not enough; it must have been added under this folder id.
  if (!IsValidName(key.second) || !files_.contains(key)) return std::nullopt;
  return key;
}

std::optional<std::string> FileArea::Read(const FSSpec& spec) const {
  std::optional<FileKey> key = KeyOf(spec);
  if (!key) return std::nullopt;
  Fd folder = OpenDirectory(rootFd_, DirectoryName(key->first));
  Fd in(folder ? ::openat(folder.get(), key->second.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)
               : -1);
  struct stat info {};
  // Checks the opened descriptor rather than the path, so the file tested is the one that is read;
  // folders and other special files are refused.
  if (!in || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string bytes;
  char chunk[4096];
  // Reads until a call returns 0: a 5000-byte file arrives as 4096, 904 and 0. A real error drops
  // what was read so far, so callers never get part of a file.
  for (;;) {
    ssize_t got = ::read(in.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace kxhost
