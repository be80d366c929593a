// The suites the global context holds: "KX Access Suite" holds and chains, "KX Mac Resource Chain
// Suite" save/set, "KX Interface Suite" prepare/send/finish, and "KX Plug-ins Suite" v4 presence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <kx/kx_suites.h>
#include <mac/Resources.h>

#include "HostTest.h"

using kxhost::AccessInfoMode;
using kxhost::Host;
using kxhost::kErrArgument;
using kxhost::kErrPlugin;
using kxhost::ViolationKind;

namespace {

// The client calls the suites and the target is the plug-in they act on. The target's handler
// records each message it is given, so tests can compare what was sent with what arrived.
class ContextSuitesTest : public HostTest {
 protected:
  void SetUp() override {
    client = AddQuiet("Client");
    target = host.AddPlugin({"Target", "Target.plugin"},
                            [this](const char*, const char* selector, KXMessageData* message) {
                              if (message) {
                                // The copy is taken before globals is raised, so delivered shows
                                // the header as it arrived. The added 1 lets a test see when the
                                // host takes over the changed value.
                                delivered.push_back(*message);
                                message->globals += 1;
                              }
                              // Only the resource selector answers 7; others, startup included,
                              // answer 0 and so count as success.
                              return std::string(selector) == "ZEK Find Resource" ? 7 : 0;
                            });
    access = Acquire<KXAccessSuite3>(client, KX_ACCESS_SUITE, 3);
    chains = Acquire<KXMacResourceChainSuite1>(client, KX_MAC_RESOURCE_CHAIN_SUITE, 1);
  }

  // The files a chain record stands for, seen by making it current and saving back.
  std::vector<int16_t> FilesOf(KXResChain chain) {
    KXResChain saved = nullptr;
    EXPECT_EQ(chains->SaveChain(&saved), 0);
    EXPECT_EQ(chains->SetChain(chain), 0);
    std::vector<int16_t> files = Host::ResourceChainNow();
    EXPECT_EQ(chains->SetChain(saved), 0);
    return files;
  }

  // GetAccess looks up the ref without adding a hold, so there is nothing to release here.
  // AccessHoldsBalance checks this: two acquisitions and one lookup leave a count of 2.
  KXAccessInfo InfoOf(KXPluginRef plugin) {
    KXAccessRef ref = nullptr;
    EXPECT_EQ(access->GetAccess(plugin, &ref), 0);
    KXAccessInfo info{};
    EXPECT_EQ(access->GetAccessInfo(ref, &info), 0);
    return info;
  }

  KXPluginRef client = nullptr;
  KXPluginRef target = nullptr;
  std::vector<KXMessageData> delivered;
  const KXAccessSuite3* access = nullptr;
  const KXMacResourceChainSuite1* chains = nullptr;
};

TEST_F(ContextSuitesTest, AccessHoldsBalance) {
  KXAccessRef first = nullptr;
  KXAccessRef second = nullptr;
  ASSERT_EQ(access->AcquireAccess(target, &first), 0);
  ASSERT_EQ(access->AcquireAccess(target, &second), 0);
  EXPECT_EQ(first, second);
  // The access ref is a different pointer from the plug-in ref, which lets the host refuse one
  // passed as the other.
  EXPECT_NE(static_cast<void*>(first), static_cast<void*>(target));
  KXAccessRef looked = nullptr;
  ASSERT_EQ(access->GetAccess(target, &looked), 0);
  EXPECT_EQ(looked, first);
  EXPECT_EQ(host.AccessHolds(target), 2);
  std::vector<kxhost::Imbalance> holds = BalanceOf("access");
  ASSERT_EQ(holds.size(), 1u);
  EXPECT_EQ(holds[0].plugin, target);
  EXPECT_EQ(holds[0].count, 2);

  EXPECT_EQ(access->ReleaseAccess(first), 0);
  EXPECT_EQ(access->ReleaseAccess(first), 0);
  // Two holds were taken and two given back, so the third release finds none. It is refused and
  // also recorded as a violation.
  EXPECT_EQ(access->ReleaseAccess(first), kxhost::kErrRelease);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kReleaseWithoutAcquire));
  EXPECT_EQ(host.AccessHolds(target), 0);
  EXPECT_TRUE(BalanceOf("access").empty());

  // A plug-in ref is no access ref; unknown plug-ins and null outs are refused.
  EXPECT_EQ(access->ReleaseAccess(reinterpret_cast<KXAccessRef>(target)), kErrArgument);
  // The address of a local variable stands for a plug-in the host does not know. It gives
  // kErrPlugin, whereas a bad access ref gives kErrArgument.
  EXPECT_EQ(access->AcquireAccess(reinterpret_cast<KXPluginRef>(&first), &first), kErrPlugin);
  EXPECT_EQ(access->AcquireAccess(target, nullptr), kErrArgument);
  EXPECT_EQ(access->GetAccessInfo(first, nullptr), kErrArgument);
}

TEST_F(ContextSuitesTest, AccessInfoGivesThePluginsChains) {
  // The system file is the last one in the chain, so a plug-in's usual chain is expected to be its
  // own file followed by this one.
  const int16_t system = Host::ResourceChainNow().back();
  const int16_t file = host.ResourceFile(target).RefNum();
  KXAccessInfo info = InfoOf(target);
  ASSERT_TRUE(info.chain1 && info.chain2);
  EXPECT_EQ(FilesOf(info.chain2), (std::vector<int16_t>{file, system}));
  EXPECT_EQ(info.chain1, info.chain2);  // equal states share a record
  const int16_t other = host.ResourceFile(client).RefNum();
  // Only the first chain is replaced. It becomes the client's file, the target's file and the
  // system file, while the second still has the last two.
  host.SetChain1(target, {other, file, system});
  info = InfoOf(target);
  EXPECT_EQ(FilesOf(info.chain1), (std::vector<int16_t>{other, file, system}));
  EXPECT_EQ(FilesOf(info.chain2), (std::vector<int16_t>{file, system}));

  // The modes take chains away by degrees: kNoChain2 clears the second and keeps the first, and
  // kNoChains clears both.
  host.SetAccessInfo(target, AccessInfoMode::kNoChain2);
  info = InfoOf(target);
  EXPECT_NE(info.chain1, nullptr);
  EXPECT_EQ(info.chain2, nullptr);
  host.SetAccessInfo(target, AccessInfoMode::kNoChains);
  info = InfoOf(target);
  EXPECT_EQ(info.chain1, nullptr);
  EXPECT_EQ(info.chain2, nullptr);
}

TEST_F(ContextSuitesTest, SavedChainsRoundTrip) {
  const std::vector<int16_t> outside = Host::ResourceChainNow();
  const int16_t current = CurResFile();
  KXResChain saved = nullptr;
  KXResChain again = nullptr;
  ASSERT_EQ(chains->SaveChain(&saved), 0);
  ASSERT_EQ(chains->SaveChain(&again), 0);
  // Nothing changed between the two saves, so both give the same record, and refs can be compared
  // to tell whether two states are equal.
  EXPECT_EQ(saved, again);

  // The target's file is first in its second chain, so setting that chain also makes it the
  // current resource file.
  ASSERT_EQ(chains->SetChain(InfoOf(target).chain2), 0);
  EXPECT_EQ(CurResFile(), host.ResourceFile(target).RefNum());
  EXPECT_NE(Host::ResourceChainNow(), outside);
  // An unknown chain is refused and changes nothing.
  EXPECT_EQ(chains->SetChain(reinterpret_cast<KXResChain>(&saved)), kErrArgument);
  EXPECT_EQ(chains->SetChain(nullptr), kErrArgument);
  EXPECT_EQ(CurResFile(), host.ResourceFile(target).RefNum());

  // The record still describes the state at the time of the save, although another chain has been
  // current since. Setting it brings back both the order of files and the current file.
  ASSERT_EQ(chains->SetChain(saved), 0);
  EXPECT_EQ(Host::ResourceChainNow(), outside);
  EXPECT_EQ(CurResFile(), current);
  EXPECT_EQ(chains->SaveChain(nullptr), kErrArgument);
}

TEST_F(ContextSuitesTest, InterfaceMessagesArePreparedSentAndFinished) {
  auto* interface = Acquire<KXInterfaceSuite2>(client, KX_INTERFACE_SUITE, 2);
  // The message header comes first and the payload follows it, so a pointer to the header reaches
  // the whole record. The header starts with values that PrepareMessage must replace, while the
  // payload of 42 must survive.
  struct {
    KXMessageData header;
    int32_t payload;
  } record{{0, client, 0xBAD, nullptr}, 42};
  int32_t result = 0;
  // The target has not been started yet, so a message to it is refused.
  EXPECT_EQ(interface->SendMessage(target, "C", "S", &record.header, &result), kErrPlugin);
  ASSERT_EQ(host.Startup(target), 0);
  // Read only after startup, because the handler may already have changed the value by then.
  // Prepare must copy exactly this value into the header.
  const uintptr_t globals = host.Globals(target);

  ASSERT_EQ(interface->PrepareMessage(target, &record.header), 0);
  EXPECT_EQ(record.header.check, KX_MESSAGE_CHECK);
  EXPECT_EQ(record.header.self, target);
  EXPECT_EQ(record.header.globals, globals);
  EXPECT_EQ(record.header.basic, host.Basic(target));
  EXPECT_EQ(record.payload, 42);
  ASSERT_EQ(interface->SendMessage(target, "ZEK Resource Caller", "ZEK Find Resource",
                                   &record.header, &result),
            0);
  EXPECT_EQ(result, 7);
  // The startup message was the first delivery, so the message sent here is at index 1.
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[1].self, target);
  const kxhost::MessageRecord& sent = host.Messages().back();
  EXPECT_EQ(sent.selector, "ZEK Find Resource");
  // The host records the header on both sides of the call. The handler added 1 to the header
  // alone, so the target's stored globals stay at the old value until FinishMessage copies them
  // back.
  EXPECT_EQ(sent.headerBefore.globals, globals);
  EXPECT_EQ(sent.headerAfter.globals, globals + 1);
  EXPECT_EQ(host.Globals(target), globals);  // kept only by FinishMessage
  ASSERT_EQ(interface->FinishMessage(target, &record.header), 0);
  EXPECT_EQ(host.Globals(target), globals + 1);

  // A finish without its prepare is a violation; a prepare without its finish an imbalance.
  EXPECT_EQ(interface->FinishMessage(target, &record.header), kErrArgument);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kUnbalancedMessage));
  // This prepare is left open just long enough to appear in the balance; the finish that follows
  // removes it.
  ASSERT_EQ(interface->PrepareMessage(target, &record.header), 0);
  std::vector<kxhost::Imbalance> open = BalanceOf("message");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].plugin, target);
  ASSERT_EQ(interface->FinishMessage(target, &record.header), 0);
  EXPECT_TRUE(BalanceOf("message").empty());
  EXPECT_EQ(interface->PrepareMessage(reinterpret_cast<KXPluginRef>(&record), &record.header),
            kErrPlugin);
  EXPECT_EQ(host.Shutdown(target), 0);
}

TEST_F(ContextSuitesTest, PluginsSuiteIsOfferedWithRecordedSlots) {
  auto* plugins = Acquire<KXPluginsSuite4>(client, KX_PLUGINS_SUITE, 4);
  // The reserved slot is filled with a callable function, so using it gives an error code and a
  // record instead of a crash. It is called without arguments because the refusal needs none.
  auto unused = reinterpret_cast<intptr_t (*)()>(plugins->reserved0);
  EXPECT_EQ(unused(), kxhost::kErrUnimplemented);
  ASSERT_EQ(host.Violations().size(), 1u);
  // The detail gives suite name, version and slot index, here version 4 and slot 0.
  EXPECT_NE(host.Violations()[0].detail.find("KX Plug-ins Suite, 4, 0"), std::string::npos);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kUnimplementedSlot));
}

}  // namespace
