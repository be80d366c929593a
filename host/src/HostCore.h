// Everything a host holds, reachable from the C entries through Host::Current().
#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <kxhost/UnicodeConverters.h>

#include "BlockTracker.h"
#include "Injector.h"
#include "PluginTable.h"
#include "Recorder.h"
#include "StringPool.h"
#include "SuiteBalance.h"
#include "SuiteRegistry.h"

namespace kxhost {

class HostCore {
 public:
  HostCore();
  HostCore(const HostCore&) = delete;
  HostCore& operator=(const HostCore&) = delete;

  // The current host's core for a C entry; null without a host. Aborts off the host's thread.
  static HostCore* ForEntry();

  uint64_t NextSequence() { return ++sequence_; }
  // The plug-in whose message is innermost, or null.
  KXPlugin* Receiver() const { return receivers.empty() ? nullptr : receivers.back(); }
  void Violate(ViolationKind kind, KXPluginRef plugin, std::string detail);
  // Counts a call and answers its injected failure, or 0.
  KXErr Check(HostCall call, KXPluginRef plugin, const char* suite = nullptr, int32_t version = 0,
              uint32_t size = 0);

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

}  // namespace kxhost
