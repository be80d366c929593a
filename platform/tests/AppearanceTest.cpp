/*
 * Checks the theme calls that save, restore and normalize a port's drawing state, colour it by
 * brush, and name the current appearance. The drawing tests take a snapshot of the current port,
 * change the port with one shared routine and compare a second snapshot with the first. A small
 * saver class exercises the same round trip with the drawing state calls and, where they are
 * missing, with pixel patterns. The last tests read the appearance's identifier and the variant
 * name kept in a theme collection, including the bounds of that read.
 */
#include <string>
#include <vector>

#include <mac/Appearance.h>
#include <mac/CoreFoundation.h>
#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>
#include <sim_gtest.h>

#include "qd/PixPat.h"

namespace {

// The state a theme drawing state covers, and two pieces it leaves alone (fore colour, font).
struct Snapshot {
  PenState pen;
  PixPat penPattern;
  PixPat backPattern;
  RGBColor back;
  RGBColor fore;
  short textMode;
  short textFont;
};

Snapshot Take() {
  GrafPtr port = nullptr;
  GetPort(&port);
  Snapshot snapshot{};
  GetPenState(&snapshot.pen);
  // One scratch handle serves both reads. Each result is copied into the snapshot at once, before
  // the next call refills the handle and before it is disposed.
  PixPatHandle pattern = NewPixPat();
  snapshot.penPattern = **GetPortPenPixPat(port, pattern);
  snapshot.backPattern = **GetPortBackPixPat(port, pattern);
  DisposePixPat(pattern);
  GetBackColor(&snapshot.back);
  GetForeColor(&snapshot.fore);
  snapshot.textMode = GetPortTextMode(port);
  snapshot.textFont = GetPortTextFont(port);
  return snapshot;
}

// Leaves out the fore colour and the font, which a drawing state does not restore. The pen's
// pattern is compared through the pixel pattern, not through the PenState field.
bool SameDrawingState(const Snapshot& a, const Snapshot& b) {
  return a.pen.pnLoc.h == b.pen.pnLoc.h && a.pen.pnLoc.v == b.pen.pnLoc.v &&
         a.pen.pnSize.h == b.pen.pnSize.h && a.pen.pnSize.v == b.pen.pnSize.v &&
         a.pen.pnMode == b.pen.pnMode && qd::SamePixPat(a.penPattern, b.penPattern) &&
         qd::SamePixPat(a.backPattern, b.backPattern) && qd::SameColor(a.back, b.back) &&
         a.textMode == b.textMode;
}

// The narrower comparison for PatternSaver, whose fallback saves no pen size, pen mode or text
// mode; SameDrawingState would fail there after Scribble.
bool SamePatternsAndBack(const Snapshot& a, const Snapshot& b) {
  return qd::SamePixPat(a.penPattern, b.penPattern) &&
         qd::SamePixPat(a.backPattern, b.backPattern) && qd::SameColor(a.back, b.back);
}

// Changes everything a drawing state covers, and the fore colour and font besides.
void Scribble() {
  PenSize(4, 5);
  PenMode(patXor);
  SetThemePen(3, 32, true);
  SetThemeBackground(kThemeBrushModelessDialogBackgroundActive, 32, true);
  GrafPtr port = nullptr;
  GetPort(&port);
  PixPatHandle pattern = NewPixPat();
  // Puts the pen's new pattern into the back as well, so the back pattern differs from the saved
  // one whatever the background brush did.
  SetPortBackPixPat(port, GetPortPenPixPat(port, pattern));
  DisposePixPat(pattern);
  TextMode(srcCopy);
  // Tests rely on these two values: a red of 0xFFFF and font 4 must still be there after a
  // restore.
  const RGBColor red{0xFFFF, 0, 0};
  RGBForeColor(&red);
  TextFont(4);
}

// What system code does around drawing: save through the theme drawing state when the calls are
// there, else through two pixel patterns; restore the same way.
class PatternSaver {
 public:
  PatternSaver() {
    GetPort(&port_);
    GetBackColor(&back_);
    // Compares the function's address: a call that is not available is null, and calling it would
    // crash. The test switches this with sim::SetAvailable.
    if (GetThemeDrawingState != nullptr) {
      GetThemeDrawingState(&state_);
      // The pattern handles stay null on this path; the destructor does not touch them as long as
      // both calls are available or missing together.
      return;
    }
    // GetPortPenPixPat and GetPortBackPixPat fill handles the caller supplies, so both are
    // allocated first.
    pen_ = NewPixPat();
    backPattern_ = NewPixPat();
    GetPortPenPixPat(port_, pen_);
    GetPortBackPixPat(port_, backPattern_);
  }
  ~PatternSaver() {
    // The back colour was saved on both paths, so it is restored before they part.
    RGBBackColor(&back_);
    if (SetThemeDrawingState != nullptr) {
      // True also disposes the state, so this path leaves nothing to free.
      SetThemeDrawingState(state_, true);
      return;
    }
    // The patterns are put back before their handles are disposed, into the port that was current
    // at construction.
    SetPortPenPixPat(port_, pen_);
    SetPortBackPixPat(port_, backPattern_);
    DisposePixPat(pen_);
    DisposePixPat(backPattern_);
  }

 private:
  GrafPtr port_ = nullptr;
  RGBColor back_{};
  ThemeDrawingState state_ = nullptr;
  PixPatHandle pen_ = nullptr;
  PixPatHandle backPattern_ = nullptr;
};

class AppearanceTest : public sim::SimTest {};

TEST_F(AppearanceTest, ADrawingStateRestoresWhatItCovers) {
  const Snapshot before = Take();
  ThemeDrawingState state = nullptr;
  ASSERT_EQ(GetThemeDrawingState(&state), noErr);
  Scribble();
  // Proves that Scribble really changed something; otherwise the comparison after the restore
  // would pass for nothing.
  EXPECT_FALSE(SameDrawingState(Take(), before));
  // False keeps the state alive, which lets the second round below use it again.
  ASSERT_EQ(SetThemeDrawingState(state, false), noErr);
  const Snapshot restored = Take();
  EXPECT_TRUE(SameDrawingState(restored, before));
  EXPECT_EQ(restored.fore.red, 0xFFFF);  // not part of the drawing state
  EXPECT_EQ(restored.textFont, 4);

  Scribble();
  ASSERT_EQ(SetThemeDrawingState(state, true), noErr);  // usable again until disposed
  EXPECT_TRUE(SameDrawingState(Take(), before));
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::ThemeDrawingState), 0u);
  // The state went with the previous call, so a third use is expected to be reported and to answer
  // paramErr. Without this expectation the report would fail the test.
  sim::ExpectMisuse stale("SetThemeDrawingState", "use after dispose");
  EXPECT_EQ(SetThemeDrawingState(state, true), paramErr);
}

// With the calls present the saver uses them; without, it falls back to pixel patterns. Either
// way the patterns and the back colour come back and nothing is left allocated.
TEST_F(AppearanceTest, SaversWorkWithAndWithoutTheDrawingStateCalls) {
  for (const bool available : {true, false}) {
    // Each pass starts in a fresh world, with a fresh port, before the two calls are switched.
    sim::Reset();
    sim::SetAvailable(sim::Api::GetThemeDrawingState, available);
    sim::SetAvailable(sim::Api::SetThemeDrawingState, available);
    EXPECT_EQ(GetThemeDrawingState != nullptr, available);
    EXPECT_EQ(SetThemeDrawingState != nullptr, available);
    // The two switches leave this third call alone; it has its own, tried after the loop.
    EXPECT_NE(NormalizeThemeDrawingState, nullptr);
    const Snapshot before = Take();
    {
      // The inner block ends the saver's life, so its destructor has run before the next snapshot
      // is taken.
      PatternSaver saver;
      Scribble();
      EXPECT_FALSE(SamePatternsAndBack(Take(), before));
    }
    EXPECT_TRUE(SamePatternsAndBack(Take(), before)) << available;
    // Both kinds are counted on both passes: a drawing state could be left by the first path,
    // pixel patterns by the second or by the helpers.
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::ThemeDrawingState), 0u);
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::PixPat), 0u);
  }
  sim::SetAvailable(sim::Api::NormalizeThemeDrawingState, false);
  EXPECT_EQ(NormalizeThemeDrawingState, nullptr);
  // A reset makes the switched calls available again.
  sim::Reset();
  EXPECT_NE(GetThemeDrawingState, nullptr);
  EXPECT_NE(SetThemeDrawingState, nullptr);
  EXPECT_NE(NormalizeThemeDrawingState, nullptr);

  // Not every call can be switched off; asking for one that cannot is reported as a bad argument.
  sim::ExpectMisuse notASwitch("sim::SetAvailable", "bad argument");
  sim::SetAvailable(sim::Api::NewRgn, false);
}

TEST_F(AppearanceTest, NormalizingGivesTheDefaultsAndKeepsThePensPlace) {
  const Snapshot defaults = Take();
  // A point is given as vertical, then horizontal, so the pen stands at vertical 7. Scribble
  // changes size, mode and patterns but does not move it.
  const PenState moved{{7, 9}, {3, 3}, srcOr, {{0}}};
  SetPenState(&moved);
  Scribble();
  ASSERT_EQ(NormalizeThemeDrawingState(), noErr);
  Snapshot normal = Take();
  EXPECT_EQ(normal.pen.pnLoc.v, 7);
  // The location is meant to differ from the defaults, so it is evened out before the rest is
  // compared.
  normal.pen.pnLoc = defaults.pen.pnLoc;
  EXPECT_TRUE(SameDrawingState(normal, defaults));
}

TEST_F(AppearanceTest, BrushesColourTheBackAndThePen) {
  const struct {
    ThemeBrush brush;
    // The brushes here are greys: one level stands for red, green and blue alike, so brush 1 is
    // expected as 0xDDDD in all three.
    UInt16 level;
  } cases[] = {{1, 0xDDDD}, {5, 0xDDDD},  {2, 0xF0F0},  {6, 0xF0F0},
               {-2, 0},     {-3, 0xFFFF}, {10, 0x8A0A}, {-5, 0x7AFB}};
  for (const auto& c : cases) {
    ASSERT_EQ(SetThemeBackground(c.brush, 32, true), noErr);
    RGBColor back{};
    GetBackColor(&back);
    EXPECT_TRUE(qd::SameColor(back, {c.level, c.level, c.level})) << c.brush;
    ASSERT_EQ(SetThemePen(c.brush, 32, true), noErr);
    const Snapshot pen = Take();
    EXPECT_EQ(pen.fore.red, 0) << "the fore colour stays";
    // Black is the exception: it gives the solid pen pattern, while the other brushes give an RGB
    // pattern that holds their colour.
    if (c.brush == kThemeBrushBlack) {
      EXPECT_TRUE(qd::SamePixPat(pen.penPattern, qd::SolidPenPixPat()));
    } else {
      EXPECT_EQ(pen.penPattern.patType, qd::kRGBPattern);
      EXPECT_TRUE(qd::SameColor(pen.penPattern.rgb, {c.level, c.level, c.level})) << c.brush;
    }
  }
}

// The buffer holds 63 characters and the terminator; a longer or non-ASCII string fails the
// expectation.
std::string Text(CFStringRef string) {
  char buffer[64] = {};
  EXPECT_TRUE(CFStringGetCString(string, buffer, sizeof buffer, kCFStringEncodingASCII));
  return buffer;
}

// The identifier (10.1 on) and the theme collection's variant name (before) agree.
TEST_F(AppearanceTest, IdentifiersAndVariantNamesFollowTheAppearance) {
  const struct {
    sim::Appearance appearance;
    OSStatus status;
    const char* identifier;
    const char* variant;
  } cases[] = {
      {sim::Appearance::Blue, noErr, "sim.theme.appearance.blue", "Blue"},
      {sim::Appearance::Graphite, noErr, "sim.theme.appearance.graphite", "Graphite"},
      {sim::Appearance::Unavailable, appearanceProcessNotRegisteredErr, nullptr, nullptr},
  };
  // Each appearance is reached in two ways: set in the configuration from the start, or changed in
  // a running world. The second way starts from Graphite, so the change to Blue is a real one.
  for (const bool throughConfig : {true, false}) {
    for (const auto& c : cases) {
      sim::WorldConfig config;
      config.appearance = throughConfig ? c.appearance : sim::Appearance::Graphite;
      sim::Reset(config);
      if (!throughConfig) sim::SetAppearance(c.appearance);
      CFStringRef identifier = nullptr;
      ASSERT_EQ(CopyThemeIdentifier(&identifier), c.status);
      Collection theme = NewCollection();
      ASSERT_EQ(GetTheme(theme), c.status);
      // A null identifier in the table marks the unavailable appearance, where both calls fail and
      // there is no name to read.
      if (c.identifier != nullptr) {
        EXPECT_EQ(Text(identifier), c.identifier);
        // The system's constant must match for Blue and must not match for Graphite.
        const bool blue = c.appearance == sim::Appearance::Blue;
        EXPECT_EQ(identifier != nullptr && Text(identifier) == Text(kThemeAppearanceAquaBlue),
                  blue);
        // A Copy call hands over a reference, which the caller releases.
        CFRelease(identifier);
        Str255 name{};
        // Goes in as the room in the buffer and comes back as the size of the item.
        SInt32 size = sizeof name;
        ASSERT_EQ(GetTaggedCollectionItem(theme, kThemeVariantNameTag, 1, &size, name), noErr);
        // The item is a Pascal string and its size counts the length byte: "Blue" has length 4 and
        // size 5, "Graphite" 8 and 9.
        EXPECT_EQ(size, name[0] + 1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), c.variant);
      } else {
        EXPECT_EQ(identifier, nullptr);
      }
      DisposeCollection(theme);
    }
  }
}

TEST_F(AppearanceTest, CollectionItemsAreBounded) {
  Collection theme = NewCollection();
  SInt32 size = -1;
  // The collection is still empty: the item is not found, and the size keeps its -1.
  EXPECT_EQ(GetTaggedCollectionItem(theme, kThemeVariantNameTag, 1, &size, nullptr),
            collectionItemNotFoundErr);
  EXPECT_EQ(size, -1);
  ASSERT_EQ(GetTheme(theme), noErr);
  const struct {
    SInt32 whichItem;
    SInt32 room;
    OSErr status;
    // The bytes expected at the front of the buffer. With room for 3 these are the length byte and
    // two letters; no room or a negative room copies nothing and is still no error. Items count
    // from 1, so 0 and 2 are not found.
    std::vector<unsigned char> copied;
  } cases[] = {
      {1, 0, noErr, {}},
      {1, 3, noErr, {4, 'B', 'l'}},
      {1, 100, noErr, {4, 'B', 'l', 'u', 'e'}},
      {1, -7, noErr, {}},
      {2, 100, collectionItemNotFoundErr, {}},
      {0, 100, collectionItemNotFoundErr, {}},
  };
  for (const auto& c : cases) {
    // The filler shows where copying stopped: with room for 3, the five bytes after the copied
    // ones must still be 0xEE.
    std::vector<unsigned char> buffer(8, 0xEE);
    SInt32 room = c.room;
    EXPECT_EQ(
        GetTaggedCollectionItem(theme, kThemeVariantNameTag, c.whichItem, &room, buffer.data()),
        c.status);
    std::vector<unsigned char> expected = c.copied;
    expected.resize(8, 0xEE);
    EXPECT_EQ(buffer, expected) << c.whichItem << " " << c.room;
    if (c.status == noErr) {
      // The full size of "Blue" with its length byte, however little was copied, so a caller can
      // learn how much room it needs.
      EXPECT_EQ(room, 5);
    }
  }
  // The item exists under the variant name's tag only; another tag finds nothing.
  EXPECT_EQ(GetTaggedCollectionItem(theme, FourCC("appr"), 1, &size, nullptr),
            collectionItemNotFoundErr);
  DisposeCollection(theme);
  sim::ExpectMisuse twice("DisposeCollection", "double dispose");
  DisposeCollection(theme);
}

}  // namespace
