// ClipAbove clips the current port to what the window shows of its content: windows in front, the
// front window's title bar included, cut it out, and a hidden window shows nothing.
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace {

class ClipAboveTest : public sim::SimTest {
 protected:
  static WindowRef Make(Rect content) {
    WindowRef window = nullptr;
    EXPECT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
    ShowWindow(window);
    return window;
  }
  // Whether the current port's clip holds the local point.
  static bool Clipped(short h, short v) {
    RgnHandle clip = NewRgn();
    GetClip(clip);
    const bool inside = PtInRgn(Point{v, h}, clip) != 0;
    DisposeRgn(clip);
    return !inside;
  }
};

TEST_F(ClipAboveTest, WindowsInFrontAreCutOut) {
  WindowRef back = Make({100, 100, 300, 400});
  WindowRef front = Make({150, 150, 250, 250});  // a 22 px title bar above its content
  SetPortWindowPort(back);
  ClipAbove(back);
  const struct {
    const char* name;
    short h;
    short v;
    bool clipped;
  } cases[] = {
      {"uncovered", 10, 10, false},
      {"under the front content", 100, 100, true},
      {"under the front title bar", 100, 35, true},
      {"beside the front window", 200, 100, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Clipped(c.h, c.v), c.clipped) << c.name;
  }
  HideWindow(back);
  ClipAbove(back);
  EXPECT_TRUE(Clipped(10, 10));

  const Rect wide{-32767, -32767, 32767, 32767};
  ClipRect(&wide);
  DisposeWindow(front);
  {
    sim::ExpectMisuse stale("ClipAbove", "use after dispose");
    ClipAbove(front);
  }
  EXPECT_FALSE(Clipped(10, 10)) << "left alone";
  DisposeWindow(back);
}

}  // namespace
