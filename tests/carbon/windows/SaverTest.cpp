// The QuickDraw and Appearance savers put back what they saved on every way out of their block,
// into the port they remembered, and leave current the port that was current when they ended.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <mac/Appearance.h>
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/ColorPatternState.h"
#include "carbon/windows/GDeviceSaver.h"
#include "carbon/windows/GWorldSaver.h"
#include "carbon/windows/PenModeSaver.h"
#include "carbon/windows/PenStateSaver.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TextStateSaver.h"
#include "tests/carbon/windows/QuickDrawState.h"

namespace {

// Checks that scoped savers restore drawing state, the current port, the graphics world or the
// device when their block ends, by return or by exception. A table runs the port-state savers
// through one common test: snapshot two offscreen worlds, change everything in the first, switch
// to the second, leave the block and compare. Other tests look at what a saver sets inside its
// block and at the resources it holds meanwhile. The fixture remembers the port that was current
// at the start and makes it current again before the region pool is emptied and the simulator torn
// down.
class SaverTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    home_ = CurrentPort();
  }
  void TearDown() override {
    SetPort(home_);
    DisposeRegionPool();
    SimTest::TearDown();
  }

  // The world's own port.
  GrafPtr home_ = nullptr;
};

// One row of the table. The saver lives inside scope, so it ends when the body returns or throws;
// restored holds the StateField bits to compare afterwards.
struct SaverCase {
  const char* name;
  // Runs the body inside the saver's block.
  std::function<void(const std::function<void()>&)> scope;
  unsigned restored;
};

// Each row claims only what its saver must restore. Text mode appears in none of them:
// TextStateSaver is checked for font, face and size, and for ColorPatternState the mode depends on
// which way it saves.
const SaverCase kSavers[] = {
    {"PenStateSaver",
     [](const auto& body) {
       PenStateSaver s;
       body();
     },
     kPenState},
    {"PenModeSaver",
     [](const auto& body) {
       PenModeSaver s(srcBic);
       body();
     },
     kPenMode},
    {"TextStateSaver",
     [](const auto& body) {
       TextStateSaver s;
       body();
     },
     kText},
    {"ClipSaver",
     [](const auto& body) {
       ClipSaver s;
       body();
     },
     kClip},
    {"ClipSaver with a clip",
     [](const auto& body) {
       // Declared before the saver, so it is destroyed after it and the region is still held when
       // the saver ends.
       RegionHolder clip;
       SetRectRgn(clip.Get(), 1, 1, 9, 9);
       ClipSaver s(clip.Get());
       body();
     },
     kClip},
    {"ColorPatternState",
     [](const auto& body) {
       ColorPatternState s;
       body();
     },
     kColors},
    {"ColorPatternState with colours",
     [](const auto& body) {
       ColorPatternState s({1, 2, 3}, {4, 5, 6});
       body();
     },
     kColors},
};

TEST_F(SaverTest, SaversRestoreTheirPortOnEveryExit) {
  for (const SaverCase& saver : kSavers) {
    for (bool throws : {false, true}) {
      SCOPED_TRACE(std::string(saver.name) + (throws ? " throwing" : " returning"));
      const World first;
      const World second;
      SetPort(first.get());
      // Both snapshots are taken before the block: the first shows what must come back, the second
      // what must stay untouched.
      const PortState before = ReadState(first.get());
      const PortState secondBefore = ReadState(second.get());
      try {
        saver.scope([&] {
          ChangeEverything();
          // Leaving another port current makes the saver work from the port it remembered; one
          // that restored into the current port would alter the second world.
          SetPort(second.get());
          if (throws) throw std::runtime_error("leaves the block");
        });
      } catch (const std::runtime_error&) {
      }
      EXPECT_EQ(CurrentPort(), second.get()) << "the port current at the end stays current";
      ExpectSame(before, ReadState(first.get()), saver.restored);
      // All fields are compared here, since no saver has any business in the second world.
      ExpectSame(secondBefore, ReadState(second.get()), kEverything);
      // The worlds are disposed at the end of this pass, so neither may still be the current port.
      SetPort(home_);
    }
  }
}

// What the saver sets for its block, seen inside it.
TEST_F(SaverTest, SaversSetTheirValueForTheBlock) {
  const World world;
  SetPort(world.get());
  // Starts from unusual settings, so that the values seen below must come from the savers: the pen
  // is 3 by 4 in patXor until PenStateSaver makes it 1 by 1 in patCopy.
  ChangeEverything();
  {
    PenStateSaver pen;
    PenState normal{};
    GetPenState(&normal);
    EXPECT_EQ(normal.pnSize.v, 1);
    EXPECT_EQ(normal.pnSize.h, 1);
    EXPECT_EQ(normal.pnMode, patCopy);
  }
  {
    PenModeSaver mode(notPatCopy);
    EXPECT_EQ(GetPortPenMode(world.get()), notPatCopy);
  }
  {
    RegionHolder clip;
    // SetRectRgn takes left, top, right, bottom, while Rect lists top first, so 1, 2, 7, 8 reads
    // back as {2, 1, 8, 7}.
    SetRectRgn(clip.Get(), 1, 2, 7, 8);
    ClipSaver saver(clip.Get());
    EXPECT_EQ(ReadState(world.get()).clip, (Rect{2, 1, 8, 7}));
    RegionHolder copy;
    // The saved clip is the one in force before the saver, set by ChangeEverything, and not the
    // one just installed.
    saver.CopySavedClip(copy.Get());
    Rect saved{};
    EXPECT_EQ(*GetRegionBounds(copy.Get(), &saved), kChangedClip);
  }
  {
    ColorPatternState colors({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(ReadState(world.get()).fore, (RGBColor{1, 2, 3}));
    EXPECT_EQ(ReadState(world.get()).back, (RGBColor{4, 5, 6}));
  }
  SetPort(home_);
}

TEST_F(SaverTest, PortWorldAndDeviceSaversPutTheirPairBack) {
  sim::WorldConfig config;
  // Adds a second screen to the right of the first, from 1440 to 2880 across, so that there is
  // another device to switch to.
  config.screens.push_back({{0, 1440, 900, 2880}, 32, false, true});
  sim::Reset(config);
  // The reset builds a new world, so the port remembered in SetUp no longer applies; teardown
  // needs the new one.
  home_ = CurrentPort();
  const World world;
  const GDHandle device = GetGDevice();
  const GDHandle second = GetNextDevice(GetDeviceList());
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, device);
  for (bool throws : {false, true}) {
    try {
      PortSaver port(world.get());
      EXPECT_EQ(CurrentPort(), world.get());
      if (throws) throw std::runtime_error("leaves the block");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(CurrentPort(), home_);
    try {
      // An offscreen world brings its own device, so none is passed. Both the port and the device
      // are checked after the block.
      GWorldSaver saver(world.get(), nullptr);
      CGrafPtr current = nullptr;
      GDHandle currentDevice = nullptr;
      GetGWorld(&current, &currentDevice);
      EXPECT_EQ(current, world.get());
      if (throws) throw std::runtime_error("leaves the block");
    } catch (const std::runtime_error&) {
    }
    CGrafPtr current = nullptr;
    GDHandle currentDevice = nullptr;
    GetGWorld(&current, &currentDevice);
    EXPECT_EQ(current, home_);
    EXPECT_EQ(currentDevice, device);
    try {
      GDeviceSaver saver(second);
      EXPECT_EQ(GetGDevice(), second);
      if (throws) throw std::runtime_error("leaves the block");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(GetGDevice(), device);
  }
}

// With the Appearance Manager the theme drawing state is saved (it also holds the text mode);
// without it, copies of the two pixel patterns, which are disposed at the end.
TEST_F(SaverTest, ColorPatternStateUsesTheThemeStateOrPixelPatterns) {
  for (bool theme : {true, false}) {
    SCOPED_TRACE(theme ? "theme drawing state" : "pixel patterns");
    // Switching the theme call off forces the fallback, so both ways of saving are covered.
    sim::SetAvailable(sim::Api::GetThemeDrawingState, theme);
    const World world;
    SetPort(world.get());
    const PortState before = ReadState(world.get());
    {
      ColorPatternState state;
      // The live counts show which way was taken: one theme state and no patterns, or no theme
      // state and two pattern copies, one each for pen and background.
      EXPECT_EQ(sim::LiveCount(sim::ObjectKind::ThemeDrawingState), theme ? 1u : 0u);
      EXPECT_EQ(sim::LiveCount(sim::ObjectKind::PixPat), theme ? 0u : 2u);
      ChangeEverything();
    }
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::ThemeDrawingState), 0u);
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::PixPat), 0u);
    const PortState after = ReadState(world.get());
    ExpectSame(before, after, kColors);
    // ChangeEverything sets the text mode to srcXor. The theme state puts the old mode back,
    // whereas the pattern route leaves srcXor, so the modes match exactly when theme is true.
    EXPECT_EQ(after.textMode == before.textMode, theme);
    SetPort(home_);
  }
}

}  // namespace
