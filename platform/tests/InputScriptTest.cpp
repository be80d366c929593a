#include <string>
#include <vector>

#include <mac/Processes.h>

#include "EventQueueFixture.h"

namespace queue_test {
namespace {

class InputScriptTest : public EventQueueFixture {
 protected:
  // Every event the script gives, pulled as a loop would.
  static std::vector<EventRef> Drain() {
    std::vector<EventRef> events;
    EventRef event = nullptr;
    while (sim::PendingSteps() > 0 &&
           ReceiveNextEvent(0, nullptr, kEventDurationForever, true, &event) == noErr) {
      events.push_back(event);
    }
    while (ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event) == noErr) {
      events.push_back(event);
    }
    return events;
  }
  static void Release(const std::vector<EventRef>& events) {
    for (EventRef event : events)
      ReleaseEvent(event);
  }
  static bool KeyIsDown(UInt16 key) {
    KeyMap keys{};
    GetKeys(keys);
    return (reinterpret_cast<const UInt8*>(keys)[key >> 3] >> (key & 7) & 1) != 0;
  }
};

// A mouse-down within GetDblTime (30 ticks) and 4 px of the last one counts one more click.
TEST_F(InputScriptTest, ClickCountWithinDoubleClickTimeAndFourPixels) {
  struct Case {
    UInt32 afterMs;  // from the first click's up to the second down (the up is a tick after)
    SInt16 dh;
    SInt16 dv;
    UInt32 count;
  };
  const Case cases[] = {{200, 0, 0, 2},  {200, 4, -4, 2}, {200, 5, 0, 1},
                        {200, 0, -5, 1}, {480, 0, 0, 2},  {520, 0, 0, 1}};
  EXPECT_EQ(GetDblTime(), 30u);
  constexpr Point kAt{300, 300};
  for (const Case& c : cases) {
    const Point again{static_cast<SInt16>(kAt.v + c.dv), static_cast<SInt16>(kAt.h + c.dh)};
    sim::Input().After(2000).Click(kAt).After(c.afterMs).Click(again);
    const std::vector<EventRef> events = Drain();
    std::vector<UInt32> counts;
    for (EventRef event : events) {
      if (GetEventClass(event) == kEventClassMouse) {
        counts.push_back(Parameter<UInt32>(event, kEventParamClickCount, typeUInt32));
      }
    }
    EXPECT_EQ(counts, (std::vector<UInt32>{1, 1, c.count, c.count}))
        << c.afterMs << " ms, " << c.dh << ", " << c.dv;
    Release(events);
  }
  sim::Input().After(2000).Click(kAt).Click(kAt).Click(kAt);
  const std::vector<EventRef> triple = Drain();
  ASSERT_EQ(triple.size(), 6u);
  EXPECT_EQ(Parameter<UInt32>(triple[4], kEventParamClickCount, typeUInt32), 3u);
  Release(triple);
}

// Steps hold their keys and modifier keys down in the key map; a change of modifiers posts
// 'keyb' 4 first; key events carry the layout's character, one 'kcod' per 'kchr' byte.
TEST_F(InputScriptTest, KeyStepsSetTheKeyMapAndModifiers) {
  sim::Input().After(0).KeyDown(0x00, shiftKey);
  std::vector<EventRef> events = Drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(GetEventKind(events[0]), kEventRawKeyModifiersChanged);
  EXPECT_EQ(Parameter<UInt32>(events[0], kEventParamKeyModifiers, typeUInt32), shiftKey);
  EXPECT_EQ(GetEventKind(events[1]), kEventRawKeyDown);
  EXPECT_EQ(Parameter<char>(events[1], kEventParamKeyMacCharCodes, typeChar), 'A');
  EXPECT_EQ(Parameter<UInt32>(events[1], kEventParamKeyCode, typeUInt32), 0u);
  EXPECT_EQ(Parameter<UInt32>(events[1], kEventParamKeyModifiers, typeUInt32), shiftKey);
  EXPECT_TRUE(KeyIsDown(0x00));
  EXPECT_TRUE(KeyIsDown(0x38));
  EXPECT_EQ(GetCurrentKeyModifiers(), shiftKey);
  EXPECT_EQ(GetCurrentEventKeyModifiers(), shiftKey);
  Release(events);

  sim::Input().KeyUp(0x00).KeyBytes(0x00, "\x82\xa0", cmdKey);
  events = Drain();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(GetEventKind(events[1]), kEventRawKeyUp);
  EXPECT_EQ(Parameter<char>(events[1], kEventParamKeyMacCharCodes, typeChar), 'a');
  UInt32 size = 0;
  EXPECT_EQ(GetEventParameter(events[3], kEventParamKeyMacCharCodes, typeChar, nullptr, 0, &size,
                              nullptr),
            noErr);
  EXPECT_EQ(size, 2u);
  EXPECT_EQ(
      GetEventParameter(events[3], kEventParamKeyCode, typeUInt32, nullptr, 0, &size, nullptr),
      noErr);
  EXPECT_EQ(size, 2 * sizeof(UInt32));
  EXPECT_FALSE(KeyIsDown(0x38));
  EXPECT_TRUE(KeyIsDown(0x37));
  Release(events);
}

// The application's standard handler turns a raw key into 'text' 2 for the user-focus window,
// carrying the raw event and its characters; Text() gives one 'text' 2 of several units.
TEST_F(InputScriptTest, KeysAndTextReachTheUserFocusAsText) {
  Make(kDocumentWindowClass, {100, 100, 200, 300});
  WindowRef focus = Make(kDocumentWindowClass, {100, 400, 200, 600});
  Spy& spy = Watch(GetWindowEventTarget(focus),
                   {{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}});
  sim::Input().After(0).Key(0x0C).Text(u"\u65E5\u672C");
  sim::PumpUntilIdle();

  ASSERT_EQ(spy.events.size(), 2u);
  const auto text = [](EventRef event) {
    UInt32 size = 0;
    GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, 0, &size,
                      nullptr);
    std::u16string units(size / sizeof(char16_t), u'\0');
    GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, size, nullptr,
                      units.data());
    return units;
  };
  EXPECT_EQ(text(spy.events[0]), u"q");
  EventRef raw =
      Parameter<EventRef>(spy.events[0], kEventParamTextInputSendKeyboardEvent, typeEventRef);
  EXPECT_EQ(GetEventKind(raw), kEventRawKeyDown);
  EXPECT_EQ(Parameter<UInt32>(raw, kEventParamKeyCode, typeUInt32), 0x0Cu);
  EXPECT_EQ(text(spy.events[1]), u"\u65E5\u672C");
}

// A menu choice goes as 'cmds' 1 from the menu to the user-focus window, then, unhandled, on to
// the application; handled by the window, it stops there.
TEST_F(InputScriptTest, CommandsReachTheUserFocusThenTheApplication) {
  Make(kDocumentWindowClass, {100, 100, 200, 300});
  WindowRef focus = Make(kDocumentWindowClass, {100, 400, 200, 600});
  const EventTypeSpec process{kEventClassCommand, kEventCommandProcess};
  Spy& window = Watch(GetWindowEventTarget(focus), {process});
  Spy& application = Watch(GetApplicationEventTarget(), {process});
  window.react = [](EventRef event) {
    const auto command = Parameter<HICommand>(event, kEventParamDirectObject, typeHICommand);
    return command.commandID == kHICommandCopy ? noErr : eventNotHandledErr;
  };
  sim::Input().After(0).Command(kHICommandPaste, 130, 6).Command(kHICommandCopy, 130, 5);
  sim::PumpUntilIdle();

  ASSERT_EQ(window.events.size(), 2u);
  const auto paste = Parameter<HICommand>(window.events[0], kEventParamDirectObject, typeHICommand);
  EXPECT_EQ(paste.attributes, kHICommandFromMenu);
  EXPECT_EQ(paste.commandID, kHICommandPaste);
  EXPECT_EQ(paste.menu.menuRef, GetMenuHandle(130));
  EXPECT_EQ(paste.menu.menuItemIndex, 6);
  ASSERT_EQ(application.events.size(), 1u);
  EXPECT_EQ(
      Parameter<HICommand>(application.events[0], kEventParamDirectObject, typeHICommand).commandID,
      kHICommandPaste);
}

// A mouse move over a window's content asks that window for the cursor ('wind' 40) before the
// move reaches it; moves over the frame and drags do not.
TEST_F(InputScriptTest, MouseMovesOverContentAskTheWindowForTheCursor) {
  WindowRef window = Make(kDocumentWindowClass, {100, 100, 200, 300});
  WindowRef other = Make(kDocumentWindowClass, {300, 100, 400, 300});
  const EventTypeSpec cursor{kEventClassWindow, kEventWindowCursorChange};
  Spy& spy = Watch(GetWindowEventTarget(window), {cursor, {kEventClassMouse, kEventMouseMoved}});
  Spy& otherSpy = Watch(GetWindowEventTarget(other), {cursor});
  const Point content = CenterOf(window);
  const Point titleBar{90, 200};
  sim::Input()
      .MouseMove(content)
      .MouseMove(titleBar)
      .MouseDown(content)
      .MouseMove({120, 150})
      .MouseUp({120, 150})
      .MouseMove(CenterOf(other));
  sim::PumpUntilIdle();

  EXPECT_EQ(spy.seen.size(), 3u);
  ASSERT_GE(spy.seen.size(), 2u);
  EXPECT_EQ(spy.seen[0].eventClass, kEventClassWindow);
  EXPECT_EQ(spy.seen[0].kind, kEventWindowCursorChange);
  EXPECT_EQ(spy.seen[1].eventClass, kEventClassMouse);
  const Point asked = Parameter<Point>(spy.events[0], kEventParamMouseLocation, typeQDPoint);
  EXPECT_EQ(asked.h, content.h);
  EXPECT_EQ(asked.v, content.v);
  EXPECT_EQ(Parameter<UInt32>(spy.events[0], kEventParamKeyModifiers, typeUInt32), 0u);
  EXPECT_EQ(Parameter<WindowRef>(spy.events[0], kEventParamDirectObject, typeWindowRef), window);
  EXPECT_EQ(otherSpy.seen.size(), 1u);
}

// Deactivating the application hides the floating windows with a latent flag and puts another
// process in front; activating shows them again. Each sends its 'appl' event.
TEST_F(InputScriptTest, AppActivationStepsHideAndShowFloatingWindows) {
  WindowRef floating = Make(kFloatingWindowClass, {100, 100, 200, 300});
  WindowRef document = Make(kDocumentWindowClass, {300, 100, 400, 300});
  Spy& spy = Watch(GetApplicationEventTarget(), {{kEventClassApplication, kEventAppActivated},
                                                 {kEventClassApplication, kEventAppDeactivated}});
  const auto inFront = [] {
    ProcessSerialNumber front{};
    ProcessSerialNumber current{};
    GetFrontProcess(&front);
    GetCurrentProcess(&current);
    Boolean same = false;
    SameProcess(&front, &current, &same);
    return same != 0;
  };

  sim::Input().AppDeactivate();
  sim::PumpUntilIdle();
  EXPECT_FALSE(IsWindowVisible(floating));
  EXPECT_TRUE(IsWindowLatentVisible(floating, nullptr));
  EXPECT_TRUE(IsWindowVisible(document));
  EXPECT_FALSE(inFront());

  sim::Input().AppActivate();
  sim::PumpUntilIdle();
  EXPECT_TRUE(IsWindowVisible(floating));
  EXPECT_FALSE(IsWindowLatentVisible(floating, nullptr));
  EXPECT_TRUE(inFront());
  ASSERT_EQ(spy.seen.size(), 2u);
  EXPECT_EQ(spy.seen[0].kind, kEventAppDeactivated);
  EXPECT_EQ(spy.seen[1].kind, kEventAppActivated);
}

}  // namespace
}  // namespace queue_test
