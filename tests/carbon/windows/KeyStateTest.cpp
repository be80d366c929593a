// Key state read from the key map.
#include <cstdint>

#include <gtest/gtest.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "carbon/windows/KeyState.h"

namespace {

using KeyStateTest = sim::SimTest;

TEST_F(KeyStateTest, KeysAreReadFromTheKeyMap) {
  constexpr uint16_t kEqualsKey = 24;
  EXPECT_FALSE(IsKeyDown(kEqualsKey));
  EXPECT_FALSE(WaitForKeyUp(kEqualsKey)) << "a key that is up needs no wait";
  sim::PressKey(kEqualsKey);
  EXPECT_TRUE(IsKeyDown(kEqualsKey));
  EXPECT_FALSE(IsKeyDown(kEqualsKey - 1));
  EXPECT_FALSE(IsKeyDown(kEqualsKey + 8));
  EXPECT_FALSE(IsKeyDown(128));
  EXPECT_FALSE(IsKeyDown(0xFFFF));
  // The stand-in releases every key once its input has run out.
  EXPECT_TRUE(WaitForKeyUp(kEqualsKey));
  EXPECT_FALSE(IsKeyDown(kEqualsKey));
}

}  // namespace
