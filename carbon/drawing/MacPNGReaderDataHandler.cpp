/*
 * Reads the raw bytes of a PNG into a vector, from a 'PNGI' resource or from a file's data fork. A
 * missing or empty resource throws, while oversized data and file errors only leave the vector
 * empty, so a caller has to deal with both outcomes.
 */
#include "carbon/drawing/MacPNGReaderDataHandler.h"

#include <cstring>

#include <mac/Files.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>

#include "carbon/drawing/MacIcon.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/NoCopy.h"

namespace {

// An open data fork, closed at the end of the block.
class OpenFork : public Tessel::NoCopy {
 public:
  explicit OpenFork(SInt16 refNum) : refNum_(refNum) {}
  ~OpenFork() { FSClose(refNum_); }
  SInt16 Get() const { return refNum_; }

 private:
  SInt16 refNum_;
};

// The block keeps a pointer to name, so name must live as long as the block is in use.
void FillFileBlock(const ZEKFileSpec& file, HParamBlockRec& block, Str255 name) {
  std::memcpy(name, file.name, sizeof file.name);
  block = HParamBlockRec{};
  block.fileParam.ioNamePtr = name;
  block.fileParam.ioVRefNum = file.vRefNum;
  block.fileParam.ioDirID = file.parID;
}

}  // namespace

MacPNGReaderDataHandler& MacPNGReaderDataHandler::Instance() {
  static MacPNGReaderDataHandler handler;
  return handler;
}

void MacPNGReaderDataHandler::ReadResourceData(KXPluginRef plugin, int32_t id, const char* name,
                                               std::vector<uint8_t>& out) {
  out.clear();
  const OwnedHandle resource(LoadDetachedResource(FourCC("PNGI"), plugin, id, name));
  if (resource.Get() == nullptr || *resource.Get() == nullptr)
    throw Tessel::KXErrException(kErrParameter);
  const Size size = GetHandleSize(resource.Get());
  if (size <= 0) throw Tessel::KXErrException(kErrParameter);
  if (static_cast<std::size_t>(size) > kMaxDataSize) return;
  // The pointer goes straight into the resource's memory, so the bytes are copied out before the
  // handle is disposed of at the end of the function.
  const auto* bytes = reinterpret_cast<const uint8_t*>(*resource.Get());
  out.assign(bytes, bytes + size);
}

void MacPNGReaderDataHandler::ReadFileData(const ZEKResourceLocation& location,
                                           std::vector<uint8_t>& out) {
  out.clear();
  Str255 name{};
  HParamBlockRec block{};
  FillFileBlock(location.file, block, name);
  if (PBHGetFInfoSync(&block) != noErr) return;
  const SInt32 length = block.fileParam.ioFlLgLen;
  if (length <= 0 || static_cast<std::size_t>(length) > kMaxDataSize) return;

  // PBHGetFInfoSync returns the file's own ID in ioDirID, overwriting the directory; opening with
  // the block as it stands would look in the wrong place.
  FillFileBlock(location.file, block, name);
  block.ioParam.ioPermssn = fsRdPerm;
  if (PBHOpenDFSync(&block) != noErr) return;
  // From here on each way out closes the fork, also when the resize below throws.
  const OpenFork fork(block.ioParam.ioRefNum);
  out.resize(static_cast<std::size_t>(length));
  SInt32 count = length;
  const OSErr result = FSRead(fork.Get(), &count, out.data());
  // A short read gives the decoder nothing.
  if ((result != noErr && result != eofErr) || count != length) out.clear();
}
