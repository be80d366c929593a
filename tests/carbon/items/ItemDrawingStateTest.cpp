// The drawing state of platform items: their window's port with their font, and the port's
// colours and text state put back at the end.
#include <gtest/gtest.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/ItemDrawingState.h"
#include "carbon/windows/PortSaver.h"
#include "tests/carbon/items/EdgeItemFixture.h"

namespace {

// Checks that an ItemDrawingState switches to the port of the item's window and sets the item's
// font for as long as it lives, and that its end restores the port, text face and foreground
// colour. Each test colours a port red, paints it black inside the block and looks for red
// afterwards. A second window supplies a current port that is not the item's.
constexpr int32_t kBoldFont = 5;
constexpr RGBColor kRed{0xFFFF, 0, 0};

// RGBColor is a plain C struct without a comparison of its own.
bool SameColor(const RGBColor& a, const RGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

}  // namespace

class ItemDrawingStateTest : public EdgeItemFixture {
 protected:
  void SetUp() override {
    EdgeItemFixture::SetUp();
    const Rect bounds{300, 300, 400, 400};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &bounds, &other_), 0);
  }
  void TearDown() override {
    DisposeWindow(other_);
    EdgeItemFixture::TearDown();
  }
  GrafPtr OtherPort() const { return GetWindowPort(other_); }

 private:
  WindowRef other_ = nullptr;
};

TEST_F(ItemDrawingStateTest, ItemsWorkInTheirWindowsPortWithTheirFontAndPutItAllBack) {
  ProbeItem& item = Add(1);
  item.SetFont(kBoldFont);
  const GrafPtr itemPort = GetWindowPort(window());
  const Style faceBefore = GetPortTextFace(itemPort);
  // RGBForeColor acts on the current port, so the item's port is made current to turn red, then
  // left again to give the state something to switch.
  SetPort(itemPort);
  RGBForeColor(&kRed);
  SetPort(OtherPort());
  {
    const ItemDrawingState state(item);
    EXPECT_EQ(CurrentPort(), itemPort);
    EXPECT_EQ(GetPortTextFace(itemPort), bold);
    RGBForeColor(&kBlackRGB);
  }
  EXPECT_EQ(CurrentPort(), OtherPort());
  EXPECT_EQ(GetPortTextFace(itemPort), faceBefore);
  // GetForeColor reads the current port too, and the state has just put the other one back.
  SetPort(itemPort);
  RGBColor fore{};
  GetForeColor(&fore);
  EXPECT_TRUE(SameColor(fore, kRed));
}

TEST_F(ItemDrawingStateTest, WithoutAWindowThePortStaysAndGetsItsColoursBack) {
  ProbeItem& item = Add(1);
  // With no window there is no port to switch to, so the state must keep the current one and still
  // restore its colour.
  dialog().SetWindowRef(nullptr);
  SetPort(OtherPort());
  RGBForeColor(&kRed);
  {
    const ItemDrawingState state(item);
    EXPECT_EQ(CurrentPort(), OtherPort());
    RGBForeColor(&kBlackRGB);
  }
  EXPECT_EQ(CurrentPort(), OtherPort());
  RGBColor fore{};
  GetForeColor(&fore);
  EXPECT_TRUE(SameColor(fore, kRed));
}
