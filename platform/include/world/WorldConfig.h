// The configuration a world is built from. Shared by the stand-in's services, which read it, and
// the test-driving face, which hands it to sim::Reset.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "mac/MacTypes.h"
#include "world/Appearance.h"
#include "world/MainBundleInfo.h"
#include "world/ScreenConfig.h"

namespace sim {

struct WorldConfig {
  ScriptCode systemScript = 0;
  ScriptCode keyboardScript = 0;
  SInt16 region = 0;
  // Disposed references keep their record until the next Reset, so a stale one is recognised.
  // Benchmarks turn this off to keep memory flat.
  bool keepTombstones = true;
  // The device list, first to last; empty for a world without a screen.
  std::vector<ScreenConfig> screens{ScreenConfig{}};
  SInt16 menuBarHeight = 22;
  SInt16 dockBand = 0;  // kept free at the bottom of the main screen
  Appearance appearance = Appearance::Blue;
  // The virtual clock's start, so tests can begin near the tick or millisecond wraps.
  uint64_t startMicros = 1000000000;
  // Microseconds of virtual time a loop may wait or poll after the script ran out before it
  // starves.
  uint64_t starvationGrace = 10000000;
  // GetDblTime: mouse-downs this close (and 4 px) count as one more click.
  UInt32 doubleClickTicks = 30;
  // Gestalt's answers by selector; 'sysv' is the system version in BCD.
  std::map<OSType, SInt32> gestalt{{FourCC("sysv"), 0x1010},
                                   {FourCC("appr"), 1},
                                   {FourCC("apvr"), 0x0114},
                                   {FourCC("cbon"), 0x0160},
                                   {FourCC("qd  "), 0x0220}};
  // One allocation larger than this fails with memFullErr.
  Size memoryLimit = Size{1} << 28;
  // Where the world's files live; empty for a fresh temporary directory, removed with the world.
  std::filesystem::path fileRoot;
  // The main bundle's info dictionary.
  MainBundleInfo mainBundle;
};

}  // namespace sim
