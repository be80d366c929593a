// Failure injection on the host's entries.
#pragma once

#include <cstdint>
#include <functional>

#include <kx/kx_abi.h>
#include <kxhost/HostErrors.h>

namespace kxhost {

// The host entries that can be counted and failed.
enum class HostCall : uint8_t {
  kAcquireSuite,
  kReleaseSuite,
  kAllocateBlock,
  kFreeBlock,
  kReallocateBlock,
  kAddSuite,
  kFindSuite,
  kGetSuiteProcs,
  kInternString,
  kToUnicode,
  kFromUnicode,
  kBestScript,
  kAdjustFont,
  kCount
};

const char* ToString(HostCall call);

// What a predicate sees of a call.
struct CallInfo {
  HostCall call{};
  KXPluginRef plugin = nullptr;  // the calling plug-in, or the receiver of the running message
  const char* suite = nullptr;   // the suite asked for, when the entry names one
  int32_t version = 0;
  uint32_t size = 0;  // the block size asked for
};

// When an injection fires. Counts start with the first call after Inject.
struct Trigger {
  enum class Kind : uint8_t { kNth, kFrom, kWhen };
  static Trigger Nth(uint64_t n) { return {Kind::kNth, n, {}}; }
  static Trigger From(uint64_t n) { return {Kind::kFrom, n, {}}; }
  static Trigger When(std::function<bool(const CallInfo&)> predicate) {
    return {Kind::kWhen, 0, std::move(predicate)};
  }

  Kind kind = Kind::kNth;
  uint64_t n = 1;
  std::function<bool(const CallInfo&)> predicate;
};

struct Injection {
  HostCall call{};
  Trigger trigger;
  KXErr code = kErrInjected;
};

}  // namespace kxhost
