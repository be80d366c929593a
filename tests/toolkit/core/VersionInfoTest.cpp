/*
 * Checks a version record from its input to its output: numbers are parsed from text, the major
 * and minor bytes are decoded as BCD, and the fields are then read back, formatted as text or
 * packed into one word. Most tests run a table of cases, with the text of the case in the failure
 * message. The toolkit's own record and the set of live records are shared by the whole process,
 * so a test that changes the toolkit's record has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/core/ryx_VersionInfo.h"

namespace {

using RYX::VersionInfo;
using RYX::WideString;

// Cuts each 32-bit unit to a char, so only ASCII stays readable; good enough for failure messages,
// not for comparisons.
std::string Narrow(const WideString& wide) {
  return std::string(wide.begin(), wide.end());
}

// The prefixes "0x", "\" and "." are each tried once, in that order, and the digits are decimal
// whatever was removed: "0x12" is 12, not 18. Reading stops at the first character that is no
// digit, and values beyond 32 bits are held at the nearest limit.
TEST(VersionInfoTest, ParseNumberReadsDecimalAfterTheOptionalPrefixes) {
  const struct {
    const char32_t* text;
    int32_t number;
  } cases[] = {
      {U"12", 12},
      {U"0x12", 12},
      {U"\\.7", 7},
      {U".0x5", 0},  // "0x" is tested first and fails; "." goes, then "0x5" stops at the x
      {U"0x\\.9", 9},
      {U"\\0x3", 0},  // each prefix once, in order: "0x" after "\" stays
      {U"..4", 0},
      {U"", 0},
      {U"0x", 0},
      {U"\\", 0},
      {U".", 0},
      {U"-1", -1},
      {U" +7", 7},
      {U" \t\n\v\f\r42", 42},
      {U"+-1", 0},
      {U"-", 0},
      {U"7up", 7},
      {U"\u00A09", 0},  // white space beyond ASCII is not skipped
      {U"\uFF19", 0},   // nor are digits beyond ASCII read
      {U"2147483647", 2147483647},
      {U"2147483648", 2147483647},
      {U"-2147483648", INT32_MIN},
      {U"-2147483649", INT32_MIN},
      {U"99999999999", 2147483647},
      {U"123456789012345678901234567890", 2147483647},
      {U"-123456789012345678901234567890", INT32_MIN},
      {U"000000000000000000000000000042", 42},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VersionInfo::ParseNumber(c.text), c.number) << Narrow(c.text);
}

// The value is ten times the high nibble plus the low one, even for nibbles above 9: 0x0C gives 12
// and 0xFF gives 15 * 10 + 15 = 165.
TEST(VersionInfoTest, DecodeBCDCountsEveryNibbleWithItsValue) {
  const struct {
    uint8_t byte;
    uint32_t value;
  } cases[] = {{0x00, 0}, {0x10, 10}, {0x12, 12}, {0x0C, 12}, {0x99, 99}, {0xFF, 165}};
  for (const auto& c : cases)
    EXPECT_EQ(VersionInfo::DecodeBCD(c.byte), c.value) << int{c.byte};
}

// Major and minorAndPatch are cut to their low byte and decoded; the tens then give the minor and
// the ones the patch. "18" is 0x12, decoded as 12, so minor 1 and patch 2. "-1" is 0xFF, decoded
// as 165, so minor 6 and patch 5 with the hundred dropped, while "256" leaves a zero byte. Stage
// and builds keep all 32 bits undecoded.
TEST(VersionInfoTest, ConstructionFromTextsDecodesTheBCDBytes) {
  const struct {
    const char32_t* major;
    const char32_t* minorAndPatch;
    const char32_t* stage;
    const char32_t* build;
    const char32_t* build2;
    uint32_t majorValue, minorValue, patchValue, stageValue, buildValue, build2Value;
  } cases[] = {
      {U"1", U"16", U"30", U"", U"", 1, 1, 0, 30, 0, 0},
      {U"1", U"18", U"0", U"25", U"3", 1, 1, 2, 0, 25, 3},
      {U"2", U"0x12", U"", U"", U"", 2, 1, 2, 0, 0, 0},  // 12 is the byte 0x0C, decoded as 12
      {U"-1", U"-1", U"-1", U"-1", U"-1", 165, 6, 5, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
      {U"256", U"99999999999", U"99999999999", U"99999999999", U"-99999999999", 0, 6, 5, 0x7FFFFFFF,
       0x7FFFFFFF, 0x80000000},
  };
  for (const auto& c : cases) {
    const VersionInfo version(c.major, c.minorAndPatch, U"b", c.stage, U"q", U"o", c.build,
                              c.build2, U"n");
    SCOPED_TRACE(Narrow(c.major) + " " + Narrow(c.minorAndPatch));
    EXPECT_EQ(version.GetMajor(), c.majorValue);
    EXPECT_EQ(version.GetMinor(), c.minorValue);
    EXPECT_EQ(version.GetPatch(), c.patchValue);
    EXPECT_EQ(version.GetStage(), c.stageValue);
    EXPECT_EQ(version.GetBuild(), c.buildValue);
    EXPECT_EQ(version.GetBuild2(), c.build2Value);
    EXPECT_EQ(version.GetStageText(), U"b");
    EXPECT_EQ(version.GetQualifier(), U"q");
    EXPECT_EQ(version.GetOwnerText(), U"o");
    EXPECT_EQ(version.GetNote(), U"n");
  }
}

TEST(VersionInfoTest, OtherConstructorsLeaveTheRestEmpty) {
  const VersionInfo empty;
  EXPECT_EQ(empty.Format(1), U"0.00");
  EXPECT_EQ(empty.GetPacked(), 0u);
  // Minor and patch are written side by side after the point, then the stage text and number: 2,
  // 1, 3, d, 4 reads "2.13d4".
  const VersionInfo numbers(2, 1, 3, U"d", 4);
  EXPECT_EQ(numbers.Format(2), U"2.13d4");
  EXPECT_TRUE(numbers.GetQualifier().empty() && numbers.GetOwnerText().empty() &&
              numbers.GetNote().empty());
  EXPECT_EQ(numbers.GetBuild(), 0u);
  EXPECT_EQ(numbers.GetBuild2(), 0u);
}

// The stage text "x" is set in every case but shows only where the stage number is not 0. Style 1
// writes the build alone, style 2 puts build2 and a point before it, and the other styles tried
// give an empty text. The build follows a comma when an owner text precedes it, otherwise a space.
TEST(VersionInfoTest, FormatAppendsWhatIsPresent) {
  const struct {
    uint32_t stage;
    const char32_t* qualifier;
    const char32_t* owner;
    uint32_t build2, build;
    const char32_t* note;
    uint32_t style;
    const char32_t* text;
  } cases[] = {
      {0, U"", U"", 3, 25, U"", 2, U"1.12 3.25"},
      {0, U"", U"", 3, 0, U"", 2, U"1.12 "},
      {0, U"", U"", 0, 25, U"", 2, U"1.12 25"},
      {0, U"", U"", 3, 25, U"", 1, U"1.12 25"},
      {0, U"", U"", 3, 0, U"", 1, U"1.12"},
      {7, U"beta", U"Me", 3, 25, U"late", 2, U"1.12x7 beta, Me, 3.25 late"},
      {7, U"beta", U"Me", 3, 25, U"late", 1, U"1.12x7 beta, Me, 25 late"},
      {0, U"", U"Me", 0, 0, U"", 2, U"1.12, Me"},
      {0, U"", U"Me", 0, 0, U"", 3, U""},
      {0, U"", U"Me", 0, 0, U"", 0, U""},
      {0, U"", U"", 0, 0, U"", 0xFFFFFFFF, U""},
  };
  for (const auto& c : cases) {
    VersionInfo version(1, 1, 2, U"x", c.stage);
    version.SetQualifier(c.qualifier);
    version.SetOwnerText(c.owner);
    version.SetBuild2(c.build2);
    version.SetBuild(c.build);
    version.SetNote(c.note);
    EXPECT_EQ(version.Format(c.style), c.text) << Narrow(c.text);
  }
  // No field is cut to a digit, so minor and patch run together as two ten-digit numbers.
  const VersionInfo widest(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, U"", 0);
  EXPECT_EQ(widest.Format(1), U"4294967295.42949672954294967295");
}

// Major is shifted by 16 bits, minor by 8 and patch by 4, and the stage is added as it is: 2, 1, 3
// gives 0x20000 | 0x100 | 0x30. A field too wide for its place spills into the next one: patch
// 0x10 lands on the minor's lowest bit.
TEST(VersionInfoTest, PackedVersionOrsTheShiftedFieldsUnmasked) {
  EXPECT_EQ(VersionInfo(2, 1, 3, U"", 0).GetPacked(), 0x20130u);
  EXPECT_EQ(VersionInfo(1, 1, 0, U"x", 30).GetPacked(), 0x1011Eu);
  EXPECT_EQ(VersionInfo(0, 0, 0x10, U"", 1).GetPacked(), 0x101u);
  EXPECT_EQ(VersionInfo(0x10000, 0, 0, U"", 0).GetPacked(), 0u);  // shifted out of 32 bits
}

TEST(VersionInfoTest, TheToolkitRecordIsSharedAndChangesShow) {
  VersionInfo& toolkit = VersionInfo::GetToolkitVersion();
  EXPECT_EQ(&VersionInfo::GetToolkitVersion(), &toolkit);
  EXPECT_EQ(toolkit.Format(1), U"1.10x30, ZEK Dialog Manager");
  EXPECT_EQ(toolkit.GetPacked(), 0x1011Eu);
  EXPECT_TRUE(VersionInfo::IsLive(&toolkit));
  toolkit.SetBuild(5);
  EXPECT_EQ(VersionInfo::GetToolkitVersion().Format(1), U"1.10x30, ZEK Dialog Manager, 5");
  // Put back to 0, because the record outlives this test and its build would show in every later
  // Format.
  toolkit.SetBuild(0);
}

TEST(VersionInfoTest, KeptRecordsLiveOnAndAreKnownByAddress) {
  auto made = std::make_unique<VersionInfo>(3, 0, 1, U"", 0);
  const VersionInfo* address = made.get();
  // Keep takes over the record without moving it, so the address taken before the call still
  // identifies it.
  VersionInfo& kept = VersionInfo::Keep(std::move(made));
  EXPECT_EQ(&kept, address);
  EXPECT_TRUE(VersionInfo::IsLive(address));
  EXPECT_THROW(VersionInfo::Keep(nullptr), std::invalid_argument);
  // Holds only an address to look up; it is never dereferenced, since the record is gone by the
  // second check.
  const void* gone = nullptr;
  {
    const VersionInfo local;
    gone = &local;
    EXPECT_TRUE(VersionInfo::IsLive(gone));
  }
  EXPECT_FALSE(VersionInfo::IsLive(gone));
  EXPECT_FALSE(VersionInfo::IsLive(nullptr));
  int foreign = 0;
  EXPECT_FALSE(VersionInfo::IsLive(&foreign));
}

}  // namespace
