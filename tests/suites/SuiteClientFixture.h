// A client plug-in beside the dialog manager that holds every version of one suite; dialogs are
// the model's test dialogs and items of the given type the model's test items.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <InProcessHostFixture.h>
#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <gtest/gtest.h>

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

class SuiteClientFixture : public InProcessHostFixture {
 protected:
  SuiteClientFixture(const char* suiteName, std::vector<int32_t> versions, const char* itemType)
      : suiteName_(suiteName), versions_(std::move(versions)), itemType_(itemType) {}

  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    Start();
    TestModelItem::RegisterAs(itemType_);
    TestModelDialog::Install();
    for (int32_t version : versions_) {
      const void* suite = nullptr;
      ASSERT_EQ(host().Basic(client_)->AcquireSuite(suiteName_, version, &suite), 0);
      suites_[version] = suite;
    }
  }
  void BeforeFinish() override {
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    for (const auto& [version, suite] : suites_) {
      host().Basic(client_)->ReleaseSuite(suiteName_, version);
    }
  }

  template <typename T>
  const T* Suite(int32_t version) {
    return static_cast<const T*>(suites_.at(version));
  }

  KXPluginRef client_ = nullptr;
  std::map<int32_t, const void*> suites_;

 private:
  const char* suiteName_;
  std::vector<int32_t> versions_;
  const char* itemType_;
};
