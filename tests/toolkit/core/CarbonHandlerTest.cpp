// The toolkit's Carbon handlers facing bad events and throwing handlers: they answer
// eventNotHandledErr, raise nothing, and leave the boundary and the event as they found them.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ToolkitWindowTest.h"
#include "handles/BoundaryScope.h"
#include "tests/toolkit/core/ToolkitDoubles.h"
#include "toolkit/core/ryx_MacItem.h"

namespace {

// Puts one pane into the base fixture's window and logs in raised_ the kind of each Action or
// WindowResized event that gets as far as the window. A test sends a Carbon event to a target and
// then checks two things: the OSStatus that came back, and what the toolkit made of the event.
class CarbonHandlerTest : public ToolkitWindowTest {
 protected:
  void SetUp() override {
    ToolkitWindowTest::SetUp();
    // The fixture keeps a plain pointer and never deletes the pane, which is built on the window's
    // content; pane_ is not for use after window_ has been reset.
    pane_ = new RYX::Pane(&content(), {10, 10, 50, 50});
    for (RYX::EventKind kind : {RYX::Kind::Action, RYX::Kind::WindowResized}) {
      window().AddHandler(
          kind, FunctionHandler([this](RYX::Event& e) { raised_.push_back(e.GetKind()); }));
    }
  }

  ControlRef Control() const { return pane_->GetPeer()->GetControl(); }

  // Sends a new event of the class and kind, with the parameters set, to the target.
  static OSStatus Send(EventTargetRef target, OSType eventClass, UInt32 kind,
                       const std::function<void(EventRef)>& set = {}) {
    // The reference from CreateEvent is given back right after the send, so an event that is still
    // alive later is held by somebody else.
    EventRef event = nullptr;
    CreateEvent(nullptr, eventClass, kind, 0, kEventAttributeNone, &event);
    // An empty function tests false, so the cases written with {} send an event without
    // parameters.
    if (set) set(event);
    const OSStatus status = SendEventToEventTarget(event, target);
    ReleaseEvent(event);
    return status;
  }
  template <typename T>
  static void Put(EventRef event, EventParamName name, EventParamType type, const T& value) {
    // The size comes from T and the type tag from the caller, and nothing compares the two. That
    // lets a case store a value under a tag the handler does not expect.
    SetEventParameter(event, name, type, sizeof value, &value);
  }

  RYX::Pane* pane_ = nullptr;
  std::vector<RYX::EventKind> raised_;
};

TEST_F(CarbonHandlerTest, WindowHandlersAnswerNotHandledForMissingOrMistypedParameters) {
  const EventTargetRef target = GetWindowEventTarget(window().GetWindowRef());
  WindowRef foreignWindow = window().GetWindowRef();
  ControlRef foreign = nullptr;
  const Rect bounds{0, 0, 10, 10};
  // Made directly through Carbon, so this control has no toolkit item behind it.
  CreatePushButtonControl(window().GetWindowRef(), &bounds, CFSTR("x"), &foreign);
  ControlRef shortProperty = nullptr;
  CreatePushButtonControl(window().GetWindowRef(), &bounds, CFSTR("y"), &shortProperty);
  // Unlike the foreign button, this one does carry the property, but with only 4 bytes in it. The
  // handler has to notice the size and not just whether the property is there.
  const uint32_t word = 1;
  SetControlProperty(shortProperty, FourCC("RYX "), FourCC("Item"), sizeof word, &word);

  struct Case {
    const char* what;
    OSType eventClass;
    UInt32 kind;
    std::function<void(EventRef)> set;
  };
  const Case cases[] = {
      {"hit without a control", kEventClassControl, kEventControlHit, {}},
      {"hit naming a window", kEventClassControl, kEventControlHit,
       [&](EventRef e) { Put(e, kEventParamDirectObject, typeWindowRef, foreignWindow); }},
      {"hit on a foreign control", kEventClassControl, kEventControlHit,
       [&](EventRef e) { Put(e, kEventParamDirectObject, typeControlRef, foreign); }},
      {"hit on a short property", kEventClassControl, kEventControlHit,
       [&](EventRef e) { Put(e, kEventParamDirectObject, typeControlRef, shortProperty); }},
      {"bounds without attributes", kEventClassWindow, kEventWindowBoundsChanged, {}},
      {"bounds with mistyped attributes", kEventClassWindow, kEventWindowBoundsChanged,
       [&](EventRef e) {
         Put(e, kEventParamAttributes, typeQDPoint, Point{0, 6});
       }},
      {"cursor without a location", kEventClassWindow, kEventWindowCursorChange, {}},
      {"text without its key event", kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, {}},
  };
  // Each case goes straight to the window's target, also the hits that name a control, so it is
  // the window's handlers that answer.
  for (const Case& c : cases) {
    EXPECT_EQ(Send(target, c.eventClass, c.kind, c.set), eventNotHandledErr) << c.what;
  }
  // The status alone would not show an event that was raised and then reported as not handled, so
  // the log must be empty too.
  EXPECT_TRUE(raised_.empty());
  EXPECT_EQ(ZEKSpace::BoundaryScope::Depth(), 0);
  DisposeControl(foreign);
  DisposeControl(shortProperty);
}

TEST_F(CarbonHandlerTest, AHitRaisesOneEventThroughTheControlAndItsWindow) {
  const auto hit = [&](EventRef e) { Put(e, kEventParamDirectObject, typeControlRef, Control()); };
  EXPECT_EQ(Send(GetControlEventTarget(Control()), kEventClassControl, kEventControlHit, hit),
            noErr);
  EXPECT_EQ(raised_, std::vector<RYX::EventKind>{RYX::Kind::Action});
  // raised_ accumulates, so without this the second check would find two Actions. The second send
  // bypasses the control's own target and still has to raise exactly one.
  raised_.clear();
  EXPECT_EQ(Send(GetWindowEventTarget(window().GetWindowRef()), kEventClassControl,
                 kEventControlHit, hit),
            noErr)
      << "the window's own handler raises it for a control of the toolkit";
  EXPECT_EQ(raised_, std::vector<RYX::EventKind>{RYX::Kind::Action});
}

TEST_F(CarbonHandlerTest, AThrowingHandlerMakesCarbonAnswerNotHandled) {
  bool olderRan = false;
  // Starts at a value no depth check accepts, so a handler that never ran cannot pass for one that
  // ran at depth 1.
  int depth = -1;
  pane_->AddHandler(RYX::Kind::Action, FunctionHandler([&](RYX::Event&) { olderRan = true; }));
  // Added last and therefore run first: when it throws, the handler that sets olderRan has not had
  // its turn yet.
  pane_->AddHandler(RYX::Kind::Action, FunctionHandler([&](RYX::Event&) {
                      depth = ZEKSpace::BoundaryScope::Depth();
                      throw std::runtime_error("handler failed");
                    }));
  EventRef event = nullptr;
  CreateEvent(nullptr, kEventClassControl, kEventControlHit, 0, kEventAttributeNone, &event);
  const ControlRef control = Control();
  SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof control, &control);
  EXPECT_EQ(SendEventToEventTarget(event, GetControlEventTarget(control)), eventNotHandledErr);
  EXPECT_EQ(depth, 1);
  // The depth was 1 inside the handler, so the scope was left again although an exception ended
  // the call.
  EXPECT_EQ(ZEKSpace::BoundaryScope::Depth(), 0);
  EXPECT_FALSE(olderRan);
  EXPECT_TRUE(raised_.empty()) << "the window's handler does not raise it again";
  ReleaseEvent(event);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Event), 0u) << "the toolkit's reference went too";
}

TEST_F(CarbonHandlerTest, TheUPPsAreSharedAndDroppedOnlyOnceNoHandlerIsLeft) {
  // The window and the pane from SetUp already have their handlers, so this baseline includes the
  // UPPs, and a further pane must not add to it.
  const std::size_t upps = sim::LiveCount(sim::ObjectKind::EventHandlerUPP);
  new RYX::Pane(&content(), {60, 60, 70, 70});
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventHandlerUPP), upps) << "made once";
  // While handlers are installed the call refuses: it answers false and leaves the count alone.
  // Only after the window has gone, and its panes' handlers with it, does it answer true and bring
  // the count to 0.
  EXPECT_FALSE(RYX::CarbonHandler::DropUPPs());
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventHandlerUPP), upps);
  window_.reset();
  EXPECT_TRUE(RYX::CarbonHandler::DropUPPs());
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventHandlerUPP), 0u);
}

}  // namespace
