// What the host records for tests: messages, blocks, violations, balances, suite requests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>

namespace kxhost {

struct MessageRecord {
  uint64_t sequence = 0;
  int32_t depth = 0;           // 0 for a message sent outside any other message
  KXPluginRef from = nullptr;  // the plug-in whose message was running, null for the host
  KXPluginRef to = nullptr;
  std::string caller;  // empty for a null string
  std::string selector;
  KXErr result = 0;
  bool returned = false;  // false while the handler runs
  uintptr_t globalsBefore = 0;
  uintptr_t globalsAfter = 0;
  // The header as the handler got it and as it left it (zero for a null header).
  KXMessageData headerBefore{};
  KXMessageData headerAfter{};
  // The whole record of a resource message (caller "ZEK Resource Caller", one of its four
  // selectors), before and after the handler; empty for any other message.
  std::optional<ZEKResourceMessage> resourceBefore;
  std::optional<ZEKResourceMessage> resourceAfter;
};

// A live block of the basic suite.
struct Allocation {
  const void* block = nullptr;
  KXPluginRef allocator = nullptr;  // the plug-in whose basic table allocated it
  uint32_t size = 0;
  uint64_t sequence = 0;
};

enum class ViolationKind : uint8_t {
  kDoubleFree,
  kForeignFree,  // freeing a pointer that is no block of the basic suite
  kReleaseWithoutAcquire,
  kUndefinedCall,      // a call of a basic table's entry 6
  kPoisonedCall,       // a call through a freed suite table or a misplaced procs block
  kUnimplementedSlot,  // a call of a host table slot the host does not implement
  kHandlerException,   // a C++ exception left a plug-in's handler
  kBadRegistration,    // AddSuite with procs that are no live block
  kTokenMisuse,        // releasing a host token that is not live
  kLeaveOutOfOrder,    // a leave callback that does not match the innermost enter
  kUnbalancedMessage,  // FinishMessage without a matching PrepareMessage
  kReleasedTwice,      // a stream, file list or localisable string closed or released again
};

const char* ToString(ViolationKind kind);

struct Violation {
  ViolationKind kind{};
  KXPluginRef plugin = nullptr;  // whose table or handler, when known
  uint64_t sequence = 0;
  std::string detail;
};

// A count that should be zero when a test ends. what is "suite" (name and version set), "token"
// (live port tokens), "enter" (scopes entered and not left), "access" (keep-loaded holds) or
// "message" (PrepareMessage calls without their FinishMessage, plugin = the target), "stream"
// (open data-filter streams), "file list" (file lists not disposed) or "string" (localisable
// strings not released).
struct Imbalance {
  std::string what;
  KXPluginRef plugin = nullptr;
  std::string name;
  int32_t version = 0;
  int32_t count = 0;
};

// One AcquireSuite call through a basic table.
struct SuiteRequest {
  uint64_t sequence = 0;
  KXPluginRef plugin = nullptr;
  std::string name;
  int32_t version = 0;
  KXErr result = 0;
};

// A suite published through "KX Suites Suite".
struct Registration {
  std::string name;
  int32_t apiVersion = 0;
  int32_t internalVersion = 0;  // kept as given; differing from apiVersion is visible here
  KXPluginRef owner = nullptr;
  const void* procs = nullptr;
  bool forgotten = false;
  bool blockFreed = false;
};

// The "OV Data Filter Suite" entry that opened a stream.
enum class StreamSource : uint8_t { kFile = 6, kMemory = 9, kResource = 10 };

// A stream the data filter opened, kept after it closes.
struct StreamRecord {
  uint64_t sequence = 0;
  KXPluginRef plugin = nullptr;  // the receiver of the running message when it was opened
  StreamSource source{};
  uint32_t size = 0;
  int32_t attached = 0;  // Attach calls naming it
  bool closed = false;
};

// One call of a recorded graphics-suite or Host Window entry.
struct GraphicsCall {
  uint64_t sequence = 0;
  std::string suite;
  int32_t version = 0;
  uint32_t index = 0;
  const void* port = nullptr;     // the entry's port argument, when it has one
  std::vector<double> arguments;  // the numeric arguments after it, in order
  bool unsupported = false;       // a pixel-map draw the host cannot blit, so it drew nothing
};

}  // namespace kxhost
