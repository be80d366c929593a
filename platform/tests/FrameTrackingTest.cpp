/*
 * Tests the calls and handlers that follow the mouse in a window's frame: dragging, the close and
 * zoom boxes, and growing. Each test queues a script of mouse input and lets the pump play it. A
 * drag starts from the standard handler's response to the press, while the other tracking calls
 * are made from a step inside the script. Such a call returns only after a later step releases the
 * button, so steps queued behind it can look at the screen while tracking is under way.
 */
#include <vector>

#include "FrameTrackingFixture.h"

namespace frames {
namespace {

// Rect is a plain C struct without comparison. The tests use EXPECT_TRUE with == because gtest's
// own templates would not find an operator declared in this namespace.
bool operator==(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

class FrameTrackingTest : public FrameFixture {};

// Holds copies of an event's parameters, so they can be checked after the handler has returned.
struct BoundsChange {
  UInt32 kind;
  UInt32 attributes;
  Rect original;
  Rect current;
};

// A snapping handler rounds every proposed origin down to 10 px; the window lands where it says and
// the group that moves together follows.
TEST_F(FrameTrackingTest, DragAppliesTheRewrittenBoundsAndMovesTheGroup) {
  // Made first, so that the window to be dragged is the newest and therefore the active one.
  WindowRef member = Make(kDocumentWindowClass, {100, 400, 150, 500});
  WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300});
  WindowGroupRef group = nullptr;
  ASSERT_EQ(CreateWindowGroup(kWindowGroupAttrMoveTogether, &group), noErr);
  SetWindowGroup(window, group);
  SetWindowGroup(member, group);
  // The test drops its own reference before the drag; the windows' membership is enough to keep
  // the group working.
  ReleaseWindowGroup(group);
  std::vector<BoundsChange> changes;
  EventSpy& spy = Watch(
      window, {kEventWindowClickDragRgn, kEventWindowBoundsChanging, kEventWindowBoundsChanged});
  spy.react = [&](EventRef event) {
    const UInt32 kind = GetEventKind(event);
    // Passing the click on lets the standard handler start the drag; answering it here would stop
    // that.
    if (kind == kEventWindowClickDragRgn) return eventNotHandledErr;
    // The proposal is copied before it is rewritten, so the record shows what the drag asked for,
    // not what the handler made of it.
    BoundsChange change{kind, Parameter<UInt32>(event, kEventParamAttributes, typeUInt32),
                        Parameter<Rect>(event, kEventParamOriginalBounds, typeQDRectangle),
                        Parameter<Rect>(event, kEventParamCurrentBounds, typeQDRectangle)};
    changes.push_back(change);
    if (kind == kEventWindowBoundsChanging) {
      Rect snapped = change.current;
      // Both corners shift by the same amount, which keeps the size. The last proposal has its
      // origin at left 127, top 121 and is moved by -7 and -1 to (120, 120).
      OffsetRect(&snapped, -(snapped.left % 10), -(snapped.top % 10));
      SetEventParameter(event, kEventParamCurrentBounds, typeQDRectangle, sizeof snapped, &snapped);
    }
    return OSStatus{noErr};
  };
  const Point start = PointIn(window, kWindowDragRgn);
  // The release is at the point of the last move, so it adds no third proposal.
  sim::Input()
      .MouseDown(start)
      .MouseMove(Moved(start, 13, 7))
      .MouseMove(Moved(start, 27, 21))
      .MouseUp(Moved(start, 27, 21));
  sim::PumpUntilIdle();

  const Rect original{100, 100, 200, 300};
  const Rect landed{120, 120, 220, 320};
  EXPECT_EQ(spy.kinds,
            (std::vector<UInt32>{kEventWindowClickDragRgn, kEventWindowBoundsChanging,
                                 kEventWindowBoundsChanging, kEventWindowBoundsChanged}));
  ASSERT_EQ(changes.size(), 3u);
  for (const BoundsChange& change : changes) {
    EXPECT_EQ(change.attributes, 9u);
    EXPECT_TRUE(change.original == original);
  }
  // The first proposal is the original moved by 13 across and 7 down, before snapping.
  EXPECT_TRUE(changes[0].current == (Rect{107, 113, 207, 313}));
  EXPECT_TRUE(changes[2].current == landed);
  EXPECT_TRUE(Bounds(window, kWindowContentRgn) == landed);
  // The member moves by the 20 px the window really travelled, not by the mouse's 27 and 21.
  EXPECT_TRUE(Bounds(member, kWindowContentRgn) == (Rect{120, 420, 170, 520}));
}

// 52 follows 27 only when the drag moved the window.
TEST_F(FrameTrackingTest, DragCompletedFollowsADragThatMovedTheWindow) {
  struct Case {
    const char* name;
    int dh;
    std::vector<UInt32> kinds;
  };
  // A press and release without any way between them must cause no bounds events at all, not even
  // a change to the same place.
  const Case cases[] = {
      {"moved",
       25,
       {kEventWindowBoundsChanging, kEventWindowBoundsChanged, kEventWindowDragCompleted}},
      {"left in place", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new window per case gives each spy an empty record. Disposing it at the end of the loop is
    // fine for the fixture, which skips windows no longer listed.
    WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300});
    EventSpy& spy = Watch(
        window, {kEventWindowBoundsChanging, kEventWindowBoundsChanged, kEventWindowDragCompleted});
    const Point start = PointIn(window, kWindowDragRgn);
    sim::Input().MouseDown(start).MouseMove(Moved(start, c.dh, 0)).MouseUp(Moved(start, c.dh, 0));
    sim::PumpUntilIdle();
    EXPECT_EQ(spy.kinds, c.kinds);
    EXPECT_EQ(Bounds(window, kWindowContentRgn).left, 100 + c.dh);
    DisposeWindow(window);
  }
}

// The box is inverted while the mouse is over it and restored when it leaves or is released; the
// answer is where the button went up.
TEST_F(FrameTrackingTest, TrackGoAwayAnswersWhetherReleasedInsideTheBox) {
  struct Case {
    const char* name;
    int releaseDv;
    bool inside;
  };
  for (const Case& c : {Case{"released inside", 1, true}, Case{"released outside", 40, false}}) {
    SCOPED_TRACE(c.name);
    // There is no standard handler attribute, so the press is left for the explicit TrackGoAway
    // call.
    WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300}, kWindowCloseBoxAttribute);
    const Point box = PointIn(window, kWindowCloseBoxRgn);
    // Sampled before the press, as the reference for both the inverted and the restored box.
    const uint32_t plain = PixelAt(window, box);
    std::vector<uint32_t> seen;
    Boolean released = false;
    // TrackGoAway is still running while the next steps sample the box. Both cases leave the box
    // by 40 px first; the one released at 1 px has come back, so the answer rests on the release
    // point and not on the path.
    sim::Input()
        .MouseDown(box)
        .Call([&] { released = TrackGoAway(window, box); })
        .Call([&] { seen.push_back(PixelAt(window, box)); })
        .MouseMove(Moved(box, 0, 40))
        .Call([&] { seen.push_back(PixelAt(window, box)); })
        .MouseUp(Moved(box, 0, c.releaseDv));
    sim::PumpUntilIdle();

    EXPECT_EQ(released, c.inside);
    // The XOR flips the three colour channels and leaves the top byte as it was.
    EXPECT_EQ(seen, (std::vector<uint32_t>{plain ^ 0x00FFFFFFu, plain}));
    EXPECT_EQ(PixelAt(window, box), plain);
    DisposeWindow(window);
  }
}

// A custom definition draws the pressed part (the one asked for, in its own code) and part 0 when
// released; either zoom part stands for the box the definition reports.
TEST_F(FrameTrackingTest, TrackBoxDrawsTheDefinitionsPressedPart) {
  CustomDefinition& definition = Definition();
  constexpr SInt16 kZoomInPart = 5;
  constexpr SInt16 kZoomOutPart = 6;
  // The content starts at 100 and the definition's frame is 10 px, so rows 91 to 98 lie inside the
  // frame.
  const Rect zoom{91, 280, 99, 288};  // in the top of the frame
  definition.partAt = [&](Point where) {
    return PtInRect(where, &zoom) ? kZoomOutPart : SInt16{1};
  };
  // Show hands the window to the fixture, which disposes it before the definition is unregistered.
  WindowRef window = Show(definition.Create({100, 100, 200, 300}, kWindowNoAttributes));
  const Point box = Center(zoom);
  Boolean released = false;
  sim::Input()
      .MouseDown(box)
      .Call([&] { released = TrackBox(window, box, inZoomIn); })
      .MouseUp(box);
  sim::PumpUntilIdle();

  EXPECT_TRUE(released);
  // The hit test reports 6, but the caller asked for zoom in, so 5 is drawn; that the two differ
  // must not make the release count as outside.
  EXPECT_EQ(definition.drawnParts, (std::vector<SInt16>{kZoomInPart, 0}));
}

// The new size is the old one plus the mouse's way, within {min height, min width, max height,
// max width}; 0 when it comes back to the old size.
TEST_F(FrameTrackingTest, GrowWindowAnswersTheSizeWithinTheLimits) {
  struct Case {
    const char* name;
    int dh;
    int dv;
    long size;
  };
  // The answer has the height in the high 16 bits and the width in the low ones. From 100 x 200, a
  // way of 20 down and 30 across gives 120 and 230; 300 both ways is cut to 150 and 260.
  const Case cases[] = {{"grown", 30, 20, 120L << 16 | 230},
                        {"past the maximum", 300, 300, 150L << 16 | 260},
                        {"below the minimum", -300, -300, 50L << 16 | 80},
                        {"back where it began", 0, 0, 0}};
  // One window serves all cases because GrowWindow only answers a size and resizes nothing, as the
  // last check confirms.
  WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300}, kWindowNoAttributes);
  const Rect limits{50, 80, 150, 260};
  const Point start{200, 300};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting at -1 tells an answer of 0 from no answer. The move to (17, 11) makes the last case
    // a real return to the old size rather than a mouse that never moved.
    long size = -1;
    sim::Input()
        .MouseDown(start)
        .Call([&] { size = GrowWindow(window, start, &limits); })
        .MouseMove(Moved(start, 17, 11))
        .MouseUp(Moved(start, c.dh, c.dv));
    sim::PumpUntilIdle();
    EXPECT_EQ(size, c.size);
  }
  EXPECT_TRUE(Bounds(window, kWindowContentRgn) == (Rect{100, 100, 200, 300}));
}

TEST_F(FrameTrackingTest, TrackingNeedsALiveWindowAndGrowingLimits) {
  WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300}, kWindowNoAttributes);
  {
    // The inner scope ends this expectation before the next one begins. No input is queued, so the
    // call must return at once instead of waiting for a release.
    sim::ExpectMisuse noLimits("GrowWindow", "bad argument");
    EXPECT_EQ(GrowWindow(window, {0, 0}, nullptr), 0);
  }
  sim::ExpectMisuse unknown("DragWindow", "unknown reference");
  // The address is non-null but was never given out as a window, so a null check alone would not
  // catch it.
  int notAWindow = 0;
  DragWindow(reinterpret_cast<WindowRef>(&notAWindow), {0, 0}, nullptr);
}

}  // namespace
}  // namespace frames
