/*
 * Checks the part and window that FindWindow reports for points over overlapping windows. A shown
 * document window is partly covered by a shown plain one and a third window stays hidden, so the
 * answers depend on stacking and visibility. A table of points is run first; then the front window
 * is hidden and one point is asked again.
 */
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace {

class FindWindowTest : public sim::SimTest {};

TEST_F(FindWindowTest, PartsOfStandardWindowsFrontMostFirst) {
  const Rect content{100, 100, 200, 300};
  WindowRef back = nullptr;
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass,
                            kWindowCloseBoxAttribute | kWindowCollapseBoxAttribute |
                                kWindowFullZoomAttribute | kWindowResizableAttribute,
                            &content, &back),
            noErr);
  ShowWindow(back);
  const Rect over{150, 250, 250, 400};
  WindowRef front = nullptr;
  ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &over, &front), noErr);
  WindowRef hidden = nullptr;
  ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &content, &hidden), noErr);
  ShowWindow(front);

  const struct {
    Point pt;  // {v, h}
    WindowPartCode part;
    WindowRef window;
  } cases[] = {
      {{5, 500}, inMenuBar, nullptr}, {{500, 500}, inDesk, nullptr},
      {{89, 115}, inGoAway, back},    {{89, 135}, inCollapseBox, back},
      {{89, 155}, inZoomOut, back},   {{89, 200}, inDrag, back},
      {{145, 150}, inContent, back},  {{199, 99}, inStructure, back},
      {{195, 245}, inContent, back},  {{149, 260}, inStructure, front},  // front's frame
      {{190, 295}, inContent, front},  // over the grow box of back
  };
  for (const auto& c : cases) {
    // Starting from the hidden window proves that null is really written for the menu bar and the
    // desktop.
    WindowRef found = hidden;
    const WindowPartCode part = FindWindow(c.pt, &found);
    EXPECT_EQ(part, c.part) << c.pt.v << "," << c.pt.h;
    EXPECT_EQ(found, c.window) << c.pt.v << "," << c.pt.h;
  }
  // The point (190, 295) is 5 px from the right and 10 px from the bottom of back's content, so
  // uncovering it turns front's content into back's grow box.
  HideWindow(front);
  WindowRef found = nullptr;
  EXPECT_EQ(FindWindow(Point{190, 295}, &found), inGrow);
  EXPECT_EQ(found, back);
  DisposeWindow(front);
  DisposeWindow(hidden);
  DisposeWindow(back);
}

}  // namespace
