/*
 * Tests windows whose shape, features and hit parts come from a registered toolbox object class.
 * ClassHandler plays the definition and InstanceHandler listens on a single window; both log to
 * the fixture's one Definition, so the order of its calls shows who was asked, and when. A test
 * sets hitPart to choose the next hit-test answer and clears calls before a step whose requests it
 * wants to see alone. Tests dispose of their windows themselves, before TearDown unregisters the
 * class.
 */
#include <string>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace {

constexpr int kFrame = 5;  // the definition's frame around the content
constexpr UInt32 kFeatures = 0x42;

// Passed as handler data by address, so it must stay in place for as long as the handlers are
// installed.
struct Definition {
  std::vector<std::string> calls;
  SInt16 hitPart = 0;
};

// Builds entries such as "class 1002", the listener and the number of the event kind. In the lists
// below 1004 is the init request, 1002 the region, 1000 the frame drawing and 1005 the disposal.
std::string Name(const char* who, EventRef event) {
  return std::string(who) + " " + std::to_string(GetEventKind(event));
}

WindowRef DirectWindow(EventRef event) {
  WindowRef window = nullptr;
  GetEventParameter(event, kEventParamDirectObject, typeWindowRef, nullptr, sizeof window, nullptr,
                    &window);
  return window;
}

// The class handler: a frame of kFrame px, its hit part, its features.
OSStatus ClassHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto& definition = *static_cast<Definition*>(data);
  // Logged before the switch, so requests this handler declines, such as drawing and disposal, are
  // recorded too.
  definition.calls.push_back(Name("class", event));
  WindowRef window = DirectWindow(event);
  switch (GetEventKind(event)) {
    case kEventWindowInit: {
      const UInt32 features = kFeatures;
      SetEventParameter(event, kEventParamWindowFeatures, typeUInt32, sizeof features, &features);
      return noErr;
    }
    case kEventWindowGetRegion: {
      WindowRegionCode code = 0;
      RgnHandle region = nullptr;
      GetEventParameter(event, kEventParamWindowRegionCode, typeWindowRegionCode, nullptr,
                        sizeof code, nullptr, &code);
      GetEventParameter(event, kEventParamRgnHandle, typeQDRgnHandle, nullptr, sizeof region,
                        nullptr, &region);
      // Only the structure is answered; this refusal is what a caller asking for the title bar
      // gets back.
      if (code != kWindowStructureRgn) return errWindowRegionCodeInvalid;
      // From the content port, as definitions do: its bounds moved to global coordinates.
      Rect content{};
      GetPortBounds(GetWindowPort(window), &content);
      GrafPtr saved = nullptr;
      GetPort(&saved);
      // LocalToGlobal works in the current port, so the window's port is made current for the
      // conversion and the caller's port put back afterwards.
      SetPortWindowPort(window);
      Point topLeft{content.top, content.left};
      LocalToGlobal(&topLeft);
      SetPort(saved);
      OffsetRect(&content, topLeft.h - content.left, topLeft.v - content.top);
      // Negative insets enlarge: content {100, 100, 150, 200} becomes a structure of {95, 95, 155,
      // 205}.
      InsetRect(&content, -kFrame, -kFrame);
      RectRgn(region, &content);
      return noErr;
    }
    case kEventWindowHitTest: {
      SetEventParameter(event, kEventParamWindowDefPart, typeWindowDefPartCode,
                        sizeof definition.hitPart, &definition.hitPart);
      return noErr;
    }
    default:
      return eventNotHandledErr;
  }
}

OSStatus InstanceHandler(EventHandlerCallRef, EventRef event, void* data) {
  static_cast<Definition*>(data)->calls.push_back(Name("instance", event));
  // Not handled, so the request goes on to the class handler; that is why the calls come in
  // instance and class pairs.
  return eventNotHandledErr;
}

// Used for the class and for the instance handler alike, so both hear the same requests.
constexpr EventTypeSpec kRequests[] = {{kEventClassWindow, kEventWindowInit},
                                       {kEventClassWindow, kEventWindowDispose},
                                       {kEventClassWindow, kEventWindowGetRegion},
                                       {kEventClassWindow, kEventWindowHitTest},
                                       {kEventClassWindow, kEventWindowDrawFrame}};

class WindowCustomDefinitionTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    classUpp_ = NewEventHandlerUPP(&ClassHandler);
    instanceUpp_ = NewEventHandlerUPP(&InstanceHandler);
    ASSERT_EQ(RegisterToolboxObjectClass(CFSTR("test.palette"), nullptr, std::size(kRequests),
                                         kRequests, classUpp_, &definition_, &class_),
              noErr);
  }
  void TearDown() override {
    // The class goes first, while the procedure it was registered with still exists.
    UnregisterToolboxObjectClass(class_);
    DisposeEventHandlerUPP(classUpp_);
    DisposeEventHandlerUPP(instanceUpp_);
    SimTest::TearDown();
  }

  WindowRef Make(const Rect& content) {
    const WindowDefSpec spec{kWindowDefObjectClass, class_};
    WindowRef window = nullptr;
    EXPECT_EQ(CreateCustomWindow(&spec, kFloatingWindowClass, kWindowStandardHandlerAttribute,
                                 &content, &window),
              noErr);
    return window;
  }

  EventHandlerUPP classUpp_ = nullptr;
  EventHandlerUPP instanceUpp_ = nullptr;
  ToolboxObjectClassRef class_ = nullptr;
  Definition definition_;
};

// Instance handlers first, then the class; the structure comes from the definition, asked once
// until the window moves or is reshaped.
TEST_F(WindowCustomDefinitionTest, TheClassAnswersAfterInstanceHandlersAndShapesTheWindow) {
  const Rect content{100, 100, 150, 200};
  WindowRef window = Make(content);
  // Creation asks for the features first and then for the region. That answer is kept, so the
  // bounds below need no further request.
  EXPECT_EQ(definition_.calls, (std::vector<std::string>{"class 1004", "class 1002"}));
  Rect structure{};
  ASSERT_EQ(GetWindowBounds(window, kWindowStructureRgn, &structure), noErr);
  EXPECT_EQ(structure.top, 95);
  EXPECT_EQ(structure.right, 205);
  // 100 px of content with a 5 px frame on either side.
  EXPECT_EQ(sim::SnapshotWindow(window).width, 110);
  Rect title{};
  EXPECT_EQ(GetWindowBounds(window, kWindowTitleBarRgn, &title), errWindowRegionCodeInvalid);

  EventHandlerRef instance = nullptr;
  // Given the same Definition as the class, so both handlers write into one list and their order
  // shows.
  ASSERT_EQ(InstallEventHandler(GetWindowEventTarget(window), instanceUpp_, std::size(kRequests),
                                kRequests, &definition_, &instance),
            noErr);
  definition_.calls.clear();
  GetWindowBounds(window, kWindowStructureRgn, &structure);
  EXPECT_TRUE(definition_.calls.empty());  // cached
  MoveWindow(window, 300, 300, false);
  // The move made the stored region stale, and a single new request serves the move and this
  // query; the left edge is 300 - 5.
  ASSERT_EQ(GetWindowBounds(window, kWindowStructureRgn, &structure), noErr);
  EXPECT_EQ(structure.left, 295);
  EXPECT_EQ(definition_.calls, (std::vector<std::string>{"instance 1002", "class 1002"}));

  definition_.calls.clear();
  ShowWindow(window);
  // Showing only draws the frame: the region known since the move is still good.
  EXPECT_EQ(definition_.calls, (std::vector<std::string>{"instance 1000", "class 1000"}));
  definition_.calls.clear();
  EXPECT_EQ(ReshapeCustomWindow(window), noErr);
  // Reshaping asks for the region again and then redraws the frame with it.
  EXPECT_EQ(definition_.calls, (std::vector<std::string>{"instance 1002", "class 1002",
                                                         "instance 1000", "class 1000"}));
  definition_.calls.clear();
  // Removed before the window goes, so only the class is left to hear of the disposal.
  RemoveEventHandler(instance);
  DisposeWindow(window);
  EXPECT_EQ(definition_.calls, (std::vector<std::string>{"class 1005"}));
}

// The definition's part codes map to FindWindow's; its own parts (253 on) are structure.
TEST_F(WindowCustomDefinitionTest, HitTestsMapToFindWindowParts) {
  const Rect content{100, 100, 150, 200};
  WindowRef window = Make(content);
  ShowWindow(window);
  const struct {
    SInt16 hit;
    WindowPartCode part;
  } cases[] = {{1, inContent},   {2, inDrag},        {3, inGrow},        {4, inGoAway},
               {6, inZoomOut},   {9, inCollapseBox}, {11, 13},           {13, inStructure},
               {7, inStructure}, {12, inStructure},  {253, inStructure}, {508, inStructure},
               {0, inDesk}};
  for (const auto& c : cases) {
    definition_.hitPart = c.hit;
    WindowRef found = nullptr;
    // Point takes the vertical first: 97 lies in the frame between 95 and 100, above the content.
    // With hit 0 the definition disowns the point, so no window is found either.
    EXPECT_EQ(FindWindow(Point{97, 150}, &found), c.part) << c.hit;
    EXPECT_EQ(found, c.hit == 0 ? nullptr : window) << c.hit;
  }
  WindowRef found = nullptr;
  EXPECT_EQ(FindWindow(Point{90, 150}, &found), inDesk);  // outside the structure: not asked
  DisposeWindow(window);
}

TEST_F(WindowCustomDefinitionTest, ClassesAreUniqueAndRequired) {
  ToolboxObjectClassRef duplicate = nullptr;
  // The fixture has already registered this name.
  EXPECT_EQ(RegisterToolboxObjectClass(CFSTR("test.palette"), nullptr, std::size(kRequests),
                                       kRequests, classUpp_, nullptr, &duplicate),
            paramErr);
  const Rect content{100, 100, 150, 200};
  WindowRef window = nullptr;
  const WindowDefSpec none{kWindowDefObjectClass, nullptr};
  EXPECT_EQ(CreateCustomWindow(&none, kFloatingWindowClass, 0, &content, &window),
            errUnrecognizedWindowClass);
  // The class is a live one, so it is the definition type that gets this call refused.
  const WindowDefSpec otherKind{2, class_};
  EXPECT_EQ(CreateCustomWindow(&otherKind, kFloatingWindowClass, 0, &content, &window), paramErr);
  ToolboxObjectClassRef gone = nullptr;
  // Registered only to be unregistered, which yields a reference that was once valid.
  ASSERT_EQ(RegisterToolboxObjectClass(CFSTR("test.gone"), nullptr, 0, nullptr, classUpp_, nullptr,
                                       &gone),
            noErr);
  UnregisterToolboxObjectClass(gone);
  const WindowDefSpec stale{kWindowDefObjectClass, gone};
  sim::ExpectMisuse misuse("CreateCustomWindow", "use after dispose");
  EXPECT_EQ(CreateCustomWindow(&stale, kFloatingWindowClass, 0, &content, &window),
            errUnrecognizedWindowClass);
  // None of the failed creations wrote to the output.
  EXPECT_EQ(window, nullptr);
}

}  // namespace
