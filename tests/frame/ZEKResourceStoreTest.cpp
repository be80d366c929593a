/*
 * Checks a store that maps a four-part key to a block of bytes. The first test compares keys on
 * their own, since their order decides which keys count as the same. The others each fill a new
 * store, read it back through its data pointer and size, and check that a taken key refuses new
 * data until it is erased.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "frame/ZEKResourceStore.h"

namespace {

using Key = ZEKResourceStore::Key;

TEST(ZEKResourceStoreTest, KeysOrderByNameBytesThenSignedId1ThenUnsignedId2AndId3) {
  struct Case {
    Key lower, higher;
  };
  const Case cases[] = {
      {{"ZEK", 0, 0, 0}, {"ZEK Dialog", 0, 0, 0}},
      {{"z", 0, 0, 0}, {"\x80", 0, 0, 0}},  // bytes compare unsigned
      {{"a", 100, 0, 0}, {"b", -5, 0, 0}},  // the name decides first
      {{"a", -1, 0, 0}, {"a", 0, 0, 0}},
      {{"a", INT32_MIN, 0, 0}, {"a", INT32_MAX, 0, 0}},
      {{"a", 0, 0, 0}, {"a", 0, 0xFFFFFFFFu, 0}},
      {{"a", 0, 0xFFFFFFFFu, 0}, {"a", 0, uintptr_t{1} << 32, 0}},  // id2 is pointer-sized
      {{"a", 0, 1, 0xFFFFFFFFu}, {"a", 0, 2, 0}},
      {{"a", 0, 0, 0}, {"a", 0, 0, 0xFFFFFFFFu}},
  };
  for (const Case& c : cases) {
    EXPECT_LT(c.lower, c.higher) << c.lower.name << " " << c.lower.id1 << " " << c.lower.id2;
    // The reverse comparison must fail too, so that the order is strict.
    EXPECT_FALSE(c.higher < c.lower);
  }
}

TEST(ZEKResourceStoreTest, KeepsACopyOfTheFirstDataUnderAKeyUntilErased) {
  ZEKResourceStore store;
  const Key key{"ZEK Dialog", 1, 0x7FFF12345678u, 2000};
  char bytes[] = "first";
  ASSERT_TRUE(store.Insert(key, bytes, 5));
  std::memcpy(bytes, "XXXXX", 5);  // the store holds its own copy
  EXPECT_FALSE(store.Insert(key, "second", 6));
  // The size is asserted before the bytes are read, because only five were stored, without a
  // terminator.
  ASSERT_EQ(store.Size(key), 5u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(store.Find(key)), 5), "first");

  store.Erase(key);
  EXPECT_EQ(store.Find(key), nullptr);
  EXPECT_EQ(store.Size(key), 0u);
  store.Erase(key);  // nothing to erase
  ASSERT_TRUE(store.Insert(key, "second", 6));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(store.Find(key)), 6), "second");
}

TEST(ZEKResourceStoreTest, KeysDifferingInOneFieldAreSeparateEntries) {
  ZEKResourceStore store;
  const Key base{"R", 1, 0x1000, 7};
  ASSERT_TRUE(store.Insert(base, "b", 1));
  // The third key differs from the base only above the low 32 bits of id2, so cutting id2 to 32
  // bits would make the two collide.
  const Key others[] = {{"r", 1, 0x1000, 7},
                        {"R", 2, 0x1000, 7},
                        {"R", 1, 0x1000 + (uintptr_t{1} << 32), 7},
                        {"R", 1, 0x1000, 8}};
  for (const Key& other : others) {
    EXPECT_EQ(store.Size(other), 0u) << other.name << other.id1 << other.id2 << other.id3;
    EXPECT_TRUE(store.Insert(other, "o", 1));
  }
  EXPECT_EQ(*store.Find(base), 'b');
}

TEST(ZEKResourceStoreTest, AnEmptyEntryIsStoredButMeasuresZero) {
  ZEKResourceStore store;
  const Key key{"R", 0, 0, 0};
  ASSERT_TRUE(store.Insert(key, nullptr, 0));
  // A size of 0 is also what a missing key gives. Only the refused insert below shows that the
  // entry exists.
  EXPECT_EQ(store.Size(key), 0u);
  EXPECT_FALSE(store.Insert(key, "late", 4));  // the key is taken
  EXPECT_EQ(store.Size(key), 0u);
}

}  // namespace
