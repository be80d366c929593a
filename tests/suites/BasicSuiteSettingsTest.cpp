// The basic suite's entries over the global context and the platform: units, increments, the
// frame rate, numbers as text, indexed strings, localisation keys, screen bounds, cursors and
// colour codes, with the bad input a plug-in may pass.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <kxhost/HostSelf.h>
#include <mac/QuickDraw.h>
#include <mac/Script.h>
#include <sim/sim.h>
#include <zek/ZEKHostSuite.h>

#include "NarrowText.h"
#include "frame/ZEKPlatformServices.h"
#include "frame/ZEKPlugin.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/BasicSuite.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kPercent = 6;
// Fills buffers before a call, so units the entry did not write can be recognised afterwards.
constexpr char kCanary = '#';

// Buffer sizes a plug-in may pass: the 16-bit entries see -1 as 65535 and 70000 as 4464.
const uint16_t kSizes[] = {1, 2, 3, static_cast<uint16_t>(-1), static_cast<uint16_t>(70000)};

// Runs copy into a buffer of size units inside a larger one: the copy is terminated within size
// and nothing after it is written. Answers the copied text.
template <typename Unit, typename Copy>
std::basic_string<Unit> CopiedWithin(uint16_t size, Copy copy) {
  // The eight extra units catch a write past size without leaving the vector. As the fill is not
  // zero, a missing terminator cannot be mistaken for one.
  std::vector<Unit> buffer(static_cast<std::size_t>(size) + 8, Unit{kCanary});
  copy(buffer.data(), size);
  // The search covers only the first size units. It needs a size of at least 1: for 0 the range is
  // empty and the check below would fail, so size 0 is tested without this helper.
  const auto end = std::find(buffer.begin(), buffer.begin() + size, Unit{});
  EXPECT_NE(end, buffer.begin() + size) << "unterminated at size " << size;
  for (std::size_t i = size; i < buffer.size(); ++i)
    EXPECT_EQ(buffer[i], Unit{kCanary}) << "written past " << size;
  return std::basic_string<Unit>(buffer.begin(), end);
}

class BasicSuiteSettingsTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    // The bundle name given here is also the start of the localisation file's name in the
    // translation test, so the two must agree.
    client_ = AddQuietClient(clients, {"Demo", "Demo.bundle"});
  }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    // Start needs the host that the base SetUp prepares. The context it returns lets the tests
    // look behind the entries, at what was really stored.
    context_ = &Start();
  }

  KXPluginRef client_ = nullptr;
  ZEKContext* context_ = nullptr;
};

TEST_F(BasicSuiteSettingsTest, FrameRatesAreClampedAndNaNIsIgnored) {
  // The rows run in order and depend on it: NaN must leave the 25 of the row before. Rates are
  // held to 1 through 99, so 0 is stored as 1 and 120 as 99. The fraction of 29.97 is stored but
  // the entry answers 29, whereas 12.9 is already stored as 12.
  const struct {
    float rate;
    float stored;
    float answered;
  } cases[] = {
      {25.0f, 25.0f, 25.0f},  {std::nanf(""), 25.0f, 25.0f},
      {kInf, 99.0f, 99.0f},   {-kInf, 1.0f, 1.0f},
      {0.0f, 1.0f, 1.0f},     {1e30f, 99.0f, 99.0f},
      {120.0f, 99.0f, 99.0f}, {29.97f, 29.97f, 29.0f},
      {12.9f, 12.0f, 12.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    ZEKBasicSuite_SetFrameRate(c.rate);
    EXPECT_EQ(context_->GetFrameRate(), c.stored);
    EXPECT_EQ(ZEKBasicSuite_GetFrameRate(), c.answered);
  }
}

TEST_F(BasicSuiteSettingsTest, IncrementsOfUnknownUnitsReadZeroAndSetNothing) {
  // Two different unit codes get their own pairs, so values stored in the wrong place would be
  // seen.
  ZEKBasicSuite_SetDefaultIncrements(3, 0.5f, 5.0f);
  ZEKBasicSuite_SetDefaultIncrements(0, 2.0f, 20.0f);
  const struct {
    int32_t units;
    float small;
    float large;
  } cases[] = {{3, 0.5f, 5.0f}, {0, 2.0f, 20.0f}, {-1, 0.0f, 0.0f}, {12, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    // The refused settings are repeated before each read. Rows 3 and 0 thus also show that a bad
    // code did not spill into a valid one, and rows -1 and 12 must read 0, not 9.
    ZEKBasicSuite_SetDefaultIncrements(-1, 9.0f, 9.0f);
    ZEKBasicSuite_SetDefaultIncrements(12, 9.0f, 9.0f);
    // Starting from -1 tells a 0 that was written apart from a variable left alone.
    float small = -1.0f;
    float large = -1.0f;
    ZEKBasicSuite_GetDefaultIncrements(c.units, &small, &large);
    EXPECT_EQ(small, c.small);
    EXPECT_EQ(large, c.large);
    large = -1.0f;
    // Either pointer may be null, and the other value is still delivered.
    ZEKBasicSuite_GetDefaultIncrements(c.units, nullptr, &large);
    EXPECT_EQ(large, c.large);
    ZEKBasicSuite_GetDefaultIncrements(c.units, &small, nullptr);
  }
}

TEST_F(BasicSuiteSettingsTest, DefaultUnitsTakeOnlyAKindAndARealUnitsCode) {
  // Kind 101 starts at 2 and is read again after every row. Setting kind 110 to 11 must leave it
  // at 2, and setting it to 3 must change it. After that, units 0, 12 and -1 are refused, so it
  // stays at 3. The kinds 100, 111 and -1 are unknown and read 0.
  ZEKBasicSuite_SetDefaultUnits(101, 2);
  const struct {
    int32_t kind;
    int32_t units;
    int32_t kind101;  // what kind 101 reads after
    int32_t read;     // what the kind reads after
  } cases[] = {
      {110, 11, 2, 11}, {101, 3, 3, 3}, {101, 0, 3, 3}, {101, 12, 3, 3},
      {101, -1, 3, 3},  {100, 3, 3, 0}, {111, 3, 3, 0}, {-1, 3, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.units);
    ZEKBasicSuite_SetDefaultUnits(c.kind, c.units);
    EXPECT_EQ(ZEKBasicSuite_GetDefaultUnits(101), c.kind101);
    EXPECT_EQ(ZEKBasicSuite_GetDefaultUnits(c.kind), c.read);
  }
}

TEST_F(BasicSuiteSettingsTest, LengthUnitsShowTheirTextEvenWithoutTheFlag) {
  // The expected text comes from the item's own formatter, so the test compares two routes to the
  // same text and does not spell out the format.
  const auto formatted = [](int32_t units, bool show) {
    ZEKString text;
    ZEKItem::FormatValueWithUnits(12.5f, &text, units, 2, show);
    return NarrowText(text);
  };
  for (int32_t units : {1, 2, 3, 4, 5, 8, 10, kPercent, 0, 12, -1, 101}) {
    SCOPED_TRACE(units);
    // Codes 1 to 5, 8 and 10 are lengths and ignore the flag. With show 0, code 3 must read like
    // formatted(3, true), but code 6 like formatted(6, false).
    const bool length = units <= 5 ? units >= 1 : units == 8 || units == 10;
    for (const ZEKBool show : {ZEKBool{0}, ZEKBool{1}}) {
      char text[64];
      ZEKBasicSuite_ValueToText(12.5f, text, sizeof text, units, 2, show);
      EXPECT_EQ(text, formatted(units, length || show != 0));
      char16_t wide[64];
      // The wide entry takes its size in characters, 64 here. The sizeof used for the narrow one
      // would give 128 bytes, twice the room there is.
      ZEKBasicSuite_ValueToTextW(12.5f, wide, 64, units, 2, show);
      const std::string narrow = text;
      EXPECT_EQ(std::u16string(wide), std::u16string(narrow.begin(), narrow.end()));
    }
  }
  // If the flag made no difference to the text, the loop above would pass whatever the entry did.
  // This proves that the two forms differ for a length.
  EXPECT_NE(formatted(3, true), formatted(3, false));
}

TEST_F(BasicSuiteSettingsTest, NumbersAsTextStayInsideEveryBufferSize) {
  for (uint16_t size : kSizes) {
    SCOPED_TRACE(size);
    // The text is longer than the smallest buffers, so it has to be cut: at size 1 only the
    // terminator fits.
    const std::string text = CopiedWithin<char>(size, [](char* buffer, uint16_t n) {
      ZEKBasicSuite_ValueToText(-1234.5f, buffer, n, kPercent, 3, 1);
    });
    EXPECT_LT(text.size(), size);
    CopiedWithin<char16_t>(size, [](char16_t* buffer, uint16_t n) {
      ZEKBasicSuite_ValueToTextW(-1234.5f, buffer, n, 3, 3, 0);
    });
  }
  // With size 0 there is no room even for a terminator, so the one character must survive. A null
  // buffer must be tolerated although a size of 10 is claimed.
  char untouched = kCanary;
  ZEKBasicSuite_ValueToText(1.0f, &untouched, 0, 0, 0, 0);
  EXPECT_EQ(untouched, kCanary);
  ZEKBasicSuite_ValueToText(1.0f, nullptr, 10, 0, 0, 0);
}

TEST_F(BasicSuiteSettingsTest, TextBecomesANumberWithUnitsOnlyWhenTheCallerNamesThem) {
  // 65536 digits, one more than a 16-bit length can hold. The call only has to return; neither its
  // answer nor the value is checked.
  const std::string huge(64 * 1024, '9');
  const struct {
    std::string text;
    int32_t units;
    bool parsed;
    float value;
  } cases[] = {
      {"12", 0, true, 12.0f},   {"2+3", 0, true, 5.0f},   {"1in", 1, true, 72.0f},
      {"1in", 0, false, -7.0f}, {"50%", 0, false, -7.0f}, {"", 0, true, 0.0f},
      {"abc", 1, false, -7.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A text that does not parse must leave this -7 in place. Empty text does parse, as 0, and 2+3
    // is worked out to 5. With units 1, 1in gives 72, but with units 0 the same text is refused.
    float value = -7.0f;
    EXPECT_EQ(ZEKBasicSuite_TextToValue(c.text.c_str(), &value, c.units), c.parsed);
    EXPECT_FLOAT_EQ(value, c.value);
    const std::u16string wide(c.text.begin(), c.text.end());
    value = -7.0f;
    EXPECT_EQ(ZEKBasicSuite_TextToValueW(wide.c_str(), &value, c.units), c.parsed);
    EXPECT_FLOAT_EQ(value, c.value);
  }
  float value = -7.0f;
  ZEKBasicSuite_TextToValue(huge.c_str(), &value, 0);
  // A null text or a null result pointer is answered with 0, like a text that does not parse.
  EXPECT_EQ(ZEKBasicSuite_TextToValue(nullptr, &value, 0), 0);
  EXPECT_EQ(ZEKBasicSuite_TextToValueW(u"1", nullptr, 0), 0);
}

TEST_F(BasicSuiteSettingsTest, IndexedStringsAreCopiedTerminatedIntoEveryBufferSize) {
  // The strings go into the client's own resource file, since the entry looks them up through the
  // plug-in reference. The second has 255 characters, the most an entry of such a list can hold.
  host().ResourceFile(client_).Add(FourCC("STR#"), 300,
                                   sim::StrList({"first", std::string(255, 'x')}));
  // Indexes start at 1. Both 0 and 3 lie outside the two strings, and they give empty text with a
  // result of 0, not an error.
  const struct {
    int16_t index;
    std::string text;
  } cases[] = {{1, "first"}, {2, std::string(255, 'x')}, {0, ""}, {3, ""}};
  for (const auto& c : cases) {
    for (uint16_t size : kSizes) {
      SCOPED_TRACE(testing::Message() << c.index << " size " << size);
      // One place goes to the terminator: size 3 leaves two characters, "fi" from "first". The
      // 16-bit sizes above 255 take the whole string.
      const std::size_t expected = std::min<std::size_t>(c.text.size(), size - 1u);
      const std::string text = CopiedWithin<char>(size, [&](char* buffer, uint16_t n) {
        EXPECT_EQ(ZEKBasicSuite_GetIndexString(client_, 300, c.index, buffer, n), 0);
      });
      EXPECT_EQ(text, c.text.substr(0, expected));
      const std::u16string wide = CopiedWithin<char16_t>(size, [&](char16_t* buffer, uint16_t n) {
        EXPECT_EQ(ZEKBasicSuite_GetIndexStringW(client_, 300, c.index, buffer, n), 0);
      });
      EXPECT_EQ(wide.size(), expected);
    }
  }
  // Unlike an index out of range, a null buffer is an error.
  EXPECT_EQ(ZEKBasicSuite_GetIndexString(client_, 300, 1, nullptr, 10), ZEK_BASIC_ERR_PARM);
  EXPECT_EQ(ZEKBasicSuite_GetIndexStringW(client_, 300, 1, nullptr, 10), ZEK_BASIC_ERR_PARM);
}

// On a double-byte system a copy that has no room for a whole character leaves it out.
class BasicSuiteDoubleByteTest : public BasicSuiteSettingsTest {
 protected:
  // The script has to be part of the world the host starts in, so it is set through this override
  // and not inside the test.
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    world.systemScript = smJapanese;
    return world;
  }
};

TEST_F(BasicSuiteDoubleByteTest, IndexedStringsAreCutOnAWholeCharacter) {
  const std::string twoKana = "\x82\xa0\x82\xa2";
  host().ResourceFile(client_).Add(FourCC("STR#"), 300, sim::StrList({twoKana}));
  // Each character takes two bytes, so both need 5 with the terminator. Size 2 has room for only
  // half a character and gives empty text. Size 4 has room for three bytes but keeps just the
  // first character.
  const struct {
    uint16_t size;
    std::string text;
  } cases[] = {{1, ""}, {2, ""}, {3, "\x82\xa0"}, {4, "\x82\xa0"}, {5, twoKana}};
  for (const auto& c : cases) {
    const std::string text = CopiedWithin<char>(c.size, [&](char* buffer, uint16_t n) {
      EXPECT_EQ(ZEKBasicSuite_GetIndexString(client_, 300, 1, buffer, n), 0);
    });
    EXPECT_EQ(text, c.text) << c.size;
  }
}

TEST_F(BasicSuiteSettingsTest, OnlyLocalisationKeysAreTranslated) {
  // The file name contains the language code of the running context, so the test does not depend
  // on which language that is.
  host().Files().Add(
      "",
      "Demo.bundle" +
          [&] {
            ZEKString code;
            context_->GetLanguageCode(code);
            return NarrowText(code);
          }() +
          ".glx",
      "# Demo\n$$$/Demo/Find=Find it\n");
  // The length goes in as the buffer's size and comes back as the full length of the translation,
  // 7, even if less was copied. Size 5 holds "Find" and the terminator. With size 0 or no buffer
  // nothing is written, but the 7 is still reported. Text that is not a key is not answered and
  // leaves the length at 64.
  const struct {
    const char* key;
    bool buffer;
    uint32_t length;
    bool answered;
    const char* text;
    uint32_t lengthAfter;
  } cases[] = {
      {"$$$/Demo/Find=Find", true, 64, true, "Find it", 7},
      {"$$$/Demo/Find=Find", true, 5, true, "Find", 7},
      {"$$$/Demo/Find=Find", true, 0, true, "untouched", 7},
      {"$$$/Demo/Find=Find", false, 3, true, "untouched", 7},
      {"plain text", true, 64, false, "untouched", 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.length);
    char buffer[64] = "untouched";
    uint32_t length = c.length;
    ZEKBool answered = 0;
    {
      ZEKPlugin message;
      answered =
          ZEKBasicSuite_TranslateGlosaString(client_, c.key, c.buffer ? buffer : nullptr, &length);
    }
    EXPECT_EQ(answered, c.answered);
    EXPECT_STREQ(buffer, c.text);
    EXPECT_EQ(length, c.lengthAfter);
  }
  uint32_t length = 64;
  char buffer[64] = "untouched";
  // Without a key or without a length the entry answers 0 and must not touch the buffer.
  EXPECT_EQ(ZEKBasicSuite_TranslateGlosaString(client_, nullptr, buffer, &length), 0);
  EXPECT_EQ(ZEKBasicSuite_TranslateGlosaString(client_, "$$$/Demo/Find", buffer, nullptr), 0);
  EXPECT_STREQ(buffer, "untouched");
}

TEST_F(BasicSuiteSettingsTest, BoundsAreZeroedThenFilledFromTheScreens) {
  ZEKRect expected{};
  ASSERT_TRUE(ZEKPlatformServices::Get().GetMainScreenAvailableBounds(expected));
  // The ones make sure that the match below comes from values the entry wrote.
  ZEKRect bounds{1, 1, 1, 1};
  EXPECT_EQ(ZEKBasicSuite_GetWorkAreaBounds(&bounds), 1);
  EXPECT_EQ(std::memcmp(&bounds, &expected, sizeof bounds), 0);

  const ZEKPoint inside{100, 100};
  ASSERT_TRUE(ZEKPlatformServices::Get().GetScreenBoundsAtPoint(inside, expected));
  EXPECT_EQ(ZEKBasicSuite_GetScreenBoundsForPoint(&inside, &bounds), 1);
  EXPECT_EQ(std::memcmp(&bounds, &expected, sizeof bounds), 0);

  const ZEKRect zero{};
  const ZEKPoint off{-30000, -30000};
  // A point off every screen and a null point are answered alike: 0, with the rectangle zeroed. A
  // caller never keeps its old bounds after such a failure.
  for (const ZEKPoint* point : {&off, static_cast<const ZEKPoint*>(nullptr)}) {
    bounds = {1, 1, 1, 1};
    EXPECT_EQ(ZEKBasicSuite_GetScreenBoundsForPoint(point, &bounds), 0);
    EXPECT_EQ(std::memcmp(&bounds, &zero, sizeof bounds), 0);
  }
  EXPECT_EQ(ZEKBasicSuite_GetScreenBoundsForPoint(&inside, nullptr), 0);
  EXPECT_EQ(ZEKBasicSuite_GetWorkAreaBounds(nullptr), 0);
  EXPECT_EQ(ZEKBasicSuite_GetPaletteLayoutBounds(nullptr), 0);
}

int32_t InsetByTen(ZEKRect* rect, int32_t) {
  // Only two sides move, so the test can also check that bottom is left as it was.
  rect->top += 10;
  rect->left += 10;
  return 0;
}

TEST_F(BasicSuiteSettingsTest, TheHostsScreenRectangleProcedureShapesThePaletteArea) {
  ZEKRect before{};
  // Measured before the procedure is set, this is the baseline for the differences below.
  ASSERT_EQ(ZEKBasicSuite_GetPaletteLayoutBounds(&before), 1);
  const auto setScreenRect =
      host().Self().Entry<ZEKHostEntry_SetScreenRectProc>(ZEK_HOST_SUITE, 6, 3);
  setScreenRect(&InsetByTen);
  ZEKRect after{};
  EXPECT_EQ(ZEKBasicSuite_GetPaletteLayoutBounds(&after), 1);
  // The procedure is taken out before the checks, so it does not stay installed whatever they
  // find.
  setScreenRect(nullptr);
  EXPECT_EQ(after.top, before.top + 10);
  EXPECT_EQ(after.left, before.left + 10);
  EXPECT_EQ(after.bottom, before.bottom);
}

TEST_F(BasicSuiteSettingsTest, UnknownCursorsAndColourCodesChangeNothing) {
  // A known cursor is shown first, giving each unknown id something it must leave in place. The
  // lowest int32_t is among them because it has no positive counterpart: negating it would
  // overflow.
  ZEKBasicSuite_SetPlatformCursor(client_, -2);
  const sim::ShownCursor cross = sim::CurrentCursor();
  for (int32_t id : {-10, std::numeric_limits<int32_t>::min(), 6}) {
    ZEKBasicSuite_SetPlatformCursor(client_, id);
    EXPECT_EQ(sim::CurrentCursor(), cross) << id;
  }
  ZEKRGBColor rgb{1, 2, 3};
  EXPECT_EQ(ZEKBasicSuite_GetColorRGB(20, &rgb), 0);
  // Code 0 is valid, as the next line shows, so this 0 is due to the null record alone.
  EXPECT_EQ(ZEKBasicSuite_GetColorRGB(0, nullptr), 0);
  EXPECT_EQ(ZEKBasicSuite_GetColorRGB(0, &rgb), 1);
}

TEST_F(BasicSuiteSettingsTest, FlagsDelaysAndTheLastLoadErrorReadBack) {
  ZEKBasicSuite_SetToolTipsEnabled(0);
  EXPECT_FALSE(context_->AreToolTipsEnabled());
  EXPECT_EQ(ZEKBasicSuite_AreToolTipsEnabled(), 0);
  // Any value but 0 switches the flag on, and it reads back as 1, not as the 7 passed in.
  ZEKBasicSuite_SetToolTipsEnabled(7);
  EXPECT_EQ(ZEKBasicSuite_AreToolTipsEnabled(), 1);
  ZEKBasicSuite_SetPicaPointsFlag(1);
  EXPECT_TRUE(context_->GetPicaPointsFlag());
  EXPECT_EQ(ZEKBasicSuite_GetPicaPointsFlag(), 1);

  uint32_t show = 0;
  uint32_t hide = 0;
  ZEKBasicSuite_GetToolTipDelays(&show, &hide);
  EXPECT_EQ(show, 500u);
  EXPECT_EQ(hide, 5000u);
  ZEKBasicSuite_GetToolTipDelays(nullptr, &hide);
  ZEKBasicSuite_GetToolTipDelays(&show, nullptr);

  // The error is negative but is handed out through an unsigned variable: -192 arrives as
  // 4294967104, and a caller has to convert it back.
  context_->SetLastLoadError(-192, 1005);
  uint32_t code = 0;
  int32_t detail = 0;
  ZEKBasicSuite_GetLastLoadError(&code, &detail);
  EXPECT_EQ(code, static_cast<uint32_t>(-192));
  EXPECT_EQ(detail, 1005);
  ZEKBasicSuite_GetLastLoadError(nullptr, &detail);
  ZEKBasicSuite_GetLastLoadError(&code, nullptr);
}

TEST_F(BasicSuiteSettingsTest, WithoutAContextTheEntriesAnswerNeutrally) {
  // From here on there is no context, so context_ must not be used any more in this test. The
  // entries have to notice this themselves and answer 0 or an error.
  Restart();
  char buffer[8] = "left";
  EXPECT_EQ(ZEKBasicSuite_GetIndexString(nullptr, 300, 1, buffer, 8), ZEK_BASIC_ERR_PARM);
  EXPECT_EQ(ZEKBasicSuite_GetDefaultUnits(101), 0);
  EXPECT_EQ(ZEKBasicSuite_GetFrameRate(), 0.0f);
  EXPECT_EQ(ZEKBasicSuite_AreToolTipsEnabled(), 0);
  ZEKBasicSuite_SetFrameRate(25.0f);
  // Without a context the entry writes nothing, so the 7 stays and is not replaced by 0.
  uint32_t code = 7;
  ZEKBasicSuite_GetLastLoadError(&code, nullptr);
  EXPECT_EQ(code, 7u);
}

}  // namespace
