// A client plug-in beside the dialog manager that holds the environment, identifier, image and
// version suites, with toolkit dispatch on; the suites go back before the host's teardown checks.
#pragma once

#include <vector>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <ryx/RYXEnvironSuite.h>
#include <ryx/RYXIDSuite.h>
#include <ryx/RYXImageSuite.h>
#include <ryx/RYXVersionSuite.h>

#include "../../suites/HeldSuites.h"
#include "toolkit/core/ryx_EventDispatcher.h"

class ValueSuitesFixture : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    RYX::EventDispatcher::EnableDispatchForTesting();
    Start();
    environ_ = Acquire<RYXEnvironSuite1>(RYX_ENVIRON_SUITE, 1);
    ids_ = Acquire<RYXIDSuite1>(RYX_ID_SUITE, 1);
    images_ = Acquire<RYXImageSuite2>(RYX_IMAGE_SUITE, 2);
    versions_ = Acquire<RYXVersionSuite2>(RYX_VERSION_SUITE, 2);
  }
  void BeforeFinish() override { held_.ReleaseAll(host(), client_); }

  template <typename Suite>
  const Suite* Acquire(const char* name, int32_t version) {
    return held_.Acquire<Suite>(host(), client_, name, version);
  }

  KXPluginRef client_ = nullptr;
  const RYXEnvironSuite1* environ_ = nullptr;
  const RYXIDSuite1* ids_ = nullptr;
  const RYXImageSuite2* images_ = nullptr;
  const RYXVersionSuite2* versions_ = nullptr;

 private:
  HeldSuites held_;
};
