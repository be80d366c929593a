/*
 * Checks how the device list mirrors the screens of a simulated world: order, bounds, depth,
 * attributes and the room left for windows. Tests that need other screens fill a WorldConfig and
 * hand it to sim::Reset before they ask for a device, and DeviceList walks the resulting chain.
 * The last tests cover a world without screens, a device whose master pointer is null, and handles
 * the world never issued.
 */
#include <vector>

#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <mac/Menus.h>
#include <mac/QuickDraw.h>
#include <sim_gtest.h>

namespace {

// Argument-dependent lookup from gtest's templates does not find an operator in this unnamed
// namespace, so the tests compare inside EXPECT_TRUE instead of using EXPECT_EQ.
bool operator==(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// The chain ends at a null handle, so a world without screens gives an empty vector.
std::vector<GDHandle> DeviceList() {
  std::vector<GDHandle> devices;
  for (GDHandle device = GetDeviceList(); device != nullptr; device = GetNextDevice(device)) {
    devices.push_back(device);
  }
  return devices;
}

class ScreensTest : public sim::SimTest {};

TEST_F(ScreensTest, DevicesFollowTheConfiguredScreens) {
  // The fields are bounds, depth, main and active. This screen lies left of the origin, which
  // gives it negative columns.
  const sim::ScreenConfig left{{0, -1024, 768, 0}, 8, false, true};
  const sim::ScreenConfig main{{0, 0, 900, 1440}, 32, true, true};
  const sim::ScreenConfig off{{0, 1440, 1200, 3360}, 16, false, false};
  sim::WorldConfig config;
  config.screens = {left, main, off};
  sim::Reset(config);

  const std::vector<GDHandle> devices = DeviceList();
  ASSERT_EQ(devices.size(), 3u);
  // The main screen is configured second, so a lookup that simply took the first device would fail
  // here.
  EXPECT_EQ(GetMainDevice(), devices[1]);
  EXPECT_EQ(GetGDevice(), devices[1]);
  const sim::ScreenConfig* screens[] = {&left, &main, &off};
  for (std::size_t i = 0; i < devices.size(); ++i) {
    EXPECT_TRUE((*devices[i])->gdRect == screens[i]->bounds) << i;
    EXPECT_EQ(GetPixDepth((*devices[i])->gdPMap), screens[i]->depth) << i;
    EXPECT_TRUE(TestDeviceAttribute(devices[i], screenDevice)) << i;
    EXPECT_EQ(TestDeviceAttribute(devices[i], mainScreen), screens[i]->main) << i;
    // The inactive screen still has its place in the list and still counts as a screen device.
    EXPECT_EQ(TestDeviceAttribute(devices[i], screenActive), screens[i]->active) << i;
    EXPECT_FALSE(TestDeviceAttribute(devices[i], 0)) << i;
  }
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::GDevice), 3u);
}

// The menu bar comes off the top of the main screen only, the dock band off its bottom.
TEST_F(ScreensTest, PositioningBoundsExcludeTheMenuBarAndTheDockBand) {
  // With a 22-pixel menu bar and a 60-pixel dock band, rows 0 to 900 shrink to 22 to 840. In the
  // last case the top moves from -100 to -78 and the bottom from 10 to -90; as that is above the
  // top, the bottom stops at -78 and the height is 0.
  const struct {
    sim::ScreenConfig screen;
    SInt16 menuBar;
    SInt16 dock;
    Rect expected;
  } cases[] = {
      {{{0, 0, 900, 1440}, 32, true, true}, 22, 0, {22, 0, 900, 1440}},
      {{{0, 0, 900, 1440}, 32, true, true}, 22, 60, {22, 0, 840, 1440}},
      {{{0, 0, 900, 1440}, 32, true, true}, 0, 0, {0, 0, 900, 1440}},
      {{{0, 1440, 1200, 3360}, 32, false, true}, 22, 60, {0, 1440, 1200, 3360}},
      {{{-100, 0, 10, 640}, 8, true, true}, 22, 100, {-78, 0, -78, 640}},  // nothing is left
  };
  for (const auto& c : cases) {
    sim::WorldConfig config;
    config.screens = {c.screen};
    config.menuBarHeight = c.menuBar;
    config.dockBand = c.dock;
    sim::Reset(config);
    EXPECT_EQ(GetMBarHeight(), c.menuBar);
    Rect available{};
    ASSERT_EQ(GetAvailableWindowPositioningBounds(GetDeviceList(), &available), noErr);
    EXPECT_TRUE(available == c.expected) << available.top << " " << available.left << " "
                                         << available.bottom << " " << available.right;
  }
}

TEST_F(ScreensTest, AWorldWithoutAScreenHasNoDevices) {
  sim::WorldConfig config;
  // A default config already has a screen, so the list must be emptied explicitly.
  config.screens.clear();
  sim::Reset(config);
  EXPECT_EQ(GetMainDevice(), nullptr);
  EXPECT_EQ(GetDeviceList(), nullptr);
  EXPECT_EQ(GetGDevice(), nullptr);
  GrafPtr port = nullptr;
  GetPort(&port);
  ASSERT_NE(port, nullptr);  // the world's own port is there all the same
  EXPECT_EQ(GetPixDepth(GetPortPixMap(port)), 32);
}

// Code that checks the master pointer before reading a device finds the empty one.
TEST_F(ScreensTest, AnInjectedEmptyDeviceLeadsTheList) {
  // The handle itself is valid but points to a null master pointer, so code that dereferences it
  // twice without a check would crash.
  const GDHandle empty = sim::InjectEmptyDevice();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(*empty, nullptr);
  const std::vector<GDHandle> devices = DeviceList();
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0], empty);
  EXPECT_EQ(devices[1], GetMainDevice());
  for (const short attribute : {mainScreen, screenDevice, screenActive}) {
    EXPECT_FALSE(TestDeviceAttribute(empty, attribute));
  }
  // Odd values show that the refused call writes nothing into the rectangle.
  Rect untouched{1, 2, 3, 4};
  EXPECT_EQ(GetAvailableWindowPositioningBounds(empty, &untouched), paramErr);
  EXPECT_TRUE(untouched == (Rect{1, 2, 3, 4}));
}

TEST_F(ScreensTest, ForeignDeviceHandlesAreMisuse) {
  // A handle with the right shape, two levels deep, but built on the stack and so unknown to the
  // world.
  GDevice local{};
  GDevice* master = &local;
  Rect untouched{1, 2, 3, 4};
  // The function name is left empty because the expectation has to cover four different calls; the
  // count at the end confirms one misuse for each.
  sim::ExpectMisuse unknown({}, "unknown reference");
  EXPECT_FALSE(TestDeviceAttribute(&master, screenDevice));
  EXPECT_EQ(GetNextDevice(&master), nullptr);
  EXPECT_EQ(GetAvailableWindowPositioningBounds(&master, &untouched), paramErr);
  SetGDevice(&master);
  // The refused SetGDevice leaves the main device current.
  EXPECT_EQ(GetGDevice(), GetMainDevice());
  EXPECT_TRUE(untouched == (Rect{1, 2, 3, 4}));
  EXPECT_EQ(unknown.Caught().size(), 4u);
}

}  // namespace
