// Cursors and pixel patterns read from resources through the chain.
#include <array>
#include <cstring>
#include <vector>

#include <mac/Appearance.h>
#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>
#include <mac/Resources.h>
#include <sim/QuickDraw.h>
#include <sim/Resources.h>
#include <sim_gtest.h>

#include "qd/PixPat.h"

namespace {

using Kind = sim::ShownCursor::Kind;

// The first and last rows differ and are lopsided, so reversed rows or swapped bytes would show:
// 0x8000 would read as 0x0080.
constexpr std::array<uint16_t, 16> kData{0x8000, 0xC000, 0xE000, 0xF000, 0, 0, 0, 0,
                                         0,      0,      0,      0,      0, 0, 0, 0x0001};
// The other fourteen rows are zero.
constexpr std::array<uint16_t, 16> kMask{0xFFFF, 0xFFFF};

class QDResourcesTest : public sim::SimTest {};

TEST_F(QDResourcesTest, CursorsFromResourcesRecordsAndTheTheme) {
  sim::ResourceFileBuilder plugin = sim::AddResourceFile("plug-in");
  plugin.Add(FourCC("CURS"), 16007, sim::Cursor(kData, kMask, {3, 4}));
  std::vector<uint8_t> shortCursor = sim::Cursor(kData, kMask, {3, 4});
  // One byte short of the 68 that two 32-byte images and a hot spot take, which makes 16008
  // malformed.
  shortCursor.pop_back();
  plugin.Add(FourCC("CURS"), 16008, shortCursor);

  EXPECT_EQ(sim::CurrentCursor().kind, Kind::Arrow);
  const CursHandle own = GetCursor(16007);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(GetCursor(16007), own);  // one record per resource
  EXPECT_EQ((**own).data[0], 0x8000);
  EXPECT_EQ((**own).data[15], 0x0001);
  EXPECT_EQ((**own).mask[1], 0xFFFF);
  EXPECT_EQ((**own).hotSpot.v, 3);
  EXPECT_EQ((**own).hotSpot.h, 4);
  SetCursor(*own);
  // Given only a pointer to the record, the log still names the file and the resource ID, and the
  // hash stays 0.
  EXPECT_EQ(sim::CurrentCursor(), (sim::ShownCursor{Kind::Resource, 0, plugin.RefNum(), 16007, 0}));

  const CursHandle iBeam = GetCursor(1);  // down the chain, in the system file
  ASSERT_NE(iBeam, nullptr);
  SetCursor(*iBeam);
  EXPECT_EQ(sim::CurrentCursor(), (sim::ShownCursor{Kind::Resource, 0, kSystemResFile, 1, 0}));

  // Missing and malformed cursors give null, and the cursor stays.
  EXPECT_EQ(GetCursor(16008), nullptr);
  EXPECT_EQ(GetCursor(-32768), nullptr);
  EXPECT_EQ(sim::CurrentCursor().id, 1);

  // A record of the caller's own is known by its data.
  Cursor copy = **own;
  // Same bytes as the resource cursor but at another address, so it is no longer reported as
  // resource 16007.
  SetCursor(&copy);
  const sim::ShownCursor byData = sim::CurrentCursor();
  EXPECT_EQ(byData.kind, Kind::Data);
  copy.hotSpot.h = 5;
  SetCursor(&copy);
  // The hash covers the hot spot too. Putting 4 back gives the earlier record again, so it depends
  // on the content alone.
  EXPECT_NE(sim::CurrentCursor().hash, byData.hash);
  copy.hotSpot.h = 4;
  SetCursor(&copy);
  EXPECT_EQ(sim::CurrentCursor(), byData);

  InitCursor();
  EXPECT_EQ(sim::CurrentCursor(), sim::ShownCursor{});
}

TEST_F(QDResourcesTest, HidingNestsAndInitCursorShows) {
  HideCursor();
  HideCursor();
  ShowCursor();
  // Two hides less one show leave one hide outstanding.
  EXPECT_TRUE(sim::IsCursorHidden());
  ShowCursor();
  ShowCursor();  // already shown: stays shown
  EXPECT_FALSE(sim::IsCursorHidden());
  HideCursor();
  InitCursor();
  // InitCursor shows the cursor without a ShowCursor to match the last hide.
  EXPECT_FALSE(sim::IsCursorHidden());
  EXPECT_EQ(sim::InitCursorCount(), 1);
}

TEST_F(QDResourcesTest, ThemeCursors) {
  for (const ThemeCursor cursor : {kThemeArrowCursor, kThemeIBeamCursor, kThemeCrossCursor,
                                   kThemePlusCursor, kThemeWatchCursor}) {
    ASSERT_EQ(SetThemeCursor(cursor), noErr);
    EXPECT_EQ(sim::CurrentCursor(), (sim::ShownCursor{Kind::Theme, cursor, 0, 0, 0}));
  }
  for (const ThemeCursor unknown : {1u, 3u, 8u, 0xFFFFFFFFu}) {
    EXPECT_EQ(SetThemeCursor(unknown), appearanceBadCursorIndexErr);
    // A rejected index leaves the watch, the last cursor set by the loop above, so that loop's
    // order matters.
    EXPECT_EQ(sim::CurrentCursor().theme, kThemeWatchCursor);
  }
}

TEST_F(QDResourcesTest, PixelPatternsFromResources) {
  constexpr std::array<uint8_t, 8> kRows{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  std::vector<uint8_t> truncated = sim::PixPatBytes(kRows, 1, 2, 3);
  // Cuts off the last byte, so 129 exists but cannot be read as a pattern and gives null, just as
  // the absent 130 does.
  truncated.pop_back();
  sim::AddResourceFile("plug-in")
      .Add(FourCC("ppat"), 128, sim::PixPatBytes(kRows, 0x1111, 0x2222, 0x3333))
      .Add(FourCC("ppat"), 129, truncated);

  const PixPatHandle pattern = GetPixPat(128);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ((**pattern).patType, qd::kFullColorPattern);
  EXPECT_EQ(std::memcmp((**pattern).pat1Data.pat, kRows.data(), kRows.size()), 0);
  EXPECT_TRUE(qd::SameColor((**pattern).rgb, {0x1111, 0x2222, 0x3333}));
  const PixPatHandle second = GetPixPat(128);
  // Unlike GetCursor, which returns one record per resource, so both patterns need their own
  // DisposePixPat.
  EXPECT_NE(second, pattern);  // each call makes a pattern of its own
  EXPECT_EQ(GetPixPat(129), nullptr);
  EXPECT_EQ(GetPixPat(130), nullptr);

  // Both loaded patterns are still live here, yet only the one made after this point is reported
  // below.
  sim::Checkpoint();
  // Fails the next call only; the second NewPixPat succeeds.
  sim::Fail(sim::Api::NewPixPat);
  EXPECT_EQ(NewPixPat(), nullptr);
  const PixPatHandle leaked = NewPixPat();
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
    ASSERT_EQ(leak.Caught().size(), 1u);  // the loaded 'ppat' resources are no leak
    // The two loaded patterns came first, so this is number 3: the failed attempts took no number.
    EXPECT_EQ(sim::Describe(leak.Caught()[0]), "CheckClean: leak of PixPat 3 (type 1)");
  }
  DisposePixPat(leaked);
  DisposePixPat(pattern);
  DisposePixPat(second);
  // The handle can still be read after disposal and holds null, while disposing of it again is
  // misuse.
  EXPECT_EQ(*pattern, nullptr);
  sim::ExpectMisuse twice("DisposePixPat", "double dispose");
  DisposePixPat(pattern);
}

}  // namespace
