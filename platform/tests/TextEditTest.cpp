#include <string>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/Scrap.h>
#include <sim/Faults.h>
#include <sim/Scrap.h>

#include "TextEditFixture.h"

namespace textedit_test {
namespace {

// Each key on a record holding "ab\rcdef" (two lines) or a given text and selection.
TEST_F(TextEditTest, KeysEditAndMoveTheSelection) {
  struct Case {
    const char* name;
    const char* text;
    short selStart, selEnd;
    CharParameter key;
    const char* after;
    short afterStart, afterEnd;
  };
  const Case cases[] = {
      {"a byte replaces the selection", "ab\rcdef", 1, 4, 'X', "aXdef", 2, 2},
      {"tab goes in", "ab\rcdef", 0, 0, 9, "\tab\rcdef", 1, 1},
      {"return goes in", "ab\rcdef", 2, 2, 13, "ab\r\rcdef", 3, 3},
      {"high bytes go in", "ab\rcdef", 7, 7, 0xA5, "ab\rcdef\xA5", 8, 8},
      {"only the low byte counts", "ab", 2, 2, 0x100 | 'z', "abz", 3, 3},
      {"delete is ignored", "ab\rcdef", 1, 1, 0x7F, "ab\rcdef", 1, 1},
      {"control bytes are ignored", "ab\rcdef", 1, 1, 1, "ab\rcdef", 1, 1},
      {"backspace takes the character before", "ab\rcdef", 3, 3, 8, "abcdef", 2, 2},
      {"backspace takes the selection", "ab\rcdef", 1, 5, 8, "aef", 1, 1},
      {"backspace at the start does nothing", "ab\rcdef", 0, 0, 8, "ab\rcdef", 0, 0},
      {"left moves back", "ab\rcdef", 5, 5, 28, "ab\rcdef", 4, 4},
      {"left collapses to the start", "ab\rcdef", 1, 5, 28, "ab\rcdef", 1, 1},
      {"right collapses to the end", "ab\rcdef", 1, 5, 29, "ab\rcdef", 5, 5},
      {"right stops at the end", "ab\rcdef", 7, 7, 29, "ab\rcdef", 7, 7},
      {"up keeps the column", "ab\rcdef", 4, 4, 30, "ab\rcdef", 1, 1},
      {"up on the first line goes to the start", "ab\rcdef", 2, 2, 30, "ab\rcdef", 0, 0},
      {"down keeps the column", "ab\rcdef", 1, 1, 31, "ab\rcdef", 4, 4},
      {"down past a short line ends it", "abcde\rcd", 4, 4, 31, "abcde\rcd", 8, 8},
      {"down on the last line goes to the end", "ab\rcdef", 4, 4, 31, "ab\rcdef", 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEHandle te = Make(c.text);
    TESetSelect(c.selStart, c.selEnd, te);
    TEKey(c.key, te);
    EXPECT_EQ(Text(te), c.after);
    EXPECT_EQ((*te)->teLength, static_cast<short>(std::string(c.after).size()));
    EXPECT_EQ((*te)->selStart, c.afterStart);
    EXPECT_EQ((*te)->selEnd, c.afterEnd);
  }
}

// A record holds at most 32767 bytes: keys and insertions past that are dropped.
TEST_F(TextEditTest, TextStopsAtTheRecordLimit) {
  const std::string full(32766, 'a');
  TEHandle te = Make(full);
  TEKey('b', te);
  TEKey('c', te);
  EXPECT_EQ((*te)->teLength, 32767);
  EXPECT_EQ(Text(te).back(), 'b');
  TEInsert("xyz", 3, te);
  EXPECT_EQ((*te)->teLength, 32767);
}

class DoubleByteTextEditTest : public TextEditTest {
 protected:
  sim::WorldConfig Config() const override {
    sim::WorldConfig config;
    config.systemScript = smJapanese;
    return config;
  }
};

// In a double-byte system script a character of two bytes is stepped over and deleted whole.
TEST_F(DoubleByteTextEditTest, TwoByteCharactersMoveAndDeleteWhole) {
  TextFont(0);  // the system font reads text in the system script
  const std::string text = "a\x82\xA0\x82\xA2";
  TEHandle te = Make(text);
  TESetSelect(5, 5, te);
  TEKey(28, te);
  EXPECT_EQ((*te)->selStart, 3);
  TEKey(29, te);
  EXPECT_EQ((*te)->selStart, 5);
  TEKey(8, te);
  EXPECT_EQ(Text(te), "a\x82\xA0");
  TEKey(8, te);
  EXPECT_EQ(Text(te), "a");
}

// Lines wrap at the destination's width after spaces, break at returns, and cut an over-wide
// word; a final return leaves an empty last line for the caret.
TEST_F(TextEditTest, LinesWrapAtTheDestinationWidth) {
  struct Case {
    const char* name;
    const char* text;
    short width;
    std::vector<short> starts;  // nLines + 1 entries
  };
  const Case cases[] = {
      {"empty", "", 70, {0}},
      {"fits", "abc", 70, {0, 3}},
      {"wraps after the spaces", "hello world foo", 5 * kGlyph, {0, 6, 12, 15}},
      {"returns break", "ab\rcd", 70, {0, 3, 5}},
      {"a final return", "ab\r", 70, {0, 3, 3}},
      {"returns only", "\r\r", 70, {0, 1, 2, 2}},
      {"an over-wide word is cut", "abcdefgh", 5 * kGlyph, {0, 5, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEHandle te = Make(c.text, c.width);
    EXPECT_EQ(LineStarts(te), c.starts);
    EXPECT_EQ((*te)->lineHeight, kLine);
    EXPECT_EQ((*te)->fontAscent, 9);
  }
  // Clients change the destination and lay the text out again.
  TEHandle te = Make("hello world foo", 100);
  EXPECT_EQ(LineStarts(te), (std::vector<short>{0, 12, 15}));
  (*te)->destRect.right = 5 * kGlyph;
  TECalText(te);
  EXPECT_EQ(LineStarts(te), (std::vector<short>{0, 6, 12, 15}));
}

// Every offset's point leads back to it, for each justification; scrolling moves the points, and
// a selection is clamped and ordered.
TEST_F(TextEditTest, PointsAndOffsetsRoundTrip) {
  const struct {
    short just;
    short lineLeft[2];  // of "abc" and "de" in a 70-pixel destination
  } cases[] = {{teFlushDefault, {0, 0}},
               {teFlushLeft, {0, 0}},
               {teCenter, {(70 - 3 * kGlyph) / 2, (70 - 2 * kGlyph) / 2}},
               {teFlushRight, {70 - 3 * kGlyph, 70 - 2 * kGlyph}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.just);
    TEHandle te = Make("abc\rde");
    TESetAlignment(c.just, te);
    const short lineOf[] = {0, 0, 0, 0, 1, 1, 1};
    const short column[] = {0, 1, 2, 3, 0, 1, 2};
    for (short offset = 0; offset <= 6; ++offset) {
      SCOPED_TRACE(offset);
      const Point pt = TEGetPoint(offset, te);
      EXPECT_EQ(pt.v, (lineOf[offset] + 1) * kLine);
      EXPECT_EQ(pt.h, c.lineLeft[lineOf[offset]] + column[offset] * kGlyph);
      EXPECT_EQ(TEGetOffset({static_cast<short>(pt.v - kLine / 2), pt.h}, te), offset);
    }
    // Past the ends of a line and above and below the text.
    EXPECT_EQ(TEGetOffset({5, 200}, te), 3);
    EXPECT_EQ(TEGetOffset({-50, -50}, te), 0);
    EXPECT_EQ(TEGetOffset({500, 500}, te), 6);
  }

  TEHandle te = Make("abc\rde");
  TEScroll(0, -kLine, te);
  EXPECT_EQ((*te)->destRect.top, -kLine);
  EXPECT_EQ(TEGetPoint(4, te).v, kLine);
  EXPECT_EQ(TEGetOffset({5, 0}, te), 4);
  TESetSelect(10, -5, te);
  EXPECT_EQ((*te)->selStart, 0);
  EXPECT_EQ((*te)->selEnd, 6);
}

// With auto-view on, a selection out of view scrolls the destination just enough to show it.
TEST_F(TextEditTest, AutoViewScrollsTheSelectionIntoView) {
  TEHandle te = Make("1\r2\r3\r4\r5", 70, 2 * kLine);
  TEAutoView(true, te);
  TESetSelect(8, 8, te);  // line 5
  EXPECT_EQ((*te)->destRect.top, 2 * kLine - 5 * kLine);
  TESetSelect(0, 0, te);
  EXPECT_EQ((*te)->destRect.top, 0);
  TEAutoView(false, te);
  TESetSelect(8, 8, te);
  EXPECT_EQ((*te)->destRect.top, 0);
}

// TEUpdate draws the lines in the view (logged and in pixels) and inverts an active selection.
TEST_F(TextEditTest, UpdateDrawsLinesAndInvertsTheSelection) {
  TEHandle te = Make("ab\rcd", 70, kLine);  // the second line is out of view
  sim::SetOpLog(true);
  sim::ClearOpLog();
  TEUpdate(&(*te)->viewRect, te);
  std::vector<std::string> lines;
  for (const std::string& op : sim::OpLog()) {
    if (op.rfind("TEUpdate", 0) == 0) lines.push_back(op.substr(op.find('"')));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"\"ab\" at (9, 0)"}));
  sim::SetOpLog(false);
  EXPECT_EQ(sim::PortPixel(world_, 40, 5), raster_test::kWhite);

  TESetSelect(0, 2, te);
  TEActivate(te);
  EXPECT_EQ(sim::PortPixel(world_, 13, 1), raster_test::kBlack);  // inverted cell of 'b'
  EXPECT_EQ(sim::PortPixel(world_, 20, 1), raster_test::kWhite);  // past the selection
  TEDeactivate(te);
  EXPECT_EQ(sim::PortPixel(world_, 13, 1), raster_test::kWhite);

  // An active caret blinks: TEIdle flips it once a blink phase has passed.
  TESetSelect(1, 1, te);
  TEActivate(te);
  const auto caret = [&] { return sim::PortPixel(world_, kGlyph - 1, 11); };
  EXPECT_EQ(caret(), raster_test::kBlack);
  TEIdle(te);
  EXPECT_EQ(caret(), raster_test::kBlack);
  sim::Advance(600000);  // 36 ticks
  TEIdle(te);
  EXPECT_EQ(caret(), raster_test::kWhite);
}

// The private scrap: cut and copy fill it, paste replaces the selection with it, and it trades
// 'TEXT' with the clipboard both ways.
TEST_F(TextEditTest, PrivateScrapRoundTrip) {
  TEHandle te = Make("hello world");
  TESetSelect(0, 6, te);
  TECut(te);
  EXPECT_EQ(Text(te), "world");
  TESetSelect(5, 5, te);
  TEPaste(te);
  EXPECT_EQ(Text(te), "worldhello ");
  EXPECT_EQ((*te)->selStart, 11);

  ASSERT_EQ(ClearCurrentScrap(), noErr);
  ASSERT_EQ(TEToScrap(), noErr);
  ASSERT_EQ(sim::Scrap().size(), 1u);
  EXPECT_EQ(sim::Scrap()[0].type, kScrapFlavorTypeText);
  EXPECT_EQ(sim::Scrap()[0].bytes, "hello ");

  sim::SetScrap({{kScrapFlavorTypeUnicode, std::string("x\0", 2)}, {kScrapFlavorTypeText, "ok"}});
  ASSERT_EQ(TEFromScrap(), noErr);
  TESetSelect(0, 5, te);
  TEPaste(te);
  EXPECT_EQ(Text(te), "okhello ");
  TESetSelect(0, 2, te);
  TECopy(te);
  TEDelete(te);
  EXPECT_EQ(Text(te), "hello ");
  TEInsert("<", 1, te);
  EXPECT_EQ(Text(te), "<hello ");
  EXPECT_EQ((*te)->selStart, 1);

  sim::SetScrap({{kScrapFlavorTypeUnicode, std::string("x\0", 2)}});
  EXPECT_EQ(TEFromScrap(), noTypeErr);
  TEPaste(te);
  EXPECT_EQ(Text(te), "<okhello ");
}

// TENew fails when told to; a record left undisposed and a stale handle are reported.
TEST_F(TextEditTest, FailureLeaksAndStaleHandles) {
  sim::Fail(sim::Api::TENew);
  const Rect r{0, 0, 20, 20};
  EXPECT_EQ(TENew(&r, &r), nullptr);

  TEHandle te = TENew(&r, &r);
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::TERecord), 1u);
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
  }
  TEDispose(te);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::TERecord), 0u);
  sim::ExpectMisuse misuse("TEKey");
  TEKey('a', te);
  EXPECT_EQ(misuse.Caught().size(), 1u);
}

// The click tracks the mouse a tick at a time until release, calling the click loop between
// samples; a second click within the double-click time and slop selects a word, and a click loop
// answering false ends the click where the mouse is.
class TextEditClickTest : public TextEditTest {
 protected:
  static inline int loopCalls = 0;
  static inline int stopAfter = 0;
  static Boolean CountingLoop(TEPtr) { return ++loopCalls != stopAfter; }

  static Point At(short offset) { return {5, static_cast<short>(offset * kGlyph)}; }
};

TEST_F(TextEditClickTest, DragsSelectAndDoubleClicksSelectWords) {
  TEHandle te = Make("one two three", 200);
  TEClickLoopUPP loop = NewTEClickLoopUPP(CountingLoop);
  TESetClickLoop(loop, te);
  const struct {
    const char* name;
    int stopAfter;  // 0: never
    UInt32 gapMs;   // before the click
    short down, up;
    Boolean extend;
    short selStart, selEnd;
  } cases[] = {
      {"a drag selects", 0, 1000, 1, 6, false, 1, 6},
      {"a drag back selects backwards", 0, 1000, 6, 1, false, 1, 6},
      {"shift extends from the start", 0, 1000, 9, 9, true, 1, 9},
      {"a second click nearby selects the word", 0, 100, 9, 9, false, 8, 13},
      {"a slow second click only places the caret", 0, 1000, 9, 9, false, 9, 9},
      {"a false click loop ends the click", 1, 1000, 2, 12, false, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loopCalls = 0;
    stopAfter = c.stopAfter;
    sim::Input()
        .After(c.gapMs)
        .MouseDown(At(c.down))
        .Call([&] { TEClick(At(c.down), c.extend, te); })
        .After(50)
        .MouseMove(At(c.up))
        .After(50)
        .MouseUp(At(c.up));
    sim::PumpUntilIdle();
    EXPECT_EQ((*te)->selStart, c.selStart);
    EXPECT_EQ((*te)->selEnd, c.selEnd);
    if (c.stopAfter == 0) {
      EXPECT_GT(loopCalls, 3);  // one per tick while held
    } else {
      EXPECT_EQ(loopCalls, c.stopAfter);
    }
  }
  TESetClickLoop(nullptr, te);
  DisposeTEClickLoopUPP(loop);
}

}  // namespace
}  // namespace textedit_test
