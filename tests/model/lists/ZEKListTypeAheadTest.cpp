// Type-ahead: the buffer, its reset timer on the virtual clock, and the prefix, substring and
// nearest stages of the search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListFixture.h"
#include "mac/Script.h"

namespace {

class ZEKListTypeAheadTest : public ListFixture {
 protected:
  // Types the characters at the time given, serving the timers first as the event loop does.
  std::string Type(const std::string& keys, uint32_t now) {
    // Expired timers run before the first key, so a buffer whose delay has passed is already empty
    // when it is typed into.
    TimerTable::RunTimers(&tracker(), false, now);
    const ZEKEntry* found = nullptr;
    for (const char key : keys)
      found = list().TypeAheadKey(static_cast<uint8_t>(key), nullptr);
    return TextOf(found);
  }
};

TEST_F(ZEKListTypeAheadTest, SearchGoesFromPrefixToSubstringToTheNearestText) {
  AddTexts({"apple", "Cherry", "banana"});
  struct Row {
    std::string keys;
    std::string found;
  };
  // "az" starts no text and lies in none, so the search takes the next text in order, "banana";
  // nothing follows "z", so it gets the greatest, "Cherry". "err" and "nan" are found inside a
  // text.
  const std::vector<Row> rows = {
      {"A", "apple"},    {"az", "banana"}, {"z", "Cherry"}, {"err", "Cherry"},
      {"nan", "banana"}, {"b", "banana"},  {"C", "Cherry"},
  };
  list().SetTypeAheadDelay(-1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys);
    // No timer runs with a delay of -1, so the keys of the previous row would stay; the empty
    // prefix clears the buffer.
    list().FindEntryByPrefix("", 0);
    EXPECT_EQ(Type(row.keys, GetTickMilliseconds()), row.found);
  }
}

TEST_F(ZEKListTypeAheadTest, TheBufferEmptiesOnlyAfterTheDelay) {
  AddTexts({"bed", "banana", "cherry"});
  const uint32_t start = Advance(0);
  EXPECT_EQ(Type("b", start), "bed");
  // 499 and 501 lie on either side of the default delay. After 499 the b is still there and "ba"
  // finds banana; after 501 the buffer is empty, so c stands alone and the length is 1.
  EXPECT_EQ(Type("a", Advance(499)), "banana");
  EXPECT_EQ(Type("c", Advance(501)), "cherry");
  EXPECT_EQ(list().GetTypeAheadLength(), 1);

  list().SetTypeAheadDelay(-1);
  Type("b", Advance(600));
  Type("e", Advance(10000));
  EXPECT_EQ(std::string(list().GetTypeAheadText()), "be");
  EXPECT_EQ(TimerTable::Count(), 0u) << "no timer without a delay";
}

TEST_F(ZEKListTypeAheadTest, TheBufferKeepsAtMost62Characters) {
  AddTexts({std::string(70, 'a'), "b"});
  list().SetTypeAheadDelay(-1);
  // The buffer is full after 62 a's; the last a and the b are dropped. A stored b would leave no
  // text with that prefix.
  EXPECT_EQ(Type(std::string(63, 'a') + "b", 0), std::string(70, 'a'));
  EXPECT_EQ(list().GetTypeAheadLength(), 62);
  // A two-byte character takes two places, and only when both are free.
  list().FindEntryByPrefix(std::string(61, 'a').c_str(), 61);
  // 61 + 2 is more than 62, so the character is refused whole instead of being stored by half;
  // from 60 it fits exactly.
  list().TypeAheadKey(0x8140, nullptr);
  EXPECT_EQ(list().GetTypeAheadLength(), 61);
  list().FindEntryByPrefix(std::string(60, 'a').c_str(), 60);
  list().TypeAheadKey(0x8140, nullptr);
  EXPECT_EQ(list().GetTypeAheadLength(), 62);
}

TEST_F(ZEKListTypeAheadTest, PrefixSearchTakesAtMost62CharactersOfTheText) {
  const std::string kilobyte(1024, 'q');
  AddTexts({"x", kilobyte, ""});
  struct Row {
    std::string text;
    int32_t length;
    int32_t stored;
    std::string found;
  };
  // A length beyond the text stops at its end, so INT32_MAX stores 1 for "X", and a negative one
  // counts as 0. An empty prefix matches the first entry.
  const std::vector<Row> rows = {
      {kilobyte, 100, 62, kilobyte}, {kilobyte, 1024, 62, kilobyte}, {"X", -5, 0, "x"},
      {"X", INT32_MAX, 1, "x"},      {"\xC0\xFF", 2, 2, "x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    EXPECT_EQ(TextOf(list().FindEntryByPrefix(row.text.c_str(), row.length)), row.found);
    EXPECT_EQ(list().GetTypeAheadLength(), row.stored);
  }
  EXPECT_EQ(TimerTable::Count(), 0u) << "a prefix search starts no reset timer";
}

TEST_F(ZEKListTypeAheadTest, EmptyListsAndNoCharactersFindNothingNew) {
  list().SetTypeAheadDelay(0);
  EXPECT_EQ(list().TypeAheadKey('a', nullptr), nullptr);
  AddTexts({"one", "two"});
  list().FindEntryByPrefix("t", 1);
  EXPECT_EQ(TextOf(list().TypeAheadKey(0, nullptr)), "two");
  EXPECT_EQ(TextOf(list().TypeAheadKey(0xFF, nullptr)), "two") << "the greatest text";
}

TEST_F(ZEKListTypeAheadTest, AHintPrefersTheShortestTextWithThatEnding) {
  AddTexts({"file.txt", "file.c", "f.c", "g.c"});
  list().SetTypeAheadDelay(-1);
  // Both file.c and f.c begin with f and end in .c; the shorter wins. With "fq" no text qualifies,
  // and a search with a hint does not go on to the nearest text.
  EXPECT_EQ(TextOf(list().TypeAheadKey('f', ".c")), "f.c");
  EXPECT_EQ(TextOf(list().TypeAheadKey('q', ".c")), "(none)");
  // An empty hint is none: the buffer "fq" goes on to the nearest stage.
  EXPECT_EQ(TextOf(list().TypeAheadKey(0, "")), "g.c");
}

TEST_F(ZEKListTypeAheadTest, NoTimerOutlivesTheList) {
  AddTexts({"a"});
  list().TypeAheadKey('a', nullptr);
  EXPECT_EQ(TimerTable::Count(), 1u);
  // The key left a timer pending for this list, so destroying the list must take it out of the
  // table before it can fire.
  DestroyListItem();
  EXPECT_EQ(TimerTable::Count(), 0u);
}

}  // namespace

namespace {

TEST_F(ZEKListTypeAheadTest, ScriptsThatKeepCaseSearchExactlyFirst) {
  AddTexts({"Apple", "apple", "Banana"});
  list().SetTypeAheadDelay(-1);
  EXPECT_EQ(Type("a", 0), "Apple");
  KeyScript(1);
  list().FindEntryByPrefix("", 0);
  EXPECT_EQ(Type("a", 0), "apple");
  EXPECT_EQ(std::string(list().GetTypeAheadText()), "a");
  list().FindEntryByPrefix("", 0);
  EXPECT_EQ(Type("b", 0), "Banana") << "the folding pass after the exact one";
  EXPECT_EQ(std::string(list().GetTypeAheadText()), "b");
  list().FindEntryByPrefix("B", 1);
  EXPECT_EQ(std::string(list().GetTypeAheadText()), "B") << "the typed case is kept";
  KeyScript(0);
}

}  // namespace

namespace {

TEST_F(ZEKListTypeAheadTest, ADelayOfZeroEmptiesTheBufferAtTheNextServe) {
  AddTexts({"ab", "b"});
  list().SetTypeAheadDelay(0);
  EXPECT_EQ(Type("a", Advance(0)), "ab");
  EXPECT_EQ(Type("b", Advance(1)), "b") << "the buffer was \"a\" no longer";
}

TEST_F(ZEKListTypeAheadTest, UnicodeTextsWithLoneSurrogatesAreSearchedWithoutFault) {
  list().SetTypeAheadDelay(-1);
  // One text has a high surrogate with no low one after it, the next a low one with no high one
  // before. For "p" it is left open which entry is found.
  for (const char16_t* text : {u"\xD800pear", u"plum\xDC00", u"fig"}) {
    list().InsertEntry(-1)->SetText(ZEKString(text));
  }
  EXPECT_EQ(list().FindEntryByPrefix("fi", 2), list().GetEntryAtIndex(2));
  EXPECT_NE(list().FindEntryByPrefix("p", 1), nullptr);
}

}  // namespace
