// Message delivery: the host's header, globals kept, nesting, exceptions, raw headers, lifecycle
// order and states, client plug-ins, and failure injection.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <kxhost/ClientPlugin.h>

#include "HostTest.h"

using kxhost::PluginState;

namespace {

// Drives the host's message delivery with small handlers and reads the outcome back from the
// host's records. AddLogging plug-ins write each delivery into one shared log, so the order across
// plug-ins can be compared as a single list, and one chosen delivery can be made to fail. Other
// handlers change the globals, send a nested message or throw. A ClientPlugin subclass holds a
// suite from startup to shutdown, and the last test injects errors into block allocation.
class MessengerTest : public HostTest {
 protected:
  // A plug-in that logs "name:selector" and answers what answers() says.
  KXPluginRef AddLogging(const std::string& name) {
    // The name is captured by value because the handler outlives this call; log and failing are
    // reached through this and read at delivery.
    return host.AddPlugin({name, name + ".plugin"},
                          [this, name](const char*, const char* selector, KXMessageData*) {
                            log.push_back(name + ":" + selector);
                            return failing == name + ":" + selector ? KXErr{-1} : KXErr{0};
                          });
  }

  std::vector<std::string> log;
  // The delivery to fail, written as in the log, for example "C1:Startup". It is compared at each
  // delivery, so it can be set after the plug-ins were added.
  std::string failing;
};

TEST_F(MessengerTest, HeaderCarriesReceiverAndGlobalsAreKept) {
  std::vector<KXMessageData> seen;
  KXPluginRef p =
      host.AddPlugin({"P", "P.plugin"}, [&](const char*, const char*, KXMessageData* message) {
        // Answers 1 for a null header, which is how the last SendRaw below shows that null arrived
        // unchanged.
        if (!message) return KXErr{1};
        seen.push_back(*message);
        // The host stores the changed value after each Send: Startup takes it from 0 to 0x10, the
        // next message from 0x10 to 0x20.
        message->globals += 0x10;
        return KXErr{0};
      });
  ASSERT_EQ(host.Startup(p), 0);
  // Check, receiver and basic suite are left empty and the globals are wrong on purpose: Send must
  // overwrite them, so the handler sees 0x10 and not 0xBAD.
  KXMessageData record{0, nullptr, 0xBAD, nullptr};
  ASSERT_EQ(host.Send(p, "Any Caller", "Any Selector", &record), 0);
  // Index 0 is the Startup message, index 1 the one sent with the record.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].check, KX_MESSAGE_CHECK);
  EXPECT_EQ(seen[1].self, p);
  EXPECT_EQ(seen[1].globals, 0x10u);
  EXPECT_EQ(seen[1].basic, host.Basic(p));
  EXPECT_EQ(host.Globals(p), 0x20u);
  const kxhost::MessageRecord& last = host.Messages().back();
  EXPECT_EQ(last.caller, "Any Caller");
  EXPECT_EQ(last.globalsBefore, 0x10u);
  EXPECT_EQ(last.globalsAfter, 0x20u);

  // A raw header goes as given and leaves the stored globals alone.
  KXMessageData raw{0x1234, nullptr, 0x99, nullptr};
  // The handler adds 0x10 to this header as well, but the result stays in raw and the stored
  // globals remain 0x20.
  ASSERT_EQ(host.SendRaw(p, nullptr, "Raw", &raw), 0);
  EXPECT_EQ(seen.back().check, 0x1234u);
  EXPECT_EQ(seen.back().basic, nullptr);
  EXPECT_EQ(host.Globals(p), 0x20u);
  EXPECT_EQ(host.Messages().back().caller, "");
  EXPECT_EQ(host.SendRaw(p, nullptr, nullptr, nullptr), 1);  // the null header arrived as null
  EXPECT_EQ(host.Shutdown(p), 0);
}

TEST_F(MessengerTest, NestedMessagesAreRecordedInOrder) {
  KXPluginRef inner = AddLogging("Inner");
  KXPluginRef outer =
      host.AddPlugin({"Outer", "Outer.plugin"}, [&](const char*, const char*, KXMessageData*) {
        return host.Send(inner, "Outer", "Nested");
      });
  ASSERT_EQ(host.Send(outer, "Test", "Go"), 0);
  // Records are ordered by when a message was sent, not by when it returned: the outer one comes
  // first although the inner one finishes before it.
  const std::vector<kxhost::MessageRecord>& messages = host.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].to, outer);
  EXPECT_EQ(messages[0].depth, 0);
  EXPECT_EQ(messages[0].from, nullptr);
  EXPECT_EQ(messages[1].to, inner);
  EXPECT_EQ(messages[1].depth, 1);
  EXPECT_EQ(messages[1].from, outer);
  EXPECT_TRUE(messages[0].returned && messages[1].returned);
  EXPECT_LT(messages[0].sequence, messages[1].sequence);
}

TEST_F(MessengerTest, ExceptionLeavingAHandlerIsCaughtAndRecorded) {
  KXPluginRef p = host.AddPlugin(
      {"Thrower", "Thrower.plugin"},
      [](const char*, const char*, KXMessageData*) -> KXErr { throw std::runtime_error("boom"); });
  // The exception does not reach the caller; the host turns it into an error code, and the plug-in
  // counts as failed like one whose Startup answered an error.
  EXPECT_EQ(host.Startup(p), kxhost::kErrUnimplemented);
  EXPECT_EQ(host.State(p), PluginState::kFailed);
  ASSERT_EQ(host.Violations().size(), 1u);
  EXPECT_EQ(host.Violations()[0].plugin, p);
  EXPECT_EQ(host.Violations()[0].detail, "boom");
  EXPECT_TRUE(host.ExpectViolation(kxhost::ViolationKind::kHandlerException));
  // A plug-in that failed to start leaves nothing to shut down.
  EXPECT_FALSE(host.NeedsShutdown());
}

TEST_F(MessengerTest, StartAllAndShutdownAllFollowTheHostOrder) {
  KXPluginRef manager = AddLogging("ZEK");
  KXPluginRef first = AddLogging("C1");
  AddLogging("C2");
  ASSERT_EQ(host.StartAll(), 0);
  ASSERT_EQ(host.Unload(first), 0);
  EXPECT_EQ(host.State(first), PluginState::kUnloaded);
  ASSERT_EQ(host.ShutdownAll(), 0);
  // The manager starts first and hears "ZEK Started" only after the clients are up. On the way
  // down it hears "ZEK Ending" first, the clients follow in reverse order, and it shuts down last.
  // C1 was unloaded, so it is reloaded before it can receive its Shutdown.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "ZEK:Startup", "C1:Startup", "C2:Startup", "ZEK:ZEK Started", "C1:Unload",
                     "ZEK:ZEK Ending", "C2:Shutdown", "C1:Reload", "C1:Shutdown", "ZEK:Shutdown"}));
  EXPECT_EQ(host.State(manager), PluginState::kShutDown);
  EXPECT_EQ(host.DialogManager(), manager);
}

TEST_F(MessengerTest, FailedStartupStopsStartAll) {
  AddLogging("ZEK");
  KXPluginRef client = AddLogging("C1");
  AddLogging("C2");
  failing = "C1:Startup";
  EXPECT_EQ(host.StartAll(), -1);
  EXPECT_EQ(host.State(client), PluginState::kFailed);
  // C2 is not started after the failure, and the manager gets no "ZEK Started".
  EXPECT_EQ(log, (std::vector<std::string>{"ZEK:Startup", "C1:Startup"}));
  host.UnloadLibrary(client);
  EXPECT_EQ(host.Send(client, "Test", "Late"), kxhost::kErrPlugin);
}

class CountingClient : public kxhost::ClientPlugin {
 public:
  int startups = 0;
  std::vector<std::string> others;

 protected:
  KXErr OnStartup(KXMessageData& message) override {
    ++startups;
    strings = Acquire<KXStringsSuite2>(KX_STRINGS_SUITE, 2);
    // Written to the message, not to the host; the host keeps it as the plug-in's globals, which
    // the test reads back as 7.
    message.globals = 7;
    return strings ? 0 : LastError();
  }
  KXErr OnShutdown(KXMessageData&) override { return Release(KX_STRINGS_SUITE, 2); }
  KXErr OnMessage(const char*, const char* selector, KXMessageData*) override {
    // Startup and Shutdown have their own handlers, so About is the one message that lands here.
    others.push_back(selector);
    return 0;
  }

 private:
  const KXStringsSuite2* strings = nullptr;
};

TEST_F(MessengerTest, ClientPluginsAcquireThroughTheirOwnBasicSuite) {
  AddQuiet("ZEK");
  CountingClient client;
  KXPluginRef ref = client.Register(host, {"Client", "Client.plugin"});
  ASSERT_EQ(host.StartAll(), 0);
  EXPECT_EQ(client.startups, 1);
  EXPECT_EQ(host.Globals(ref), 7u);
  EXPECT_EQ(host.Held(ref, KX_STRINGS_SUITE, 2), 1);
  ASSERT_EQ(host.About(ref), 0);
  EXPECT_EQ(client.others, std::vector<std::string>{"About"});
  // The client is a local and is gone before TearDown runs, so its shutdown has to happen in the
  // test body.
  ASSERT_EQ(host.ShutdownAll(), 0);
  EXPECT_EQ(host.Held(ref, KX_STRINGS_SUITE, 2), 0);
}

TEST_F(MessengerTest, InjectionSweepsOverCountedCalls) {
  KXPluginRef p = AddQuiet("P");
  const KXBasicSuite* basic = host.Basic(p);
  auto allocate = [&](uint32_t size) {
    void* block = nullptr;
    KXErr result = basic->AllocateBlock(size, &block);
    // A failed allocation leaves nothing to free, so of the first four calls only the first and
    // third reach FreeBlock.
    if (block) basic->FreeBlock(block);
    return result;
  };
  host.Inject({kxhost::HostCall::kAllocateBlock, kxhost::Trigger::Nth(2), kxhost::kErrMemory});
  // No error is named here, so a match answers kErrInjected; the size 101 is the first above the
  // limit of 100.
  host.Inject(
      {kxhost::HostCall::kAllocateBlock,
       kxhost::Trigger::When([](const kxhost::CallInfo& call) { return call.size > 100; })});
  EXPECT_EQ(allocate(1), 0);
  EXPECT_EQ(allocate(1), kxhost::kErrMemory);
  EXPECT_EQ(allocate(1), 0);
  EXPECT_EQ(allocate(101), kxhost::kErrInjected);
  // Calls that were made to fail are counted as well, which is what lets Nth(2) name the second
  // call.
  EXPECT_EQ(host.Calls(kxhost::HostCall::kAllocateBlock), 4u);
  EXPECT_EQ(host.Calls(kxhost::HostCall::kFreeBlock), 2u);
  host.ClearInjections();
  EXPECT_EQ(allocate(101), 0);
}

}  // namespace
