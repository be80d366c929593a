// "KX Suites Suite", "KX Strings Suite" and the host-offered tables: publication, lookup,
// forgetting, withdrawal and the hostile modes.
#include <gtest/gtest.h>

#include <kx/kx_suites.h>

#include "HostTest.h"

using kxhost::kErrArgument;
using kxhost::kErrSuiteNotFound;
using kxhost::ViolationKind;

namespace {

// Tests how suites are published, found and acquired, using a publisher and a client plug-in in
// one host. The fixture keeps the host's suites suite acquired for the whole test, and its helpers
// allocate a table, register it under one shared name, look it up and free it. The tests then
// forget, free, unload or distort a registration and check what the next lookup answers. Two small
// functions with different answers serve as recognisable table entries.
KXErr One() {
  return 1;
}
KXErr Two() {
  return 2;
}
const KXProc kOne = reinterpret_cast<KXProc>(&One);
const KXProc kTwo = reinterpret_cast<KXProc>(&Two);

constexpr const char* kName = "Test Widget Suite";

class SuiteRegistryTest : public HostTest {
 protected:
  void SetUp() override {
    publisher = AddQuiet("Publisher");
    client = AddQuiet("Client");
    const void* table = nullptr;
    ASSERT_EQ(Basic()->AcquireSuite(KX_SUITES_SUITE, 2, &table), 0);
    suites = static_cast<const KXSuitesSuite2*>(table);
  }
  void TearDown() override {
    // This suite was acquired directly and not through HostTest::Acquire, so the base teardown
    // does not know of it. It has to be released before the base class finishes the host.
    EXPECT_EQ(Basic()->ReleaseSuite(KX_SUITES_SUITE, 2), 0);
    HostTest::TearDown();
  }

  const KXBasicSuite* Basic() { return host.Basic(publisher); }

  // A table of the given size through the publisher's basic suite, every slot kOne.
  KXProc* Table(uint32_t bytes) {
    void* block = nullptr;
    EXPECT_EQ(Basic()->AllocateBlock(bytes, &block), 0);
    auto* slots = static_cast<KXProc*>(block);
    // Fills whole slots only; bytes left over at the end stay unset.
    for (uint32_t i = 0; i < bytes / sizeof(KXProc); ++i)
      slots[i] = kOne;
    return slots;
  }

  // The version serves as both the public and the internal version. Callers that do not need the
  // reference pass null, and a local takes it.
  KXErr Add(KXProc* procs, int32_t version = 1, KXSuiteRef* ref = nullptr) {
    KXSuiteRef local = nullptr;
    return suites->AddSuite(nullptr, publisher, kName, version, version, procs, ref ? ref : &local);
  }

  KXSuiteRef Find(int32_t version = 1, KXErr expected = 0) {
    // Starts as a value that is not null, so a null result proves that the host wrote it.
    KXSuiteRef ref = reinterpret_cast<KXSuiteRef>(&ref);
    EXPECT_EQ(suites->FindSuite(nullptr, kName, version, version, &ref), expected);
    return ref;
  }

  void Free(void* block) { EXPECT_EQ(Basic()->FreeBlock(block), 0); }

  KXPluginRef publisher = nullptr;
  KXPluginRef client = nullptr;
  const KXSuitesSuite2* suites = nullptr;
};

TEST_F(SuiteRegistryTest, PublishedSlotsAreSizedFromTheBlock) {
  KXProc* procs = Table(5 * sizeof(KXProc) + 4);  // a ragged tail is no slot
  ASSERT_EQ(Add(procs), 0);
  std::span<const KXProc> slots = host.PublishedSlots(kName, 1);
  // With 8-byte pointers the block is 44 bytes, and 44 / 8 gives 5 whole slots.
  ASSERT_EQ(slots.size(), 5u);
  // The span views the publisher's block itself, so later writes through procs show in the
  // published slots.
  EXPECT_EQ(slots.data(), procs);
  EXPECT_TRUE(host.PublishedSlots(kName, 2).empty());

  // Withdrawal, then the free that poisons a registered table.
  for (int i = 0; i < 5; ++i)
    procs[i] = host.Undefined(publisher);
  for (KXProc slot : host.PublishedSlots(kName, 1))
    EXPECT_EQ(slot, host.Undefined(publisher));
  Free(procs);
  slots = host.PublishedSlots(kName, 1);
  // The registration outlives its block: the slots can still be read, but they now hold neither
  // null nor the withdrawn entry.
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_NE(slots[4], host.Undefined(publisher));
  EXPECT_NE(slots[4], nullptr);
  // A call through a poisoned slot returns 0 instead of crashing, so only the recorded violation
  // reveals it.
  EXPECT_EQ(reinterpret_cast<KXErr (*)()>(slots[4])(), 0);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kPoisonedCall));
  EXPECT_TRUE(host.Registrations()[0].blockFreed);
}

TEST_F(SuiteRegistryTest, ForgetThenFind) {
  KXProc* first = Table(2 * sizeof(KXProc));
  KXSuiteRef ref = nullptr;
  ASSERT_EQ(Add(first, 1, &ref), 0);
  EXPECT_EQ(Find(), ref);
  void* procs = nullptr;
  ASSERT_EQ(suites->GetSuiteProcs(ref, &procs), 0);
  EXPECT_EQ(procs, first);

  const void* acquired = nullptr;
  ASSERT_EQ(host.Basic(client)->AcquireSuite(kName, 1, &acquired), 0);
  EXPECT_EQ(acquired, first);
  EXPECT_EQ(host.Basic(client)->ReleaseSuite(kName, 1), 0);

  // The client released the suite above, so nothing is held when the registration is forgotten.
  host.ForgetSuite(kName, 1);
  EXPECT_EQ(Find(1, kErrSuiteNotFound), nullptr);
  EXPECT_EQ(host.Basic(client)->AcquireSuite(kName, 1, &acquired), kErrSuiteNotFound);
  // It still held the first table, so null shows that a failed acquisition clears the output.
  EXPECT_EQ(acquired, nullptr);

  // A forgotten registration is replaced, as after a reload.
  KXProc* second = Table(3 * sizeof(KXProc));
  ASSERT_EQ(Add(second), 0);
  // The new registration gets the old reference back, so a reference kept from before now leads to
  // the second table.
  EXPECT_EQ(Find(), ref);
  ASSERT_EQ(suites->GetSuiteProcs(ref, &procs), 0);
  EXPECT_EQ(procs, second);
  EXPECT_EQ(host.PublishedSlots(kName, 1).size(), 3u);
  EXPECT_THROW(host.ForgetSuite(kName, 9), std::out_of_range);
  // Forgetting or replacing a registration does not free its table; both blocks still belong to
  // the test.
  Free(first);
  Free(second);
}

TEST_F(SuiteRegistryTest, RegistrationRulesAndModes) {
  KXProc* procs = Table(sizeof(KXProc));
  KXSuiteRef ref = nullptr;
  int notABlock[2] = {};
  // The first parameter must be null; any other pointer is refused.
  EXPECT_EQ(suites->AddSuite(&ref, publisher, kName, 1, 1, procs, &ref), kErrArgument);
  EXPECT_EQ(
      suites->AddSuite(nullptr, reinterpret_cast<KXPluginRef>(&ref), kName, 1, 1, procs, &ref),
      kxhost::kErrPlugin);
  // The table must be a block from the host's allocator, since its slot count comes from the block
  // size. An ordinary array is refused and recorded as a violation.
  EXPECT_EQ(suites->AddSuite(nullptr, publisher, kName, 1, 1, notABlock, &ref), kErrArgument);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kBadRegistration));
  ASSERT_EQ(suites->AddSuite(nullptr, publisher, kName, 1, 7, procs, &ref), 0);
  // The refused attempts above left no entry, so index 0 is the accepted registration.
  EXPECT_EQ(host.Registrations()[0].internalVersion, 7);
  KXProc* duplicate = Table(sizeof(KXProc));
  // The internal versions differ, 1 here against 7 above, so name and public version alone make a
  // duplicate.
  EXPECT_EQ(Add(duplicate), kxhost::kErrDuplicate);
  Free(duplicate);

  host.FindAnswersNullRef(kName, 1);
  // The lookup still answers 0: a caller that checks only the error would go on with a null
  // reference.
  EXPECT_EQ(Find(), nullptr);
  host.ProcsElsewhere(kName, 1);
  void* elsewhere = nullptr;
  ASSERT_EQ(suites->GetSuiteProcs(ref, &elsewhere), 0);
  // The call succeeds but hands out a table other than the registered one.
  EXPECT_NE(elsewhere, procs);
  EXPECT_NE(elsewhere, nullptr);

  // A registration whose block was freed is replaced.
  Free(procs);
  KXProc* again = Table(sizeof(KXProc));
  EXPECT_EQ(Add(again), 0);
  Free(again);
}

TEST_F(SuiteRegistryTest, UnloadedPublisherRefusesAcquisition) {
  KXProc* procs = Table(sizeof(KXProc));
  ASSERT_EQ(Add(procs), 0);
  ASSERT_EQ(host.Startup(publisher), 0);
  ASSERT_EQ(host.Unload(publisher), 0);
  const void* acquired = nullptr;
  EXPECT_EQ(host.Basic(client)->AcquireSuite(kName, 1, &acquired), kErrSuiteNotFound);
  EXPECT_EQ(host.SuiteRequests().back().result, kErrSuiteNotFound);
  // The registration and its slots survive the unload; only acquisition is refused, and after the
  // reload it works again without a second AddSuite.
  EXPECT_EQ(host.PublishedSlots(kName, 1)[0], kOne);
  ASSERT_EQ(host.Reload(publisher), 0);
  EXPECT_EQ(host.Basic(client)->AcquireSuite(kName, 1, &acquired), 0);
  EXPECT_EQ(host.Basic(client)->ReleaseSuite(kName, 1), 0);
  Free(procs);
}

TEST_F(SuiteRegistryTest, UnusedHostSlotsAnswerUnimplemented) {
  auto reserved = reinterpret_cast<KXErr (*)()>(suites->reserved0);
  // Reserved entries hold a callable stub rather than null. Its violation names the suite, the
  // version and the slot index, here 2 and 0.
  EXPECT_EQ(reserved(), kxhost::kErrUnimplemented);
  ASSERT_EQ(host.Violations().size(), 1u);
  EXPECT_NE(host.Violations()[0].detail.find("KX Suites Suite, 2, 0"), std::string::npos);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kUnimplementedSlot));
}

TEST_F(SuiteRegistryTest, InternedStringsAreIdentical) {
  const void* table = nullptr;
  ASSERT_EQ(host.Basic(client)->AcquireSuite(KX_STRINGS_SUITE, 2, &table), 0);
  auto* strings = static_cast<const KXStringsSuite2*>(table);
  std::string text = "Dialog Name";
  const char* first = nullptr;
  const char* second = nullptr;
  ASSERT_EQ(strings->InternString(nullptr, text.c_str(), &first), 0);
  ASSERT_EQ(strings->InternString(nullptr, "Dialog Name", &second), 0);
  // The two inputs lie in different buffers, so equal pointers mean the match is by content; the
  // next check shows that the host hands out its own copy.
  EXPECT_EQ(first, second);
  EXPECT_NE(first, text.c_str());
  EXPECT_EQ(strings->InternString(&table, "x", &second), kErrArgument);
  EXPECT_EQ(strings->InternString(nullptr, nullptr, &second), kErrArgument);
  EXPECT_EQ(host.Basic(client)->ReleaseSuite(KX_STRINGS_SUITE, 2), 0);
}

TEST_F(SuiteRegistryTest, OfferedTablesCanBeFakedNulledAndWithheld) {
  const KXProc fake[3] = {kOne, kTwo, kOne};
  host.OfferTable("Fake Host Suite", 2, fake, 3);
  // Clears the middle entry, index 1, before the client acquires the table, so kTwo must not
  // appear there.
  host.NullEntry("Fake Host Suite", 2, 1);
  const void* table = nullptr;
  ASSERT_EQ(host.Basic(client)->AcquireSuite("Fake Host Suite", 2, &table), 0);
  auto* slots = static_cast<const KXProc*>(table);
  EXPECT_EQ(slots[0], kOne);
  EXPECT_EQ(slots[1], nullptr);
  EXPECT_EQ(host.Basic(client)->ReleaseSuite("Fake Host Suite", 2), 0);

  host.Withhold("Fake Host Suite", 2);
  EXPECT_EQ(host.Basic(client)->AcquireSuite("Fake Host Suite", 2, &table), kErrSuiteNotFound);
  host.Offer("Fake Host Suite", {2});
  EXPECT_EQ(host.Basic(client)->AcquireSuite("Fake Host Suite", 2, &table), 0);
  EXPECT_EQ(host.Basic(client)->ReleaseSuite("Fake Host Suite", 2), 0);
  // Only version 2 was ever offered, so version 3 cannot be brought back. Likewise a table of 3
  // entries ends at index 2, and index 3 throws.
  EXPECT_THROW(host.Offer("Fake Host Suite", {3}), std::out_of_range);
  EXPECT_THROW(host.NullEntry("Fake Host Suite", 2, 3), std::out_of_range);
}

}  // namespace
