// Reading data forks of the files in mapped folders: their information, opening, reading from
// the mark and closing; and FSRefs for them. Only plain files are served, never through a link.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include "core/Arguments.h"
#include "core/World.h"
#include "files/FSRefs.h"
#include "mac/Files.h"
#include "mac/MacErrors.h"

namespace {

constexpr SInt32 kBlock = 512;

// A Pascal name of at most limit bytes, whatever its length byte says.
std::string_view NameOf(ConstStringPtr name, std::size_t limit) {
  // The characters start after the length byte. With a limit of 63, a length byte of 200 gives 63
  // characters.
  return {reinterpret_cast<const char*>(name + 1), std::min<std::size_t>(name[0], limit)};
}

// A null name ends like an unmapped folder, with nothing, which the callers answer as fnfErr. The
// default limit of 255 is the most a length byte can say, so it cuts nothing.
std::optional<std::filesystem::path> FileOf(SInt16 volume, SInt32 dirID, ConstStringPtr name,
                                            std::size_t limit = 255) {
  if (name == nullptr) return std::nullopt;
  return core::TheWorld().files.FileOf(volume, dirID, NameOf(name, limit));
}

// The descriptor of a plain file, or -1.
int OpenPlainFile(const std::filesystem::path& path) {
  // O_NOFOLLOW refuses a link at the end of the path. O_NONBLOCK keeps the open from waiting on a
  // FIFO that has no writer, before fstat gets to reject it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat info {};
  // The type is asked of the open descriptor rather than the path, so the file checked is the one
  // later read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sizes past 2147483647 are pinned there instead of wrapping to a negative length.
SInt32 Clamp32(off_t size) {
  return static_cast<SInt32>(std::min<off_t>(size, std::numeric_limits<SInt32>::max()));
}

// Keeps ioResult and the function's own result the same. paramBlock must already be known to be
// non-null.
OSErr Answer(HParmBlkPtr paramBlock, OSErr result) {
  paramBlock->fileParam.ioResult = result;
  return result;
}

}  // namespace

OSErr PBHGetFInfoSync(HParmBlkPtr paramBlock) {
  if (!core::Given(paramBlock, "PBHGetFInfoSync")) return paramErr;
  HFileParam& pb = paramBlock->fileParam;
  // Files are looked up by name only, so a non-zero index is refused.
  if (pb.ioFDirIndex != 0) return Answer(paramBlock, paramErr);
  const std::optional<std::filesystem::path> path = FileOf(pb.ioVRefNum, pb.ioDirID, pb.ioNamePtr);
  const int fd = path ? OpenPlainFile(*path) : -1;
  if (fd < 0) return Answer(paramBlock, fnfErr);
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  ::close(fd);
  if (!known) return Answer(paramBlock, fnfErr);
  pb.ioFlFndrInfo = FInfo{};
  pb.ioFlLgLen = Clamp32(info.st_size);
  // Rounds up to whole blocks: 513 bytes give (513 + 511) / 512 * 512 = 1024, and an empty file
  // stays 0.
  pb.ioFlPyLen = Clamp32((info.st_size + kBlock - 1) / kBlock * kBlock);
  pb.ioFlRLgLen = 0;
  pb.ioFlRPyLen = 0;
  return Answer(paramBlock, noErr);
}

OSErr PBHOpenDFSync(HParmBlkPtr paramBlock) {
  if (!core::Given(paramBlock, "PBHOpenDFSync")) return paramErr;
  const HFileParam& pb = paramBlock->fileParam;
  const std::optional<std::filesystem::path> path = FileOf(pb.ioVRefNum, pb.ioDirID, pb.ioNamePtr);
  const int fd = path ? OpenPlainFile(*path) : -1;
  if (fd < 0) return Answer(paramBlock, fnfErr);
  // The file state owns the descriptor from here on, so it must not be closed here.
  paramBlock->ioParam.ioRefNum = core::TheWorld().files.AddOpenFile(fd);
  return Answer(paramBlock, noErr);
}

// count goes in as the bytes wanted and comes out as the bytes read. With 100 bytes left, a
// request for 150 stores 100, moves the mark by 100 and answers eofErr.
OSErr FSRead(SInt16 refNum, SInt32* count, void* buffPtr) {
  if (!core::Given(count, "FSRead")) return paramErr;
  files::FileState::OpenFile* file = core::TheWorld().files.FindOpenFile(refNum);
  if (file == nullptr) return rfNumErr;
  // A count of zero needs no buffer and succeeds without reading.
  if (*count < 0 || (*count > 0 && !core::Given(buffPtr, "FSRead"))) return paramErr;
  SInt32 done = 0;
  auto* to = static_cast<char*>(buffPtr);
  // pread may deliver less than asked, so reading goes on from mark + done. The mark itself moves
  // once, after the loop.
  while (done < *count) {
    const ssize_t got =
        ::pread(file->fd, to + done, static_cast<std::size_t>(*count - done), file->mark + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<SInt32>(got);
  }
  file->mark += done;
  // Must be compared before *count is overwritten with the bytes read.
  const bool whole = done == *count;
  *count = done;
  return whole ? noErr : eofErr;
}

OSErr FSClose(SInt16 refNum) {
  return core::TheWorld().files.CloseFile(refNum) ? noErr : rfNumErr;
}

OSErr FSpMakeFSRef(const FSSpec* source, FSRef* newRef) {
  if (!core::Given(source, "FSpMakeFSRef") || !core::Given(newRef, "FSpMakeFSRef")) {
    return paramErr;
  }
  // The name in an FSSpec is a Str63, so at most 63 characters are taken from it.
  const std::optional<std::filesystem::path> path =
      FileOf(source->vRefNum, source->parID, source->name, sizeof(Str63) - 1);
  if (!path) return fnfErr;
  std::error_code error;
  // symlink_status looks at a link itself, not its target, so a link is neither a file nor a
  // directory here and gives fnfErr.
  const std::filesystem::file_status status = std::filesystem::symlink_status(*path, error);
  if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status)) {
    return fnfErr;
  }
  *newRef = files::MakeFSRef(*path);
  return noErr;
}
