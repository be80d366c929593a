// Gestalt answers as the frame reads them.
#include <gtest/gtest.h>
#include <mac/Gestalt.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "frame/GestaltValue.h"

namespace {

using GestaltValueTest = sim::SimTest;

TEST_F(GestaltValueTest, GestaltAnswersOrZero) {
  SInt32 version = 0;
  ASSERT_EQ(Gestalt(gestaltSystemVersion, &version), 0);
  EXPECT_EQ(GetGestaltValue(gestaltSystemVersion), version);
  // A selector without an answer reads as 0, not as an error, so callers cannot tell it from a
  // genuine value of 0.
  EXPECT_EQ(GetGestaltValue(FourCC("none")), 0);
}

}  // namespace
