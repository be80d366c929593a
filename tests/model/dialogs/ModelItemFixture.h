// A lone model item, outside any dialog, made afresh for each test of an item's own state.
#pragma once

#include <memory>

#include "ModelFixture.h"
#include "TestModelItem.h"

class ModelItemFixture : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    subject_ = std::make_unique<TestModelItem>(nullptr, 1);
  }
  void TearDown() override {
    subject_.reset();
    ModelFixture::TearDown();
  }
  TestModelItem& subject() { return *subject_; }

 private:
  std::unique_ptr<TestModelItem> subject_;
};
