// Screen bounds that read the global context and the host, and the system beep.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Resources.h>
#include <sim/sim.h>

#include "carbon/windows/ScreenBounds.h"
#include "carbon/windows/SystemBeep.h"
#include "tests/carbon/windows/ContextFixture.h"
#include "tests/carbon/windows/QuickDrawState.h"

namespace {

using PlatformContextTest = ContextFixture;

// The host's screen-rectangle procedure gets the inset area and may change it.
TEST_F(PlatformContextTest, TheHostAdjustsTheDialogBounds) {
  host().HostInit().screenRectRule = [](ZEKRect& r) { r.bottom -= 100; };
  Start();
  Rect bounds{};
  ASSERT_TRUE(GetMainScreenDialogBounds(bounds));
  EXPECT_EQ(bounds, (Rect{24, 5, 794, 1435}));
  ASSERT_EQ(host().CallbackLog().screenRects.size(), 1u);
  const ZEKRect passed = host().CallbackLog().screenRects[0];
  EXPECT_EQ((Rect{passed.top, passed.left, passed.bottom, passed.right}), (Rect{24, 5, 894, 1435}));

  Restart();
  host().HostInit().nullCallbacks = {kxhost::HostCallback::kScreenRect};
  Start();
  ASSERT_TRUE(GetMainScreenDialogBounds(bounds));
  EXPECT_EQ(bounds, (Rect{24, 5, 894, 1435}));
}

// Before 10.0 the area is the main screen less the menu bar; the dock is not left out.
TEST_F(PlatformContextTest, BeforeCarbonOnlyTheMenuBarIsLeftOut) {
  sim::WorldConfig config;
  config.dockBand = 40;
  for (SInt32 version : {0x0922, 0x1000}) {
    Restart(config);
    sim::SetSystemVersion(version);
    Start();
    Rect bounds{};
    ASSERT_TRUE(GetMainScreenAvailableBounds(bounds));
    EXPECT_EQ(bounds, (Rect{22, 0, static_cast<SInt16>(version < 0x1000 ? 900 : 860), 1440}))
        << std::hex << version;
  }
}

TEST_F(PlatformContextTest, BeepIsTheSystemBeep) {
  Beep();
  EXPECT_EQ(sim::Beeps(), std::vector<short>{1});
}

}  // namespace
