#include <sim/Faults.h>

#include <vector>

#include "EventQueueFixture.h"

namespace queue_test {
namespace {

class ClassicEventTest : public EventQueueFixture {};

// The record of each kind of Carbon event; kinds without one convert to false and a null record.
TEST_F(ClassicEventTest, ConvertEventRefToEventRecordTable) {
  WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300});
  const auto message = reinterpret_cast<uintptr_t>(window);
  struct Case {
    OSType eventClass;
    UInt32 kind;
    bool converts;
    EventKind what;
    uintptr_t message;
    UInt16 modifiers;
  };
  constexpr UInt16 kShift = shiftKey;
  const Case cases[] = {
      {kEventClassMouse, kEventMouseDown, true, mouseDown, 0, kShift | btnState},
      {kEventClassMouse, kEventMouseUp, true, mouseUp, 0, kShift},
      {kEventClassMouse, kEventMouseMoved, false, nullEvent, 0, 0},
      {kEventClassKeyboard, kEventRawKeyDown, true, keyDown, 'q' | 0x0C00, kShift},
      {kEventClassKeyboard, kEventRawKeyRepeat, true, autoKey, 'q' | 0x0C00, kShift},
      {kEventClassKeyboard, kEventRawKeyUp, true, keyUp, 'q' | 0x0C00, kShift},
      {kEventClassKeyboard, kEventRawKeyModifiersChanged, false, nullEvent, 0, 0},
      {kEventClassWindow, kEventWindowUpdate, true, updateEvt, message, 0},
      {kEventClassWindow, kEventWindowActivated, true, activateEvt, message, activeFlag},
      {kEventClassWindow, kEventWindowDeactivated, true, activateEvt, message, 0},
      {kEventClassWindow, kEventWindowDrawContent, false, nullEvent, 0, 0},
      {kEventClassApplication, kEventAppActivated, true, osEvt, 0x01000001, 0},
      {kEventClassApplication, kEventAppDeactivated, true, osEvt, 0x01000000, 0},
      {FourCC("eppc"), 1, true, kHighLevelEvent, 0, 0},
      {kEventClassCommand, 1, false, nullEvent, 0, 0},
  };
  constexpr Point kWhere{20, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.eventClass << " " << c.kind);
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, c.eventClass, c.kind, GetCurrentEventTime(), 0, &event), noErr);
    const UInt32 modifiers = shiftKey;
    const char character = 'q';
    const UInt32 code = 0x0C;
    SetEventParameter(event, kEventParamMouseLocation, typeQDPoint, sizeof kWhere, &kWhere);
    SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
    SetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, 1, &character);
    SetEventParameter(event, kEventParamKeyCode, typeUInt32, sizeof code, &code);
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
    EventRecord record{99, 1, 2, {3, 4}, 5};
    EXPECT_EQ(ConvertEventRefToEventRecord(event, &record) != 0, c.converts);
    EXPECT_EQ(record.what, c.what);
    EXPECT_EQ(record.when, TickCount());
    if (c.converts) {
      EXPECT_EQ(record.message, c.message);
      EXPECT_EQ(record.modifiers, c.modifiers);
    }
    if (c.eventClass == kEventClassMouse && c.converts) {
      EXPECT_EQ(record.where.h, kWhere.h);
      EXPECT_EQ(record.where.v, kWhere.v);
    }
    ReleaseEvent(event);
  }
}

// PostEvent queues the Carbon event of a record where the mouse and modifiers are now; it is
// logged, and can be made to fail.
TEST_F(ClassicEventTest, PostEventRepostsWithTheInputOfNow) {
  sim::Input().After(0).MouseMove({60, 50}).KeyDown(0x38, shiftKey);
  sim::PumpUntilIdle();
  ASSERT_EQ(PostEvent(mouseDown, 0), noErr);
  ASSERT_EQ(PostEvent(keyDown, 'x' | 0x0700), noErr);
  EXPECT_EQ(PostEvent(updateEvt, 0), 1);  // not a kind that is posted

  EventRecord record{};
  ASSERT_TRUE(WaitNextEvent(everyEvent, &record, 0, nullptr));
  EXPECT_EQ(record.what, mouseDown);
  EXPECT_EQ(record.where.h, 50);
  EXPECT_EQ(record.where.v, 60);
  EXPECT_EQ(record.modifiers, shiftKey | btnState);
  ASSERT_TRUE(WaitNextEvent(everyEvent, &record, 0, nullptr));
  EXPECT_EQ(record.what, keyDown);
  EXPECT_EQ(record.message, uintptr_t{'x' | 0x0700});

  const std::vector<sim::PostedEvent> posted = sim::PostedEvents();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].what, mouseDown);
  EXPECT_EQ(posted[0].where.h, 50);
  EXPECT_EQ(posted[1].message, uintptr_t{'x' | 0x0700});

  sim::Fail(sim::Api::PostEvent);
  EXPECT_EQ(PostEvent(mouseDown, 0), 1);
  EXPECT_EQ(sim::PostedEvents().size(), 2u);
}

// WaitNextEvent answers the first event the mask allows; events without a record are dispatched
// on the way; others stay. With nothing for it, it sleeps and answers a null record.
TEST_F(ClassicEventTest, WaitNextEventMaskDispatchAndSleep) {
  Spy& spy = Watch(GetApplicationEventTarget(), {{kEventClassMouse, kEventMouseMoved}});
  sim::Input().After(0).MouseMove({700, 700}).KeyDown(0x00).MouseDown({700, 700});
  EventRecord record{};
  ASSERT_TRUE(WaitNextEvent(mDownMask, &record, 60, nullptr));
  EXPECT_EQ(record.what, mouseDown);
  EXPECT_EQ(spy.seen.size(), 1u);
  ASSERT_TRUE(WaitNextEvent(kEveryEventButHighLevel, &record, 60, nullptr));
  EXPECT_EQ(record.what, keyDown);

  const UInt32 before = TickCount();
  EXPECT_FALSE(WaitNextEvent(everyEvent, &record, 30, nullptr));
  EXPECT_EQ(record.what, nullEvent);
  EXPECT_EQ(TickCount(), before + 30);
  EXPECT_EQ(record.modifiers, btnState);  // the button is still down
  EXPECT_FALSE(GetNextEvent(everyEvent, &record));
  EXPECT_EQ(TickCount(), before + 31);
}

// Polling calls apply the due steps, answer, then let one tick pass; WaitMouseUp consumes the
// mouse-up. GetMouse is local to the current port.
TEST_F(ClassicEventTest, PollingStepsOneTickAndWaitMouseUpConsumes) {
  WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300});
  sim::Input().After(0).MouseDown({150, 150}).After(50).MouseUp({160, 170});
  const UInt32 start = TickCount();
  EXPECT_TRUE(Button());
  EXPECT_EQ(TickCount(), start + 1);
  EXPECT_FALSE(StillDown()) << "the mouse-down is still queued";
  EventRecord record{};
  ASSERT_TRUE(GetNextEvent(mDownMask, &record));
  EXPECT_EQ(GetCurrentEventButtonState(), 1u);

  int polls = 0;
  while (WaitMouseUp())
    ++polls;
  EXPECT_EQ(polls, 1);  // the up is due 3 ticks after the down, two polls later
  EXPECT_FALSE(GetNextEvent(mUpMask, &record)) << "consumed";
  Point mouse{};
  GetGlobalMouse(&mouse);
  EXPECT_EQ(mouse.h, 170);
  EXPECT_EQ(mouse.v, 160);
  SetPortWindowPort(window);
  GetMouse(&mouse);
  EXPECT_EQ(mouse.h, 70);
  EXPECT_EQ(mouse.v, 60);
}

}  // namespace
}  // namespace queue_test
