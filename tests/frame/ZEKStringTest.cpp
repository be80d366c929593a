/*
 * Checks a string value that holds either 8-bit text with a script or UTF-16 text, and that
 * converts between the two through a table of host functions. The fixture attaches that table, or
 * none, together with an options word, and both affect the results: the options and the system
 * script decide the default script, and a missing table makes conversions throw. Most tests run
 * rows of inputs through one operation and compare the text, the script, the thrown code or the
 * number of host calls. The last tests carry the text to Core Foundation strings and back.
 */
#include "frame/ZEKString.h"
#include "frame/ZEKStringCF.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <kxhost/HostErrors.h>

#include "frame/ErrorCodes.h"
#include "tests/frame/ZEKStringFixture.h"

namespace {

constexpr int16_t kRoman = 0;
constexpr int16_t kJapanese = 1;

// Two double-byte characters of the Japanese script, and one followed by a single byte.
constexpr std::string_view kKanji = "\x82\xA0\x82\xA2";
// Two literals, because "\xA0b" would be read as one hex escape. These views cover whole literals,
// so a zero follows the text and data() can be passed as a C string.
constexpr std::string_view kKanjiB =
    "\x82\xA0"
    "b";
// A half-width katakana: one byte in script 1, another character in script 0.
constexpr std::string_view kKatakana = "\xB1";

using ZEKStringTest = ZEKStringFixture;

// ---------------------------------------------------------------------------------------------
// Forms and setters

TEST_F(ZEKStringTest, EverySetterKeepsExactlyOneForm) {
  ZEKString s("abc", kJapanese);
  EXPECT_TRUE(s.IsNarrow());
  EXPECT_EQ(s.GetScript(), kJapanese);

  s.SetUnicode(u"xyz");
  EXPECT_FALSE(s.IsNarrow());
  EXPECT_TRUE(s.IsNarrowEmpty());
  EXPECT_EQ(s.GetScript(), ZEKString::DefaultScript());
  EXPECT_EQ(s.Length(), 3u);

  s = "back";
  EXPECT_TRUE(s.IsNarrow());
  EXPECT_EQ(s.UnicodeLength(), 0u);
  EXPECT_EQ(NarrowText(s), "back");

  // Null text empties the string, and the script passed with it gives way to the default one.
  s.SetText(nullptr, kJapanese);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetScript(), ZEKString::DefaultScript());
  s = u"wide";
  s.SetUnicode(nullptr);
  EXPECT_TRUE(s.IsEmpty());
}

TEST_F(ZEKStringTest, SetUnicodeResetsTheScriptToTheDefault) {
  Enter(kJapanese, 0x800, true);  // Roman input forced: the default script is 0
  ZEKString s(kKanji.data(), kJapanese);
  s.SetUnicode(u"a");
  EXPECT_EQ(s.GetScript(), kRoman);

  // Without the option the default is the system script, 1. The string is given script 25 first,
  // so neither its old script nor Roman could pass for the right answer.
  Enter(kJapanese, 0, true);
  s.SetText("b", 25);
  s.SetUnicode(u"a");
  EXPECT_EQ(s.GetScript(), kJapanese);
}

TEST_F(ZEKStringTest, UnicodeFlagIsCopiedAndCleared) {
  ZEKString s(u"text");
  s.SetUnicodeFlag(true);
  ZEKString copy(s);
  ZEKString assigned;
  assigned.Assign(s);
  EXPECT_TRUE(copy.UnicodeFlag());
  EXPECT_TRUE(assigned.UnicodeFlag());
  EXPECT_TRUE(ZEKString::Equals(assigned, s, true));
  // Assigning a string to itself must not empty it on the way.
  assigned.Assign(assigned);
  EXPECT_EQ(UnicodeText(assigned), u"text");
  // Clearing drops the flag together with the text.
  s.Clear();
  EXPECT_FALSE(s.UnicodeFlag());
  EXPECT_TRUE(s.IsEmpty());
}

TEST_F(ZEKStringTest, LocalizationKeysAreNarrowOnly) {
  // A key starts with three dollar signs in a row. The last line has the same text in wide form
  // and is not a key.
  EXPECT_TRUE(ZEKString("$$$/List/Name=Name").IsLocalizationKey());
  EXPECT_FALSE(ZEKString("$$").IsLocalizationKey());
  EXPECT_FALSE(ZEKString("$ $$").IsLocalizationKey());
  EXPECT_FALSE(ZEKString(u"$$$/List/Name=Name").IsLocalizationKey());
}

TEST_F(ZEKStringTest, IsSpaceAtReadsBytesUnsignedAndAnswersFalseOutOfRange) {
  // As a signed char 0xA0 would be negative and so lie below the code of a space, which is why
  // bytes have to be read unsigned. Offset 3 equals the length and is already out of range.
  const ZEKString narrow("\xA0 x");
  EXPECT_FALSE(narrow.IsSpaceAt(0));
  EXPECT_TRUE(narrow.IsSpaceAt(1));
  EXPECT_FALSE(narrow.IsSpaceAt(2));
  EXPECT_FALSE(narrow.IsSpaceAt(3));
  // U+0100 has a low byte of 0, so the whole unit has to be tested, not just its low 8 bits.
  const ZEKString wide(u"\t\u0100");
  EXPECT_TRUE(wide.IsSpaceAt(0));
  EXPECT_FALSE(wide.IsSpaceAt(1));
  EXPECT_FALSE(wide.IsSpaceAt(99));
}

// ---------------------------------------------------------------------------------------------
// Comparison

struct EqualsCase {
  ZEKString a;
  ZEKString b;
  // When false, leading spaces and tabs are skipped on either side before comparing.
  bool exact;
  bool expected;
};

TEST_F(ZEKStringTest, EqualsAcrossFormsScriptsAndSuitePresence) {
  const std::string spacedKanji = "  " + std::string(kKanji);
  // The rows cover each pairing of forms: narrow with narrow, wide with wide, and mixed pairs with
  // the narrow string on either side.
  const EqualsCase cases[] = {
      {Narrow("Hello", kRoman), Narrow("Hello", kRoman), true, true},
      {Narrow("Hello", kRoman), Narrow("Hello", kJapanese), true, true},  // scripts not compared
      {Narrow("Hello", kRoman), Narrow("hello", kRoman), true, false},
      {Narrow(kKanji, kJapanese), Wide(kKanji, kJapanese), true, true},
      {Wide(kKanji, kJapanese), Narrow(kKanji, kJapanese), true, true},
      {Wide(kKanji, kJapanese), Wide(kKanji, kJapanese), true, true},
      {Narrow(kKatakana, kJapanese), Wide(kKatakana, kJapanese), true, true},
      // The narrow side is read in its own script.
      {Narrow(kKatakana, kRoman), Wide(kKatakana, kJapanese), true, false},
      {Narrow("  Hello", kRoman), Narrow("Hello", kRoman), false, true},
      {Narrow("  Hello", kRoman), Narrow("Hello", kRoman), true, false},
      {Wide("Hello", kRoman), Wide(" \tHello", kRoman), false, true},
      {Wide("Hello", kRoman), Wide(" \tHello", kRoman), true, false},
      {Narrow(spacedKanji, kJapanese), Wide(kKanji, kJapanese), false, true},
      {Narrow(spacedKanji, kJapanese), Wide(kKanji, kJapanese), true, false},
      {Wide("Help", kRoman), Narrow("Hello", kRoman), false, false},
      {Narrow("", kRoman), Narrow("", kJapanese), true, true},
  };
  for (bool withSuite : {true, false}) {
    UseSuite(withSuite);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const EqualsCase& c = cases[i];
      SCOPED_TRACE(testing::Message()
                   << "case " << i << (withSuite ? " with" : " without") << " suite");
      // Only a mixed pair needs a conversion, so only that pair throws without the suite, even
      // where the answer would be false. Pairs of one form must give the same answers as with the
      // suite.
      if (!withSuite && c.a.IsNarrow() != c.b.IsNarrow()) {
        EXPECT_EQ(ThrownCode([&] { ZEKString::Equals(c.a, c.b, c.exact); }), kErrSuiteNotFound);
        continue;
      }
      EXPECT_EQ(ZEKString::Equals(c.a, c.b, c.exact), c.expected);
      // The != operator takes no exact argument and compares exactly, so it can be checked only
      // against the exact rows.
      if (c.exact) {
        EXPECT_EQ(c.a != c.b, !c.expected);
      }
    }
  }
}

struct EqualsTextCase {
  ZEKString value;
  std::string text;
  int16_t script;
  bool exact;
  bool expected;
};

TEST_F(ZEKStringTest, EqualsTextReadsTheTextInTheGivenScript) {
  // Two narrow texts with the same bytes but different scripts are unequal here, whereas Equals
  // above ignores the scripts. A wide value is compared with the text as decoded in the given
  // script, so the katakana byte read as Roman does not match.
  const EqualsTextCase cases[] = {
      {Wide(kKanji, kJapanese), std::string(kKanji), kJapanese, true, true},
      {Wide(kKatakana, kJapanese), std::string(kKatakana), kRoman, true, false},
      {Wide("Hello", kRoman), "  Hello", kRoman, false, true},
      {Wide("Hello", kRoman), "  Hello", kRoman, true, false},
      {Narrow(kKanji, kJapanese), std::string(kKanji), kJapanese, true, true},
      {Narrow(kKanji, kJapanese), std::string(kKanji), kRoman, true, false},  // scripts differ
      {Narrow("Hello", kRoman), " Hello", kRoman, false, true},
      {Narrow("Hello", kRoman), " Hello", kRoman, true, false},
  };
  for (bool withSuite : {true, false}) {
    UseSuite(withSuite);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const EqualsTextCase& c = cases[i];
      SCOPED_TRACE(testing::Message()
                   << "case " << i << (withSuite ? " with" : " without") << " suite");
      const auto call = [&] { return c.value.EqualsText(c.text.c_str(), c.script, c.exact); };
      // The given text is 8-bit, so the form of the value alone decides whether a conversion is
      // needed.
      if (!withSuite && !c.value.IsNarrow()) {
        EXPECT_EQ(ThrownCode(call), kErrSuiteNotFound);
      } else {
        EXPECT_EQ(call(), c.expected);
      }
    }
  }
}

TEST_F(ZEKStringTest, NullTextsCompareAsEmpty) {
  // The default script is passed because a narrow value also compares scripts, and an empty string
  // has the default one.
  EXPECT_TRUE(ZEKString().EqualsText(nullptr, ZEKString::DefaultScript(), true));
  EXPECT_FALSE(ZEKString(u"a").EqualsText(nullptr, kRoman, true));
  EXPECT_TRUE(ZEKString::UnicodeEquals(nullptr, nullptr, true, kRoman));
  EXPECT_TRUE(ZEKString::UnicodeEquals(" a", u"a", false, kRoman));
}

// ---------------------------------------------------------------------------------------------
// Copying out

struct CutCase {
  ZEKString value;
  // The size of the buffer, terminator included, so at most n - 1 bytes of text fit.
  int32_t n;
  std::string expected;
};

TEST_F(ZEKStringTest, GetCStringNeverEndsOnAFirstByte) {
  // With n = 4 there is room for three bytes, but the third starts a new character, so two are
  // kept. With n = 3 the two bytes form a whole character although the second looks like a first
  // byte. Looking at the last byte alone cannot tell these cases apart; the scan has to start at
  // the beginning.
  const std::string trailLikeLead = "\x82\x82\x82\xA0";  // the second 0x82 is a last byte
  // The wide rows rely on this: in Roman, the value's own script, the cut at n = 2 would leave a
  // lone 0x82 instead of an empty text.
  ASSERT_EQ(Wide(kKanjiB, kJapanese).GetScript(), kRoman);
  const CutCase cases[] = {
      {Narrow(kKanjiB, kJapanese), 1, ""},
      {Narrow(kKanjiB, kJapanese), 2, ""},
      {Narrow(kKanjiB, kJapanese), 3, "\x82\xA0"},
      {Narrow(kKanjiB, kJapanese), 4, std::string(kKanjiB)},
      {Narrow(kKanjiB, kRoman), 2, "\x82"},  // no double-byte characters in Roman
      {Narrow(trailLikeLead, kJapanese), 3, "\x82\x82"},
      {Narrow(trailLikeLead, kJapanese), 4, "\x82\x82"},
      // Wide text is cut in the script it was converted in, whatever the value's own script.
      {Wide(kKanjiB, kJapanese), 1, ""},
      {Wide(kKanjiB, kJapanese), 2, ""},
      {Wide(kKanjiB, kJapanese), 3, "\x82\xA0"},
      {Wide(kKanjiB, kJapanese), 9, std::string(kKanjiB)},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const CutCase& c = cases[i];
    SCOPED_TRACE(testing::Message() << "case " << i << " n = " << c.n);
    EXPECT_EQ(CopiedOut<char>(c.n, [&](char* b, int32_t n) { c.value.GetCString(b, n); }),
              c.expected);
    // CopyNarrow does not convert, so a wide value gives an empty text, and a narrow one is cut
    // just as GetCString cuts it.
    const std::string narrowCopy = c.value.IsNarrow() ? c.expected : "";
    EXPECT_EQ(CopiedOut<char>(c.n, [&](char* b, int32_t n) { c.value.CopyNarrow(b, n); }),
              narrowCopy);
  }
}

TEST_F(ZEKStringTest, CopyOutsIntoShortBuffersAndNonPositiveSizes) {
  const ZEKString narrow(kKanji.data(), kJapanese);
  const ZEKString wide(u"wide");
  const std::u16string kanji = Decoded(kKanji, kJapanese);
  // For these sizes the whole buffer is guard, so even a terminator written at its start would be
  // caught.
  for (int32_t n : {0, -1}) {
    EXPECT_EQ(CopiedOut<char>(n, [&](char* b, int32_t m) { narrow.GetCString(b, m); }), "");
    EXPECT_EQ(CopiedOut<char>(n, [&](char* b, int32_t m) { wide.GetCString(b, m); }), "");
    EXPECT_EQ(CopiedOut<char16_t>(n, [&](char16_t* b, int32_t m) { wide.GetUnicode(b, m); }), u"");
    EXPECT_EQ(CopiedOut<char16_t>(n, [&](char16_t* b, int32_t m) { narrow.GetUnicode(b, m); }),
              u"");
  }
  // None of the calls above may have started a conversion, so the size has to be checked before
  // the host is asked for anything.
  EXPECT_EQ(converters_.Counts().toUnicodeSizing + converters_.Counts().bestScript, 0);
  EXPECT_EQ(CopiedOut<char16_t>(1, [&](char16_t* b, int32_t m) { wide.GetUnicode(b, m); }), u"");
  EXPECT_EQ(CopiedOut<char16_t>(3, [&](char16_t* b, int32_t m) { wide.GetUnicode(b, m); }), u"wi");
  // Two units leave room for one character and the terminator, so the converted text is cut after
  // its first unit.
  EXPECT_EQ(CopiedOut<char16_t>(2, [&](char16_t* b, int32_t m) { narrow.GetUnicode(b, m); }),
            kanji.substr(0, 1));
  EXPECT_EQ(CopiedOut<char16_t>(9, [&](char16_t* b, int32_t m) { narrow.GetUnicode(b, m); }),
            kanji);
  // Like CopyNarrow, CopyUnicode does not convert: it gives nothing for a narrow string and the
  // text itself for a wide one.
  EXPECT_EQ(CopiedOut<char16_t>(9, [&](char16_t* b, int32_t m) { narrow.CopyUnicode(b, m); }), u"");
  EXPECT_EQ(CopiedOut<char16_t>(9, [&](char16_t* b, int32_t m) { wide.CopyUnicode(b, m); }),
            u"wide");

  // A null buffer is ignored even with a positive size; these calls only have to return without
  // throwing or crashing.
  narrow.GetCString(nullptr, 10);
  narrow.CopyNarrow(nullptr, 10);
  wide.GetUnicode(nullptr, 10);
  wide.CopyUnicode(nullptr, 10);
}

// ---------------------------------------------------------------------------------------------
// The host's Unicode suite

auto CountsOf(const kxhost::UnicodeCallCounts& c) {
  // The order matches the tuple that each step below expects.
  return std::make_tuple(c.toUnicodeSizing, c.toUnicodeFilling, c.fromUnicodeSizing,
                         c.fromUnicodeFilling, c.bestScript);
}

TEST_F(ZEKStringTest, WholeTextConversionsAskForTheLengthFirst) {
  const ZEKString narrow(kKanji.data(), kJapanese);
  const ZEKString wide(Decoded(kKanji, kJapanese).c_str());
  char16_t units[16];
  char bytes[16];
  struct Step {
    const char* name;
    std::function<void()> run;
    std::tuple<int, int, int, int, int> counts;  // to sizing, filling, from sizing, filling, best
  };
  // A copy out or a replace makes one sizing call and one filling call. Equals makes only the
  // filling call. GetCString also asks for the best script, because wide text carries none to
  // convert into, while a replace in a narrow string uses that string's own script. An empty text
  // reaches the host not at all.
  const Step steps[] = {
      {"GetUnicode", [&] { narrow.GetUnicode(units, 16); }, {1, 1, 0, 0, 0}},
      {"GetCString", [&] { wide.GetCString(bytes, 16); }, {0, 0, 1, 1, 1}},
      {"Equals", [&] { ZEKString::Equals(narrow, wide, true); }, {0, 1, 0, 0, 0}},
      {"Replace wide", [&] { ZEKString(u"x").Replace(0, 0, narrow); }, {1, 1, 0, 0, 0}},
      {"Replace narrow", [&] { ZEKString("x").Replace(0, 0, wide); }, {0, 0, 1, 1, 0}},
      {"empty", [&] { ZEKString().GetUnicode(units, 16); }, {0, 0, 0, 0, 0}},
  };
  for (const Step& step : steps) {
    // The counts add up over calls, so each step starts again from zero.
    converters_.ResetCounts();
    step.run();
    EXPECT_EQ(CountsOf(converters_.Counts()), step.counts) << step.name;
  }
  // The last step still wrote a terminator over the text of the first one, though it made no host
  // call.
  EXPECT_EQ(std::u16string(units), u"");
  EXPECT_EQ(std::string(bytes), kKanji);
}

TEST_F(ZEKStringTest, WithoutTheSuiteConversionsThrowAndGuardedCallersDoNothing) {
  UseSuite(false);
  const ZEKString narrow("abc", kRoman);
  const ZEKString wide(u"abc");
  char16_t units[8];
  char bytes[8];
  // On entry the count gives the room in the buffer, as it does for the filling calls of the host.
  uint32_t count = 8;
  ZEKFontRecord font{};
  // Each of these needs the host's table, so each must throw the same code and not return an empty
  // or partial result.
  const std::function<void()> throwing[] = {
      [&] { narrow.GetUnicode(units, 8); },
      [&] { wide.GetCString(bytes, 8); },
      [&] { ZEKString::Equals(narrow, wide, false); },
      [&] { ZEKString::UnicodeEquals("abc", u"abc", true, kRoman); },
      [&] { ZEKString::ToUnicode("abc", 3, units, &count, kRoman); },
      [&] { ZEKString::FromUnicode(u"abc", 3, bytes, &count, kRoman); },
      [&] { ZEKString::GetBestScript(u"abc"); },
      [&] { ZEKString::UnicodeHostProc3(kRoman, 0, &font); },
  };
  for (std::size_t i = 0; i < std::size(throwing); ++i) {
    EXPECT_EQ(ThrownCode(throwing[i]), kErrSuiteNotFound) << "call " << i;
  }

  EXPECT_FALSE(ZEKString::HasUnicodeSuite());
  ZEKString edited(u"abc");
  // Replace needs a conversion here too, but it leaves the string as it was and does not throw.
  edited.Replace(1, 1, narrow);
  EXPECT_EQ(UnicodeText(edited), u"abc");
  // The edited string is a temporary, so this checks only that nothing is thrown.
  ZEKString(narrow).Replace(0, 1, wide);
  ZEKString::CallUnicodeProc3ForText(u"abc", 0, false, &font);
  // Copying out in the form that a string already has needs no suite.
  EXPECT_EQ(CopiedOut<char>(8, [&](char* b, int32_t n) { narrow.GetCString(b, n); }), "abc");
  EXPECT_EQ(CopiedOut<char16_t>(8, [&](char16_t* b, int32_t n) { wide.GetUnicode(b, n); }), u"abc");
  EXPECT_EQ(converters_.Counts().adjustFont, 0);
}

// A host whose procedures fail, or report more than the buffer they were given.
struct MisbehavingHost {
  // When not 0, every function of the table returns this code at once. It is static and outlives a
  // test, so a test that sets it has to put it back.
  static inline KXErr failure = 0;
  static inline uint32_t sized = 0;  // the count a sizing call reports

  // A null buffer marks a sizing call and any other a filling call, with the room given in the
  // count. Filling writes just that many units and then reports 100 more, so the false count is
  // the only thing wrong with it.
  template <typename Unit>
  static KXErr Convert(const void*, uint32_t, Unit* buffer, uint32_t* count, int16_t) {
    if (failure != 0) return failure;
    if (buffer == nullptr) {
      *count = sized;
      return 0;
    }
    for (uint32_t i = 0; i < *count; ++i)
      buffer[i] = 'm';
    *count += 100;
    return 0;
  }
  static KXErr ToUnicode(const char* t, uint32_t l, ZEKUniChar* b, uint32_t* c, int16_t s) {
    return Convert(t, l, b, c, s);
  }
  static KXErr FromUnicode(const ZEKUniChar* t, uint32_t l, char* b, uint32_t* c, int16_t s) {
    return Convert(t, l, b, c, s);
  }
  static KXErr BestScript(const ZEKUniChar*, int16_t, int16_t*) { return failure; }
  static KXErr AdjustFont(int16_t, int32_t, ZEKFontRecord*) { return failure; }

  // The table has the same type as the one the converters give, so it can be attached in their
  // place.
  static constexpr ZEKHostInitUnicodeSuite1 kTable = {ToUnicode, FromUnicode, BestScript,
                                                      AdjustFont};
};

TEST_F(ZEKStringTest, HostFailuresAreThrownWithTheirCode) {
  // Replaces the table that the fixture attached, while keeping the same options.
  ZEKStringEnvironment::Attach(&MisbehavingHost::kTable, &options_);
  MisbehavingHost::failure = kxhost::kErrBuffer;
  ZEKFontRecord font{};
  char bytes[8];
  char16_t units[8];
  // The host's own code has to come out of each call unchanged, whichever of its functions failed.
  const std::function<void()> calls[] = {
      [&] { ZEKString("abc").GetUnicode(units, 8); },
      [&] { ZEKString(u"abc").GetCString(bytes, 8); },
      [&] { ZEKString::Equals(ZEKString("abc"), ZEKString(u"abc"), true); },
      [&] { ZEKString::CallUnicodeProc3ForText(u"abc", 0, true, &font); },
  };
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    EXPECT_EQ(ThrownCode(calls[i]), kxhost::kErrBuffer) << "call " << i;
  }
  // Left set, the code would also fail the conversions of later tests that attach this table.
  MisbehavingHost::failure = 0;
}

TEST_F(ZEKStringTest, CountsReportedPastTheBufferAreClamped) {
  ZEKStringEnvironment::Attach(&MisbehavingHost::kTable, &options_);
  // Each sizing call now reports 3 units whatever the text. The filling call then gets room for 3,
  // writes "mmm" and reports 103, which has to be cut back to 3, although the source has 6
  // characters.
  MisbehavingHost::sized = 3;
  const ZEKString narrow("abcdef");
  const ZEKString wide(u"abcdef");
  EXPECT_EQ(CopiedOut<char16_t>(9, [&](char16_t* b, int32_t n) { narrow.GetUnicode(b, n); }),
            u"mmm");
  EXPECT_EQ(CopiedOut<char>(9, [&](char* b, int32_t n) { wide.GetCString(b, n); }), "mmm");
  // One call into a buffer of a unit per byte plus one.
  EXPECT_TRUE(ZEKString::UnicodeEquals("abc", u"mmmm", true, kRoman));
  ZEKString edited(u"xy");
  // The same clamped "mmm" is inserted between x and y. Trusting the reported count would take in
  // units past the buffer.
  edited.Replace(1, 0, narrow);
  EXPECT_EQ(UnicodeText(edited), u"xmmmy");
  uint32_t count = 2;
  // The temporary vector lives until the end of the full expression, so its buffer stays valid
  // during the call. The count goes in as 2, is reported as 102 and must come back as 2.
  ZEKString::ToUnicode("abc", 3, std::vector<char16_t>(2).data(), &count, kRoman);
  EXPECT_EQ(count, 2u);
}

TEST_F(ZEKStringTest, BestScriptFallsBackToTheSystemScript) {
  // With Japanese as the system script, the fallback differs from the answer for plain letters, so
  // the two can be told apart for the same text.
  Enter(kJapanese, 0, true);
  EXPECT_EQ(ZEKString::GetBestScript(u"abc"), kRoman);
  EXPECT_EQ(ZEKString::GetBestScript(Decoded(kKanji, kJapanese).c_str()), kJapanese);
  // From here the host cannot name a script, and "abc" gives the system script instead of Roman.
  converters_.SetBestScriptAvailable(false);
  EXPECT_EQ(ZEKString::GetBestScript(u"abc"), kJapanese);
}

TEST_F(ZEKStringTest, FontAdjustmentUsesRomanOrTheBestScript) {
  std::vector<int16_t> scripts;
  // The rule only records the script of each call. It captures a local by reference, so it must
  // not run after this test has ended.
  converters_.fontRule = [&](int16_t script, int32_t, ZEKFontRecord&) {
    scripts.push_back(script);
  };
  ZEKFontRecord font{};
  const std::u16string kanji = Decoded(kKanji, kJapanese);
  // With false the script is the best one for the text, here Japanese; with true it is Roman for
  // the same text. The direct call below passes its script through unchanged.
  ZEKString::CallUnicodeProc3ForText(kanji.c_str(), 0, false, &font);
  ZEKString::CallUnicodeProc3ForText(kanji.c_str(), 0, true, &font);
  ZEKString::UnicodeHostProc3(25, 0, &font);
  EXPECT_EQ(scripts, (std::vector<int16_t>{kJapanese, kRoman, 25}));
  // The suite is attached here, so the error is about the null font record alone.
  EXPECT_EQ(ThrownCode([] { ZEKString::UnicodeHostProc3(0, 0, nullptr); }), kErrParameter);
}

// ---------------------------------------------------------------------------------------------
// Scanning and editing

struct HighCase {
  ZEKString value;
  bool highWithoutOption;
  bool highWithOption;  // context option 0x200000
};

TEST_F(ZEKStringTest, HasHighCharactersPerFormAndOption) {
  // In wide text a unit above U+007F is high, but with the option the limit moves up to U+01FF, so
  // U+0200 is the first high one. In narrow text only a double-byte character of the string's
  // script counts: the single katakana byte does not, nor do the Japanese bytes read as Roman. The
  // option changes nothing there.
  const HighCase cases[] = {
      {ZEKString(u"caf\u00E9"), true, false},
      {ZEKString(u"a\u01F0b"), true, false},
      {ZEKString(u"\u007F\u0080"), true, false},
      {ZEKString(u"a\u01FF"), true, false},
      {ZEKString(u"a\u0200"), true, true},
      {ZEKString(u"plain\u007F"), false, false},
      {Narrow(kKanjiB, kJapanese), true, true},
      {Narrow("ab" + std::string(kKatakana), kJapanese), false, false},
      {Narrow(kKanjiB, kRoman), false, false},
  };
  for (bool option : {false, true}) {
    // The environment was given the address of the options, so a new value is seen without
    // attaching again.
    options_ = option ? 0x200000 : 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_EQ(cases[i].value.HasHighCharacters(),
                option ? cases[i].highWithOption : cases[i].highWithoutOption)
          << "case " << i << " option " << option;
    }
  }
}

struct TruncateCase {
  ZEKString value;
  int32_t length;
  // The text expected in each form. One of the two is always empty, since truncating must not
  // create the other form.
  std::string narrow;
  std::u16string wide;
};

TEST_F(ZEKStringTest, TruncateNeverSplitsACharacter) {
  const std::string text =
      "a\x82\xA0"
      "b";
  const std::string trailLikeLead = "\x82\x82\x82\xA0";
  // A cut at 2 would end on the first byte 0x82, so it moves back to 1 and leaves "a"; in Roman
  // the same cut keeps both bytes. A length beyond the end pads with zeros, so 6 on a text of 4
  // bytes adds two. A negative length changes nothing. The padded wide text is built with an
  // explicit count because its final zero would otherwise end it early.
  const TruncateCase cases[] = {
      {Narrow(text, kJapanese), 0, "", u""},
      {Narrow(text, kJapanese), 1, "a", u""},
      {Narrow(text, kJapanese), 2, "a", u""},
      {Narrow(text, kJapanese), 3, "a\x82\xA0", u""},
      {Narrow(text, kJapanese), 6, text + std::string(2, '\0'), u""},
      {Narrow(text, kJapanese), -1, text, u""},
      {Narrow(text, kRoman), 2, "a\x82", u""},
      {Narrow(trailLikeLead, kJapanese), 2, "\x82\x82", u""},
      {Narrow(trailLikeLead, kJapanese), 3, "\x82\x82", u""},
      {ZEKString(u"abc"), 2, "", u"ab"},
      {ZEKString(u"abc"), 4, "", std::u16string(u"abc\0", 4)},
      {ZEKString(u"abc"), 0, "", u""},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ZEKString s = cases[i].value;
    s.Truncate(cases[i].length);
    EXPECT_EQ(NarrowText(s), cases[i].narrow) << "case " << i;
    EXPECT_EQ(UnicodeText(s), cases[i].wide) << "case " << i;
  }
}

TEST_F(ZEKStringTest, EditsActOnTheCurrentForm) {
  ZEKString narrow("ace");
  // The edits return the string, so they can be chained: "ace" becomes "abbce", and erasing one
  // character at 0 leaves "bbce".
  narrow.InsertChars(1, 2, 'b').Erase(0, 1);
  EXPECT_EQ(NarrowText(narrow), "bbce");
  narrow.InsertChars(4, 1, 0x1200 + 'f');  // a narrow string keeps the low byte
  EXPECT_EQ(NarrowText(narrow), "bbcef");
  // A count that runs past the end is cut to the end.
  narrow.Erase(2, 100);
  EXPECT_EQ(NarrowText(narrow), "bb");

  ZEKString wide(u"ace");
  // A wide string keeps the low 16 bits of the character, so 0x12345 is stored as U+2345.
  wide.InsertChars(3, 1, 0x12345).Erase(0, 2);
  EXPECT_EQ(UnicodeText(wide), u"e\u2345");

  // Both strings have two characters here, so position 3 lies past the end and is refused. A
  // position equal to the length is allowed, as the insert at 4 into "bbce" shows.
  EXPECT_EQ(ThrownCode([&] { narrow.InsertChars(3, 1, 'x'); }), kErrParameter);
  EXPECT_EQ(ThrownCode([&] { wide.Erase(3, 1); }), kErrParameter);
  EXPECT_EQ(ThrownCode([&] { wide.Replace(3, 0, ZEKString("x")); }), kErrParameter);
}

TEST_F(ZEKStringTest, ReplaceBringsTheOtherTextIntoThisForm) {
  const std::u16string kanji = Decoded(kKanji, kJapanese);
  ZEKString wide(u"[]");
  wide.Replace(1, 0, Narrow(kKanji, kJapanese));  // converted in the other's script
  EXPECT_EQ(UnicodeText(wide), u"[" + kanji + u"]");
  wide.Replace(0, 1, ZEKString(u"<"));
  EXPECT_EQ(UnicodeText(wide), u"<" + kanji + u"]");

  ZEKString narrow("[]", kJapanese);
  narrow.Replace(1, 0, ZEKString(kanji.c_str()));  // converted in this string's script
  EXPECT_EQ(NarrowText(narrow), "[" + std::string(kKanji) + "]");
  // Both strings are narrow, and the text keeps its bytes although the scripts differ.
  narrow.Replace(0, 1, ZEKString("<", kRoman));
  EXPECT_EQ(NarrowText(narrow), "<" + std::string(kKanji) + "]");
  // The source is the string being edited, so its text must not be lost while the range is
  // removed. The count npos stands for everything up to the end.
  narrow.Replace(0, std::string::npos, narrow);
  EXPECT_EQ(NarrowText(narrow), "<" + std::string(kKanji) + "]");
}

// ---------------------------------------------------------------------------------------------
// Core Foundation strings

struct CFCase {
  bool withSuite;
  // Core Foundation may return null when asked for a direct pointer to a string's characters, so
  // reading has to work by copying them as well.
  bool directPointers;
};

TEST_F(ZEKStringTest, CFStringsRoundTripWithAndWithoutDirectPointers) {
  const std::u16string kanji = Decoded(kKanji, kJapanese);
  for (const CFCase c :
       {CFCase{true, true}, CFCase{true, false}, CFCase{false, true}, CFCase{false, false}}) {
    SCOPED_TRACE(testing::Message() << "suite " << c.withSuite << " direct " << c.directPointers);
    Enter(kJapanese, 0, c.withSuite);
    // Set after Enter, which starts a new world.
    sim::SetCFDirectPointers(c.directPointers);

    const ZEKString source(kKanji.data(), kJapanese);
    CFStringRef cf = ZEKStringCF::Create(source);
    ASSERT_NE(cf, nullptr);
    // The length is in UTF-16 units, so it is 2 here, not the 4 bytes of the source.
    ASSERT_EQ(CFStringGetLength(cf), static_cast<CFIndex>(kanji.size()));

    ZEKString back;
    ZEKStringCF::Assign(back, cf);
    // With the suite the string comes back wide and with the default script. Without it the text
    // comes back as 8-bit text in the system encoding, and the script is that encoding.
    if (c.withSuite) {
      EXPECT_EQ(UnicodeText(back), kanji);
      EXPECT_EQ(back.GetScript(), ZEKString::DefaultScript());
    } else {
      EXPECT_EQ(NarrowText(back), kKanji);
      EXPECT_EQ(back.GetScript(), static_cast<int16_t>(CFStringGetSystemEncoding()));
    }
    // The string made by Create belongs to the caller, so it is released before the variable is
    // used for the next one.
    CFRelease(cf);

    // A wide source must give the same units in all four settings, including those without the
    // suite.
    cf = ZEKStringCF::Create(ZEKString(kanji.c_str()));
    std::vector<UniChar> units(kanji.size());
    CFStringGetCharacters(cf, CFRangeMake(0, static_cast<CFIndex>(units.size())), units.data());
    EXPECT_EQ(std::u16string(units.begin(), units.end()), kanji);
    CFRelease(cf);

    // The string still holds the text from above, so this shows that a null reference empties it.
    ZEKStringCF::Assign(back, nullptr);
    EXPECT_TRUE(back.IsEmpty());
  }
}

TEST_F(ZEKStringTest, CFTextTheSystemEncodingCannotHoldBecomesEmpty) {
  UseSuite(false);
  const UniChar kanji[] = {0x4E00, 0x4E01};
  CFStringRef cf = CFStringCreateWithCharacters(kCFAllocatorDefault, kanji, 2);
  // The old text and script 1 are there to be replaced: a failed conversion must not leave either
  // behind.
  ZEKString s("old", 1);
  ZEKStringCF::Assign(s, cf);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetScript(), kRoman);
  CFRelease(cf);
}

}  // namespace
