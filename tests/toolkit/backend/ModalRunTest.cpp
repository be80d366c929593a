// The modal run of a toolkit dialog: what ends it, with which result, and what survives it.
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ToolkitDialogTest.h"

namespace {

using ZEKSpace::ItemRefTarget;
using ZEKSpace::RYXWindowAdapter;

class ModalRunTest : public ToolkitDialogTest {};

TEST_F(ModalRunTest, AHitOnTheDefaultOrCancelItemEndsTheRunWithItsID) {
  for (const int32_t hit : {1, 2}) {
    RYXWindowAdapter& dialog = Dialog();
    ItemRefTarget& ok = Item(dialog, 1);
    ItemRefTarget& cancel = Item(dialog, 2, kButtonType, {40, 10, 60, 90});
    ClickLater(hit == 1 ? ok : cancel);
    EXPECT_EQ(dialog.RunModal(), hit);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(sim::AppModalWindows().empty());
    dialog.Destroy();
  }
}

}  // namespace
