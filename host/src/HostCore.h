// Everything a host holds, reachable from the C entries through Host::Current().
#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <kxhost/FileArea.h>
#include <kxhost/GlosaControl.h>
#include <kxhost/HostInitConfig.h>
#include <kxhost/IndexedStrings.h>
#include <kxhost/UnicodeConverters.h>

#include "BlockTracker.h"
#include "DataStreams.h"
#include "FileLists.h"
#include "GlosaSuites.h"
#include "GraphicsPort.h"
#include "Injector.h"
#include "MessageLedger.h"
#include "PluginTable.h"
#include "Recorder.h"
#include "ResourceChains.h"
#include "StringPool.h"
#include "SuiteBalance.h"
#include "SuiteRegistry.h"
#include "TokenLedger.h"

namespace kxhost {

class HostCore {
 public:
  HostCore();
  HostCore(const HostCore&) = delete;
  HostCore& operator=(const HostCore&) = delete;

  // The current host's core for a C entry; null without a host. Aborts off the host's thread.
  static HostCore* ForEntry();

  // A plug-in record with its own stand-in resource file.
  KXPlugin& AddPlugin(PluginConfig config, std::string path, void* module, PluginHandler handler);
  // Every count that should be zero when a test ends.
  std::vector<Imbalance> Imbalances() const;

  uint64_t NextSequence() { return ++sequence_; }
  // The plug-in whose message is innermost, or null.
  KXPlugin* Receiver() const { return receivers.empty() ? nullptr : receivers.back(); }
  void Violate(ViolationKind kind, KXPluginRef plugin, std::string detail);
  // Counts a call and answers its injected failure, or 0.
  KXErr Check(HostCall call, KXPluginRef plugin, const char* suite = nullptr, int32_t version = 0,
              uint32_t size = 0);
  // The answer to closing or releasing a host object: 0, else 'hArg', and a second release of
  // the same object is also a violation.
  KXErr Retired(Retirement retirement, const char* what);

  const std::thread::id thread = std::this_thread::get_id();
  PluginTable plugins;
  BlockTracker blocks;
  SuiteRegistry registry;
  Injector injector;
  Recorder recorder;
  SuiteBalance balance;
  StringPool strings;
  UnicodeConverters unicode;
  std::vector<KXPlugin*> receivers;  // the plug-ins in delivery, outermost first
  HostInitConfig hostInit;
  HostCallbackLog callbackLog;
  IndexedStrings indexedStrings;
  TokenLedger tokens;
  ResourceChains chains;
  MessageLedger prepared;
  std::vector<GraphicsCall> graphicsCalls;
  FileArea files;
  FileLists fileLists;
  DataStreams streams;
  GlosaControl glosa;
  HostObjects<OVGlosaStringOpaque> glosaStrings;
  HostObjects<GraphicsPort> graphicsPorts;

 private:
  uint64_t sequence_ = 0;
};

// Runs a C entry's body on the current host; without a host, or when the body throws, answers
// the neutral value. Nothing escapes.
template <typename R, typename Body>
R HostEntry(R neutral, Body&& body) noexcept {
  try {
    HostCore* core = HostCore::ForEntry();
    return core ? body(*core) : neutral;
  } catch (...) {
    return neutral;
  }
}

// HostEntry for an entry that is counted and can be failed; plugin null means the receiver of
// the running message. A fired injection answers its code when the entry answers an error word
// (int32_t), else the neutral value.
template <typename R, typename Body>
R CheckedEntry(HostCall call, KXPluginRef plugin, R neutral, Body&& body) noexcept {
  return HostEntry<R>(neutral, [&](HostCore& core) -> R {
    if (KXErr injected = core.Check(call, plugin ? plugin : core.Receiver())) {
      if constexpr (std::is_same_v<R, KXErr>)
        return injected;
      else
        return neutral;
    }
    return body(core);
  });
}

}  // namespace kxhost
