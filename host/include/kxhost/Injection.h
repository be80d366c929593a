// Failure injection on the host's entries. A fired injection answers its code where the entry
// answers a KXErr, and the entry's neutral value (0, null) elsewhere; nothing is written out.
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
  // "ZEK Host Init Suite" entries 0 to 8.
  kGetHostPortProcs,
  kGetHostString,
  kGetHostRecord,
  kGetOptions,
  kGetScreenRectProc,
  kGetWindowLayerProc,
  kGetHostEventProc,
  kGetIndexString,
  kGetIndexStringUnicode,
  // The callbacks the Host Init Suite hands out.
  kMakeToken,
  kReleaseToken,
  kResourceFile,
  kEnter,
  kLeave,
  kScreenRect,
  kWindowLayer,
  kHostEvent,
  // "KX Access Suite", "KX Interface Suite", "KX Mac Resource Chain Suite".
  kAcquireAccess,
  kReleaseAccess,
  kGetAccess,
  kGetAccessInfo,
  kSendMessage,
  kPrepareMessage,
  kFinishMessage,
  kSaveChain,
  kSetChain,
  // "KX Plug-ins Suite" entry 18 and "KX Adapters Suite" entry 8.
  kGetPluginAdapter,
  kGetAdapterName,
  // Any recorded entry of the graphics suites, and "ZEK Host Window Suite" entry 0.
  kGraphicsManager,
  kGraphicsPort,
  kGraphicsDraw,
  kCreateHostWindow,
  // "KX Plug-ins Suite" entries 8 and 22.
  kGetPluginFileSpec,
  kGetPluginName,
  // "KX Files Suite" entries 3 to 6 and 12.
  kNewFileList,
  kNextFile,
  kDisposeFileList,
  kGetFileSpec,
  kGetChangeCount,
  // "OV Data Filter Suite" entries 0 to 2, 4 to 6, 9 and 10.
  kAttach,
  kClose,
  kRead,
  kSeek,
  kTell,
  kOpenFile,
  kOpenMemory,
  kOpenResource,
  // "OV Glosa Dictionary Suite" entries 0 and 2, "OV Glosa Suite" entries 11, 13 and 17 to 20,
  // "Glosa Host Init Suite" entry 0.
  kGiveDictionary,
  kMakeString,
  kResolve,
  kReleaseString,
  kLength16,
  kText16,
  kLength8,
  kText8,
  kGetDictionaryOwner,
  kCount
};

const char* ToString(HostCall call);

// What a predicate sees of a call.
struct CallInfo {
  HostCall call{};
  // The plug-in the entry names (make token, enter, access), else the calling plug-in or the
  // receiver of the running message.
  KXPluginRef plugin = nullptr;
  const char* suite = nullptr;  // the suite asked for, when the entry names one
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
