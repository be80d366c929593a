// Toolkit tests in a fresh stand-in world: dispatch on, and at the end every toolkit handler gone
// and the toolkit's caches dropped, so the world is left clean.
#pragma once

#include <gtest/gtest.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "toolkit/core/ryx_CarbonHandler.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_ToolkitCache.h"

class ToolkitTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    RYX::EventDispatcher::EnableDispatchForTesting();
  }
  void TearDown() override {
    EXPECT_EQ(RYX::CarbonHandler::InstalledCount(), 0u) << "a toolkit handler is left";
    RYX::ToolkitCache::DropAll();
    SimTest::TearDown();
  }
};
