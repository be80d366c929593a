#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "handles/HandleKind.h"
#include "handles/LiveHandleTable.h"

using ZEKSpace::HandleKind;
using ZEKSpace::kHandleKindCount;
using ZEKSpace::LiveHandleTable;

namespace {

// Keys are never dereferenced, so any non-null value serves as an address.
const void* Address(std::uintptr_t value) {
  return reinterpret_cast<const void*>(value);
}

HandleKind KindNumber(std::size_t n) {
  return static_cast<HandleKind>(n % kHandleKindCount);
}

// The table answers exactly what the reference map holds, for every candidate address.
void ExpectSame(const LiveHandleTable& table,
                const std::unordered_map<const void*, HandleKind>& reference,
                const std::vector<const void*>& candidates) {
  ASSERT_EQ(table.Count(), reference.size());
  for (const void* address : candidates) {
    const auto it = reference.find(address);
    const auto expected = it == reference.end() ? std::nullopt : std::optional(it->second);
    ASSERT_EQ(table.Find(address), expected) << address;
  }
}

TEST(LiveHandleTableTest, EmptyTableRefusesEverything) {
  LiveHandleTable table;
  EXPECT_EQ(table.Find(nullptr), std::nullopt);
  EXPECT_EQ(table.Find(Address(0x1000)), std::nullopt);
  table.Erase(Address(0x1000));
  table.Erase(nullptr);
  EXPECT_FALSE(table.Insert(nullptr, HandleKind::Item));
  EXPECT_EQ(table.Count(), 0u);

  // Once storage exists, nullptr still never matches an empty slot.
  ASSERT_TRUE(table.Insert(Address(0x1000), HandleKind::Icon));
  EXPECT_EQ(table.Find(nullptr), std::nullopt);
  table.Erase(nullptr);
  EXPECT_EQ(table.Count(), 1u);
}

TEST(LiveHandleTableTest, ClearEmptiesTheTableForReuse) {
  LiveHandleTable table;
  for (std::uintptr_t i = 1; i <= 40; ++i)
    ASSERT_TRUE(table.Insert(Address(i * 64), KindNumber(i)));
  table.Clear();
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_EQ(table.Find(Address(64)), std::nullopt);
  table.Erase(Address(64));
  ASSERT_TRUE(table.Insert(Address(64), HandleKind::List));
  EXPECT_EQ(table.Find(Address(64)), HandleKind::List);
}

TEST(LiveHandleTableTest, DuplicateInsertKeepsTheFirstKind) {
  LiveHandleTable table;
  ASSERT_TRUE(table.Insert(Address(0x2000), HandleKind::Dialog));
  EXPECT_FALSE(table.Insert(Address(0x2000), HandleKind::Image));
  EXPECT_EQ(table.Find(Address(0x2000)), HandleKind::Dialog);
  EXPECT_EQ(table.Count(), 1u);
  table.Erase(Address(0x2000));
  EXPECT_EQ(table.Find(Address(0x2000)), std::nullopt);
  EXPECT_TRUE(table.Insert(Address(0x2000), HandleKind::Image));
  EXPECT_EQ(table.Find(Address(0x2000)), HandleKind::Image);
}

// Addresses that differ only below pointer alignment share a home slot, so each group is one
// probe chain; two adjacent groups make chains that run into each other. Erasing any member,
// in any position, must leave every other member findable.
TEST(LiveHandleTableTest, EraseInsideProbeChainsKeepsTheRestFindable) {
  constexpr std::uintptr_t kGroup = alignof(void*);
  std::vector<const void*> chain;
  for (std::uintptr_t base : {std::uintptr_t{0x7f0000001000}, std::uintptr_t{0x7f0000001008}}) {
    for (std::uintptr_t offset = 0; offset < kGroup; ++offset)
      chain.push_back(Address(base + offset));
  }
  const std::vector<const void*> misses{Address(0x7f0000001010), Address(0x7f0000000ff8)};

  for (std::size_t first = 0; first < chain.size(); ++first) {
    LiveHandleTable table;
    std::unordered_map<const void*, HandleKind> reference;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      ASSERT_TRUE(table.Insert(chain[i], KindNumber(i)));
      reference.emplace(chain[i], KindNumber(i));
    }
    // Start at each position, then erase every third member around the chain.
    for (std::size_t step = 0; step < chain.size(); ++step) {
      const void* gone = chain[(first + step * 3) % chain.size()];
      table.Erase(gone);
      reference.erase(gone);
      std::vector<const void*> candidates = chain;
      candidates.insert(candidates.end(), misses.begin(), misses.end());
      ExpectSame(table, reference, candidates);
    }
  }
}

// Random churn against std::unordered_map over a pool of random aligned addresses and colliding
// groups, in phases that grow the table to thousands of entries and drain it to empty again.
TEST(LiveHandleTableTest, ChurnMatchesAReferenceMap) {
  std::mt19937_64 random(20240611);
  std::vector<const void*> pool;
  for (int i = 0; i < 3000; ++i) {
    const std::uintptr_t aligned = (random() | 1) & ~std::uintptr_t{alignof(void*) - 1};
    pool.push_back(Address(aligned));
    if (i % 10 == 0) pool.push_back(Address(aligned + 1 + random() % (alignof(void*) - 1)));
  }

  LiveHandleTable table;
  std::unordered_map<const void*, HandleKind> reference;
  // Chance, out of 100, that a step inserts rather than erases.
  for (const int insertChance : {90, 50, 10, 80, 5}) {
    for (int step = 0; step < 20000; ++step) {
      const void* address = pool[random() % pool.size()];
      const HandleKind kind = KindNumber(random());
      if (static_cast<int>(random() % 100) < insertChance) {
        ASSERT_EQ(table.Insert(address, kind), reference.try_emplace(address, kind).second);
      } else {
        table.Erase(address);
        reference.erase(address);
      }
      const void* probe = pool[random() % pool.size()];
      const auto it = reference.find(probe);
      ASSERT_EQ(table.Find(probe),
                it == reference.end() ? std::nullopt : std::optional(it->second));
    }
    ExpectSame(table, reference, pool);
  }
  for (const void* address : pool)
    table.Erase(address);
  EXPECT_EQ(table.Count(), 0u);
}

}  // namespace
