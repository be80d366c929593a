// What the picture buttons draw for each state: the theme bevel's state in the stand-in's log from
// 10.0 on, and the frames, fills, clips and the picture with its icon state in the drawer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/Snapshot.h>

#include "carbon/items/ZEKPictureCheckBox.h"
#include "carbon/items/ZEKPicturePushButton.h"
#include "carbon/items/ZEKPictureRadioButton.h"
#include "tests/carbon/items/PictureItemFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = ZEKItem::PictureKind;

// Checks the drawing of picture push buttons, check boxes and radio buttons by comparing text
// logs. Draw builds a button from a Case, puts it into the wanted state, draws it once and returns
// the recorder's operations, while the theme bevel states are read from the simulator's log. From
// 10.0 on the tests expect a theme bevel under the picture; before that they expect frames and
// filled faces and no bevel at all.
constexpr ZEKRect kDrawerBounds{0, 0, 30, 40};

// The states of the bevel buttons the stand-in drew, in order.
std::vector<int> BevelStates() {
  std::vector<int> states;
  for (const std::string& entry : sim::OpLog()) {
    // rfind with position 0 matches only at the start of the entry, so it serves as a prefix test.
    if (entry.rfind("DrawThemeButton", 0) != 0) continue;
    const std::size_t at = entry.find("state ");
    // The 6 skips the length of "state "; stoi then reads the number and stops at the first
    // character that is not a digit.
    if (at != std::string::npos) states.push_back(std::stoi(entry.substr(at + 6)));
  }
  return states;
}

// Keeps the picture operations in their order, so a test can check the picture without fixing the
// frames and fills around it.
std::vector<std::string> IconOps(const std::vector<std::string>& ops) {
  std::vector<std::string> icons;
  std::copy_if(ops.begin(), ops.end(), std::back_inserter(icons),
               [](const std::string& op) { return op.rfind("icon ", 0) == 0; });
  return icons;
}

// Each value is its own bit, so states combine with |, as in kOn | kRollover for 9.
enum Setup : unsigned {
  kOn = 1,
  kUnknown = 2,
  kDisabled = 4,
  kRollover = 8,
  kPressed = 16,
  kHidden = 32,
};

// Draw reads only type, setup and pictures. Tests that call it directly therefore leave the
// expected bevel and icons empty and check the returned operations themselves.
struct Case {
  const char* name;
  const char* type;
  unsigned setup;
  std::vector<Kind> pictures;
  std::vector<int> bevel;  // from 10.0 on
  std::vector<std::string> icons;
};

class ZEKPictureButtonDrawingTest : public PictureItemFixture {
 protected:
  void TearDown() override {
    // Draw switches the log off itself; this covers a test that leaves Draw early through an
    // exception, since the log outlives the fixture.
    sim::SetOpLog(false);
    PictureItemFixture::TearDown();
  }

  // Draws a new button of the case into a recorder; the bevel states land in bevel.
  std::vector<std::string> Draw(const Case& c, std::vector<int>& bevel) {
    // The push button type serves as the common reference for all three type names, and each call
    // gets a new ID.
    auto& button = Add<ZEKPicturePushButton>(c.type, ++lastID_);
    PictureRecorder recorder(kDrawerBounds);
    GivePictures(button, recorder, c.pictures);
    if ((c.setup & kOn) != 0) button.SetBooleanValue(true);
    // Cleared after the value is set, because setting a value can mark a button known again.
    if ((c.setup & kUnknown) != 0) button.SetKnown(false);
    if ((c.setup & kDisabled) != 0) button.Enable(false);
    if ((c.setup & kRollover) != 0) button.SetRollover(true);
    if ((c.setup & kHidden) != 0) button.Show(false);
    if ((c.setup & kPressed) != 0) tracker().Press(button, kInside, 10);
    // The log starts after the press and stops before the tracking ends, so it holds just the one
    // DefaultDraw and none of the drawing a press may cause.
    sim::SetOpLog(true);
    sim::ClearOpLog();
    button.DefaultDraw(&recorder);
    bevel = BevelStates();
    sim::SetOpLog(false);
    // The tracking ends while the button still exists; destroying it first would leave the tracker
    // in the middle of a press on a dead item.
    if ((c.setup & kPressed) != 0) tracker().EndTracking();
    button.Destroy();
    return recorder.ops;
  }

 private:
  int32_t lastID_ = 0;
};

TEST_F(ZEKPictureButtonDrawingTest, FromSystem10ThePictureLiesOnABevelOfTheButtonsState) {
  StartAt(0x1010);
  const char* const push = ZEKPicturePushButton::kTypeName;
  const char* const check = ZEKPictureCheckBox::kTypeName;
  const char* const radio = ZEKPictureRadioButton::kTypeName;
  // Bevel state 2 stands for on or pressed, even when disabled; otherwise it is 1 when enabled and
  // 0 when disabled. A rollover picture wins over the selected and disabled ones, and a missing
  // picture falls back to the normal one. Enabled pictures lie one pixel inside the bounds,
  // disabled ones fill them.
  const Case cases[] = {
      {"off", push, 0, {Kind::kNormal, Kind::kSelected}, {1}, {"icon normal 2 (1,1,29,39)"}},
      {"on", radio, kOn, {Kind::kNormal, Kind::kSelected}, {2}, {"icon selected 2 (1,1,29,39)"}},
      {"on without a selected picture",
       radio,
       kOn,
       {Kind::kNormal},
       {2},
       {"icon normal 2 (1,1,29,39)"}},
      {"pressed",
       push,
       kPressed,
       {Kind::kNormal, Kind::kSelected},
       {2},
       {"icon selected 2 (1,1,29,39)"}},
      {"on in rollover",
       check,
       kOn | kRollover,
       {Kind::kSelected, Kind::kRollover},
       {2},
       {"icon rollover 2 (1,1,29,39)"}},
      {"off in rollover without its picture",
       check,
       kRollover,
       {Kind::kNormal},
       {1},
       {"icon normal 2 (1,1,29,39)"}},
      {"unknown check box",
       check,
       kUnknown,
       {Kind::kNormal, Kind::kDisabled},
       {1},
       {"icon disabled 2 (1,1,29,39)"}},
      {"unknown check box in rollover",
       check,
       kUnknown | kRollover,
       {Kind::kNormal, Kind::kDisabled, Kind::kRollover},
       {1},
       {"icon rollover 2 (1,1,29,39)"}},
      {"unknown push button",
       push,
       kUnknown,
       {Kind::kNormal, Kind::kDisabled},
       {1},
       {"icon normal 2 (1,1,29,39)"}},
      {"disabled",
       push,
       kDisabled,
       {Kind::kNormal, Kind::kDisabled},
       {0},
       {"icon disabled 3 (0,0,30,40)"}},
      {"disabled without its picture",
       push,
       kDisabled,
       {Kind::kNormal},
       {0},
       {"icon normal 3 (0,0,30,40)"}},
      {"disabled and on",
       radio,
       kDisabled | kOn,
       {Kind::kNormal, Kind::kSelected},
       {2},
       {"icon selected 2 (0,0,30,40)"}},
      {"no pictures", push, 0, {}, {1}, {"icon ? 2 (1,1,29,39)"}},
  };
  for (const Case& c : cases) {
    std::vector<int> bevel;
    // Draw runs inside this check and fills bevel, so the bevel comparison has to come after it.
    EXPECT_EQ(IconOps(Draw(c, bevel)), c.icons) << c.name;
    EXPECT_EQ(bevel, c.bevel) << c.name;
  }
}

TEST_F(ZEKPictureButtonDrawingTest, FromSystem10AnEnabledButtonIsFramedInGreyAndClipped) {
  StartAt(0x1010);
  std::vector<int> bevel;
  const std::vector<std::string> ops =
      Draw({"off", ZEKPicturePushButton::kTypeName, 0, {Kind::kNormal}, {}, {}}, bevel);
  // The bevel's rectangle is cleared first; the frame's colour is the packed RGB 0x8000 grey.
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().substr(0, 5), "fill ");
  // The text after the last space is the rectangle, here the drawer's bounds grown by one pixel on
  // each side. Cutting it out leaves the fill colour unchecked.
  EXPECT_EQ(ops.front().substr(ops.front().rfind(' ')), " (-1,-1,31,41)");
  // 2155905279 is 0x808080FF, three components of 0x80 above a low byte of 0xFF. The clip narrows
  // to (1,1,29,39) after the frame and before the picture, so the picture cannot paint over the
  // frame.
  EXPECT_THAT(std::vector<std::string>(ops.begin() + 1, ops.end()),
              ElementsAre("clip (-1,-1,31,41)", "frame 2155905279 (0,0,30,40)", "clip (1,1,29,39)",
                          "icon normal 2 (1,1,29,39)"));
}

TEST_F(ZEKPictureButtonDrawingTest, BeforeSystem10APressedButtonDrawsThePressedLook) {
  StartAt(0x0900);
  std::vector<int> bevel;
  const std::vector<std::string> ops =
      Draw({"on", ZEKPictureRadioButton::kTypeName, kOn, {Kind::kNormal, Kind::kSelected}, {}, {}},
           bevel);
  // Without a theme bevel the pressed look is made of strips: (1,1,2,39) is one pixel high along
  // the top, (1,1,29,2) one pixel wide along the left, and the face is filled inside both from
  // (2,2).
  EXPECT_THAT(bevel, IsEmpty());
  // The face grows from 37 by 27 to even sizes before the picture is centred in it.
  EXPECT_THAT(ops, ElementsAre("clip (-1,-1,31,41)", "frame 14 (0,0,30,40)", "frame 10 (1,1,2,39)",
                               "frame 10 (1,1,29,2)", "fill 9 (2,2,29,39)",
                               "icon selected 1 (2,2,30,40)", "clip (2,2,30,40)"));
}

TEST_F(ZEKPictureButtonDrawingTest, BeforeSystem10OffAndDisabledButtonsAreFilledFaces) {
  StartAt(0x0900);
  const char* const push = ZEKPicturePushButton::kTypeName;
  std::vector<int> bevel;
  const std::vector<std::string> off = Draw({"off", push, 0, {Kind::kNormal}, {}, {}}, bevel);
  // An enabled face lies two pixels inside the bounds and must be filled exactly once, while the
  // disabled one further down is only one pixel inside.
  EXPECT_EQ(std::count(off.begin(), off.end(), "fill 8 (2,2,28,38)"), 1);
  EXPECT_THAT(IconOps(off), ElementsAre("icon normal 2 (1,1,29,39)"));
  // The picture has to be the last operation, or a later fill could cover it.
  EXPECT_EQ(off.back(), "icon normal 2 (1,1,29,39)");

  const std::vector<std::string> disabled =
      Draw({"disabled", push, kDisabled, {Kind::kNormal}, {}, {}}, bevel);
  EXPECT_THAT(disabled,
              ElementsAre("clip (-1,-1,31,41)", "frame 7 (0,0,30,40)", "fill 8 (1,1,29,39)",
                          "icon normal 3 (1,1,29,39)", "clip (1,1,29,39)"));
  EXPECT_THAT(bevel, IsEmpty());
}

TEST_F(ZEKPictureButtonDrawingTest, AHiddenButtonOnlyClearsItsArea) {
  StartAt(0x1010);
  std::vector<int> bevel;
  const std::vector<std::string> ops =
      Draw({"hidden", ZEKPicturePushButton::kTypeName, kHidden, {Kind::kNormal}, {}, {}}, bevel);
  // No picture may appear, and the last operation must still cover the grown bounds so that
  // nothing of the old look stays visible.
  EXPECT_THAT(IconOps(ops), IsEmpty());
  EXPECT_EQ(ops.back().substr(ops.back().rfind(' ')), " (-1,-1,31,41)");
}

}  // namespace
