// A visible toolkit document window with a pane holding the controls under test, and the kind-5
// events its items raise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sim/sim.h>

#include "ToolkitWindowTest.h"
#include "tests/toolkit/core/ToolkitDoubles.h"
#include "toolkit/core/ryx_MacItem.h"

class ControlWindowTest : public ToolkitWindowTest {
 protected:
  void SetUp() override {
    ToolkitWindowTest::SetUp();
    pane_ = new RYX::Pane(&content(), {10, 10, 200, 300});
    window().SetVisible(true);
  }

  static ControlRef ControlOf(const RYX::Item* item) { return item->GetPeer()->GetControl(); }
  // Logs name on every kind-5 event that reaches item.
  void LogHits(RYX::Item* item, std::string name) {
    item->AddListener(RYX::Kind::Action,
                      FunctionListener([this, name](RYX::Event&) { log_.push_back(name); }));
  }
  void Click(const RYX::Item* item) {
    sim::Click(ControlOf(item));
    sim::PumpUntilIdle();
  }
  void Press(UInt16 key) {
    sim::Input().Key(key);
    sim::PumpUntilIdle();
  }

  RYX::Pane* pane_ = nullptr;
  std::vector<std::string> log_;
};
