/*
 * Runs scripted drags through a simulated Drag Manager and checks what tracking handlers hear,
 * where the drag ends and which error codes come back. The fixture sets up two windows, an outline
 * region, callbacks and a drag with one item. A test takes the mouse-down with Press, queues the
 * later moves and release in sim::Input, then calls TrackDrag. Handlers append to a vector passed
 * as refCon, and the simulator's own log in sim::Drags is compared afterwards.
 */
#include <mac/Drag.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

#include <vector>

namespace {

constexpr UInt16 kEscapeKey = 0x35;

struct Heard {
  DragTrackingMessage message;
  WindowRef window;
  DragAttributes attributes;
  bool operator==(const Heard&) const = default;
};

// Records what a tracking handler is told, with the attributes it reads at that moment.
OSErr Listen(DragTrackingMessage message, WindowRef window, void* refCon, DragRef drag) {
  DragAttributes attributes = 0;
  GetDragAttributes(drag, &attributes);
  static_cast<std::vector<Heard>*>(refCon)->push_back({message, window, attributes});
  return noErr;
}

// Pins the mouse 5 px to the right of where the user moves it.
OSErr PinRight(Point* mouse, SInt16*, void*, DragRef) {
  mouse->h = static_cast<SInt16>(mouse->h + 5);
  return noErr;
}

class DragManagerTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    // Rect lists top, left, bottom, right. The sender covers h 100 to 200 and the target h 300 to
    // 400, at the same height, so a test crosses from one to the other by changing h alone.
    sender_ = Make({100, 100, 200, 200});
    target_ = Make({100, 300, 200, 400});
    region_ = NewRgn();
    const Rect outline{100, 100, 200, 200};
    RectRgn(region_, &outline);
    listener_ = NewDragTrackingHandlerUPP(Listen);
    input_ = NewDragInputUPP(PinRight);
    ASSERT_EQ(NewDrag(&drag_), noErr);
    // The flavor carries no data, but adding it gives the drag its one item and makes a second
    // 'ZEK ' on that item a duplicate.
    ASSERT_EQ(AddDragItemFlavor(drag_, Item(), FourCC("ZEK "), nullptr, 0,
                                flavorSenderOnly | flavorNotSaved),
              noErr);
  }
  void TearDown() override {
    DisposeDrag(drag_);
    DisposeDragInputUPP(input_);
    DisposeDragTrackingHandlerUPP(listener_);
    DisposeRgn(region_);
    DisposeWindow(target_);
    DisposeWindow(sender_);
    SimTest::TearDown();
  }

  static WindowRef Make(Rect content) {
    WindowRef window = nullptr;
    EXPECT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
    ShowWindow(window);
    return window;
  }
  DragItemRef Item() const { return reinterpret_cast<DragItemRef>(sender_); }

  // The mouse-down has been taken, as the caller of TrackDrag has; the script goes on from there.
  static EventRecord Press(Point where) {
    sim::Input().After(0).MouseDown(where);
    EventRecord event{};
    EXPECT_TRUE(GetNextEvent(mDownMask, &event));
    return event;
  }

  WindowRef sender_ = nullptr;
  WindowRef target_ = nullptr;
  RgnHandle region_ = nullptr;
  DragTrackingHandlerUPP listener_ = nullptr;
  DragInputUPP input_ = nullptr;
  DragRef drag_ = nullptr;
};

// A drag from the sender into the target: the input procedure's point is the pinned mouse, and a
// handler for all windows hears one enter and leave of itself around both windows.
TEST_F(DragManagerTest, TrackDragPinsThroughTheInputProcedureAndTellsTheHandlers) {
  std::vector<Heard> heard;
  ASSERT_EQ(InstallTrackingHandler(listener_, nullptr, &heard), noErr);
  ASSERT_EQ(SetDragInputProc(drag_, input_, nullptr), noErr);
  // Press comes before the moves are queued because it takes the mouse-down out of the event queue
  // itself. A Point is written v first, so {150, 345} is h 345, inside the target.
  const EventRecord event = Press({150, 150});
  sim::Input().MouseMove({150, 180}).MouseMove({150, 345}).MouseUp({150, 345});

  EXPECT_EQ(TrackDrag(drag_, &event, region_), noErr);
  EXPECT_EQ(RemoveTrackingHandler(listener_, nullptr), noErr);
  sim::PumpUntilIdle();

  // The sender-window bit goes when the mouse leaves the sender, and the has-left bit stays from
  // then on. The target belongs to the same application, so the application bit is still set
  // there. The sender's two in-window messages match its two positions, h 150 and 180; the target
  // has one, at 345.
  constexpr DragAttributes kInSender = kDragInsideSenderApplication | kDragInsideSenderWindow;
  constexpr DragAttributes kLeft = kDragHasLeftSenderWindow;
  constexpr DragAttributes kInOther = kLeft | kDragInsideSenderApplication;
  // A window is left with the attributes it had; the handler is left after the last window.
  const std::vector<Heard> expected{{kDragTrackingEnterHandler, sender_, kInSender},
                                    {kDragTrackingEnterWindow, sender_, kInSender},
                                    {kDragTrackingInWindow, sender_, kInSender},
                                    {kDragTrackingInWindow, sender_, kInSender},
                                    {kDragTrackingLeaveWindow, sender_, kInSender},
                                    {kDragTrackingEnterWindow, target_, kInOther},
                                    {kDragTrackingInWindow, target_, kInOther},
                                    {kDragTrackingLeaveWindow, target_, kInOther},
                                    {kDragTrackingLeaveHandler, target_, kLeft}};
  EXPECT_EQ(heard, expected);

  Point mouse{};
  Point pinned{};
  ASSERT_EQ(GetDragMouse(drag_, &mouse, &pinned), noErr);
  EXPECT_EQ(mouse.h, 345);
  // PinRight adds 5 to the mouse's 345. The same pinned point is what the log holds as the drop
  // position below.
  EXPECT_EQ(pinned.h, 350);
  ASSERT_EQ(sim::Drags().size(), 1u);
  const sim::DragRecord& logged = sim::Drags().back();
  EXPECT_EQ(logged.outlineBounds.left, 100);
  EXPECT_EQ(logged.outlineBounds.bottom, 200);
  EXPECT_EQ(logged.items, std::vector<DragItemRef>{Item()});
  EXPECT_EQ(logged.dropMouse.h, 350);
}

// A handler for one window hears only that window, entering and leaving itself with it.
TEST_F(DragManagerTest, AWindowsHandlerHearsOnlyItsWindow) {
  std::vector<Heard> heard;
  ASSERT_EQ(InstallTrackingHandler(listener_, target_, &heard), noErr);
  EXPECT_EQ(InstallTrackingHandler(listener_, target_, &heard), duplicateHandlerErr);
  const EventRecord event = Press({150, 150});
  // h 450 lies beyond the target's right edge at 400, so the leave messages come from moving out
  // and not from the release.
  sim::Input().MouseMove({150, 350}).MouseMove({150, 450}).MouseUp({150, 450});

  EXPECT_EQ(TrackDrag(drag_, &event, region_), noErr);
  EXPECT_EQ(RemoveTrackingHandler(listener_, target_), noErr);
  sim::PumpUntilIdle();
  std::vector<DragTrackingMessage> messages;
  for (const Heard& one : heard) {
    EXPECT_EQ(one.window, target_);
    messages.push_back(one.message);
  }
  EXPECT_EQ(messages,
            (std::vector<DragTrackingMessage>{kDragTrackingEnterHandler, kDragTrackingEnterWindow,
                                              kDragTrackingInWindow, kDragTrackingLeaveWindow,
                                              kDragTrackingLeaveHandler}));
}

// Escape ends the drag as cancelled; an injected failure returns before any tracking.
TEST_F(DragManagerTest, EscapeCancelsAndAnInjectedFailureTracksNothing) {
  const EventRecord event = Press({150, 150});
  // h 250 is in the gap between the windows. Escape is queued before the release, so the drag is
  // still running when it arrives.
  sim::Input().MouseMove({150, 250}).Key(kEscapeKey).MouseUp({150, 250});
  EXPECT_EQ(TrackDrag(drag_, &event, region_), userCanceledErr);
  sim::PumpUntilIdle();

  std::vector<Heard> heard;
  ASSERT_EQ(InstallTrackingHandler(listener_, nullptr, &heard), noErr);
  // With picks the error code; without it, the failures armed in the next test come back as
  // memFullErr.
  sim::Fail(sim::Api::TrackDrag).With(dragNotAcceptedErr);
  const EventRecord again = Press({150, 150});
  sim::Input().MouseUp({150, 150});
  EXPECT_EQ(TrackDrag(drag_, &again, region_), dragNotAcceptedErr);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(RemoveTrackingHandler(listener_, nullptr), noErr);
  sim::PumpUntilIdle();
  // The refused drag is logged too, with the injected code as its result.
  ASSERT_EQ(sim::Drags().size(), 2u);
  EXPECT_EQ(sim::Drags()[0].result, userCanceledErr);
  EXPECT_EQ(sim::Drags()[1].result, dragNotAcceptedErr);
}

// The calls' own failures and the switches a test arms.
TEST_F(DragManagerTest, ItemsFlavorsAndBehaviorsFailAsThePlatformDoes) {
  // SetUp has already given this item a 'ZEK ' flavor; the different flags do not make it a new
  // one.
  EXPECT_EQ(AddDragItemFlavor(drag_, Item(), FourCC("ZEK "), nullptr, 0, 0), duplicateFlavorErr);
  sim::Fail(sim::Api::AddDragItemFlavor);
  EXPECT_EQ(AddDragItemFlavor(drag_, Item(), FourCC("TEXT"), nullptr, 0, 0), memFullErr);
  const Rect bounds{0, 0, 10, 10};
  EXPECT_EQ(SetDragItemBounds(drag_, Item(), &bounds), noErr);
  EXPECT_EQ(SetDragItemBounds(drag_, Item() + 1, &bounds), badDragItemErr);

  // The function name itself compares against nullptr, as a weakly linked symbol does, so code has
  // to test it before calling. SetAvailable turns it null.
  ASSERT_NE(ChangeDragBehaviors, nullptr);
  EXPECT_EQ(ChangeDragBehaviors(drag_, kDragBehaviorNone, kDragBehaviorZoomBackAnimation), noErr);
  sim::SetAvailable(sim::Api::ChangeDragBehaviors, false);
  EXPECT_EQ(ChangeDragBehaviors, nullptr);

  {
    sim::ExpectMisuse misuse("RemoveTrackingHandler");
    EXPECT_EQ(RemoveTrackingHandler(listener_, nullptr), handlerNotFoundErr);
  }
  sim::Fail(sim::Api::NewDrag);
  DragRef other = nullptr;
  EXPECT_EQ(NewDrag(&other), memFullErr);
  EXPECT_EQ(other, nullptr);
}

// WaitMouseMoved: true once the mouse is more than 3 px away with the button down.
TEST_F(DragManagerTest, WaitMouseMovedNeedsMoreThanThreePixels) {
  struct Case {
    SInt16 dh, dv;
    bool moved;
  };
  // The axes are judged one by one: {3, 3} is about 4.2 px away on the diagonal and still counts
  // as not moved, while 4 px along a single axis is enough, and a negative distance counts as
  // well.
  for (const Case& c : {Case{3, 3, false}, Case{4, 0, true}, Case{0, -4, true}}) {
    SCOPED_TRACE(testing::Message() << c.dh << "," << c.dv);
    const EventRecord event = Press({150, 150});
    const Point to{static_cast<SInt16>(150 + c.dv), static_cast<SInt16>(150 + c.dh)};
    // After(50) holds the release back, so the button is still down when the move is judged.
    sim::Input().MouseMove(to).After(50).MouseUp(to);
    EXPECT_EQ(WaitMouseMoved(event.where) != 0, c.moved);
    sim::PumpUntilIdle();
  }
}

}  // namespace
