// Dispatch along an item -> pane -> window chain: who runs, in which order, and the answer.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/toolkit/core/ToolkitChain.h"
#include "toolkit/core/ryx_EventDispatcher.h"

namespace {

using Level = ToolkitChain::Level;
constexpr Level kItem = ToolkitChain::kItem;
constexpr Level kPane = ToolkitChain::kPane;
constexpr Level kWindow = ToolkitChain::kWindow;

// Added in order: 'L' a listener, 'H' a handler that consumes, 'P' one that passes on, 'O' a
// handler of another kind.
struct Registration {
  Level level;
  char type;
};

// run holds the expected log: level, type letter and position among all registrations of the case,
// whatever their level. "pane H3" is thus the third registration. consumed is the expected answer
// of Dispatch.
struct ChainCase {
  const char* name;
  std::vector<Registration> registrations;
  std::vector<std::string> run;
  bool consumed;
};

// Handlers run from newest to oldest at one level, then the event moves up. With two 'P' on the
// item and an 'H' on the pane, the log is P2, P1, H3 and the answer true. Passing on at the window
// also answers true, while passing on at the item with no handler above it answers false.
const ChainCase kChainCases[] = {
    {"the newest handler consumes",
     {{kItem, 'H'}, {kItem, 'H'}, {kPane, 'H'}, {kWindow, 'H'}},
     {"item H2"},
     true},
    {"passing on reaches the older handler",
     {{kItem, 'H'}, {kItem, 'P'}},
     {"item P2", "item H1"},
     true},
    {"and then the pane",
     {{kItem, 'P'}, {kItem, 'P'}, {kPane, 'H'}},
     {"item P2", "item P1", "pane H3"},
     true},
    {"the window passing on still consumes",
     {{kItem, 'P'}, {kPane, 'P'}, {kWindow, 'P'}},
     {"item P1", "pane P2", "window P3"},
     true},
    {"a pass-on with no handler after it consumes nothing", {{kItem, 'P'}}, {"item P1"}, false},
    {"no handler of the kind anywhere", {{kItem, 'O'}, {kPane, 'O'}, {kWindow, 'O'}}, {}, false},
    {"listeners first, oldest first, also where a handler consumes",
     {{kItem, 'H'}, {kItem, 'L'}, {kItem, 'L'}, {kPane, 'L'}},
     {"item L2", "item L3", "item H1"},
     true},
    {"listeners at every level the event reaches",
     {{kItem, 'L'}, {kItem, 'P'}, {kPane, 'L'}, {kPane, 'H'}, {kWindow, 'L'}},
     {"item L1", "item P2", "pane L3", "pane H4"},
     true},
    {"listeners alone consume nothing",
     {{kItem, 'L'}, {kPane, 'L'}, {kWindow, 'L'}},
     {"item L1", "pane L2", "window L3"},
     false},
};

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { RYX::EventDispatcher::EnableDispatchForTesting(); }
  // Dispatch is switched off by one of the tests, and the switch is static, so it has to be turned
  // on again for whatever runs next in the process.
  void TearDown() override { RYX::EventDispatcher::EnableDispatchForTesting(); }
};

TEST_F(DispatchTest, EntriesRunAlongTheChainAsTheyChoose) {
  for (const ChainCase& c : kChainCases) {
    SCOPED_TRACE(c.name);
    // A new chain for each case, so that the numbers in the log start at 1 again.
    ToolkitChain chain;
    for (const Registration& r : c.registrations) {
      // 'O' is known only to this table; it becomes a consuming handler for KeyTyped, which the
      // Action dispatched below must not reach.
      if (r.type == 'O') {
        chain.Add(r.level, 'H', RYX::Kind::KeyTyped);
      } else {
        chain.Add(r.level, r.type);
      }
    }
    EXPECT_EQ(chain.Dispatch(), c.consumed);
    EXPECT_EQ(chain.log, c.run);
  }
}

TEST_F(DispatchTest, KindZeroAndDisabledDispatchReachNobody) {
  ToolkitChain chain;
  // Entries do exist for kind 0, so the false answer shows that the kind itself is refused, not
  // that nobody was registered.
  chain.Add(kItem, 'L', 0);
  chain.Add(kItem, 'H', 0);
  chain.Add(kItem, 'H');
  EXPECT_FALSE(chain.Dispatch(0));
  EXPECT_TRUE(chain.log.empty());

  // Called without an argument, this leaves dispatch off, as the next line checks. The Action
  // handler added above would otherwise consume the event.
  RYX::EventDispatcher::SetDispatchEnabled();
  EXPECT_FALSE(RYX::EventDispatcher::IsDispatchEnabled());
  EXPECT_FALSE(chain.Dispatch());
  EXPECT_TRUE(chain.log.empty());
}

TEST_F(DispatchTest, TokensAreDistinctAndRemoveOnlyTheirOwnKindOfEntry) {
  ToolkitChain chain;
  const uint32_t listener = chain.Add(kItem, 'L');
  const uint32_t handler = chain.Add(kItem, 'H');
  EXPECT_NE(listener, 0u);
  EXPECT_NE(handler, 0u);
  EXPECT_NE(listener, handler);

  // Each call gets a token that its function must ignore: one of a listener, one of a handler,
  // zero, and one that was never given out. Both entries still run afterwards.
  chain.item.RemoveHandler(listener);
  chain.item.RemoveListener(handler);
  chain.item.RemoveHandler(0);
  chain.item.RemoveListener(handler + 1000);
  EXPECT_TRUE(chain.Dispatch());
  EXPECT_EQ(chain.log, (std::vector<std::string>{"item L1", "item H2"}));

  chain.log.clear();
  chain.item.RemoveListener(listener);
  chain.item.RemoveHandler(handler);
  EXPECT_FALSE(chain.Dispatch());
  EXPECT_TRUE(chain.log.empty());
}

// Removals in any order, enough to close the gaps they leave, and a token made out of order
// remove exactly their own entries.
TEST_F(DispatchTest, ManyRemovalsLeaveExactlyTheOtherEntries) {
  ToolkitChain chain;
  std::vector<uint32_t> tokens;
  // The token at index i belongs to the entry logged as P(i+1), so tokens[0] is "item P1".
  for (int i = 0; i < 12; ++i)
    tokens.push_back(chain.Add(kItem, 'P'));
  const uint32_t before = tokens.back();
  // The next token jumps far ahead and then goes back, so P14 is added after P13 but has the
  // smaller token. The order of the tokens no longer matches the order of adding.
  RYX::IDGenerator::SetNextForTesting(1'000'000);
  const uint32_t high = chain.Add(kItem, 'P');
  RYX::IDGenerator::SetNextForTesting(before + 1);
  const uint32_t low = chain.Add(kItem, 'P');
  // These indices take out P1, P12, P6, P3, P8, P10 and P2. P4, P5, P7, P9 and P11 stay, and P14
  // as well once P13 has been removed below.
  for (std::size_t i : {0u, 11u, 5u, 2u, 7u, 9u, 1u})
    chain.item.RemoveHandler(tokens[i]);
  chain.item.RemoveHandler(high);
  // P6 has already gone; removing it a second time must not touch a neighbour.
  chain.item.RemoveHandler(tokens[5]);
  EXPECT_FALSE(chain.Dispatch());
  EXPECT_EQ(chain.log, (std::vector<std::string>{"item P14", "item P11", "item P9", "item P7",
                                                 "item P5", "item P4"}));
  chain.item.RemoveHandler(low);
  chain.log.clear();
  chain.Dispatch();
  EXPECT_EQ(chain.log,
            (std::vector<std::string>{"item P11", "item P9", "item P7", "item P5", "item P4"}));
}

// The dispatcher keeps its own clone: the caller's handler may go at once.
TEST_F(DispatchTest, TheDispatcherRunsItsOwnClone) {
  TestDispatcher dispatcher;
  int runs = 0;
  {
    const FunctionHandler handler([&](RYX::Event&) { ++runs; });
    // The handler is destroyed at the end of this block, before the dispatch; runs is declared
    // outside because the clone still refers to it.
    dispatcher.AddHandler(RYX::Kind::Action, handler);
  }
  RYX::Event event(RYX::Kind::Action, nullptr);
  EXPECT_TRUE(dispatcher.Dispatch(event));
  EXPECT_EQ(runs, 1);
}

TEST_F(DispatchTest, AWrappedTokenCounterAddsNoEntry) {
  TestDispatcher dispatcher;
  const uint32_t before = dispatcher.AddListener(RYX::Kind::Action, FunctionListener([](auto&) {}));
  // The highest token can still be given out, and the listener gets it. The request after that
  // would wrap to 0, so it throws instead.
  RYX::IDGenerator::SetNextForTesting(0xFFFFFFFF);
  EXPECT_EQ(dispatcher.AddListener(RYX::Kind::Action, FunctionListener([](auto&) {})), 0xFFFFFFFF);
  int runs = 0;
  try {
    dispatcher.AddHandler(RYX::Kind::Action, FunctionHandler([&](auto&) { ++runs; }));
    ADD_FAILURE() << "no wrap";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "IDGenerator wrapped around");
  }
  RYX::Event event(RYX::Kind::Action, nullptr);
  // Only the two listeners are registered, so nothing consumes the event, and runs shows that the
  // refused handler left no entry behind.
  EXPECT_FALSE(dispatcher.Dispatch(event));
  EXPECT_EQ(runs, 0);
  // The counter is shared by the process; it continues after the last ordinary token so that later
  // tests do not start at the wrap.
  RYX::IDGenerator::SetNextForTesting(before + 1);
}

}  // namespace
