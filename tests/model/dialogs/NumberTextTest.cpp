// Numeric text of items: formatting and parsing with units, precision, pica notation,
// percentages, expressions, timecodes and base 16, the decimal separator, full-width digits,
// stepping and the limits shown, against the unit texts and names of the replacement host.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ModelItemFixture.h"
#include "NumberTextRows.h"
#include "frame/KXErrException.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/FullWidthDigits.h"
#include "model/dialogs/MeasurementUnits.h"
#include "model/dialogs/NumberExpression.h"
#include "model/dialogs/NumberFormatter.h"
#include "model/dialogs/NumberScanner.h"

namespace {

using NumberTextRows::kInf;
using NumberTextRows::kNaN;

// Checks how an item's number becomes text and how typed text becomes a number again. Most tests
// set units, precision and switches with Configure, then go through Shown for formatting or Parsed
// for parsing; Parsed reports a failed parse as NaN. Values are held in points for the length
// units, whatever units are shown. Other tests call the conversion, combination and normalising
// functions directly, or change the context's default units, frame rate or separator first. Two
// derived fixtures start the host with a comma separator, one of them with a Japanese system.
std::string Narrow(const ZEKString& text) {
  char buffer[512];
  text.GetCString(buffer, sizeof buffer);
  return buffer;
}

class NumberTextTest : public ModelItemFixture {
 protected:
  // Sets the four properties together, so a row in a table-driven test inherits nothing from the
  // row before it.
  void Configure(int32_t units, int32_t precision = 2, bool showUnits = false,
                 bool allowMath = true) {
    subject().SetUnits(units);
    subject().SetPrecision(precision);
    subject().SetShowUnits(showUnits);
    subject().SetAllowMath(allowMath);
  }
  // 90 degrees show with the degree text of the list at that index.
  void ExpectDegreeText(int32_t index) {
    ZEKString degree;
    ZEKContext::Get()->GetIndexString(ZEKContext::Get()->GetPluginRef(), -4250, index, degree);
    ASSERT_FALSE(degree.IsEmpty());
    Configure(7, 0, true);
    ZEKString text;
    subject().FloatToText(90.0f, &text, false);
    ZEKString expected(u"90");
    // Inserts at offset 2, behind the two digits, and replaces nothing.
    expected.Replace(2, 0, degree);
    EXPECT_FALSE(ZEKString::Equals(text, ZEKString(u"90"), true));
    EXPECT_TRUE(ZEKString::Equals(text, expected, true)) << Narrow(text);
  }
  std::string Shown(float value) {
    ZEKString text;
    EXPECT_TRUE(subject().FloatToText(value, &text, false));
    return Narrow(text);
  }
  // The parsed value, or NaN when the text does not parse.
  float Parsed(const char* text) {
    // The odd start value shows up in the result if the parser reports success without storing a
    // number.
    float value = -12345.0f;
    return subject().TextToFloat(ZEKString(text), &value) ? value : kNaN;
  }
};

TEST_F(NumberTextTest, ConversionsUseOneSinglePrecisionConstantPerDirection) {
  // These compare exactly, not within a tolerance, so a constant that differs in its last bit
  // fails.
  EXPECT_EQ(ConvertToPoints(1.0f, 3), 2.8346457f);
  EXPECT_EQ(ConvertToPoints(1.0f, 4), 28.346457f);
  EXPECT_EQ(ConvertToPoints(1.0f, 8), 0.70866144f);
  EXPECT_EQ(ConvertToPoints(2.0f, 2), 144.0f);
  EXPECT_EQ(ConvertToPoints(2.0f, 5), 24.0f);
  EXPECT_EQ(ConvertToPoints(50.0f, 6), 0.5f);
  // These units have no scale factor, so the value passes through unchanged.
  for (int32_t units : {-1, 0, 1, 7, 9, 10, 11, 103})
    EXPECT_EQ(ConvertToPoints(7.0f, units), 7.0f) << units;
  EXPECT_EQ(ConvertFromPoints(1.0f, 3), 0.35277778f);
  EXPECT_EQ(ConvertFromPoints(1.0f, 4), 0.035277776f);
  EXPECT_EQ(ConvertFromPoints(1.0f, 8), 1.4111111f);
  EXPECT_EQ(ConvertFromPoints(144.0f, 2), 2.0f);
}

TEST_F(NumberTextTest, FormatsWithUnitsPrecisionAndUnitTexts) {
  // Must come before the rows: units 102 resolve through this setting to units 3.
  ZEKContext::Get()->SetDefaultUnits(102, 3);
  for (const NumberTextRows::FormatRow& c : NumberTextRows::kFormats) {
    Configure(c.units, c.precision, c.showUnits);
    EXPECT_EQ(Shown(c.value), c.shown) << c.units << " " << c.value;
  }
}

TEST_F(NumberTextTest, ShownUnitTextsAreTheHostsUtf16Strings) {
  ExpectDegreeText(1);
  Configure(1, 2, true);
  ZEKString text;
  subject().FloatToText(72.0f, &text, false);
  EXPECT_FALSE(text.IsNarrow());
  EXPECT_EQ(std::u16string(text.UnicodeData()), u"72pt");
  // Forcing units shows them even where the item hides them.
  Configure(3, 1, false);
  // 72 points × 0.35277778 is 25.4, shown with one decimal.
  subject().FloatToText(72.0f, &text, true);
  EXPECT_EQ(Narrow(text), "25.4mm");
}

TEST_F(NumberTextTest, HugeAndNonFiniteValuesFormatWithinTheBuffer) {
  for (int32_t units : {0, 1, 5, 9, 11}) {
    for (float value : {kNaN, kInf, -kInf, 1e30f, -3.4e38f}) {
      // Out-of-range precisions are crossed with huge values, since together they would ask for
      // the longest texts.
      for (int32_t precision : {-5, 0, 2, 38, 1000, INT32_MAX}) {
        Configure(units, precision, true);
        const std::string shown = Shown(value);
        EXPECT_FALSE(shown.empty());
        EXPECT_LT(shown.size(), 256u);
      }
    }
  }
  Configure(0, 2);
  // Only the leading digits are compared, because the float nearest to 1e30 is not exactly that
  // power of ten.
  EXPECT_EQ(Shown(1e30f).substr(0, 7), "1000000");
  EXPECT_EQ(Shown(kInf), "inf");
  Configure(9, 2);
  EXPECT_EQ(Shown(kNaN), "00");
  // Base 16 stops at the largest signed 32-bit value instead of overflowing.
  EXPECT_EQ(Shown(1e30f), "7FFFFFFF");
}

TEST_F(NumberTextTest, ParsesWithUnitsAndSwitches) {
  for (const NumberTextRows::ParseRow& c : NumberTextRows::kParses) {
    Configure(c.units, 2, false, c.allowMath);
    const float parsed = Parsed(c.text);
    // A NaN in the row means the text must be refused. It needs its own branch because NaN
    // compares unequal to itself.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(parsed)) << c.text << " gave " << parsed;
    } else {
      EXPECT_FLOAT_EQ(parsed, c.value) << c.text;
    }
  }
}

TEST_F(NumberTextTest, PicaNotationAndThePicaPointsFlag) {
  for (bool math : {false, true}) {
    Configure(5, 2, false, math);
    // Two picas of 12 points plus 6 points make 30.
    EXPECT_EQ(Parsed("2p6"), 30.0f) << math;
    EXPECT_EQ(Parsed("2 P 6"), 30.0f) << math;
    EXPECT_EQ(Parsed("2p"), 24.0f) << math;
    // A bare number in a pica item counts as picas, so 2 gives 24 points.
    EXPECT_EQ(Parsed("2"), 24.0f) << math;
    // The sign covers both parts: -(12 + 3).
    EXPECT_EQ(Parsed("-1p3"), -15.0f) << math;
    // The sign of "-0" picas carries to the points, as the formatter shows -6 points.
    EXPECT_EQ(Parsed("-0p6"), -6.0f) << math;
    EXPECT_TRUE(std::isnan(Parsed("2p6x"))) << math;
  }
  Configure(5, 2, false, true);
  // After an operand in pica notation the bare 6 is read as points: 18 + 6. As picas it would add
  // 72.
  EXPECT_EQ(Parsed("1p6+6"), 24.0f);
  // With the flag on, a bare number means points, while explicit pica notation reads as before.
  ZEKContext::Get()->SetPicaPointsFlag(true);
  EXPECT_EQ(Parsed("2"), 2.0f);
  EXPECT_EQ(Parsed("2p6"), 30.0f);
  // Points typed into a point item are points anyway; pica notation works there too.
  Configure(1);
  EXPECT_EQ(Parsed("2p6"), 30.0f);
}

TEST_F(NumberTextTest, PercentagesReferToTheKnownValue) {
  Configure(1);
  subject().SetFloatValue(10.0f);
  EXPECT_EQ(Parsed("50 percent"), 5.0f);
  EXPECT_TRUE(subject().GetLastParseFlag());
  // A percentage needs a value to refer to, so without a known one the same text fails.
  subject().SetKnown(false);
  EXPECT_TRUE(std::isnan(Parsed("50 percent")));
  // In a percent item the number is itself the percentage and is not applied to the item's value.
  Configure(6);
  EXPECT_EQ(Parsed("50 percent"), 50.0f);
  EXPECT_EQ(Parsed("50"), 50.0f);
}

TEST_F(NumberTextTest, ExpressionsAndTheLastParseFlag) {
  for (const NumberTextRows::ExpressionRow& c : NumberTextRows::kExpressions) {
    Configure(c.units);
    subject().SetFloatValue(NumberTextRows::kExpressionItemValue);
    // Reset for each row, so that a true flag can only come from this parse.
    subject().SetLastParseFlag(false);
    const float parsed = Parsed(c.text);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(parsed)) << c.text << " gave " << parsed;
    } else {
      EXPECT_FLOAT_EQ(parsed, c.value) << c.text;
      EXPECT_EQ(subject().GetLastParseFlag(), c.flag) << c.text;
    }
  }
}

TEST_F(NumberTextTest, CombinationsFollowThePercentRules) {
  int32_t units = -1;
  float result = -1.0f;
  ASSERT_TRUE(CombineSubtract(&units, &result, 6, 150.0f, 0, 10.0f, 1));
  EXPECT_EQ(units, 0);
  EXPECT_FLOAT_EQ(result, 5.0f);  // 10 × (150/100 - 1)
  // Half of 8. The plain operand takes the units of the last argument, so the result is in units
  // 1.
  ASSERT_TRUE(CombineMultiply(&units, &result, 6, 50.0f, 0, 8.0f, 1));
  EXPECT_EQ(units, 1);
  EXPECT_FLOAT_EQ(result, 4.0f);
  // 8 is read as 8 inches, 8 × 72 = 576 points, and then divided by 1.
  ASSERT_TRUE(CombineDivide(&units, &result, 0, 8.0f, 2, 1.0f, 1));
  EXPECT_EQ(units, 1);
  EXPECT_FLOAT_EQ(result, 576.0f);  // a plain number over inches takes the inches
  EXPECT_FALSE(CombineMultiply(&units, &result, 6, 1.0f, 6, 1.0f, 1));
  EXPECT_FALSE(CombineDivide(&units, &result, 6, 1.0f, 0, 1.0f, 1));
  // The two refused combinations must leave the earlier result as it was.
  EXPECT_FLOAT_EQ(result, 576.0f);
}

TEST_F(NumberTextTest, TimecodesAtThirtyFramesPerSecond) {
  Configure(11, 0);
  EXPECT_EQ(Parsed("00:01:00:00"), 1800.0f);
  // Without separators the digits pair up from the right: 1, 00, 00 is one minute, or 60 × 30
  // frames.
  EXPECT_EQ(Parsed("10000"), 1800.0f);
  EXPECT_EQ(Parsed("-1:0"), -30.0f);
  // The four separators are interchangeable: 1 hour, 2 minutes, 3 seconds is 3723 seconds, plus 4
  // frames.
  EXPECT_EQ(Parsed("+1;2.3,4"), 30.0f * 3723.0f + 4.0f);
  // The last pair is 78 frames; it may exceed the frame rate and is simply added.
  EXPECT_EQ(Parsed("12345678"), 30.0f * (12 * 3600 + 34 * 60 + 56) + 78.0f);
  // Four pairs are the limit, so a ninth digit fails, as does a fifth field on the next line.
  EXPECT_TRUE(std::isnan(Parsed("123456789")));
  EXPECT_TRUE(std::isnan(Parsed("1:2:3:4:5")));
  EXPECT_TRUE(std::isnan(Parsed("1:2a")));
  EXPECT_TRUE(std::isnan(Parsed("-")));
  EXPECT_EQ(Shown(1800.0f), "+00:01:00:00");
  ZEKContext::Get()->SetFrameRate(29.97);
  // One second is 29.97 frames, cut to 29, and 29 has to show as one full second again.
  EXPECT_EQ(Parsed("1:0"), 29.0f);
  EXPECT_EQ(Shown(29.0f), "+00:00:01:00");
}

TEST_F(NumberTextTest, BaseSixteen) {
  Configure(9);
  EXPECT_EQ(Parsed("1F"), 31.0f);
  EXPECT_EQ(Parsed("0x1F"), 31.0f);
  EXPECT_EQ(Parsed("-ff"), -255.0f);
  // Too many digits give the 32-bit maximum. As a float that literal rounds to 2147483648, and so
  // does the parsed value.
  EXPECT_EQ(Parsed("FFFFFFFFFFFF"), 2147483647.0f);
  // Nothing read is 0 alone, but no operand before an operator.
  EXPECT_TRUE(std::isnan(Parsed("zz")));
  Configure(9, 2, false, false);
  EXPECT_EQ(Parsed("zz"), 0.0f);
}

TEST_F(NumberTextTest, EmptyTextIsZeroAndClearsTheFlag) {
  Configure(1);
  subject().SetLastParseFlag(true);
  // Blanks and tabs alone count as empty, which is a successful parse of 0.
  for (const char* text : {"", "   \t "}) {
    EXPECT_EQ(Parsed(text), 0.0f);
    EXPECT_FALSE(subject().GetLastParseFlag());
  }
}

TEST_F(NumberTextTest, LongAndBadTextsFailWithoutHarm) {
  Configure(1);
  const std::string digits(300, '7');
  // Overflow is not a parse failure: 300 digits read as infinity.
  EXPECT_EQ(Parsed(digits.c_str()), kInf);
  // The unit starts hundreds of characters after the number and runs on for hundreds more, so a
  // fixed-size copy of it would overflow.
  const std::string longUnit = "1" + std::string(400, ' ') + "p" + std::string(400, 'x');
  EXPECT_TRUE(std::isnan(Parsed(longUnit.c_str())));
  const std::string longName = "1 " + std::string(300, 'i');
  EXPECT_TRUE(std::isnan(Parsed(longName.c_str())));
  float value = 0.0f;
  EXPECT_TRUE(subject().TextToFloat(ZEKString(u" 12"), &value));
  EXPECT_EQ(value, 12.0f);
  int32_t found = 0;
  uint8_t percent = 0;
  // Null text throws instead of returning false like unreadable text.
  EXPECT_THROW(ScanNumberWithUnits(nullptr, &value, &found, 1, true, false, nullptr, &percent),
               Tessel::KXErrException);
}

TEST_F(NumberTextTest, SteppingSnapsToTheIncrementsGrid) {
  struct Case {
    float value;
    float increment;
    float stepped;
  };
  // The value is first brought onto the grid and then moved by one increment: 2.3 becomes 2, then
  // 3 or 1, and -2.3 becomes -2, then -1. An increment of 0 leaves the value alone.
  for (const Case& c : {Case{2.3f, 1.0f, 3.0f}, Case{2.3f, -1.0f, 1.0f}, Case{2.0f, 1.0f, 3.0f},
                        Case{2.0f, -1.0f, 1.0f}, Case{-2.3f, 1.0f, -1.0f}, Case{0.0f, 0.5f, 0.5f},
                        Case{5.0f, 0.0f, 5.0f}}) {
    subject().SetFloatValue(c.value);
    EXPECT_FLOAT_EQ(subject().StepValue(c.increment), c.stepped) << c.value << " " << c.increment;
  }
}

TEST_F(NumberTextTest, IncrementsFallBackToTheUnitsDefaults) {
  Configure(2);
  EXPECT_EQ(subject().GetEffectiveSmallIncrement(), 9.0f);
  EXPECT_EQ(subject().GetEffectiveLargeIncrement(), 72.0f);
  // An increment set on the item takes precedence over the default of its units.
  subject().SetSmallIncrement(0.5f);
  EXPECT_EQ(subject().GetEffectiveSmallIncrement(), 0.5f);
  // Units 104 stand for the context's setting, here 5, so the defaults come from units 5.
  ZEKContext::Get()->SetDefaultUnits(104, 5);
  Configure(104);
  EXPECT_EQ(subject().GetResolvedUnits(), 5);
  EXPECT_EQ(subject().GetEffectiveLargeIncrement(), 12.0f);
  // Units -1 step as plain numbers.
  Configure(-1);
  EXPECT_EQ(subject().GetEffectiveLargeIncrement(), 10.0f);
}

TEST_F(NumberTextTest, DisplayLimitsRoundInwardToThePrecision) {
  Configure(3, 1);
  subject().SetFloatMax(100.0f);
  subject().SetFloatMin(0.0f);
  // 100 points are 35.277 in units 3. Rounding down to 35.2 keeps the shown limit inside the real
  // one; rounding up to 35.3 would show a value the item must refuse.
  EXPECT_EQ(subject().GetDisplayMax(), 352.0f * 2.8346457f / 10.0f);
  EXPECT_EQ(subject().GetDisplayMin(), 0.0f);
  EXPECT_EQ(Shown(subject().GetDisplayMax()), "35.2");
  Configure(1, 0);
  subject().SetFloatMin(-2.5f);
  subject().SetFloatMax(-2.5f);
  // Inward means up for a minimum and down for a maximum, so -2.5 gives -2 and -3.
  EXPECT_EQ(subject().GetDisplayMin(), -2.0f);
  EXPECT_EQ(subject().GetDisplayMax(), -3.0f);
  subject().SetFloatMin(2.001f);
  EXPECT_EQ(subject().GetDisplayMin(), 3.0f);
  Configure(5, 2);
  subject().SetFloatMax(100.004f);
  EXPECT_FLOAT_EQ(subject().GetDisplayMax(), 100.0f);
  // Scaling by so large a power of ten would overflow, so these limits must come back unchanged.
  Configure(1, INT32_MAX);
  subject().SetFloatMax(kInf);
  EXPECT_EQ(subject().GetDisplayMax(), kInf);
  subject().SetFloatMax(3e38f);
  EXPECT_EQ(subject().GetDisplayMax(), 3e38f);
}

TEST_F(NumberTextTest, PluginProceduresConvertForTheCompositeItems) {
  // Static, because a lambda that converts to a plain function pointer cannot capture.
  static std::string seen;
  subject().SetTextToFloatProc([](ZEKItemRef, char* text, float* value) -> unsigned char {
    seen = text;
    // The procedure may edit the buffer, and the edited text must find its way back into the
    // caller's string.
    std::strcpy(text, "rewritten");
    *value = 4.5f;
    return 1;
  });
  ZEKString text("12pt");
  float value = 0.0f;
  EXPECT_TRUE(subject().ParseNumberText(text, &value));
  EXPECT_EQ(seen, "12pt");
  EXPECT_EQ(value, 4.5f);
  EXPECT_EQ(Narrow(text), "rewritten");
  subject().SetFloatToTextProc([](ZEKItemRef, float, char* text, int32_t length) -> unsigned char {
    // Fills the whole length given, so the caller has to end the text itself; 255 characters
    // remain.
    std::memset(text, 'x', static_cast<size_t>(length));  // no terminator
    return 0;
  });
  ZEKString out;
  // The procedure's 0 becomes the result, yet the text it wrote is still handed over.
  EXPECT_FALSE(subject().FormatNumberText(1.0f, &out, false));
  EXPECT_EQ(Narrow(out), std::string(255, 'x'));

  // Clearing both procedures brings back the built-in parsing and formatting.
  subject().SetTextToFloatProc(nullptr);
  subject().SetFloatToTextProc(nullptr);
  Configure(1, 2, false);
  text = "1 inch";
  EXPECT_TRUE(subject().ParseNumberText(text, &value));
  EXPECT_EQ(value, 72.0f);
  EXPECT_TRUE(subject().FormatNumberText(72.0f, &out, true));
  EXPECT_EQ(Narrow(out), "72pt");
}

// The context's separator is ','.
class CommaNumberTextTest : public NumberTextTest {
 protected:
  // The fixture calls this before it starts the dialog manager, so the separator is in place when
  // the context is set up.
  void ConfigureHost(kxhost::HostInitConfig&) const override {
    sim::SystemResourceFile().Add(kx::FourCC("itl0"), 0, sim::Itl0(',', '.'));
  }
};

TEST_F(CommaNumberTextTest, TheSeparatorReadsAndShows) {
  ASSERT_EQ(ZEKContext::Get()->GetDecimalSeparator(), ',');
  Configure(1);
  EXPECT_EQ(Parsed("1,5"), 1.5f);
  EXPECT_EQ(Parsed("1.5"), 1.5f);  // the locale's point still reads
  EXPECT_EQ(Shown(1.5f), "1,5");
  EXPECT_EQ(Shown(2.0f), "2");
  EXPECT_EQ(Parsed("1,5+1"), 2.5f);
  Configure(5, 1);
  // 24.5 points are 2 picas and 0.5 points; the separator applies to the points part.
  EXPECT_EQ(Shown(24.5f), "2p0,5");
  char text[] = "1.5.";
  // Replaces each point in place, including one at the end with no digits after it.
  ReplaceDecimalPoint(text);
  EXPECT_STREQ(text, "1,5,");
}

// A Japanese system and keyboard.
class JapaneseNumberTextTest : public NumberTextTest {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    world.systemScript = 1;
    world.keyboardScript = 1;
    return world;
  }
  void ConfigureHost(kxhost::HostInitConfig&) const override {
    sim::SystemResourceFile().Add(kx::FourCC("itl0"), 0, sim::Itl0(',', '.'));
  }
};

TEST_F(JapaneseNumberTextTest, FullWidthDigitsBecomeSingleBytes) {
  char text[] = "\x82\x50\x82\x51\x81\x43\x82\x54";  // full-width 1 2 , 5
  // The full-width comma, the separator here, comes out as a plain point, so the result does not
  // depend on the locale.
  EXPECT_TRUE(NormaliseFullWidthNumber(text, 1));
  EXPECT_STREQ(text, "12.5");
  char mixed[] = "\x82\x50pt";
  // One character outside the full-width set refuses the whole text, and the bytes stay as they
  // were.
  EXPECT_FALSE(NormaliseFullWidthNumber(mixed, 1));
  EXPECT_STREQ(mixed, "\x82\x50pt");
  char roman[] = "\x82\x50";
  // The same bytes are left alone under script 0, where they are not double-byte digits.
  EXPECT_FALSE(NormaliseFullWidthNumber(roman, 0));
  std::string tooLong(255, '1');
  EXPECT_FALSE(NormaliseFullWidthNumber(tooLong.data(), 1));
  char korean[] = "\xA3\xB1\xA3\xAE\xA3\xB2";
  EXPECT_TRUE(NormaliseFullWidthNumber(korean, 3));
  EXPECT_STREQ(korean, "1.2");

  static std::string seen;
  subject().SetTextToFloatProc([](ZEKItemRef, char* buffer, float* value) -> unsigned char {
    seen = buffer;
    *value = 1.0f;
    return 1;
  });
  // The string carries script 1, which lets the parser normalise it before the plug-in's procedure
  // sees it.
  ZEKString typed("\x82\x50\x82\x51\x81\x43\x82\x54", 1);
  float value = 0.0f;
  EXPECT_TRUE(subject().ParseNumberText(typed, &value));
  EXPECT_EQ(seen, "12.5");
}

TEST_F(JapaneseNumberTextTest, DegreesAndDoubleByteCharactersKeepTheirBytes) {
  // The Japanese system takes its degree text from index 2 of the list, where the default world
  // uses index 1.
  ExpectDegreeText(2);
  char text[] = "\x81.1.5";  // '.' as the last byte of a pair stays
  ReplaceDecimalPoint(text);
  EXPECT_STREQ(text, "\x81.1,5");
}

}  // namespace
