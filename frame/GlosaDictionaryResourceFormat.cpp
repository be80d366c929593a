/*
 * Reads a plug-in's dictionary resource into one zero-terminated block owned by the object.
 * Construction registers the shared format if needed, opens the stream and reads it; destruction
 * undoes these steps in reverse. The live count and format reference are shared by all objects of
 * the class.
 */
#include "frame/GlosaDictionaryResourceFormat.h"

#include <cstring>

#include <kx/ov_suites.h>

#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"
#include "frame/Framework.h"
#include "frame/KXErrException.h"
#include "frame/SuiteAccessorCore.h"

using Tessel::ThrowIfError;

namespace {

constexpr uint32_t kDictionaryType = kx::FourCC("GDCT");
constexpr uint32_t kLargestBlock = 0xFFFFFFFFu;

const KXBasicSuite& Basic() {
  if (Tessel::Framework::basic == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *Tessel::Framework::basic;
}

}  // namespace

GlosaDictionaryResourceFormat::GlosaDictionaryResourceFormat(KXPluginRef plugin, int32_t id,
                                                             const char* name)
    : ZEKResourceFormat("OVGlosa Dictionary", "OVGlosa Dictionary Resource", 1, kDictionaryType,
                        ".glx", ZEK_RESOURCE_FORMAT_LOCALIZED),
      plugin_(plugin),
      id_(id),
      resourceName_(name) {
  // Stays outside the try block: if registration throws, the count was not raised and Delist must
  // not lower it.
  Enlist();
  try {
    Open();
    ReadAll();
  } catch (...) {
    // The destructor does not run when a constructor throws, so its work is repeated here.
    Close();
    Delist();
    throw;
  }
}

GlosaDictionaryResourceFormat::~GlosaDictionaryResourceFormat() {
  Close();
  Delist();
}

void GlosaDictionaryResourceFormat::Enlist() {
  if (liveCount_ == 0) {
    Register();
    // Calls the base version explicitly, because the override would only return the still empty
    // shared reference.
    sharedFormatRef_ = ZEKResourceFormat::GetFormatRef();
  }
  ++liveCount_;
}

void GlosaDictionaryResourceFormat::Delist() noexcept {
  if (--liveCount_ != 0) return;
  sharedFormatRef_ = nullptr;
  (void)Tessel::ReturnErrorCode([this] { Unregister(); });
}

void GlosaDictionaryResourceFormat::Open() {
  ThrowIfError(
      OwnSuite()->OpenResourceStream(GetFormatRef(), plugin_, id_, resourceName_, &stream_));
}

void GlosaDictionaryResourceFormat::ReadAll() {
  Tessel::Suite<OVDataFilterSuite2> filter(OV_DATA_FILTER_SUITE, 2);
  OVStream stream = reinterpret_cast<OVStream>(stream_);
  ThrowIfError(filter->Seek(stream, -1));
  ThrowIfError(filter->Seek(stream, -1));
  char last = 0;
  ThrowIfError(filter->Read(stream, 1, &last));
  uint32_t end = 0;
  // The position after reading one byte is taken as the data length; the byte itself is not used.
  ThrowIfError(filter->Tell(stream, &end));
  // One byte more than the stream holds, for the terminator; a block's size is 32 bits.
  const uint64_t size = uint64_t{end} + 1;
  // An end of 0xFFFFFFFF would make the 32-bit size wrap to 0.
  if (size > kLargestBlock) throw Tessel::KXErrException(kErrOutOfMemory);
  void* block = nullptr;
  ThrowIfError(Basic().AllocateBlock(static_cast<uint32_t>(size), &block));
  if (block == nullptr) throw Tessel::KXErrException(kErrOutOfMemory);
  // Stored before the next call that can throw, so that Close frees the block on failure.
  data_ = block;
  size_ = static_cast<uint32_t>(size);
  std::memset(data_, 0, size_);
  ThrowIfError(filter->Seek(stream, 0));
  ThrowIfError(filter->Read(stream, size_, data_));
  // Written after the read, which covers the whole block and could overwrite it.
  static_cast<char*>(data_)[end] = '\0';
}

void GlosaDictionaryResourceFormat::Close() noexcept {
  // Each step drops its own failure, so a refused free still lets the stream be closed. The
  // cleared members make a second call harmless.
  if (data_ != nullptr) {
    (void)Tessel::ReturnErrorCode([this] { ThrowIfError(Basic().FreeBlock(data_)); });
    data_ = nullptr;
    size_ = 0;
  }
  if (stream_ != nullptr) {
    (void)Tessel::ReturnErrorCode(
        [this] { ThrowIfError(OwnSuite()->CloseResourceStream(stream_)); });
    stream_ = nullptr;
  }
}
