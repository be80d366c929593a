// What reads the global context and the plug-ins' resources: indexed strings, the language code
// of the region and the script font size class.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <mac/Resources.h>
#include <sim/sim.h>

#include "ResourceContextFixture.h"
#include "frame/IndexedCString.h"
#include "frame/RegionLanguageCode.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKString.h"

namespace {

constexpr int32_t kLanguageList = -4500;

using ContextStringsTest = ResourceContextFixture;

// Both files hold a list 300, so the text read tells which file answered. A positive number reads
// the client's list and its negative reads the same list of plugin(): -300 gives "own". Numbers
// and indexes that do not fit a signed 16-bit value, such as 40000 and 40001, give an empty text.
TEST_F(ContextStringsTest, IndexedCStringsComeFromThePluginsOwnFile) {
  Start();
  // 255 is the longest text a Pascal string can hold, since its length is a single byte.
  const std::string longest(255, 'x');
  host().ResourceFile(client()).Add(FourCC("STR#"), 300, sim::StrList({"one", "two", longest}));
  host().ResourceFile(plugin()).Add(FourCC("STR#"), 300, sim::StrList({"own"}));
  const struct {
    int32_t list;
    int32_t index;
    std::string text;
  } cases[] = {
      {300, 1, "one"}, {300, 2, "two"}, {300, 3, longest}, {300, 4, ""},
      {300, 0, ""},    {300, -1, ""},   {301, 1, ""},      {-300, 1, "own"},
      {-300, 2, ""},   {-32768, 1, ""}, {40000, 1, ""},    {300, 40001, ""},
  };
  const auto chain = Chain();
  for (const auto& c : cases) {
    // The text starts non-empty, so an expected "" shows that a failed lookup clears it.
    ZEKString text("left over");
    GetIndexedCString(client(), c.list, c.index, text);
    EXPECT_EQ(std::string(text.NarrowData()), c.text) << c.list << " " << c.index;
    EXPECT_EQ(text.GetScript(), ZEKString::DefaultScript());
  }
  ZEKString own;
  GetIndexedCString(nullptr, 300, 1, own);
  EXPECT_EQ(std::string(own.NarrowData()), "own") << "reference 0 is the dialog manager";
  EXPECT_EQ(Chain(), chain);
}

// Regions select a string of list -4500; regions outside the table read string 1.
TEST_F(ContextStringsTest, TheRegionSelectsTheLanguageCode) {
  // Region 15 lies between 14 and 73 and still reads string 1.
  const struct {
    SInt16 region;
    int32_t string;
  } cases[] = {{0, 1}, {1, 2}, {14, 5}, {73, 11}, {15, 1}, {74, 1}, {-1, 1}, {-32768, 1}};
  for (const auto& c : cases) {
    sim::WorldConfig config;
    config.region = c.region;
    Restart(config);
    // Each string carries its own number, so the code read back names the string that was picked:
    // region 14 must give "code5".
    for (int32_t i = 1; i <= 43; ++i)
      host().Strings().Set(kLanguageList, i, "code" + std::to_string(i));
    ZEKContext& context = Start();
    char code[kLanguageCodeSize];
    GetLanguageCodeForRegion(plugin(), code);
    const std::string expected = "code" + std::to_string(c.string);
    EXPECT_EQ(std::string(code), expected) << "region " << c.region;
    InitLanguageCodeFromRegion(context);
    ZEKString stored;
    context.GetLanguageCode(stored);
    EXPECT_EQ(std::string(stored.NarrowData()), expected) << "region " << c.region;
  }
}

// Of the 40 bytes only the first 33 arrive, with a terminator behind them.
TEST_F(ContextStringsTest, ALanguageCodeKeepsAtMost33Bytes) {
  host().Strings().Set(kLanguageList, 1, std::string(40, 'L'));
  Start();
  char code[kLanguageCodeSize];
  GetLanguageCodeForRegion(plugin(), code);
  EXPECT_EQ(std::string(code), std::string(33, 'L'));
}

TEST_F(ContextStringsTest, JapaneseSizesUnlessRomanInputIsForced) {
  const struct {
    ScriptCode system;
    uint32_t options;
    int16_t sizeClass;
  } cases[] = {{1, 0, 2}, {1, 0x10, 2}, {1, 0x800, 1}, {0, 0, 1}, {3, 0, 1}, {3, 0x10, 1}};
  // The script and the options must both be in place before Start(), so each case restarts the
  // world. Only script 1 gives class 2, and option 0x800 turns it back to 1 while 0x10 does not.
  for (const auto& c : cases) {
    sim::WorldConfig config;
    config.systemScript = c.system;
    Restart(config);
    host().HostInit().options = c.options;
    Start();
    EXPECT_EQ(GetScriptFontSizeClass(), c.sizeClass)
        << "system script " << c.system << " options 0x" << std::hex << c.options;
  }
}

}  // namespace
