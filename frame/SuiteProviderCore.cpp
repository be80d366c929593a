/*
 * Publishes a function table through a block from the host's allocator, whose contents follow the
 * plug-in's life. Startup copies the functions in and adds the suite, Unload overwrites the slots
 * with the host's undefined entry, and Reload looks the suite up again and refills the block the
 * host reports. Shutdown overwrites the slots too, then frees the block.
 */
#include "frame/SuiteProviderCore.h"

#include <cstring>

#include "frame/ErrorCodes.h"
#include "frame/Framework.h"
#include "frame/KXErrException.h"
#include "frame/SuiteAccessorCore.h"

namespace Tessel {
namespace {

const KXBasicSuite& RequireBasicSuite() {
  if (Framework::basic == nullptr) throw KXErrException(kErrParameter);
  return *Framework::basic;
}

}  // namespace

SuiteProviderCore::SuiteProviderCore(const char* name, int32_t version, const void* procs,
                                     uint32_t size, InitializerChain& chain)
    : Initializer(kPriority, chain),
      name_(name),
      apiVersion_(version),
      internalVersion_(version),
      procs_(procs),
      size_(size) {}

void SuiteProviderCore::Startup() {
  const KXBasicSuite& basic = RequireBasicSuite();
  void* block = nullptr;
  ThrowIfError(basic.AllocateBlock(size_, &block));
  if (block == nullptr) throw KXErrException(kErrParameter);
  // Stored before AddSuite can throw, so that Shutdown still finds the block to free.
  block_ = block;
  std::memcpy(block_, procs_, size_);

  Suite<KXSuitesSuite2> suites(KX_SUITES_SUITE, KX_SUITES_SUITE_VERSION);
  ThrowIfError(suites->AddSuite(nullptr, Framework::thisPlugin, name_, apiVersion_,
                                internalVersion_, block_, &suiteRef_));
}

void SuiteProviderCore::Shutdown() {
  FillUndefined();
  // Still null when Startup never got its block, which leaves nothing to free.
  if (block_ == nullptr) return;
  // The host's answer to the free is not reported: the table is gone either way.
  RequireBasicSuite().FreeBlock(block_);
  block_ = nullptr;
}

void SuiteProviderCore::Unload() {
  FillUndefined();
}

void SuiteProviderCore::Reload() {
  Suite<KXSuitesSuite2> suites(KX_SUITES_SUITE, KX_SUITES_SUITE_VERSION);
  const KXErr found = suites->FindSuite(nullptr, name_, apiVersion_, internalVersion_, &suiteRef_);
  // Comes before ThrowIfError, so a forgotten suite ends the reload quietly with nothing copied.
  if (found == kErrSuiteNotFound || suiteRef_ == nullptr) return;  // the host forgot the suite
  ThrowIfError(found);
  void* block = nullptr;
  ThrowIfError(suites->GetSuiteProcs(suiteRef_, &block));
  if (block == nullptr) throw KXErrException(kErrParameter);
  block_ = block;
  std::memcpy(block_, procs_, size_);
}

void SuiteProviderCore::FillUndefined() {
  if (block_ == nullptr) return;
  const KXProc undefined = RequireBasicSuite().Undefined;
  auto* slots = static_cast<KXProc*>(block_);
  // With 8-byte function pointers, a table of 48 bytes has 48 / 8 = 6 slots.
  for (uint32_t i = 0; i < size_ / sizeof(KXProc); ++i)
    slots[i] = undefined;
}

}  // namespace Tessel
