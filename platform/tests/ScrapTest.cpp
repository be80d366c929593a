/*
 * Exercises the clipboard calls from both ends: the simulator seeds flavors that the Scrap Manager
 * calls read back, and PutScrapFlavor writes flavors that sim::Scrap then lists. The tests fetch
 * their reference through Current, because a clearing hands out a new one and the old one stops
 * working. Read turns one flavor into a string, so contents with zero bytes can be compared whole.
 */
#include <string>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/Scrap.h>
#include <sim_gtest.h>

namespace {

class ScrapTest : public sim::SimTest {
 protected:
  static ScrapRef Current() {
    ScrapRef scrap = nullptr;
    EXPECT_EQ(GetCurrentScrap(&scrap), noErr);
    return scrap;
  }
  static std::string Read(ScrapRef scrap, ScrapFlavorType type, Size room) {
    std::string bytes(static_cast<std::size_t>(room), '\0');
    // The count goes in as the capacity and comes back as the number of bytes copied, so the
    // resize below cuts the unused tail: a 3-byte flavor read with room for 7 gives a 3-byte
    // string.
    Size count = room;
    EXPECT_EQ(GetScrapFlavorData(scrap, type, &count, bytes.data()), noErr);
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
  }
};

// What another application leaves on the clipboard, whatever its shape, reads back byte for byte
// in the order it was put; a short buffer takes a prefix.
TEST_F(ScrapTest, AnyContentReadsBackInOrder) {
  const std::string odd("\x01\x02\x03", 3);
  const std::string megabyte(1 << 20, '\xAB');
  const struct {
    const char* name;
    // Bytes that contain zeros need an explicit length; from a plain literal, "h\0i\0" would stop
    // after the "h".
    std::vector<sim::ScrapFlavor> flavors;
  } cases[] = {
      {"empty clipboard", {}},
      {"one flavour only", {{kScrapFlavorTypeUnicode, std::string("h\0i\0", 4)}}},
      {"odd size and empty", {{kScrapFlavorTypeUnicode, odd}, {kScrapFlavorTypeText, "", 7}}},
      {"1 MB", {{kScrapFlavorTypeText, megabyte}, {FourCC("PICT"), odd}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sim::SetScrap(c.flavors);
    ScrapRef scrap = Current();
    // Starts at a wrong value so that the empty clipboard proves the call writes 0.
    UInt32 count = 99;
    ASSERT_EQ(GetScrapFlavorCount(scrap, &count), noErr);
    ASSERT_EQ(count, c.flavors.size());
    // One spare entry keeps the buffer real for an empty clipboard and makes the call lower room
    // to the true count.
    std::vector<ScrapFlavorInfo> info(count + 1, {0, 0});
    UInt32 room = count + 1;
    ASSERT_EQ(GetScrapFlavorInfoList(scrap, &room, info.data()), noErr);
    EXPECT_EQ(room, count);
    for (std::size_t i = 0; i < c.flavors.size(); ++i) {
      const sim::ScrapFlavor& put = c.flavors[i];
      EXPECT_EQ(info[i].flavorType, put.type);
      EXPECT_EQ(info[i].flavorFlags, put.flags);
      Size size = -1;
      ASSERT_EQ(GetScrapFlavorSize(scrap, put.type, &size), noErr);
      EXPECT_EQ(size, static_cast<Size>(put.bytes.size()));
      EXPECT_EQ(Read(scrap, put.type, size + 4), put.bytes);
      // Half the room rounds down: the 3-byte flavor is read with room for 1, the empty one with
      // room for 0.
      EXPECT_EQ(Read(scrap, put.type, size / 2), put.bytes.substr(0, put.bytes.size() / 2));
    }
  }
  // A short info list is filled as far as it goes.
  UInt32 one = 1;
  // The last case is still on the clipboard with two flavors, text first, so room for one must
  // return the text entry.
  ScrapFlavorInfo first{0, 0};
  ASSERT_EQ(GetScrapFlavorInfoList(Current(), &one, &first), noErr);
  EXPECT_EQ(one, 1u);
  EXPECT_EQ(first.flavorType, kScrapFlavorTypeText);
}

// Clearing starts a new clipboard under a new reference; what is put there is what others see.
TEST_F(ScrapTest, ClearPutAndAbsentFlavours) {
  sim::SetScrap({{kScrapFlavorTypeText, "old"}});
  ScrapRef before = Current();
  ASSERT_EQ(ClearCurrentScrap(), noErr);
  ScrapRef scrap = Current();
  EXPECT_NE(scrap, before);
  EXPECT_TRUE(sim::Scrap().empty());

  const UniChar text[] = {u'a', 0x00E9};
  ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeUnicode, 0, sizeof text, text), noErr);
  // Null data is accepted with a size of 0, and the flavor then exists: the next put of the same
  // type is refused although the first was empty.
  ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, 0, nullptr), noErr);
  EXPECT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, 1, "x"), paramErr);
  EXPECT_EQ(PutScrapFlavor(scrap, FourCC("styl"), 0, -1, "x"), paramErr);
  EXPECT_EQ(PutScrapFlavor(scrap, FourCC("styl"), 0, 2, nullptr), paramErr);

  const std::vector<sim::ScrapFlavor> seen = sim::Scrap();
  // Two entries show that the three refused puts left nothing behind.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].type, kScrapFlavorTypeUnicode);
  EXPECT_EQ(seen[0].bytes, std::string(reinterpret_cast<const char*>(text), sizeof text));
  EXPECT_EQ(seen[1].bytes, "");

  // Recognisable values show that a failed lookup leaves the caller's size and buffer as they
  // were.
  Size size = 5;
  char byte = 'z';
  EXPECT_EQ(GetScrapFlavorSize(scrap, FourCC("PICT"), &size), noTypeErr);
  EXPECT_EQ(GetScrapFlavorData(scrap, FourCC("PICT"), &size, &byte), noTypeErr);
  EXPECT_EQ(size, 5);
  EXPECT_EQ(byte, 'z');
}

// A reference kept across a clearing is stale: misuse, and the call does nothing.
TEST_F(ScrapTest, StaleReferenceIsMisuse) {
  ScrapRef before = Current();
  ASSERT_EQ(ClearCurrentScrap(), noErr);
  sim::ExpectMisuse misuse("PutScrapFlavor");
  EXPECT_EQ(PutScrapFlavor(before, kScrapFlavorTypeText, 0, 1, "x"), paramErr);
  EXPECT_TRUE(sim::Scrap().empty());
}

}  // namespace
