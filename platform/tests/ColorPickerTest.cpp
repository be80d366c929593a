#include <mac/ColorPicker.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace {

class ColorPickerTest : public sim::SimTest {};

constexpr RGBColor kGiven{0x1111, 0x2222, 0x3333};
constexpr RGBColor kPicked{0xFFFF, 0x8000, 0x0001};

bool Same(const RGBColor& a, const RGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// An accepted pick gives the scripted colour, a cancelled one the colour given; the log holds the
// point, the prompt in UTF-8, the colour given and whether a floating window was visible.
TEST_F(ColorPickerTest, PicksAnswerTheScriptedColourAndAreLogged) {
  WindowRef palette = nullptr;
  const Rect content{50, 50, 150, 150};
  ASSERT_EQ(CreateNewWindow(kFloatingWindowClass, kWindowNoAttributes, &content, &palette), noErr);
  struct Case {
    const char* name;
    bool ok;
    bool paletteShown;
    RGBColor out;
  };
  const Case cases[] = {
      {"accepted", true, false, kPicked},
      {"cancelled", false, false, kGiven},
      {"accepted over a palette", true, true, kPicked},
  };
  const unsigned char prompt[] =
      "\x05"
      "Caf\x8E!";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.paletteShown) ShowWindow(palette);
    sim::AnswerColor(c.ok, kPicked);
    RGBColor out{1, 2, 3};
    EXPECT_EQ(GetColor({7, -9}, prompt, &kGiven, &out) != 0, c.ok);
    EXPECT_TRUE(Same(out, c.out));
    const sim::ColorPick& pick = sim::ColorPicks().back();
    EXPECT_EQ(pick.where.v, 7);
    EXPECT_EQ(pick.where.h, -9);
    EXPECT_EQ(pick.prompt, "Café!");
    EXPECT_TRUE(Same(pick.given, kGiven));
    EXPECT_EQ(pick.floatingWindowVisible, c.paletteShown);
    EXPECT_EQ(pick.answer.ok, c.ok);
  }
  DisposeWindow(palette);
}

// Null colours and an injected failure give false with the output untouched and use no answer; a
// null prompt logs empty; a pick nobody answered starves.
TEST_F(ColorPickerTest, BadArgumentsFailuresAndMissingAnswers) {
  RGBColor out{1, 2, 3};
  {
    sim::ExpectMisuse nulls("GetColor");
    EXPECT_FALSE(GetColor({}, nullptr, nullptr, &out));
    EXPECT_FALSE(GetColor({}, nullptr, &kGiven, nullptr));
  }
  sim::Fail(sim::Api::GetColor);
  EXPECT_FALSE(GetColor({}, nullptr, &kGiven, &out));
  EXPECT_TRUE(Same(out, {1, 2, 3}));
  EXPECT_TRUE(sim::ColorPicks().empty());

  sim::AnswerColor(true, kPicked);
  EXPECT_TRUE(GetColor({}, nullptr, &kGiven, &out));
  EXPECT_EQ(sim::ColorPicks().back().prompt, "");

  sim::ExpectStarvation starvation;
  EXPECT_THROW(GetColor({}, nullptr, &kGiven, &out), sim::LoopStarved);
  EXPECT_TRUE(starvation.Starved());
}

}  // namespace
