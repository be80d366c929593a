// "RYX Version Suite" and "RYX Environ Suite": version records made from numbers and texts, read,
// changed and formatted, and the toolkit's own record shared by every caller.
#include <cstdint>
#include <string>
#include <vector>

#include "ToolkitSuiteFixture.h"
#include "frame/ErrorCodes.h"

namespace {

using Getter = KXErr (*)(RYXVersionRef, uint32_t*);
using TextGetter = KXErr (*)(RYXVersionRef, uint32_t, char16_t*);

class VersionSuiteTest : public ToolkitSuiteFixture {
 protected:
  // The nine texts of CreateFromStrings, in order.
  struct Texts {
    std::u16string major, minorAndPatch, stageText, stage, qualifier, owner, build, build2, note;
  };

  RYXVersionRef FromStrings(const Texts& t) {
    RYXVersionRef version = nullptr;
    EXPECT_EQ(
        versions_->CreateFromStrings(t.major.c_str(), t.minorAndPatch.c_str(), t.stageText.c_str(),
                                     t.stage.c_str(), t.qualifier.c_str(), t.owner.c_str(),
                                     t.build.c_str(), t.build2.c_str(), t.note.c_str(), &version),
        0);
    return version;
  }
  static uint32_t Number(Getter get, RYXVersionRef version) {
    uint32_t value = 0xA5A5A5A5;
    EXPECT_EQ(get(version, &value), 0);
    return value;
  }
  static std::u16string Text(TextGetter get, RYXVersionRef version) {
    char16_t buffer[256] = {};
    EXPECT_EQ(get(version, 256, buffer), 0);
    return buffer;
  }
  uint32_t Major(RYXVersionRef v) { return Number(versions_->GetMajor, v); }
  uint32_t Minor(RYXVersionRef v) { return Number(versions_->GetMinor, v); }
  uint32_t Patch(RYXVersionRef v) { return Number(versions_->GetPatch, v); }
  uint32_t Stage(RYXVersionRef v) { return Number(versions_->GetStage, v); }
  std::u16string Short(RYXVersionRef v) { return Text(versions_->GetVersionString, v); }
  std::u16string Long(RYXVersionRef v) { return Text(versions_->GetLongVersionString, v); }
};

// Numbers read from text: one "0x", one "\" and one "." dropped in that order, then ASCII space,
// a sign and decimal digits, saturated to 32 bits and kept modulo 2^32; the build field keeps
// what was read whole.
TEST_F(VersionSuiteTest, ReadsNumbersFromText) {
  struct Case {
    const char16_t* text;
    uint32_t number;
  };
  const Case cases[] = {
      {u"12", 12},
      {u"0x12", 12},
      {u"\\.7", 7},
      {u".0x5", 0},
      {u"0x", 0},
      {u"\\", 0},
      {u".", 0},
      {u"", 0},
      {u"-1", 0xFFFFFFFF},
      {u" +7", 7},
      {u"+-1", 0},
      {u"7up", 7},
      {u"99999999999", 0x7FFFFFFF},
      {u"-99999999999", 0x80000000},
      {u"123456789012345678901234567890", 0x7FFFFFFF},
      {u"\u0663", 0},  // a digit, but not an ASCII one
      {u"\u00A0"
       u"5",
       0},  // a space, but not an ASCII one
  };
  for (const Case& c : cases) {
    Texts texts;
    texts.build = c.text;
    texts.stage = c.text;
    const RYXVersionRef version = FromStrings(texts);
    EXPECT_EQ(Number(versions_->GetBuild, version), c.number)
        << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    EXPECT_EQ(Stage(version), c.number);
  }
}

// The first two texts are the bytes of a BCD version written as decimal numbers.
TEST_F(VersionSuiteTest, ReadsTheVersionNumbersAsBCDBytes) {
  struct Case {
    const char16_t* major;
    const char16_t* minorAndPatch;
    uint32_t expectedMajor, minor, patch;
  };
  const Case cases[] = {
      {u"1", u"16", 1, 1, 0},      // 0x10
      {u"1", u"18", 1, 1, 2},      // 0x12
      {u"2", u"0x12", 2, 1, 2},    // 12 is 0x0C, and the nibble C counts 12
      {u"-1", u"255", 165, 6, 5},  // 0xFF: 15 + 150
      {u"256", u"0", 0, 0, 0},     // only the low byte
  };
  for (const Case& c : cases) {
    Texts texts;
    texts.major = c.major;
    texts.minorAndPatch = c.minorAndPatch;
    const RYXVersionRef version = FromStrings(texts);
    EXPECT_EQ(Major(version), c.expectedMajor);
    EXPECT_EQ(Minor(version), c.minor);
    EXPECT_EQ(Patch(version), c.patch);
  }
}

TEST_F(VersionSuiteTest, FormatsInTwoStyles) {
  struct Case {
    Texts texts;
    std::u16string shortText, longText;
  };
  const Case cases[] = {
      {{u"1", u"16", u"x", u"30", u"", u"", u"", u"", u""}, u"1.10x30", u"1.10x30"},
      {{u"2", u"25", u"b", u"0", u"beta", u"", u"25", u"3", u""},
       u"2.19 beta 25",
       u"2.19 beta 3.25"},
      {{u"2", u"25", u"", u"", u"", u"", u"0", u"3", u""}, u"2.19", u"2.19 "},
      {{u"1", u"0", u"d", u"4", u"", u"Owner", u"9", u"", u"note"},
       u"1.00d4, Owner, 9 note",
       u"1.00d4, Owner, 9 note"},
  };
  for (const Case& c : cases) {
    const RYXVersionRef version = FromStrings(c.texts);
    EXPECT_EQ(Short(version), c.shortText);
    EXPECT_EQ(Long(version), c.longText);
  }
}

TEST_F(VersionSuiteTest, PacksTheNumbersUnmasked) {
  struct Case {
    uint32_t major, minor, patch, stage, packed;
  };
  const Case cases[] = {
      {1, 1, 0, 30, 0x1011E},
      {2, 1, 3, 0, 0x20130},
      {0, 0, 0, 0x1FF, 0x1FF},
  };
  for (const Case& c : cases) {
    RYXVersionRef version = nullptr;
    ASSERT_EQ(versions_->CreateFromNumbers(c.major, c.minor, c.patch, u"x", c.stage, &version), 0);
    EXPECT_EQ(Number(versions_->GetPackedVersion, version), c.packed);
    EXPECT_EQ(Text(versions_->GetStageText, version), u"x");
  }
}

// Each setter changes its own field and nothing is reformatted; a new record is empty.
TEST_F(VersionSuiteTest, SetsAndReadsEveryField) {
  RYXVersionRef version = nullptr;
  ASSERT_EQ(versions_->Create(&version), 0);
  EXPECT_EQ(Short(version), u"0.00");
  struct NumberField {
    KXErr (*set)(RYXVersionRef, uint32_t);
    Getter get;
    uint32_t value;
  };
  const NumberField numbers[] = {
      {versions_->SetMajor, versions_->GetMajor, 0xFFFFFFFF},
      {versions_->SetMinor, versions_->GetMinor, 1},
      {versions_->SetPatch, versions_->GetPatch, 2},
      {versions_->SetStage, versions_->GetStage, 3},
      {versions_->SetBuild, versions_->GetBuild, 4},
      {versions_->SetBuild2, versions_->GetBuild2, 5},
  };
  for (const NumberField& field : numbers) {
    ASSERT_EQ(field.set(version, field.value), 0);
    EXPECT_EQ(Number(field.get, version), field.value);
  }
  struct TextField {
    KXErr (*set)(RYXVersionRef, const char16_t*);
    TextGetter get;
    std::u16string value;
  };
  const TextField texts[] = {
      {versions_->SetStageText, versions_->GetStageText, u"rc"},
      {versions_->SetQualifier, versions_->GetQualifier, u"\xD800 lone"},
      {versions_->SetOwnerText, versions_->GetOwnerText, u"\xFFFF"},
      {versions_->SetNote, versions_->GetNote, u""},
  };
  for (const TextField& field : texts) {
    ASSERT_EQ(field.set(version, field.value.c_str()), 0);
    EXPECT_EQ(Text(field.get, version), field.value);
  }
  EXPECT_EQ(Short(version), u"4294967295.12rc3 \xD800 lone, \xFFFF, 4");
  EXPECT_EQ(Long(version), u"4294967295.12rc3 \xD800 lone, \xFFFF, 5.4");
}

// A text that does not fit leaves a terminated prefix and 'str<'; one more unit fits.
TEST_F(VersionSuiteTest, CopiesTextsIntoTheCallersBuffer) {
  const Texts texts{u"1", u"16", u"x", u"30", u"", u"", u"", u"", u""};
  const RYXVersionRef version = FromStrings(texts);
  const std::u16string full = u"1.10x30";
  const auto n = static_cast<uint32_t>(full.size());
  struct Case {
    uint32_t capacity;
    KXErr result;
    std::u16string held;
  };
  const Case cases[] = {
      {0, kErrBufferTooSmall, u"######"},
      {1, kErrBufferTooSmall, u""},
      {n, kErrBufferTooSmall, full.substr(0, n - 1)},
      {n + 1, 0, full},
      {0xFFFFFFFF, 0, full},
  };
  for (const Case& c : cases) {
    std::u16string buffer(16, u'#');
    EXPECT_EQ(versions_->GetVersionString(version, c.capacity, buffer.data()), c.result)
        << c.capacity;
    EXPECT_EQ(std::u16string(buffer.c_str()).substr(0, c.held.size()), c.held) << c.capacity;
  }
}

// Live handles of other kinds are no version records.
TEST_F(VersionSuiteTest, RefusesHandlesOfOtherKinds) {
  RYXImageRef image = nullptr;
  ASSERT_EQ(images_->Create(&image, RYX_IMAGE_FORMAT_DRAWN, 16, 16, 0), 0);
  const void* const others[] = {image, NewWindow(), Title()};
  for (const void* other : others) {
    const auto handle = static_cast<RYXVersionRef>(const_cast<void*>(other));
    uint32_t major = 0xA5A5A5A5;
    EXPECT_EQ(versions_->GetMajor(handle, &major), kErrToolkitParameter);
    EXPECT_EQ(major, 0xA5A5A5A5u);
    EXPECT_EQ(versions_->SetNote(handle, u"note"), kErrToolkitParameter);
  }
  EXPECT_EQ(images_->Destroy(image), 0);
}

// The toolkit's own record: one handle for every caller, 1.10x30 with the system's owner line,
// and what one caller sets the next one reads.
TEST_F(VersionSuiteTest, TheToolkitsOwnRecordIsShared) {
  RYXVersionRef first = nullptr, second = nullptr;
  ASSERT_EQ(environ_->GetVersion(&first), 0);
  ASSERT_EQ(environ_->GetVersion(&second), 0);
  EXPECT_EQ(first, second);
  const std::u16string owner = Text(versions_->GetOwnerText, first);
  EXPECT_FALSE(owner.empty());
  EXPECT_EQ(Short(first), u"1.10x30, " + owner);
  EXPECT_EQ(Number(versions_->GetPackedVersion, first), 0x1011Eu);

  ASSERT_EQ(versions_->SetBuild(first, 42), 0);
  RYXVersionRef again = nullptr;
  ASSERT_EQ(environ_->GetVersion(&again), 0);
  EXPECT_EQ(Short(again), u"1.10x30, " + owner + u", 42");
  ASSERT_EQ(versions_->SetBuild(again, 0), 0);  // as every other test finds it
}

}  // namespace
