// Font keys to font style indexes, over the stand-in's theme fonts.
#include <vector>

#include <gtest/gtest.h>
#include <mac/Appearance.h>
#include <mac/Fonts.h>
#include <mac/MacErrors.h>
#include <mac/Script.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "toolkit/core/ryx_FontStyleTable.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_MacError.h"

namespace {

using namespace RYX::Keys;

// The font style table is static and outlives a single test, while indexes depend on the order in
// which combinations were first asked for. Dropping it before and after each test makes the
// numbering start afresh.
class FontStyleTableTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    RYX::FontStyleTable::Drop();
  }
  void TearDown() override {
    RYX::FontStyleTable::Drop();
    SimTest::TearDown();
  }

  static uint32_t Index(const std::vector<RYX::ID>& keys) {
    // No expected index has this value, so a lookup that leaves its output unset is noticed.
    uint32_t index = 0xDEAD;
    RYX::GetFontStyleIndex(keys, index);
    return index;
  }
};

// The first lookup adds two presets, large at 0 and small at 1. New combinations follow in order
// of first use: small bold gets 2 and the three-style one 3, so the count is 4 and entry 4 does
// not exist.
TEST_F(FontStyleTableTest, EachCombinationHasOneStableIndex) {
  EXPECT_EQ(Index({}), 0u);
  EXPECT_EQ(Index({StyleLargeFont()}), 0u) << "the theme system font is 13 point and plain";
  EXPECT_EQ(Index({StyleSmallFont()}), 1u);
  const uint32_t smallBold = Index({StyleSmallFont(), StyleBoldFont()});
  EXPECT_EQ(smallBold, 2u);
  EXPECT_EQ(Index({StyleSmallFont(), StyleBoldFont()}), smallBold);
  EXPECT_EQ(Index({StyleBoldFont(), StyleSmallFont()}), smallBold);
  EXPECT_EQ(Index({StyleSmallFont(), StyleLargeFont()}), 0u) << "the later size key counts";
  EXPECT_EQ(Index({ScriptJapanese(), StyleSmallFont()}), 1u) << "other keys change nothing";
  const uint32_t styled = Index({StyleItalicFont(), StyleUnderlineFont(), StyleBoldFont()});
  // The style bits add up: bold 1, italic 2 and underline 4 make 7.
  EXPECT_EQ(RYX::FontStyleTable::EntryAt(styled)->style, 7);
  EXPECT_EQ(RYX::FontStyleTable::Count(), 4u);

  const RYX::FontEntry large = *RYX::FontStyleTable::EntryAt(0);
  const RYX::FontEntry small = *RYX::FontStyleTable::EntryAt(1);
  EXPECT_EQ(large.size, 13);
  EXPECT_EQ(small.size, 9);
  EXPECT_EQ(small.family, large.family);
  Str255 name{};
  SInt16 size = 0;
  Style style = 0;
  ASSERT_EQ(GetThemeFont(kThemeSystemFont, smRoman, name, &size, &style), noErr);
  EXPECT_EQ(large.family, FMGetFontFamilyFromName(name)) << "the theme system font's family";
  EXPECT_NE(large.family, kFMInvalidFontFamilyErr);
  EXPECT_EQ(RYX::FontStyleTable::EntryAt(4), std::nullopt);
}

TEST_F(FontStyleTableTest, TheMonospacedFontIsMonaco) {
  const uint32_t index = Index({StyleMonospaceFont()});
  // The presets take 0 and 1 even when the first lookup asks for something else.
  EXPECT_EQ(index, 2u);
  const RYX::FontEntry entry = *RYX::FontStyleTable::EntryAt(index);
  EXPECT_EQ(entry.family, 4);
  EXPECT_EQ(entry.size, 13);
  EXPECT_EQ(entry.monospace, 1);
}

// The presets are not added without the theme font, so the next lookup tries again.
TEST_F(FontStyleTableTest, AnUnreadableThemeFontAddsNothing) {
  // The failure applies to one call: the last lookup of this test reads the theme font again and
  // succeeds.
  sim::Fail(sim::Api::GetThemeFont);
  uint32_t index = 5;
  EXPECT_THROW(RYX::GetFontStyleIndex({StyleSmallFont()}, index), RYX::MacError);
  // The output keeps its old value when the lookup throws.
  EXPECT_EQ(index, 5u);
  EXPECT_EQ(RYX::FontStyleTable::Count(), 0u);
  EXPECT_EQ(Index({StyleSmallFont()}), 1u);
}

}  // namespace
