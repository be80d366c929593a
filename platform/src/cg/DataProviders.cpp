// Data providers: over the caller's bytes (told when they are no longer needed) or over a copy of
// a file's bytes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

#include "cf/CFURL.h"
#include "cg/CGRecords.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "core/World.h"
#include "files/FSRefs.h"

namespace {

// The bytes of a plain file, never through a link; nothing for anything else or a file the
// world's memory could not hold.
std::optional<std::vector<uint8_t>> ReadPlainFile(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open from waiting on something like a FIFO with no writer; the
  // regular-file test below then turns it away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes;
  struct stat info {};
  // The checks use the open descriptor, not the path, so they describe the very file that is read
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      info.st_size <= core::TheWorld().Config().memoryLimit) {
    bytes.emplace(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // One read may deliver fewer bytes than asked for, so the loop goes on from where the last one
    // ended.
    while (done < bytes->size()) {
      const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    // A file that shrank after fstat ends early: with 100 bytes expected and 60 read, the vector
    // is cut to 60 rather than keeping a tail of zeros.
    bytes->resize(done);
  }
  ::close(fd);
  return bytes;
}

// The record starts with a count of 1, which belongs to whoever called the create function.
CGDataProvider* NewProvider() {
  return core::AddRecord(std::make_unique<CGDataProvider>());
}

}  // namespace

CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size,
                                               CGDataProviderReleaseDataCallback releaseData) {
  // Null data is refused before a record exists, so releaseData is not called in that case.
  if (data == nullptr) return nullptr;
  CGDataProvider* provider = NewProvider();
  provider->info = info;
  // The bytes are not copied: they must stay valid until releaseData is called, or as long as the
  // provider if there is no callback.
  provider->data = data;
  provider->size = size;
  provider->release = releaseData;
  return provider;
}

CGDataProviderRef CGDataProviderCreateWithURL(CFURLRef url) {
  const OpaqueCFURL* record = core::VerifyAs<OpaqueCFURL>(url, "CGDataProviderCreateWithURL");
  if (record == nullptr || record->payload->isDirectory) return nullptr;
  const std::optional<std::filesystem::path> path = files::AbsolutePath(record->payload->relative);
  std::optional<std::vector<uint8_t>> bytes = path ? ReadPlainFile(*path) : std::nullopt;
  if (!bytes) return nullptr;
  CGDataProvider* provider = NewProvider();
  provider->owned = std::move(*bytes);
  // The pointer is taken after the move, from the vector the record now owns. Changing owned later
  // could leave data dangling.
  provider->data = provider->owned.data();
  provider->size = provider->owned.size();
  return provider;
}

CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider) {
  return cg::Retain<CGDataProvider>(provider, "CGDataProviderRetain");
}

void CGDataProviderRelease(CGDataProviderRef provider) {
  CGDataProvider* record = cg::Release<CGDataProvider>(provider, "CGDataProviderRelease");
  // Null covers a null or bad reference as well as a provider that still has other references; in
  // none of these is there anything to dispose.
  if (record == nullptr) return;
  // The callback runs once, on the last release, and before disposal while info, data and size can
  // still be read. Providers made from a URL leave it null, since their bytes go with the record.
  if (record->release != nullptr) record->release(record->info, record->data, record->size);
  core::DisposeRecord(*record);
}
