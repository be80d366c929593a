#include <iterator>
#include <vector>

#include "FrameTrackingFixture.h"

namespace frames {
namespace {

class StandardWindowHandlerTest : public FrameFixture {};

constexpr UInt32 kNoAnswer = 0;

// An inactive window is asked 7 first: by default a document window is only activated and a
// floating window handles the click without activating; an answer of 3 does both.
TEST_F(StandardWindowHandlerTest, ClickActivationByClassAndByAnswer) {
  struct Case {
    const char* name;
    WindowClass windowClass;
    UInt32 answer;
    bool activated;
    std::vector<UInt32> kinds;
  };
  const Case cases[] = {
      {"document window", kDocumentWindowClass, kNoAnswer, true, {kEventWindowGetClickActivation}},
      {"floating window",
       kFloatingWindowClass,
       kNoAnswer,
       false,
       {kEventWindowGetClickActivation, kEventWindowClickContentRgn}},
      {"answer 3",
       kDocumentWindowClass,
       3,
       true,
       {kEventWindowGetClickActivation, kEventWindowClickContentRgn}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowRef window = Make(c.windowClass, {100, 100, 200, 300});
    WindowRef front = Make(kDocumentWindowClass, {300, 100, 400, 300});
    EventSpy& spy = Watch(window, {kEventWindowGetClickActivation, kEventWindowClickContentRgn});
    spy.react = [&](EventRef event) {
      if (GetEventKind(event) != kEventWindowGetClickActivation || c.answer == kNoAnswer) {
        return eventNotHandledErr;
      }
      SetEventParameter(event, kEventParamClickActivation, typeClickActivationResult,
                        sizeof c.answer, &c.answer);
      return OSStatus{noErr};
    };
    sim::Input().Click(PointIn(window, kWindowContentRgn));
    sim::PumpUntilIdle();

    EXPECT_EQ(spy.kinds, c.kinds);
    EXPECT_EQ(IsWindowActive(window), c.activated);
    EXPECT_EQ(IsWindowActive(front), !c.activated);
    DisposeWindow(front);
    DisposeWindow(window);
  }
}

// A close box click tracks the box; released inside it sends 72, whose default disposes of the
// window unless a handler takes it.
TEST_F(StandardWindowHandlerTest, CloseClickEndsInDisposeWindowUnlessTaken) {
  struct Case {
    const char* name;
    int releaseDv;
    bool taken;
    bool closeSent;
    bool disposed;
  };
  const Case cases[] = {{"released inside", 1, false, true, true},
                        {"a handler takes 72", 1, true, true, false},
                        {"released outside", 40, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300},
                            kWindowStandardHandlerAttribute | kWindowCloseBoxAttribute);
    const Point box = PointIn(window, kWindowCloseBoxRgn);
    EventSpy& spy = Watch(window, {kEventWindowClose});
    spy.react = [&](EventRef event) {
      EXPECT_EQ(Parameter<WindowRef>(event, kEventParamDirectObject, typeWindowRef), window);
      const Point where = Parameter<Point>(event, kEventParamMouseLocation, typeQDPoint);
      EXPECT_TRUE(where.h == box.h && where.v == box.v);
      EXPECT_GE(Parameter<UInt32>(event, kEventParamClickCount, typeUInt32), 1u);
      return c.taken ? OSStatus{noErr} : eventNotHandledErr;
    };
    sim::Input().MouseDown(box).MouseUp(Moved(box, 0, c.releaseDv));
    sim::PumpUntilIdle();

    EXPECT_EQ(spy.kinds,
              c.closeSent ? std::vector<UInt32>{kEventWindowClose} : std::vector<UInt32>{});
    EXPECT_EQ(IsListed(window), !c.disposed);
    if (IsListed(window)) DisposeWindow(window);
  }
}

// The grow box's default: the size follows the mouse, announced as a user resize (2|4).
TEST_F(StandardWindowHandlerTest, GrowClickResizesTheWindow) {
  WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300},
                          kWindowStandardHandlerAttribute | kWindowResizableAttribute);
  std::vector<UInt32> attributes;
  EventSpy& spy = Watch(
      window, {kEventWindowClickResizeRgn, kEventWindowBoundsChanging, kEventWindowBoundsChanged});
  spy.react = [&](EventRef event) {
    if (GetEventKind(event) != kEventWindowClickResizeRgn) {
      attributes.push_back(Parameter<UInt32>(event, kEventParamAttributes, typeUInt32));
    }
    return eventNotHandledErr;
  };
  const Point grow = PointIn(window, kWindowGrowRgn);
  sim::Input().MouseDown(grow).MouseMove(Moved(grow, 20, 10)).MouseUp(Moved(grow, 40, 30));
  sim::PumpUntilIdle();

  EXPECT_EQ(spy.kinds, (std::vector<UInt32>{kEventWindowClickResizeRgn, kEventWindowBoundsChanging,
                                            kEventWindowBoundsChanged}));
  EXPECT_EQ(attributes, (std::vector<UInt32>{6, 6}));
  const Rect content = Bounds(window, kWindowContentRgn);
  EXPECT_EQ(content.right - content.left, 240);
  EXPECT_EQ(content.bottom - content.top, 130);
}

// A user resize keeps to the window's limits; a new window allows 64 x 64 up to 32767 x 32767, and
// a null limit is left as it was.
TEST_F(StandardWindowHandlerTest, GrowClickKeepsToTheResizeLimits) {
  WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300},
                          kWindowStandardHandlerAttribute | kWindowResizableAttribute);
  HISize minimum{};
  HISize maximum{};
  ASSERT_EQ(GetWindowResizeLimits(window, &minimum, &maximum), noErr);
  EXPECT_EQ(minimum.width, 64);
  EXPECT_EQ(minimum.height, 64);
  EXPECT_EQ(maximum.width, 32767);
  EXPECT_EQ(maximum.height, 32767);

  const HISize newMinimum{150, 90};
  ASSERT_EQ(SetWindowResizeLimits(window, &newMinimum, nullptr), noErr);
  const HISize newMaximum{260, 140};
  ASSERT_EQ(SetWindowResizeLimits(window, nullptr, &newMaximum), noErr);
  ASSERT_EQ(GetWindowResizeLimits(window, &minimum, &maximum), noErr);
  EXPECT_EQ(minimum.width, 150);
  EXPECT_EQ(maximum.height, 140);

  const struct {
    const char* name;
    int dh;
    int dv;
    int width;
    int height;
  } cases[] = {{"shrunk past the minimum", -300, -300, 150, 90},
               {"grown past the maximum", 300, 300, 260, 140},
               {"within", -40, -20, 220, 120}};
  for (const auto& c : cases) {
    const Point grow = PointIn(window, kWindowGrowRgn);
    sim::Input()
        .MouseDown(grow)
        .MouseMove(Moved(grow, c.dh, c.dv))
        .MouseUp(Moved(grow, c.dh, c.dv));
    sim::PumpUntilIdle();
    const Rect content = Bounds(window, kWindowContentRgn);
    EXPECT_EQ(content.right - content.left, c.width) << c.name;
    EXPECT_EQ(content.bottom - content.top, c.height) << c.name;
  }

  const HISize negative{-1, 10};
  EXPECT_EQ(SetWindowResizeLimits(window, &negative, nullptr), paramErr);
  ASSERT_EQ(GetWindowResizeLimits(window, &minimum, nullptr), noErr);
  EXPECT_EQ(minimum.width, 150);
}

// A custom window's class handler gets the click requests before the standard handler, each with
// the click's point, modifiers and count: taking 32 keeps the window where it is; close and zoom
// come after the box was tracked; the definition's own parts (253 on) are structure clicks.
TEST_F(StandardWindowHandlerTest, CustomClassHandlerGetsTheClicksFirst) {
  CustomDefinition& definition = Definition();
  constexpr SInt16 kOwnPart = 253;
  // Columns of the structure's top band, 20 px each from h = 100, and their definition parts.
  constexpr SInt16 kParts[] = {2, 3, 4, 5, kOwnPart, 254, 508};
  definition.partAt = [&](Point where) {
    const int column = (where.h - 100) / 20;
    return column >= 0 && column < SInt16(std::size(kParts)) ? kParts[column] : SInt16{1};
  };
  struct Seen {
    UInt32 kind;
    Point where;
    UInt32 modifiers;
    UInt32 count;
  };
  std::vector<Seen> seen;
  definition.clicks.react = [&](EventRef event) {
    if (GetEventKind(event) == kEventWindowGetClickActivation) return OSStatus{eventNotHandledErr};
    seen.push_back({GetEventKind(event),
                    Parameter<Point>(event, kEventParamMouseLocation, typeQDPoint),
                    Parameter<UInt32>(event, kEventParamKeyModifiers, typeUInt32),
                    Parameter<UInt32>(event, kEventParamClickCount, typeUInt32)});
    return OSStatus{noErr};
  };
  WindowRef window = Show(definition.Create({100, 100, 200, 300}));
  const UInt32 kinds[] = {kEventWindowClickDragRgn,
                          kEventWindowClickResizeRgn,
                          kEventWindowClose,
                          kEventWindowZoom,
                          kEventWindowClickStructureRgn,
                          kEventWindowClickStructureRgn,
                          kEventWindowClickStructureRgn};
  for (size_t column = 0; column < std::size(kParts); ++column) {
    SCOPED_TRACE(kParts[column]);
    seen.clear();
    const Point where{95, static_cast<SInt16>(110 + 20 * column)};
    sim::Input().Wait(1000).Click(where, shiftKey).Click(where, shiftKey);
    sim::PumpUntilIdle();
    ASSERT_EQ(seen.size(), 2u);
    for (UInt32 click = 0; click < 2; ++click) {
      EXPECT_EQ(seen[click].kind, kinds[column]);
      EXPECT_EQ(seen[click].where.h, where.h);
      EXPECT_EQ(seen[click].where.v, where.v);
      EXPECT_EQ(seen[click].modifiers & shiftKey, UInt32{shiftKey});
      EXPECT_EQ(seen[click].count, click + 1);
    }
  }
  const Rect content = Bounds(window, kWindowContentRgn);
  EXPECT_EQ(content.top, 100);
  EXPECT_EQ(content.left, 100);
}

class UserFocusTest : public FrameFixture {};

// The focus goes to the front document window unless one is chosen; a change sends 201 to the
// window losing it, then 200 to the one gaining it. -1 gives the choice back.
TEST_F(UserFocusTest, FocusEventsFollowTheChoice) {
  WindowRef back = Make(kDocumentWindowClass, {100, 100, 200, 300});
  WindowRef front = Make(kDocumentWindowClass, {300, 100, 400, 300});
  WindowRef floating = Make(kFloatingWindowClass, {100, 400, 200, 500});
  std::vector<std::pair<WindowRef, UInt32>> log;
  for (WindowRef window : {back, front, floating}) {
    Watch(window, {kEventWindowFocusAcquired, kEventWindowFocusRelinquish}).react =
        [&log, window](EventRef event) {
          log.emplace_back(window, GetEventKind(event));
          return eventNotHandledErr;
        };
  }
  EXPECT_EQ(GetUserFocusWindow(), front);

  EXPECT_EQ(SetUserFocusWindow(floating), noErr);
  EXPECT_EQ(GetUserFocusWindow(), floating);
  EXPECT_EQ(SetUserFocusWindow(floating), noErr);  // no change, no events
  EXPECT_EQ(SetUserFocusWindow(reinterpret_cast<WindowRef>(static_cast<intptr_t>(-1))), noErr);
  EXPECT_EQ(GetUserFocusWindow(), front);
  using Log = std::vector<std::pair<WindowRef, UInt32>>;
  EXPECT_EQ(log, (Log{{front, kEventWindowFocusRelinquish},
                      {floating, kEventWindowFocusAcquired},
                      {floating, kEventWindowFocusRelinquish},
                      {front, kEventWindowFocusAcquired}}));

  // A chosen window that goes away gives the focus back to the window order.
  SetUserFocusWindow(back);
  DisposeWindow(back);
  EXPECT_EQ(GetUserFocusWindow(), front);
}

}  // namespace
}  // namespace frames
