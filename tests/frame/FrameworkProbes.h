// Test-only initializers and suite providers linked into the frame tests, so that the system's
// entry point run in-process has code to run inside its messages and tables to publish.
#pragma once

#include <functional>

#include <kx/kx_abi.h>

#include "frame/Initializer.h"

// Runs the hooks a test installs, between the pooled strings (90) and the suite providers (50).
class ProbeInitializer : public Tessel::Initializer {
 public:
  static constexpr int16_t kPriority = 60;
  ProbeInitializer() : Initializer(kPriority) {}

  void Startup() override { Run(onStartup); }
  void Shutdown() override { Run(onShutdown); }
  void Unload() override { Run(onUnload); }
  void Reload() override { Run(onReload); }

  std::function<void()> onStartup, onShutdown, onUnload, onReload;

  static ProbeInitializer& Instance();
  // Every hook of the probe and the late recorder back to doing nothing.
  static void Clear();

 private:
  static void Run(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

// Counts its start-ups; it runs after every suite provider.
class LateInitializer : public Tessel::Initializer {
 public:
  LateInitializer() : Initializer(10) {}
  void Startup() override { ++startups; }
  int startups = 0;

  static LateInitializer& Instance();
};

// A host suite table for tests to offer and acquire.
struct ProbeTable {
  KXProc entries[2];
};
inline constexpr ProbeTable kProbeTable{};

// Three test suites published by the in-process plug-in, in this order.
struct TestSuiteRow {
  const char* name;
  int32_t version;
  const KXProc* procs;
  int slots;
};
const TestSuiteRow* TestSuites();  // three rows
inline constexpr int kTestSuiteCount = 3;
