// Handlers and listeners that change their dispatcher, destroy it or the event's target, dispatch
// again or throw, while the dispatcher walks its entries.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/toolkit/core/ToolkitChain.h"
#include "toolkit/core/ryx_LifeGuard.h"

namespace {

using RYX::Event;
namespace Kind = RYX::Kind;

// A handler that counts its living copies, so tests see when the dispatcher frees its clone.
class CountedHandler final : public RYX::EventHandler {
 public:
  // Both constructors count up and the destructor counts down. The copy constructor has to be
  // written out, because a generated one would leave live too low by one for each clone.
  explicit CountedHandler(std::function<void(Event&)> run) : run_(std::move(run)) { ++live; }
  CountedHandler(const CountedHandler& other) : run_(other.run_) { ++live; }
  ~CountedHandler() override { --live; }
  // Goes through the counting copy constructor, so the clone a dispatcher keeps shows up in live.
  std::unique_ptr<RYX::EventHandler> Clone() const override {
    return std::make_unique<CountedHandler>(*this);
  }
  void Execute(Event& event) override { run_(event); }

  // Shared by the whole process, so the tests compare it with an earlier reading and not with a
  // fixed number.
  static inline int live = 0;

 private:
  std::function<void(Event&)> run_;
};

class DispatchReentryTest : public ::testing::Test {
 protected:
  // The switch is static and another test may have left dispatch off, in which case no entry would
  // run here.
  void SetUp() override { RYX::EventDispatcher::EnableDispatchForTesting(); }

  ToolkitChain chain;
};

TEST_F(DispatchReentryTest, AHandlerRemovingItselfFinishesAndTheOlderOnesStillRun) {
  chain.Add(ToolkitChain::kItem, 'H');
  // Declared before the handler and captured by reference, because the token is known only once
  // AddHandler has returned.
  uint32_t self = 0;
  self = chain.item.AddHandler(Kind::Action, CountedHandler([&](Event& event) {
                                 chain.item.RemoveHandler(self);
                                 chain.log.push_back("self");  // its clone is still there
                                 // In a handler, SetHandled(true) passes the event on: "item H1"
                                 // still runs after this one. A handler that leaves the flag alone
                                 // consumes the event.
                                 event.SetHandled(true);
                               }));
  // The temporary passed to AddHandler has already gone, so this reading covers the dispatcher's
  // clone but not the caller's copy.
  const int clones = CountedHandler::live;
  EXPECT_TRUE(chain.Dispatch());
  EXPECT_EQ(CountedHandler::live, clones - 1) << "freed once the walk ended";
  EXPECT_TRUE(chain.Dispatch());
  EXPECT_EQ(chain.log, (std::vector<std::string>{"self", "item H1", "item H1"}));
}

TEST_F(DispatchReentryTest, EntriesAddedInsideWaitForTheNextDispatch) {
  chain.item.AddHandler(Kind::Action, FunctionHandler([&](Event& event) {
                          chain.log.push_back("adder");
                          // True only in the first dispatch. In the second, "item L2" and "item
                          // P1" are logged before this handler, so the size is 3 and nothing more
                          // is added.
                          if (chain.log.size() == 1) {
                            chain.Add(ToolkitChain::kItem, 'P');
                            chain.Add(ToolkitChain::kItem, 'L');
                          }
                          event.SetHandled(true);
                        }));
  EXPECT_FALSE(chain.Dispatch());
  EXPECT_EQ(chain.log, std::vector<std::string>{"adder"});
  chain.log.clear();
  EXPECT_FALSE(chain.Dispatch());
  // The number is the position among the chain.Add calls: the handler came first (P1) and the
  // listener second (L2). The listener still runs first, and the new handler precedes the older
  // adder.
  EXPECT_EQ(chain.log, (std::vector<std::string>{"item L2", "item P1", "adder"}));
}

TEST_F(DispatchReentryTest, AnEntryRemovedByAnotherIsSkipped) {
  const uint32_t older = chain.Add(ToolkitChain::kItem, 'H');
  const uint32_t listener = chain.Add(ToolkitChain::kItem, 'L');
  chain.Add(ToolkitChain::kItem, 'L');
  // Added after the two other listeners and so run last of the three: L2 and L3 are already logged
  // when it removes the handler and L2. With no handler left, the answer is false.
  chain.item.AddListener(Kind::Action, FunctionListener([&](Event&) {
                           chain.item.RemoveHandler(older);
                           chain.item.RemoveListener(listener);
                         }));
  // The first listener ran before it was removed; the handler is gone by its turn.
  EXPECT_FALSE(chain.Dispatch());
  EXPECT_EQ(chain.log, (std::vector<std::string>{"item L2", "item L3"}));
}

// A dispatch inside a handler removes an entry the outer walk has still to visit: both walks
// skip it, and its clone lives until the outer walk ends.
TEST_F(DispatchReentryTest, NestedWalksFreeRemovedClonesOnlyAtTheEnd) {
  int innerRuns = 0;
  const uint32_t removed = chain.item.AddHandler(
      Kind::Action, CountedHandler([&](Event&) { chain.log.push_back("removed"); }));
  const int clones = CountedHandler::live;
  chain.item.AddHandler(Kind::Action, FunctionHandler([&](Event& event) {
                          // The outer walk makes this 1 and dispatches again; the inner walk makes
                          // it 2 and therefore does not nest any deeper.
                          if (++innerRuns == 1) {
                            chain.item.RemoveHandler(removed);
                            EXPECT_FALSE(chain.Dispatch());
                            // The inner walk has ended by now, but the outer one is still under
                            // way, so the removed clone must not be freed yet.
                            EXPECT_EQ(CountedHandler::live, clones);
                          }
                          event.SetHandled(true);
                        }));
  EXPECT_FALSE(chain.Dispatch());
  EXPECT_EQ(innerRuns, 2);
  EXPECT_TRUE(chain.log.empty());
  EXPECT_EQ(CountedHandler::live, clones - 1);
}

TEST_F(DispatchReentryTest, DestroyingTheDispatcherInsideStopsTheWalk) {
  for (char type : {'H', 'L'}) {
    SCOPED_TRACE(type);
    auto item = std::make_unique<TestItem>();
    // Gives the walk somewhere to go: if it went on after the item's death, the pane's handler
    // would write to the log.
    item->next = &chain.pane;
    chain.Add(ToolkitChain::kPane, 'H');
    item->AddHandler(Kind::Action, FunctionHandler([&](Event&) { chain.log.push_back("older"); }));
    auto destroy = [&](Event& event) {
      // Passing the event on rules out consumption as the reason the walk stops, which leaves the
      // destruction of the item.
      event.SetHandled(true);
      item.reset();
    };
    if (type == 'H') {
      item->AddHandler(Kind::Action, FunctionHandler(destroy));
    } else {
      item->AddListener(Kind::Action, FunctionListener(destroy));
    }
    Event event(Kind::Action, nullptr);
    // The answer is true although the handler passed on, and also when a listener did the
    // destroying. The event lives on this stack frame and outlives the item.
    EXPECT_TRUE(item->Dispatch(event));
    EXPECT_EQ(item, nullptr);
    EXPECT_TRUE(chain.log.empty());
  }
}

TEST_F(DispatchReentryTest, DestroyingTheTargetInsideStopsTheWalk) {
  auto target = std::make_unique<TestVisualObject>();
  chain.Add(ToolkitChain::kPane, 'H');
  chain.Add(ToolkitChain::kItem, 'H');
  chain.item.AddHandler(Kind::Action, FunctionHandler([&](Event& event) {
                          event.SetHandled(true);
                          // The target is not the dispatcher: chain.item and chain.pane both
                          // survive with their handlers, and still neither is run afterwards.
                          target.reset();
                        }));
  Event event(Kind::Action, target.get());
  EXPECT_TRUE(chain.item.Dispatch(event));
  EXPECT_TRUE(chain.log.empty());
}

TEST_F(DispatchReentryTest, AThrowingHandlerReachesTheCallerAndEndsItsWalk) {
  chain.Add(ToolkitChain::kItem, 'H');
  const uint32_t counted = chain.item.AddHandler(Kind::Action, CountedHandler([](Event&) {}));
  chain.item.AddHandler(Kind::Action,
                        FunctionHandler([](Event&) { throw std::runtime_error("thrown"); }));
  EXPECT_THROW(chain.Dispatch(), std::runtime_error);
  EXPECT_TRUE(chain.log.empty()) << "older handlers did not run";
  const int clones = CountedHandler::live;
  // Removal outside a walk frees the clone at once. Had the walk that threw still been counted as
  // running, the clone would be kept and live would not drop.
  chain.item.RemoveHandler(counted);
  EXPECT_EQ(CountedHandler::live, clones - 1) << "no walk is left counted";
}

TEST(LifeGuardTest, GuardsLearnOfTheirObjectsDeathInAnyOrder) {
  auto lifetime = std::make_unique<RYX::Lifetime>();
  RYX::Lifetime other;
  auto first = std::make_unique<RYX::LifeGuard>(*lifetime);
  RYX::LifeGuard second(*lifetime);
  RYX::LifeGuard unrelated(other);
  {
    RYX::LifeGuard third(*lifetime);
    // Released while second and third still watch the same lifetime; both must nevertheless learn
    // of its end.
    first.reset();  // out of order
    EXPECT_TRUE(third.IsAlive());
    // The lifetime goes before its guards, so the destructors of second and third run when it no
    // longer exists.
    lifetime.reset();
    EXPECT_FALSE(third.IsAlive());
  }
  EXPECT_FALSE(second.IsAlive());
  EXPECT_TRUE(unrelated.IsAlive());
}

}  // namespace
