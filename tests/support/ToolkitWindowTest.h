// A toolkit test with one document window, for the tests of its items and their focus.
#pragma once

#include <memory>

#include "ToolkitTest.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

class ToolkitWindowTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    window_ = std::make_unique<RYX::Window>(RYX::Keys::StyleDocumentWindow(), true, true);
  }
  void TearDown() override {
    window_.reset();
    ToolkitTest::TearDown();
  }

  RYX::Window& window() { return *window_; }
  RYX::Pane& content() { return *window_->GetContentPane(); }
  RYX::FocusChain& chain() { return window_->GetFocusChain(true); }

  std::unique_ptr<RYX::Window> window_;
};
