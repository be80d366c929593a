// The dialog manager started in-process in the replacement host, so its context holds the host's
// enter and leave recorders; a client plug-in owns a test dialog with one item, and a test
// tracker is current. The world's clock starts where the test says.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <InProcessHostFixture.h>
#include <TestObject.h>
#include <TestTracker.h>
#include <kxhost/Host.h>
#include <sim/sim.h>

#include "frame/Geometry.h"
#include "model/dialogs/HostContextScope.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerTable.h"

inline bool operator==(ZEKPoint a, ZEKPoint b) {
  return ZEKGeometry::PointsEqual(a, b);
}
inline bool operator==(const ZEKRect& a, const ZEKRect& b) {
  return ZEKGeometry::RectsEqual(a, b);
}

class ModelFixture : public InProcessHostFixture {
 protected:
  static constexpr ZEKRect kDialogBounds{100, 200, 300, 500};
  static constexpr ZEKRect kItemBounds{10, 20, 30, 120};

  // The timer table is the process's: every test starts with it empty.
  void SetUp() override {
    TimerTable::Clear();
    InProcessHostFixture::SetUp();
    ConfigureHost(host().HostInit());
    Start();
    tracker_ = std::make_unique<TestTracker>();
    dialog_ = std::make_unique<TestDialog>(client_, kDialogBounds);
    item_ = std::make_unique<TestItem>(*dialog_, kItemBounds);
  }

  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }
  void BeforeFinish() override {
    item_.reset();
    dialog_.reset();
    tracker_.reset();
    EXPECT_FALSE(HostContextScope::IsTrackingHeld());
    EXPECT_EQ(TimerTable::Count(), 0u);
    TimerTable::Clear();
  }

  virtual void ConfigureHost(kxhost::HostInitConfig&) const {}

  KXPluginRef client() const { return client_; }
  TestTracker& tracker() { return *tracker_; }
  TestDialog& dialog() { return *dialog_; }
  TestItem& item() { return *item_; }
  void DestroyItem() { item_.reset(); }
  void NewItem(ZEKBase::InitProc init) {
    item_ = std::make_unique<TestItem>(*dialog_, kItemBounds, init);
  }

  // The clock after moving it on; ticks are 1/60 s.
  static uint32_t Advance(uint32_t milliseconds) {
    sim::Advance(uint64_t{milliseconds} * 1000);
    return GetTickMilliseconds();
  }

  // Enter and leave callbacks the client's scopes have seen so far.
  struct Scopes {
    int enters = 0;
    int leaves = 0;
  };
  Scopes ClientScopes() {
    Scopes scopes;
    for (const kxhost::ScopeCall& call : host().CallbackLog().scopes) {
      if (call.plugin != client_) continue;
      (call.enter ? scopes.enters : scopes.leaves) += 1;
    }
    return scopes;
  }

 private:
  KXPluginRef client_ = nullptr;
  std::unique_ptr<TestTracker> tracker_;
  std::unique_ptr<TestDialog> dialog_;
  std::unique_ptr<TestItem> item_;
};
