// A fresh world and a bare host with the dialog manager started in it alone, for benchmarks that
// call its classes directly. When start-up fails the benchmark is skipped; the plug-in is shut
// down when this goes.
#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "bench/support/WithoutTombstones.h"
#include "frame/NoCopy.h"
#include "suites/PluginEntry.h"

namespace bench_support {

class StartedDialogManager : public Tessel::NoCopy {
 public:
  // beforeStartup may shape the host or the world (withhold suites, add resources) before the
  // plug-in starts.
  explicit StartedDialogManager(
      benchmark::State& state, const sim::WorldConfig& worldConfig = {},
      const std::function<void(kxhost::Host&, KXPluginRef)>& beforeStartup = {})
      : host_(FreshHost(worldConfig)) {
    zek_ = host_.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
    if (beforeStartup) beforeStartup(host_, zek_);
    started_ = host_.Startup(zek_) == 0;
    if (!started_) state.SkipWithError("start-up failed");
  }
  ~StartedDialogManager() {
    if (started_) host_.Shutdown(zek_);
  }

  bool Started() const { return started_; }
  KXPluginRef Plugin() const { return zek_; }
  kxhost::Host& host() { return host_; }

 private:
  // The world is reset before the host is made, so the host starts in the new world.
  static kxhost::Host FreshHost(const sim::WorldConfig& worldConfig) {
    sim::Reset(worldConfig);
    return kxhost::Host();
  }

  kxhost::Host host_;
  KXPluginRef zek_ = nullptr;
  bool started_ = false;
};

}  // namespace bench_support
