/*
 * Checks how a simulated Carbon Event Manager delivers events to handlers and how events store
 * their parameters. In most dispatch tests one callback, Record, serves handlers described by
 * Handler objects; it logs names to a shared Trace, whose order is compared with the expected path
 * from window to application. The parameter tests work on an event kept by their own fixture and
 * cover conversion between types, buffer sizes and reference counts. Handler objects are
 * registered by address, so they have to outlive any event sent to them.
 */
#include <cstring>
#include <string>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace {

constexpr UInt32 kTestKind = 99;  // a window event nobody else answers
constexpr EventTypeSpec kTestEvent{kEventClassWindow, kTestKind};

// Shared by the handlers of a test, so that calls holds their order across targets. lastCall
// outlives the dispatch it came from, which lets a test use it too late on purpose.
struct Trace {
  std::vector<std::string> calls;
  EventHandlerCallRef lastCall = nullptr;
};

// A handler that records its name, optionally calls the next handler, and answers.
struct Handler {
  Trace* trace;
  std::string name;
  OSStatus answer = eventNotHandledErr;
  bool callNext = false;
  EventTargetRef seenTarget = nullptr;
};

// data is the Handler given to InstallEventHandler. The name is logged before the next handler is
// called and the 'got' line after it returns, so the log shows the nesting: newer, older, newer
// got 7.
OSStatus Record(EventHandlerCallRef call, EventRef event, void* data) {
  auto& handler = *static_cast<Handler*>(data);
  handler.trace->calls.push_back(handler.name);
  handler.trace->lastCall = call;
  handler.seenTarget = GetEventHandlerCallTarget(call);
  if (handler.callNext) {
    const OSStatus next = CallNextEventHandler(call, event);
    handler.trace->calls.push_back(handler.name + " got " + std::to_string(next));
  }
  // What CallNextEventHandler returned has been logged but does not count; the dispatcher sees the
  // handler's own answer.
  return handler.answer;
}

class EventDispatchTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    upp_ = NewEventHandlerUPP(&Record);
    const Rect bounds{100, 100, 200, 300};
    ASSERT_EQ(
        CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &bounds, &window_),
        noErr);
  }
  void TearDown() override {
    // The handlers go first, while the window and the UPP they depend on still exist. Handler
    // objects local to the test body are gone by now, so no event may be sent to them here.
    for (EventHandlerRef handler : installed_)
      RemoveEventHandler(handler);
    DisposeWindow(window_);
    DisposeEventHandlerUPP(upp_);
    SimTest::TearDown();
  }

  void Install(EventTargetRef target, Handler& handler, const EventTypeSpec& type = kTestEvent) {
    EventHandlerRef ref = nullptr;
    ASSERT_EQ(InstallEventHandler(target, upp_, 1, &type, &handler, &ref), noErr);
    installed_.push_back(ref);
  }

  OSStatus SendToWindow(UInt32 kind) {
    EventRef event = nullptr;
    EXPECT_EQ(CreateEvent(nullptr, kEventClassWindow, kind, 0, kEventAttributeNone, &event), noErr);
    const OSStatus result = SendEventToEventTarget(event, GetWindowEventTarget(window_));
    ReleaseEvent(event);
    return result;
  }

  EventHandlerUPP upp_ = nullptr;
  WindowRef window_ = nullptr;
  std::vector<EventHandlerRef> installed_;
  Trace trace_;
};

// Newest first on the window, then the application; CallNextEventHandler runs the rest once.
TEST_F(EventDispatchTest, HandlersRunNewestFirstThenTheContainingTarget) {
  struct Case {
    const char* name;
    OSStatus olderAnswer;
    OSStatus newerAnswer;
    bool newerCallsNext;
    OSStatus result;
    std::vector<std::string> calls;
  };
  // An answer other than eventNotHandledErr stops the event, errors included, as 7 shows. In
  // 'newer calls next' the older handler's 7 reaches newer alone, and the sender gets newer's
  // noErr. In the last case newer has already run the rest through CallNextEventHandler, so
  // passing the event on afterwards does not run older and application again; -9874 is
  // eventNotHandledErr.
  const Case cases[] = {
      {"all pass",
       eventNotHandledErr,
       eventNotHandledErr,
       false,
       eventNotHandledErr,
       {"newer", "older", "application"}},
      {"newer answers", eventNotHandledErr, noErr, false, noErr, {"newer"}},
      {"older answers", 7, eventNotHandledErr, false, 7, {"newer", "older"}},
      {"newer calls next", 7, noErr, true, noErr, {"newer", "older", "newer got 7"}},
      {"next passes, newer passes",
       eventNotHandledErr,
       eventNotHandledErr,
       true,
       eventNotHandledErr,
       {"newer", "older", "application", "newer got -9874"}},
  };
  for (const Case& c : cases) {
    trace_.calls.clear();
    Handler older{&trace_, "older", c.olderAnswer};
    Handler newer{&trace_, "newer", c.newerAnswer, c.newerCallsNext};
    Handler application{&trace_, "application"};
    Handler otherKind{&trace_, "other kind", noErr};
    Install(GetApplicationEventTarget(), application);
    Install(GetWindowEventTarget(window_), older);
    // Installed between older and newer and ready to answer noErr, this handler would show up in
    // the log whenever newer passes if the event kind were ignored.
    Install(GetWindowEventTarget(window_), otherKind, {kEventClassWindow, kTestKind + 1});
    Install(GetWindowEventTarget(window_), newer);
    EXPECT_EQ(SendToWindow(kTestKind), c.result) << c.name;
    EXPECT_EQ(trace_.calls, c.calls) << c.name;
    EXPECT_EQ(newer.seenTarget, GetWindowEventTarget(window_)) << c.name;
    // The Handler objects end with this pass of the loop, so their handlers must go as well.
    // Clearing the list keeps TearDown from removing them twice.
    for (EventHandlerRef handler : installed_)
      RemoveEventHandler(handler);
    installed_.clear();
  }
}

TEST_F(EventDispatchTest, ApplicationHandlersSeeTheirOwnTargetAndStaleCallsAreMisuse) {
  Handler application{&trace_, "application"};
  Install(GetApplicationEventTarget(), application);
  EXPECT_EQ(SendToWindow(kTestKind), eventNotHandledErr);
  // A handler is told the target it was installed on, not the window the event was sent to.
  EXPECT_EQ(application.seenTarget, GetApplicationEventTarget());

  EventRef event = nullptr;
  ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kTestKind, 0, 0, &event), noErr);
  {
    sim::ExpectMisuse stale("CallNextEventHandler", "unknown reference");
    // The call reference was good just while its handler ran.
    EXPECT_EQ(CallNextEventHandler(trace_.lastCall, event), paramErr);
  }
  {
    sim::ExpectMisuse noTarget("SendEventToEventTarget", "null reference");
    EXPECT_EQ(SendEventToEventTarget(event, nullptr), paramErr);
  }
  ReleaseEvent(event);
  sim::ExpectMisuse released("SendEventToEventTarget", "use after dispose");
  EXPECT_EQ(SendEventToEventTarget(event, GetApplicationEventTarget()), paramErr);
}

// A handler removed by an earlier one while the event travels is skipped.
OSStatus RemoveOther(EventHandlerCallRef, EventRef, void* data) {
  RemoveEventHandler(*static_cast<EventHandlerRef*>(data));
  return eventNotHandledErr;
}

TEST_F(EventDispatchTest, AHandlerRemovedOnTheWayIsSkipped) {
  Handler older{&trace_, "older", noErr};
  EventHandlerRef olderRef = nullptr;
  ASSERT_EQ(
      InstallEventHandler(GetWindowEventTarget(window_), upp_, 1, &kTestEvent, &older, &olderRef),
      noErr);
  EventHandlerUPP remover = NewEventHandlerUPP(&RemoveOther);
  EventHandlerRef removerRef = nullptr;
  // Installed second, so the remover runs first. older would answer noErr, and the event coming
  // back unhandled with an empty log shows that it did not run. Both references stay out of
  // installed_, because the test removes them itself.
  ASSERT_EQ(InstallEventHandler(GetWindowEventTarget(window_), remover, 1, &kTestEvent, &olderRef,
                                &removerRef),
            noErr);
  EXPECT_EQ(SendToWindow(kTestKind), eventNotHandledErr);
  EXPECT_TRUE(trace_.calls.empty());
  RemoveEventHandler(removerRef);
  DisposeEventHandlerUPP(remover);
}

// The standard window handler answers draw content and update, between the window's handlers and
// the application's; installing it twice is harmless.
TEST_F(EventDispatchTest, StandardWindowHandlerDrawsUpdatesBetweenHandlersAndApplication) {
  Handler application{&trace_, "application"};
  Handler content{&trace_, "content"};
  Install(GetApplicationEventTarget(), application, {kEventClassWindow, kEventWindowDrawContent});
  Install(GetWindowEventTarget(window_), content, {kEventClassWindow, kEventWindowDrawContent});
  // The window attribute in SetUp already gave the window this handler; the single 'content' in
  // the log below shows that drawing is not doubled.
  EXPECT_EQ(InstallStandardEventHandler(GetWindowEventTarget(window_)), noErr);

  const Rect area{10, 20, 30, 60};
  ASSERT_EQ(InvalWindowRect(window_, &area), noErr);
  // The standard handler takes the update and has draw content sent to the window. There content
  // logs and passes, and the standard handler answers, so the application's handler does not hear
  // of it.
  EXPECT_EQ(SendToWindow(kEventWindowUpdate), noErr);
  EXPECT_EQ(trace_.calls, std::vector<std::string>{"content"});
  RgnHandle update = NewRgn();
  ASSERT_EQ(GetWindowRegion(window_, kWindowUpdateRgn, update), noErr);
  EXPECT_TRUE(EmptyRgn(update));
  DisposeRgn(update);

  // Without the standard handler the event reaches the application.
  WindowRef plain = nullptr;
  const Rect bounds{300, 300, 400, 400};
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &plain), noErr);
  Install(GetWindowEventTarget(plain), content, {kEventClassWindow, kEventWindowDrawContent});
  trace_.calls.clear();
  EventRef draw = nullptr;
  ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kEventWindowDrawContent, 0, 0, &draw), noErr);
  EXPECT_EQ(SendEventToEventTarget(draw, GetWindowEventTarget(plain)), eventNotHandledErr);
  EXPECT_EQ(trace_.calls, (std::vector<std::string>{"content", "application"}));
  ReleaseEvent(draw);
  // The plain window's handler was installed last, so it is the one at the back. It goes before
  // its window does, and leaves the list, or TearDown would remove it again.
  RemoveEventHandler(installed_.back());
  installed_.pop_back();
  DisposeWindow(plain);
}

// A content handler that draws and passes draw content on keeps its drawing: the update erases
// before the content is drawn, not after.
TEST_F(EventDispatchTest, AnUpdateErasesBeforeTheContentHandlerDraws) {
  // static lets the lambda use the rectangle without capturing it, and a lambda that captures
  // nothing converts to the plain function pointer a UPP is made from. It covers v 10 to 30 and h
  // 20 to 60.
  static const Rect kPainted{10, 20, 30, 60};
  EventHandlerUPP painter = NewEventHandlerUPP([](EventHandlerCallRef, EventRef, void*) {
    PaintRect(&kPainted);
    // Passing the event on lets the standard handler see draw content after the painting, which is
    // where a late erase would wipe it out.
    return OSStatus{eventNotHandledErr};
  });
  const EventTypeSpec drawContent{kEventClassWindow, kEventWindowDrawContent};
  EventHandlerRef ref = nullptr;
  ASSERT_EQ(
      InstallEventHandler(GetWindowEventTarget(window_), painter, 1, &drawContent, nullptr, &ref),
      noErr);
  ShowWindow(window_);
  ASSERT_EQ(InvalWindowRect(window_, &kPainted), noErr);
  SetPortWindowPort(window_);
  EXPECT_EQ(SendToWindow(kEventWindowUpdate), noErr);
  // h 30, v 15 lies inside the painted rectangle; 0xFF000000 is opaque black.
  EXPECT_EQ(sim::PortPixel(GetWindowPort(window_), 30, 15), 0xFF000000u);
  RemoveEventHandler(ref);
  DisposeEventHandlerUPP(painter);
}

class EventParameterTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    ASSERT_EQ(CreateEvent(nullptr, kEventClassMouse, 1, 2.5, 0, &event_), noErr);
  }
  void TearDown() override {
    ReleaseEvent(event_);
    SimTest::TearDown();
  }

  // TearDown releases whatever is here, so a test that gives up the event has to put a live one in
  // its place.
  EventRef event_ = nullptr;
};

struct HIPointValue {
  double x;
  double y;
};

TEST_F(EventParameterTest, ParametersConvertOnlyBetweenPointsAndIntegers) {
  EXPECT_EQ(GetEventClass(event_), kEventClassMouse);
  EXPECT_EQ(GetEventKind(event_), 1u);
  EXPECT_EQ(GetEventTime(event_), 2.5);

  // Point is {v, h} and HIPointValue {x, y}, so v -7 and h 12 come back as x 12 and y -7.
  const Point point{-7, 12};
  ASSERT_EQ(SetEventParameter(event_, kEventParamMouseLocation, typeQDPoint, sizeof point, &point),
            noErr);
  HIPointValue hiPoint{};
  EventParamType actualType = 0;
  UInt32 actualSize = 0;
  ASSERT_EQ(GetEventParameter(event_, kEventParamMouseLocation, typeHIPoint, &actualType,
                              sizeof hiPoint, &actualSize, &hiPoint),
            noErr);
  EXPECT_EQ(actualType, typeHIPoint);
  EXPECT_EQ(actualSize, sizeof hiPoint);
  EXPECT_EQ(hiPoint.x, 12.0);
  EXPECT_EQ(hiPoint.y, -7.0);

  // Fractions round down, not toward zero: 3.75 becomes 3 and -2.25 becomes -3.
  const HIPointValue fractional{3.75, -2.25};
  ASSERT_EQ(SetEventParameter(event_, kEventParamMouseLocation, typeHIPoint, sizeof fractional,
                              &fractional),
            noErr);
  Point back{};
  ASSERT_EQ(GetEventParameter(event_, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof back,
                              nullptr, &back),
            noErr);
  EXPECT_EQ(back.h, 3);
  EXPECT_EQ(back.v, -3);

  struct Case {
    EventParamType stored;
    int64_t value;
    EventParamType asked;
    OSStatus status;
    int64_t converted;
  };
  // Integers convert by value and fail when it does not fit: -5 has no unsigned form, 70000
  // exceeds the 32767 of SInt16 and 0xFFFFFFFF exceeds the SInt32 range. The last two rows show
  // that an integer does not turn into a point or a character.
  const Case cases[] = {
      {typeSInt16, -5, typeSInt32, noErr, -5},
      {typeSInt16, 5, typeUInt32, noErr, 5},
      {typeSInt16, -5, typeUInt32, errAECoercionFail, 0},
      {typeSInt32, 70000, typeSInt16, errAECoercionFail, 0},
      {typeSInt32, -300, typeSInt16, noErr, -300},
      {typeUInt32, 0xFFFFFFFF, typeSInt32, errAECoercionFail, 0},
      {typeUInt32, 42, typeSInt16, noErr, 42},
      {typeSInt32, 1, typeQDPoint, errAECoercionFail, 0},
      {typeSInt32, 1, typeChar, errAECoercionFail, 0},
  };
  for (const Case& c : cases) {
    const EventParamName name = FourCC("test");
    if (c.stored == typeSInt16) {
      const auto value = static_cast<SInt16>(c.value);
      SetEventParameter(event_, name, c.stored, sizeof value, &value);
    } else {
      // Serves SInt32 as well, since the bits are the same: -300 is stored as 0xFFFFFED4.
      const auto value = static_cast<UInt32>(c.value);
      SetEventParameter(event_, name, c.stored, sizeof value, &value);
    }
    // The call fills the first 2 or 4 bytes, and the casts below take the low bytes, which are the
    // same ones on a little-endian host. The signed casts also restore the sign.
    int64_t out = 0;
    const UInt32 size = c.asked == typeSInt16 ? 2 : 4;
    EXPECT_EQ(GetEventParameter(event_, name, c.asked, nullptr, size, nullptr, &out), c.status)
        << c.value;
    if (c.status != noErr) continue;
    const int64_t read = size == 2 ? int64_t{static_cast<SInt16>(out)}
                                   : (c.asked == typeSInt32 ? int64_t{static_cast<SInt32>(out)}
                                                            : int64_t{static_cast<UInt32>(out)});
    EXPECT_EQ(read, c.converted) << c.value;
  }
}

TEST_F(EventParameterTest, SizesMissingParametersAndShortBuffers) {
  const char text[] = "abcdefgh";
  ASSERT_EQ(SetEventParameter(event_, FourCC("text"), typeChar, 8, text), noErr);
  UInt32 size = 0;
  EXPECT_EQ(GetEventParameter(event_, FourCC("text"), typeChar, nullptr, 0, &size, nullptr), noErr);
  EXPECT_EQ(size, 8u);
  char shortBuffer[4] = {'x', 'x', 'x', 'x'};
  // A short buffer is no error: 3 bytes are copied, size still reports the full 8, and the fourth
  // x shows where writing stopped.
  EXPECT_EQ(GetEventParameter(event_, FourCC("text"), typeChar, nullptr, 3, &size, shortBuffer),
            noErr);
  EXPECT_EQ(std::string(shortBuffer, 4), "abcx");
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(GetEventParameter(event_, FourCC("none"), typeChar, nullptr, 0, &size, nullptr),
            eventParameterNotFoundErr);
  // An empty parameter differs from a missing one: it is found, with size 0. Null data is accepted
  // here because there is nothing to read, unlike the 4 bytes announced below.
  ASSERT_EQ(SetEventParameter(event_, FourCC("empt"), typeChar, 0, nullptr), noErr);
  EXPECT_EQ(GetEventParameter(event_, FourCC("empt"), typeChar, nullptr, 0, &size, nullptr), noErr);
  EXPECT_EQ(size, 0u);

  sim::ExpectMisuse noData("SetEventParameter", "bad argument");
  EXPECT_EQ(SetEventParameter(event_, FourCC("text"), typeChar, 4, nullptr), paramErr);
}

// Nested events are held by their parameter; over-releasing is misuse.
TEST_F(EventParameterTest, EventsAreCountedAndNestedOnesHeld) {
  EventRef nested = nullptr;
  ASSERT_EQ(CreateEvent(nullptr, kEventClassKeyboard, 1, 0, 0, &nested), noErr);
  ASSERT_EQ(SetEventParameter(event_, FourCC("tske"), typeEventRef, sizeof nested, &nested), noErr);
  // Gives up the creator's reference; setting the parameter has taken one of its own.
  ReleaseEvent(nested);
  EXPECT_EQ(GetEventKind(nested), 1u);  // still held by the parameter
  EXPECT_EQ(RetainEvent(event_), event_);
  ReleaseEvent(event_);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Event), 2u);

  EventRef outer = event_;
  // The last reference goes, and the event lets go of its parameter and so of nested, which brings
  // the count to 0.
  ReleaseEvent(outer);
  event_ = nullptr;
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Event), 0u);
  sim::ExpectMisuse overRelease("ReleaseEvent", "over-release");
  ReleaseEvent(outer);
  ASSERT_EQ(CreateEvent(nullptr, kEventClassMouse, 1, 0, 0, &event_), noErr);
}

// CF objects are held by their parameter until it is replaced or the event goes; reading one
// does not retain it.
TEST_F(EventParameterTest, CFParametersHoldTheirObjects) {
  CFStringRef first = CFStringCreateWithCString(nullptr, "first", kCFStringEncodingASCII);
  CFMutableArrayRef second = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
  // The second pass stores over the first. The count of first stays at 2, so the replaced
  // parameter has let go of its hold.
  for (const EventParamType type : {typeCFStringRef, typeCFTypeRef}) {
    ASSERT_EQ(SetEventParameter(event_, FourCC("cfob"), type, sizeof first, &first), noErr);
    EXPECT_EQ(CFGetRetainCount(first), 2);
    CFTypeRef read = nullptr;
    ASSERT_EQ(GetEventParameter(event_, FourCC("cfob"), type, nullptr, sizeof read, nullptr, &read),
              noErr);
    EXPECT_EQ(read, first);
    EXPECT_EQ(CFGetRetainCount(first), 2);
  }
  ASSERT_EQ(
      SetEventParameter(event_, FourCC("cfob"), typeCFMutableArrayRef, sizeof second, &second),
      noErr);
  EXPECT_EQ(CFGetRetainCount(first), 1);
  EXPECT_EQ(CFGetRetainCount(second), 2);
  const CFTypeRef none = nullptr;
  ASSERT_EQ(SetEventParameter(event_, FourCC("null"), typeCFTypeRef, sizeof none, &none), noErr);
  ReleaseEvent(event_);
  EXPECT_EQ(CFGetRetainCount(second), 1);
  CFRelease(second);
  // A released object is refused.
  CFRelease(first);
  ASSERT_EQ(CreateEvent(nullptr, kEventClassMouse, 1, 0, 0, &event_), noErr);
  // Storing retains the object, so the misuse is reported under CFRetain and not under
  // SetEventParameter.
  sim::ExpectMisuse expect("CFRetain", "use after dispose");
  EXPECT_EQ(SetEventParameter(event_, FourCC("cfob"), typeCFTypeRef, sizeof first, &first),
            paramErr);
}

}  // namespace
