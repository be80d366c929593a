// GoogleTest glue for tests that drive the platform stand-in.
#pragma once

#include <gtest/gtest.h>

#include <sim/sim.h>

namespace sim {

// Each test runs in a fresh world in which every unexpected report fails the test, and ends by
// checking that the world was left clean. Override Config() for another world.
class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset(Config());
    previous_ = SetFailureHandler([](const Misuse& misuse) { ADD_FAILURE() << Describe(misuse); });
  }

  void TearDown() override {
    CheckClean();
    SetFailureHandler(std::move(previous_));
  }

  virtual WorldConfig Config() const { return {}; }

 private:
  FailureHandler previous_;
};

}  // namespace sim
