// Every kind of plug-in procedure runs inside its plug-in's host context, and the context is left
// on every path: returning, throwing, and the press whose context item tracking holds.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "handles/Verify.h"
#include "model/dialogs/HostContextScope.h"
#include "model/dialogs/TimerTable.h"

namespace {

enum class Kind { kInit, kDraw, kTrack, kNotify, kDestroy, kTimer, kAbort };

struct Case {
  const char* name;
  Kind kind;
  bool throws;
};

class HostContextTest : public ModelFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    current_ = this;
    seenInside_.clear();
  }
  void TearDown() override {
    current_ = nullptr;
    ModelFixture::TearDown();
  }

  // Called by every procedure: whether the client's context is open, then maybe a throw.
  static void Called() {
    const Scopes scopes = current_->ClientScopes();
    seenInside_.push_back(scopes.enters > scopes.leaves);
    if (current_->GetParam().throws) throw std::runtime_error("procedure failed");
  }

  static KXErr Init(ZEKItemRef) { return Called(), 0; }
  static void Draw(ZEKItemRef, ZEKDrawerRef) { Called(); }
  static unsigned char Track(ZEKItemRef, ZEKTrackerRef) { return Called(), 0; }
  static void Notify(ZEKItemRef, ZEKNotifierRef) { Called(); }
  static void Destroy(ZEKItemRef) { Called(); }
  static unsigned char Timer(void*, uint32_t) { return Called(), 0; }
  static void Abort(void*, uint32_t, int32_t) { Called(); }

  // Makes the item run the procedure of the case once.
  void RunProcedure(Kind kind) {
    switch (kind) {
      case Kind::kInit:
        NewItem(&Init);
        item().Init();
        return;
      case Kind::kDraw:
        item().SetDrawProc(&Draw);
        item().Draw(nullptr);
        return;
      case Kind::kTrack:
        item().SetTrackProc(&Track);
        item().Track(&tracker());
        return;
      case Kind::kNotify:
        item().SetNotifyProc(&Notify);
        item().SendNotify(nullptr);
        return;
      case Kind::kDestroy:
        item().SetDestroyProc(&Destroy);
        DestroyItem();
        return;
      case Kind::kTimer:
        item().CreateTimer(0, kNeverAbort, &Timer, nullptr);
        TimerTable::RunTimers(&tracker(), false, GetTickMilliseconds());
        return;
      case Kind::kAbort:
        TimerTable::AbortTimer(item().CreateTimer(1000, kNeverAbort, nullptr, &Abort));
        return;
    }
  }

  static inline HostContextTest* current_ = nullptr;
  static inline std::vector<bool> seenInside_;
};

TEST_P(HostContextTest, ProcedureRunsInsideItsPluginContextAndLeavesIt) {
  const Case& c = GetParam();
  // A destroy procedure's failure is dropped; every other one reaches the caller.
  const bool reachesCaller = c.throws && c.kind != Kind::kDestroy;
  const ZEKItemRef handle = item().GetHandle();
  if (reachesCaller) {
    EXPECT_THROW(RunProcedure(c.kind), std::runtime_error);
  } else {
    EXPECT_NO_THROW(RunProcedure(c.kind));
  }
  EXPECT_EQ(seenInside_, std::vector<bool>{true});
  const Scopes scopes = ClientScopes();
  EXPECT_EQ(scopes.enters, 1);
  EXPECT_EQ(scopes.leaves, 1);
  if (c.kind == Kind::kDestroy) {
    EXPECT_THROW(ZEKSpace::VerifyItemRef(handle), Tessel::KXErrException);
  }
}

std::vector<Case> AllCases() {
  const std::pair<const char*, Kind> kinds[] = {
      {"Init", Kind::kInit},     {"Draw", Kind::kDraw},       {"Track", Kind::kTrack},
      {"Notify", Kind::kNotify}, {"Destroy", Kind::kDestroy}, {"Timer", Kind::kTimer},
      {"Abort", Kind::kAbort},
  };
  std::vector<Case> cases;
  for (const auto& [name, kind] : kinds) {
    cases.push_back({name, kind, false});
    cases.push_back({name, kind, true});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, HostContextTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name) +
                                  (info.param.throws ? "Throwing" : "Returning");
                         });

// Track procedures that abort the press or destroy their item.
class HeldContextTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    current_ = this;
    actions_.clear();
  }
  void TearDown() override {
    current_ = nullptr;
    ModelFixture::TearDown();
  }

  static unsigned char RecordAction(ZEKItemRef, ZEKTrackerRef) {
    actions_.push_back(current_->tracker().GetAction());
    return 0;
  }
  static unsigned char AbortPress(ZEKItemRef, ZEKTrackerRef) {
    current_->tracker().Abort();
    return 0;
  }
  static unsigned char DestroyOwnItem(ZEKItemRef, ZEKTrackerRef) {
    current_->DestroyItem();
    return 1;
  }

  static inline HeldContextTest* current_ = nullptr;
  static inline std::vector<int32_t> actions_;
};

TEST_F(HeldContextTest, PressHoldsTheContextUntilTheRelease) {
  item().SetTrackProc(&RecordAction);
  tracker().Press(item(), {5, 5}, Advance(0));
  EXPECT_TRUE(HostContextScope::IsTrackingHeld());
  EXPECT_EQ(ClientScopes().enters, ClientScopes().leaves + 1);
  tracker().Drag({6, 6}, Advance(20));
  tracker().Release({6, 6}, Advance(20));
  EXPECT_FALSE(HostContextScope::IsTrackingHeld());
  EXPECT_EQ(ClientScopes().enters, ClientScopes().leaves);
  EXPECT_EQ(actions_, (std::vector<int32_t>{2, 1, -2}));
}

// The release asked for inside the procedure waits for the procedure's own scope to close, so
// the host sees the scopes closed innermost first (it reports anything else at teardown).
TEST_F(HeldContextTest, AbortInsideThePressLeavesTheHeldContextAfterTheProcedure) {
  item().SetTrackProc(&AbortPress);
  tracker().Press(item(), {5, 5}, Advance(0));
  EXPECT_FALSE(HostContextScope::IsTrackingHeld());
  const std::vector<kxhost::ScopeCall>& scopes = host().CallbackLog().scopes;
  ASSERT_EQ(scopes.size(), 4u);
  EXPECT_TRUE(scopes[0].enter && scopes[1].enter);
  EXPECT_FALSE(scopes[2].enter || scopes[3].enter);
}

// Destruction ends the tracking without a word to the item: no "changed" notifier, no step on it.
TEST_F(HeldContextTest, ItemDestroyedInItsPressEndsTheTrackingSafely) {
  item().SetTrackProc(&DestroyOwnItem);
  tracker().Press(item(), {5, 5}, Advance(0));
  EXPECT_EQ(tracker().GetObject(), nullptr);
  EXPECT_FALSE(HostContextScope::IsTrackingHeld());
  EXPECT_EQ(ClientScopes().enters, ClientScopes().leaves);
  EXPECT_EQ(dialog().Count("SendNotify ZEK Intermediate Changed Notifier"), 0);
  tracker().Release({5, 5}, Advance(20));
}

// A scope that was open when the press took its context closes that context before itself.
TEST_F(HeldContextTest, EnclosingScopeLeavesTheHeldContextFirst) {
  {
    HostContextScope outer(client());
    HostContextScope::HoldForTracking(client());
    EXPECT_TRUE(HostContextScope::IsTrackingHeld());
  }
  EXPECT_FALSE(HostContextScope::IsTrackingHeld());
  HostContextScope::ReleaseTracking();
  EXPECT_EQ(ClientScopes().enters, 2);
  EXPECT_EQ(ClientScopes().leaves, 2);
}

// Without the host's enter and leave pair nothing is entered, and procedures still run.
class NoLeaveCallbackTest : public HeldContextTest {
 protected:
  void ConfigureHost(kxhost::HostInitConfig& config) const override {
    config.nullCallbacks.insert(kxhost::HostCallback::kLeave);
  }
};

TEST_F(NoLeaveCallbackTest, NothingIsEntered) {
  item().SetTrackProc(&RecordAction);
  tracker().Press(item(), {5, 5}, Advance(0));
  EXPECT_FALSE(HostContextScope::IsTrackingHeld());
  tracker().Release({5, 5}, Advance(20));
  EXPECT_EQ(actions_, (std::vector<int32_t>{2, -2}));
  EXPECT_TRUE(host().CallbackLog().scopes.empty());
}

}  // namespace
