// The context tells its lifecycle listeners in rank order, at fixed points of its start-up, the
// host's "ZEK Started" and "ZEK Ending" and its termination.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ErrorCodes.h"
#include "frame/ZEKContextListener.h"
#include "tests/frame/ZEKContextFixture.h"

namespace {

// Records each call with what the context showed at that point.
class RecordingListener final : public ZEKContextListener {
 public:
  RecordingListener(Rank rank, std::string name, std::vector<std::string>& log)
      : ZEKContextListener(rank), name_(std::move(name)), log_(log) {}

  KXErr startResult = 0;

  KXErr OnContextStart(ZEKContext& context) override {
    Note("start", ZEKContext::Get() == &context && !context.IsStarted());
    return startResult;
  }
  void OnHostStarting(ZEKContext& context) override {
    Note("starting", context.GetStartedCount() == 0);
  }
  void OnHostStarted(ZEKContext& context) override {
    Note("started", context.GetStartedCount() == 1 && context.GetFloatingWindowSuspension() == 0);
  }
  void OnHostEnding(ZEKContext& context) override {
    Note("ending", context.IsPaletteLayoutLocked());
  }
  void OnContextTerminate(ZEKContext& context) override {
    Note("terminate", ZEKContext::Get() == &context);
  }

 private:
  void Note(const char* point, bool asDocumented) {
    log_.push_back(name_ + " " + point + (asDocumented ? "" : " (unexpected state)"));
  }

  std::string name_;
  std::vector<std::string>& log_;
};

using ZEKContextListenerTest = ZEKContextFixture;

TEST_F(ZEKContextListenerTest, ListenersAreToldInRankOrderAtEachPointOfTheLifecycle) {
  std::vector<std::string> log;
  // Made in the wrong order on purpose: the rank decides.
  RecordingListener platform(ZEKContextListener::Rank::Platform, "platform", log);
  RecordingListener model(ZEKContextListener::Rank::Model, "model", log);
  Start();
  ASSERT_EQ(host().ZEKStarted(plugin()), 0);
  ASSERT_EQ(host().ZEKEnding(plugin()), 0);
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  const std::vector<std::string> expected = {
      "model start",     "platform start",     "model starting", "platform starting",
      "model started",   "platform started",   "model ending",   "platform ending",
      "model terminate", "platform terminate",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(ZEKContextListenerTest, ADelistedListenerIsToldNothing) {
  std::vector<std::string> log;
  { RecordingListener gone(ZEKContextListener::Rank::Model, "gone", log); }
  RecordingListener kept(ZEKContextListener::Rank::Model, "kept", log);
  Start();
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"kept start", "kept terminate"}));
}

// The failed start-up leaves the context for the shutdown to undo, as the platform's does.
TEST_F(ZEKContextListenerTest, AStartFailureLetsEveryListenerStartAndFailsTheStartup) {
  std::vector<std::string> log;
  RecordingListener failing(ZEKContextListener::Rank::Model, "failing", log);
  RecordingListener later(ZEKContextListener::Rank::Platform, "later", log);
  failing.startResult = kErrUnimplemented;
  EXPECT_EQ(host().Startup(plugin()), kErrUnimplemented);
  EXPECT_NE(ZEKContext::Get(), nullptr);
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"failing start", "later start", "failing terminate",
                                           "later terminate"}));
}

}  // namespace
