// Notifiers: their type strings, their handles while delivered and after, and the two scoped
// guards kept beside them.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/QDOffscreen.h>

#include "ModelFixture.h"
#include "frame/ZEKContext.h"
#include "handles/Verify.h"
#include "model/dialogs/FloatingWindowSuspender.h"
#include "model/dialogs/RunEventLoopScope.h"
#include "model/dialogs/ZEKNotifier.h"
#include "suites/NotifierAdapter.h"

namespace {

// Checks that a notifier reaches an item's notify procedure with a working handle and type, and
// that the handle stops verifying once delivery is over. Tests install one of the static
// procedures on the fixture's item and call SendNotify; the procedures log what they see in
// delivered_, which the test then inspects. The procedures are plain functions without a context
// argument, so they find the running test through current_. The remaining tests cover type
// strings, the current drawing port, and two scope guards that must nest.
class NotifierTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    current_ = this;
    // The log is static and outlives a single test, so old deliveries would upset the counts and
    // the nesting check.
    delivered_.clear();
  }
  void TearDown() override {
    current_ = nullptr;
    ModelFixture::TearDown();
  }

  // Holds a copy of the type, because the handle can no longer be used to ask for it after
  // delivery.
  struct Delivery {
    ZEKNotifierRef handle;
    std::string type;
    bool verified;
  };

  static void Record(ZEKNotifierRef handle) {
    // Starts as unverified with an empty type; if verification throws, this is what gets logged.
    Delivery delivery{handle, {}, false};
    try {
      ZEKSpace::NotifierRefTarget* target = ZEKSpace::VerifyNotifierRef(handle);
      char type[ZEKNotifier::kTypeSize];
      target->GetNotifierType(type, sizeof type);
      delivery = {handle, type, true};
    } catch (const Tessel::KXErrException&) {
    }
    delivered_.push_back(delivery);
  }
  static void RecordNotify(ZEKItemRef, ZEKNotifierRef handle) { Record(handle); }
  // Sends a second notification from inside the first.
  static void NestingNotify(ZEKItemRef, ZEKNotifierRef handle) {
    Record(handle);
    // The outer call has just logged itself, so the size is 1 here and 2 in the inner call, which
    // ends the recursion.
    if (delivered_.size() == 1) current_->item().SendNotify("Inner");
  }

  // Leaves the port changed on purpose; putting it back is up to the sender.
  static void DrawElsewhere(ZEKItemRef, ZEKNotifierRef) { SetPort(current_->elsewhere_); }

  static bool Verifies(ZEKNotifierRef handle) {
    try {
      ZEKSpace::VerifyNotifierRef(handle);
      return true;
    } catch (const Tessel::KXErrException& e) {
      // A stale handle must fail with this particular code; another code fails the test even
      // though the result is false.
      EXPECT_EQ(e.Code(), kErrParameter);
      return false;
    }
  }

  GWorldPtr elsewhere_ = nullptr;
  static inline NotifierTest* current_ = nullptr;
  static inline std::vector<Delivery> delivered_;
};

TEST_F(NotifierTest, TypeIsStoredBoundedAndComparedExactly) {
  const std::string longType(300, 'x');
  struct Case {
    const char* given;
    std::string stored;
  };
  const Case cases[] = {
      {nullptr, "ZEK User Changed Notifier"},
      {"ZEK Close Hit Notifier", "ZEK Close Hit Notifier"},
      {"", ""},
      {longType.c_str(), longType.substr(0, 255)},
  };
  for (const Case& c : cases) {
    ZEKNotifier notifier(nullptr, nullptr, c.given);
    EXPECT_EQ(notifier.GetType(), c.stored);
    EXPECT_TRUE(notifier.IsNotifierType(c.stored.c_str()));
    // For the 300-character type this expects false: the stored text is cut to 255, but the
    // argument is compared in full. Null matches nothing, even where it produced the default type.
    EXPECT_EQ(notifier.IsNotifierType(c.given), c.given != nullptr && c.stored == c.given);
  }
  ZEKNotifier userChanged(nullptr, nullptr, nullptr);
  EXPECT_FALSE(userChanged.IsNotifierType("zek user changed notifier"));
  EXPECT_FALSE(userChanged.IsNotifierType(nullptr));
}

TEST_F(NotifierTest, GetNotifierTypeCopiesSizeMinusOneAndTerminates) {
  ZEKNotifier notifier(nullptr, nullptr, nullptr);
  char buffer[12];
  std::memset(buffer, '#', sizeof buffer);
  // Size 10 gives nine characters and a terminator at index 9, so the mark at index 10 must
  // survive.
  notifier.GetNotifierType(buffer, 10);
  EXPECT_STREQ(buffer, "ZEK User ");
  EXPECT_EQ(buffer[10], '#');
  notifier.GetNotifierType(buffer, 1);
  EXPECT_STREQ(buffer, "");
  buffer[0] = '#';
  // Neither a zero size nor a null buffer may write, not even a terminator.
  notifier.GetNotifierType(buffer, 0);
  notifier.GetNotifierType(nullptr, 10);
  EXPECT_EQ(buffer[0], '#');
}

TEST_F(NotifierTest, NotifyProcedureGetsAVerifiedHandleThatFailsAfterDelivery) {
  item().SetNotifyProc(&RecordNotify);
  item().SendNotify(nullptr);
  item().SendNotify("Second");
  ASSERT_EQ(delivered_.size(), 2u);
  EXPECT_TRUE(delivered_[0].verified);
  EXPECT_EQ(delivered_[0].type, "ZEK User Changed Notifier");
  EXPECT_EQ(delivered_[1].type, "Second");
  EXPECT_FALSE(Verifies(delivered_[0].handle));
  EXPECT_FALSE(Verifies(delivered_[1].handle));
}

TEST_F(NotifierTest, NestedNotifierHasItsOwnHandleAndNeitherVerifiesAfter) {
  item().SetNotifyProc(&NestingNotify);
  item().SendNotify("Outer");
  ASSERT_EQ(delivered_.size(), 2u);
  // Both notifiers are alive during the inner delivery, so they cannot share a handle.
  EXPECT_NE(delivered_[0].handle, delivered_[1].handle);
  EXPECT_TRUE(delivered_[0].verified && delivered_[1].verified);
  EXPECT_EQ(delivered_[1].type, "Inner");
  EXPECT_FALSE(Verifies(delivered_[0].handle));
  EXPECT_FALSE(Verifies(delivered_[1].handle));
}

TEST_F(NotifierTest, PortCurrentBeforeTheProcedureIsCurrentAfterIt) {
  const Rect bounds{0, 0, 10, 10};
  GWorldPtr own = nullptr;
  ASSERT_EQ(NewGWorld(&own, 32, &bounds, nullptr, nullptr, 0), 0);
  ASSERT_EQ(NewGWorld(&elsewhere_, 32, &bounds, nullptr, nullptr, 0), 0);
  SetPort(own);
  item().SetNotifyProc(&DrawElsewhere);
  item().SendNotify(nullptr);
  GrafPtr after = nullptr;
  GetPort(&after);
  EXPECT_EQ(after, own);
  DisposeGWorld(elsewhere_);
  DisposeGWorld(own);
}

TEST_F(NotifierTest, WithoutProcedureTheDefaultHandlesIt) {
  item().SendNotify("Plain");
  EXPECT_EQ(item().Count("DefaultNotify Plain"), 1);
  // The default handling does not enter the plug-in, so its enter callback must not run.
  EXPECT_EQ(ClientScopes().enters, 0);
}

TEST_F(NotifierTest, FloatingWindowSuspenderSuspendsForItsBlock) {
  ZEKContext& context = *ZEKContext::Get();
  // The count is compared with its starting value; each live suspender lowers it by one.
  const int16_t before = context.GetFloatingWindowSuspension();
  {
    FloatingWindowSuspender outer;
    EXPECT_EQ(context.GetFloatingWindowSuspension(), before - 1);
    {
      FloatingWindowSuspender inner;
      EXPECT_EQ(context.GetFloatingWindowSuspension(), before - 2);
    }
    EXPECT_EQ(context.GetFloatingWindowSuspension(), before - 1);
  }
  EXPECT_EQ(context.GetFloatingWindowSuspension(), before);
}

TEST(RunEventLoopScopeTest, NestedScopesRestoreTheOuterFlag) {
  EXPECT_FALSE(RunEventLoopScope::IsInRunEventLoop());
  {
    RunEventLoopScope outer;
    {
      RunEventLoopScope inner;
      EXPECT_TRUE(RunEventLoopScope::IsInRunEventLoop());
    }
    // The inner scope must put back the value it found, true, rather than simply clear the flag.
    EXPECT_TRUE(RunEventLoopScope::IsInRunEventLoop());
  }
  EXPECT_FALSE(RunEventLoopScope::IsInRunEventLoop());
}

}  // namespace
