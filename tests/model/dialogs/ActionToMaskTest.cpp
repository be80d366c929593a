/*
 * Checks that ActionToMask gives an action code its bit in a 32-bit mask, or 0.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "model/dialogs/TrackerActions.h"

namespace {

TEST(ActionToMaskTest, EachActionHasItsBitOrNone) {
  struct Case {
    int32_t action;
    uint32_t mask;
  };
  // In these rows a positive code n takes bit n, and -n takes bit 16 + n down to -12, so -2 is bit
  // 18; -13 and -14 share bit 28 with -12.
  const Case cases[] = {
      {0, 0},
      {1, 0x2},
      {2, 0x4},
      {31, 0x80000000},
      {32, 0},
      {-1, 0x20000},
      {-2, 0x40000},
      {-11, 0x8000000},
      {-12, 0x10000000},
      {-13, 0x10000000},
      {-14, 0x10000000},
      {-15, 0x80000000},
      {-16, 0},
      {std::numeric_limits<int32_t>::min(), 0},
      {TrackerAction::kNone, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActionToMask(c.action), c.mask) << "action " << c.action;
  }
  static_assert(ActionToMask(-1) == 0x20000 && ActionToMask(TrackerAction::kNone) == 0);
  EXPECT_EQ(kDefaultActionMask, ActionToMask(1) | ActionToMask(2) | ActionToMask(-2));
}

}  // namespace
