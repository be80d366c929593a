// The per-plug-in basic suites: attribution, the block tracker and its quarantine, violations.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HostTest.h"

using kxhost::kErrBlock;
using kxhost::kErrRelease;
using kxhost::ViolationKind;

namespace {

// Two plug-ins share one host, so a test can act through one and check which of them the host
// blames or credits.
class BasicSuiteTest : public HostTest {
 protected:
  void SetUp() override {
    a = AddQuiet("A");
    b = AddQuiet("B");
  }

  // EXPECT_EQ is used because the ASSERT macros of gtest need a function that returns void. After
  // a failure the test therefore carries on with whatever pointer came back.
  void* Allocate(KXPluginRef p, uint32_t size) {
    void* block = nullptr;
    EXPECT_EQ(host.Basic(p)->AllocateBlock(size, &block), 0);
    return block;
  }

  KXPluginRef a = nullptr;
  KXPluginRef b = nullptr;
};

TEST_F(BasicSuiteTest, EachPluginHasItsOwnTable) {
  EXPECT_NE(host.Basic(a), host.Basic(b));
  EXPECT_NE(host.Undefined(a), host.Undefined(b));
  EXPECT_TRUE(host.Basic(a)->IsEqual("KX", "KX"));
  EXPECT_FALSE(host.Basic(a)->IsEqual("KX", nullptr));
}

TEST_F(BasicSuiteTest, BlocksAreZeroFilledDistinctAndAttributed) {
  auto* first = static_cast<unsigned char*>(Allocate(a, 64));
  // A request for 0 bytes still has to give a real block. Two are made so that their addresses can
  // be compared.
  void* empty = Allocate(b, 0);
  void* other = Allocate(b, 0);
  ASSERT_TRUE(first && empty && other);
  EXPECT_NE(empty, other);
  EXPECT_EQ(std::vector<unsigned char>(first, first + 64), std::vector<unsigned char>(64, 0));

  // Live blocks are listed in the order they were made, so index 0 is A's 64 bytes and indexes 1
  // and 2 are B's empty blocks.
  std::vector<kxhost::Allocation> live = host.Allocations();
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[0].allocator, a);
  EXPECT_EQ(live[0].size, 64u);
  EXPECT_EQ(live[1].allocator, b);
  EXPECT_LT(live[0].sequence, live[1].sequence);

  // Ownership may move: another plug-in frees the block.
  EXPECT_EQ(host.Basic(b)->FreeBlock(first), 0);
  // This read after the free works only because the host keeps freed memory and fills it with
  // 0xDD.
  EXPECT_EQ(first[0], 0xDD);  // quarantined, never reused
  EXPECT_EQ(host.Basic(a)->FreeBlock(empty), 0);
  EXPECT_EQ(host.Basic(a)->FreeBlock(other), 0);
  EXPECT_EQ(host.Basic(a)->FreeBlock(nullptr), 0);
  EXPECT_TRUE(host.Allocations().empty());
}

// Four bad calls are recorded in order: an interior pointer and a stack address as foreign frees,
// then a second free and a reallocation of the freed block as double frees.
TEST_F(BasicSuiteTest, TrackerCatchesDoubleForeignAndInteriorFrees) {
  auto* block = static_cast<char*>(Allocate(a, 16));
  int onStack = 0;
  EXPECT_EQ(host.Basic(a)->FreeBlock(block + 4), kErrBlock);
  EXPECT_EQ(host.Basic(a)->FreeBlock(&onStack), kErrBlock);
  EXPECT_EQ(host.Basic(a)->FreeBlock(block), 0);
  // A allocated and freed this block, but the violation is charged to B, the plug-in that made the
  // bad call.
  EXPECT_EQ(host.Basic(b)->FreeBlock(block), kErrBlock);
  void* moved = &onStack;
  EXPECT_EQ(host.Basic(a)->ReallocateBlock(block, 32, &moved), kErrBlock);
  EXPECT_EQ(moved, &onStack);

  ASSERT_EQ(host.Violations().size(), 4u);
  EXPECT_EQ(host.Violations()[2].kind, ViolationKind::kDoubleFree);
  EXPECT_EQ(host.Violations()[2].plugin, b);
  // Each successful call uses up one recorded violation of its kind. Two foreign and two double
  // frees match four calls, so a fifth finds nothing and returns false.
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kForeignFree));
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kForeignFree));
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kDoubleFree));
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kDoubleFree));
  EXPECT_FALSE(host.ExpectViolation(ViolationKind::kDoubleFree));
}

TEST_F(BasicSuiteTest, ReallocateKeepsContentsAndZeroesGrowth) {
  void* none = nullptr;
  auto* block = static_cast<unsigned char*>(Allocate(a, 4));
  std::memcpy(block, "abcd", 4);
  void* grown = nullptr;
  // B reallocates A's block, and the one live block that remains is then attributed to B.
  ASSERT_EQ(host.Basic(b)->ReallocateBlock(block, 8, &grown), 0);
  auto* bytes = static_cast<unsigned char*>(grown);
  EXPECT_EQ(std::memcmp(bytes, "abcd\0\0\0\0", 8), 0);
  // The old address shows the fill of a freed block, so the contents were copied to new memory
  // rather than grown in place.
  EXPECT_EQ(block[0], 0xDD);
  ASSERT_EQ(host.Allocations().size(), 1u);
  EXPECT_EQ(host.Allocations()[0].allocator, b);

  // A refused reallocation leaves the old block valid and the out word untouched.
  host.Inject({kxhost::HostCall::kReallocateBlock, kxhost::Trigger::Nth(1), kxhost::kErrMemory});
  void* untouched = &none;
  EXPECT_EQ(host.Basic(a)->ReallocateBlock(grown, 100, &untouched), kxhost::kErrMemory);
  EXPECT_EQ(untouched, &none);
  EXPECT_EQ(bytes[0], 'a');

  void* fresh = nullptr;
  // A null block makes this a plain allocation, which joins the grown block as the second live
  // one.
  ASSERT_EQ(host.Basic(a)->ReallocateBlock(nullptr, 2, &fresh), 0);
  EXPECT_EQ(host.Allocations().size(), 2u);
  EXPECT_EQ(host.Basic(a)->FreeBlock(fresh), 0);
  EXPECT_EQ(host.Basic(a)->FreeBlock(grown), 0);
}

// Holds are counted per plug-in, suite and version. A's two acquisitions appear as a single entry
// in Balance.
TEST_F(BasicSuiteTest, AcquisitionsBalancePerPlugin) {
  const void* suite = nullptr;
  ASSERT_EQ(host.Basic(a)->AcquireSuite(KX_STRINGS_SUITE, 2, &suite), 0);
  ASSERT_EQ(host.Basic(a)->AcquireSuite(KX_STRINGS_SUITE, 2, &suite), 0);
  EXPECT_EQ(host.Held(a, KX_STRINGS_SUITE, 2), 2);
  EXPECT_EQ(host.Held(b, KX_STRINGS_SUITE, 2), 0);
  ASSERT_EQ(host.Balance().size(), 1u);

  // B cannot give back what A holds: the refusal leaves A's count at 2, and A's own two releases
  // then empty the balance.
  EXPECT_EQ(host.Basic(b)->ReleaseSuite(KX_STRINGS_SUITE, 2), kErrRelease);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kReleaseWithoutAcquire));
  EXPECT_EQ(host.Basic(a)->ReleaseSuite(KX_STRINGS_SUITE, 2), 0);
  EXPECT_EQ(host.Basic(a)->ReleaseSuite(KX_STRINGS_SUITE, 2), 0);
  EXPECT_TRUE(host.Balance().empty());

  // Seeded with a non-null address, so the null checked below must have been written by the failed
  // call.
  const void* missing = &suite;
  EXPECT_EQ(host.Basic(a)->AcquireSuite("No Such Suite", 1, &missing), kxhost::kErrSuiteNotFound);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(host.Basic(a)->AcquireSuite(nullptr, 1, &missing), kxhost::kErrArgument);
  // The log has the two successful requests and the unknown suite. The call with a null name was
  // refused without being logged.
  ASSERT_EQ(host.SuiteRequests().size(), 3u);
  EXPECT_EQ(host.SuiteRequests()[2].result, kxhost::kErrSuiteNotFound);
}

TEST_F(BasicSuiteTest, UndefinedEntryNamesItsTable) {
  using Entry = KXErr (*)(int32_t);
  // The entry receives no plug-in ref, yet the violation names B, because each plug-in has an
  // entry of its own. It answers 0, so only the record shows that it was called.
  auto call = reinterpret_cast<Entry>(host.Undefined(b));
  EXPECT_EQ(call(7), 0);
  ASSERT_EQ(host.Violations().size(), 1u);
  EXPECT_EQ(host.Violations()[0].kind, ViolationKind::kUndefinedCall);
  EXPECT_EQ(host.Violations()[0].plugin, b);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kUndefinedCall));
}

}  // namespace
