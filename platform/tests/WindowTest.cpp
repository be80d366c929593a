/*
 * Tests the window manager: frames and regions, front-to-back order, activation, updates,
 * painting, properties, groups, sizing and misuse of references. Make creates a window and records
 * it in windows_, which TearDown disposes of; a test that disposes of a window early must go
 * through Dispose, or it would be disposed twice. Windows start hidden, and showing one exposes
 * its content, so tests of updates first run BeginUpdate and EndUpdate to clear that exposure.
 * Results are read back through toolbox calls, window snapshots and the simulator's window list.
 */
#include <string>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

#include "qd/Region.h"

namespace {

// Records the activation events every window passes on to the application.
struct ActivationLog {
  std::vector<std::pair<UInt32, WindowRef>> events;
};

OSStatus RecordActivation(EventHandlerCallRef, EventRef event, void* data) {
  WindowRef window = nullptr;
  GetEventParameter(event, kEventParamDirectObject, typeWindowRef, nullptr, sizeof window, nullptr,
                    &window);
  static_cast<ActivationLog*>(data)->events.emplace_back(GetEventKind(event), window);
  // Only listens: the event stays unhandled and goes on as if the handler were not there.
  return eventNotHandledErr;
}

class WindowTest : public sim::SimTest {
 protected:
  void TearDown() override {
    // Windows go while the handler and its log still exist, since disposing of them may send more
    // activation events.
    for (WindowRef window : windows_)
      DisposeWindow(window);
    // Both members stay null unless the test called LogActivation.
    if (activationHandler_ != nullptr) RemoveEventHandler(activationHandler_);
    if (upp_ != nullptr) DisposeEventHandlerUPP(upp_);
    SimTest::TearDown();
  }

  WindowRef Make(WindowClass windowClass, Rect content, WindowAttributes attributes = 0) {
    WindowRef window = nullptr;
    EXPECT_EQ(CreateNewWindow(windowClass, attributes, &content, &window), noErr);
    windows_.push_back(window);
    return window;
  }
  void Dispose(WindowRef window) {
    // Forgotten first, so that TearDown does not dispose of it again.
    std::erase(windows_, window);
    DisposeWindow(window);
  }
  void LogActivation() {
    upp_ = NewEventHandlerUPP(&RecordActivation);
    const EventTypeSpec types[] = {{kEventClassWindow, kEventWindowActivated},
                                   {kEventClassWindow, kEventWindowDeactivated}};
    InstallEventHandler(GetApplicationEventTarget(), upp_, 2, types, &log_, &activationHandler_);
  }
  // Front to back, hidden windows included.
  static std::vector<WindowRef> Order() {
    std::vector<WindowRef> order;
    for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window)) {
      order.push_back(window);
    }
    return order;
  }
  static Rect Bounds(WindowRef window, WindowRegionCode code) {
    Rect bounds{};
    EXPECT_EQ(GetWindowBounds(window, code, &bounds), noErr);
    return bounds;
  }
  // Copies the shape out of a temporary region so callers have no handle to dispose of. Its
  // coordinates are the port's own, with the content's corner at (0, 0).
  static MacRegion VisibleRegion(WindowRef window) {
    RgnHandle region = NewRgn();
    GetPortVisibleRegion(GetWindowPort(window), region);
    MacRegion shape = **region;
    DisposeRgn(region);
    return shape;
  }
  // Takes content coordinates. A snapshot covers the whole structure, so the content's offset
  // inside it is added: for a document window at kContent that is 1 across and 23 down, and (50,
  // 50) reads the snapshot at (51, 73).
  static uint32_t ContentPixel(WindowRef window, int h, int v) {
    const Rect content = Bounds(window, kWindowContentRgn);
    const Rect structure = Bounds(window, kWindowStructureRgn);
    return sim::SnapshotWindow(window).At(content.left - structure.left + h,
                                          content.top - structure.top + v);
  }

  std::vector<WindowRef> windows_;
  EventHandlerUPP upp_ = nullptr;
  EventHandlerRef activationHandler_ = nullptr;
  ActivationLog log_;
};

constexpr Rect kContent{100, 100, 200, 300};

bool Same(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

TEST_F(WindowTest, ClassesGiveTheirFramesAndUnknownClassesFail) {
  const struct {
    WindowClass windowClass;
    WindowAttributes attributes;
    // Rectangles are top, left, bottom, right. A document frame adds 23 px above the content and 1
    // px on the other sides, a floating one 17 px above; the side title bar moves the wide edge to
    // the left.
    Rect structure;
  } cases[] = {
      {kDocumentWindowClass, 0, {77, 99, 201, 301}},
      {kMovableModalWindowClass, 0, {77, 99, 201, 301}},
      {kFloatingWindowClass, 0, {83, 99, 201, 301}},
      {kUtilityWindowClass, kWindowSideTitlebarAttribute, {99, 83, 201, 301}},
      {kModalWindowClass, 0, {99, 99, 201, 301}},
      {kPlainWindowClass, 0, {99, 99, 201, 301}},
  };
  for (const auto& c : cases) {
    WindowRef window = Make(c.windowClass, kContent, c.attributes);
    WindowClass windowClass = 0;
    WindowAttributes attributes = 0;
    EXPECT_EQ(GetWindowClass(window, &windowClass), noErr);
    EXPECT_EQ(GetWindowAttributes(window, &attributes), noErr);
    EXPECT_EQ(windowClass, c.windowClass);
    EXPECT_EQ(attributes, c.attributes);
    EXPECT_EQ(GetWindowKind(window), 8);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_TRUE(Same(Bounds(window, kWindowContentRgn), kContent)) << c.windowClass;
    EXPECT_TRUE(Same(Bounds(window, kWindowStructureRgn), c.structure)) << c.windowClass;
    const sim::Image pixels = sim::SnapshotWindow(window);
    // A hidden window already has an image the size of its structure.
    EXPECT_EQ(pixels.width, c.structure.right - c.structure.left) << c.windowClass;
    EXPECT_EQ(pixels.height, c.structure.bottom - c.structure.top) << c.windowClass;
  }
  WindowRef untouched = windows_.front();
  for (const WindowClass unknown : {0u, 7u, 99u}) {
    // Starts out as a valid window, so the check below shows that a failed creation leaves the
    // output alone.
    WindowRef window = untouched;
    EXPECT_EQ(CreateNewWindow(unknown, 0, &kContent, &window), paramErr) << unknown;
    EXPECT_EQ(window, untouched);
  }
}

TEST_F(WindowTest, RegionCodesAndInjectedBoundsFailure) {
  WindowRef window =
      Make(kDocumentWindowClass, kContent, kWindowCloseBoxAttribute | kWindowResizableAttribute);
  EXPECT_TRUE(Same(Bounds(window, kWindowTitleBarRgn), Rect{78, 100, 100, 300}));
  EXPECT_TRUE(Same(Bounds(window, kWindowCloseBoxRgn), Rect{82, 108, 96, 122}));
  EXPECT_TRUE(Same(Bounds(window, kWindowGrowRgn), Rect{185, 285, 200, 300}));
  EXPECT_TRUE(Same(Bounds(window, kWindowGlobalPortRgn), kContent));
  // A part the window does not have gives an empty rectangle and noErr, since Bounds checks the
  // result; only the codes in the loop below are errors.
  EXPECT_TRUE(Same(Bounds(window, kWindowZoomBoxRgn), Rect{}));  // no zoom attribute
  RgnHandle region = NewRgn();
  for (const WindowRegionCode code : {1, 4, 8, 99}) {
    Rect bounds{};
    EXPECT_EQ(GetWindowBounds(window, code, &bounds), errWindowRegionCodeInvalid) << code;
    EXPECT_EQ(GetWindowRegion(window, code, region), errWindowRegionCodeInvalid) << code;
  }
  // The drag region is the title bar without the close box, whose rectangle {82, 108, 96, 122}
  // holds the first point tested.
  ASSERT_EQ(GetWindowRegion(window, kWindowDragRgn, region), noErr);
  EXPECT_FALSE(PtInRgn(Point{90, 115}, region));  // the close box
  EXPECT_TRUE(PtInRgn(Point{90, 200}, region));
  DisposeRgn(region);

  // Makes the next call fail although the window and the code are good; the caller's rectangle
  // must stay as it was.
  sim::Fail(sim::Api::GetWindowBounds);
  Rect untouched{1, 2, 3, 4};
  EXPECT_EQ(GetWindowBounds(window, kWindowContentRgn, &untouched), errWindowBoundsUnavailable);
  EXPECT_TRUE(Same(untouched, Rect{1, 2, 3, 4}));
}

// Setting the content bounds sends 'wind' 27 with what changed, 4 the size and 8 the origin;
// the same bounds again send nothing.
TEST_F(WindowTest, SettingTheBoundsTellsTheWindowWhatChanged) {
  WindowRef window = Make(kDocumentWindowClass, kContent);
  // The handler must be a lambda without captures to convert to a procedure, so it reaches its
  // list through a static. The static outlives the test body and is cleared in case the test runs
  // again.
  static std::vector<UInt32> changes;
  changes.clear();
  EventHandlerUPP upp = NewEventHandlerUPP([](EventHandlerCallRef, EventRef event, void*) {
    UInt32 attributes = 0;
    GetEventParameter(event, kEventParamAttributes, typeUInt32, nullptr, sizeof attributes, nullptr,
                      &attributes);
    changes.push_back(attributes);
    return eventNotHandledErr;
  });
  const EventTypeSpec type{kEventClassWindow, kEventWindowBoundsChanged};
  EventHandlerRef handler = nullptr;
  InstallEventHandler(GetWindowEventTarget(window), upp, 1, &type, nullptr, &handler);
  const Rect moved{110, 120, 210, 320};
  const Rect sized{110, 120, 230, 320};
  const Rect both{0, 0, 50, 50};
  // The first rectangle moves only the origin (8), its repeat sends nothing, the third changes the
  // height from 100 to 120 (4), and the last changes origin and size (8 + 4 = 12).
  for (const Rect& bounds : {moved, moved, sized, both})
    SetWindowBounds(window, kWindowContentRgn, &bounds);
  EXPECT_EQ(changes, (std::vector<UInt32>{8, 4, 12}));
  RemoveEventHandler(handler);
  DisposeEventHandlerUPP(upp);
}

// New windows go to the front of their rank; SendBehind ignores ranks.
TEST_F(WindowTest, RanksOrderWindowsAndSendBehindIgnoresThem) {
  WindowRef doc1 = Make(kDocumentWindowClass, kContent);
  WindowRef modal = Make(kMovableModalWindowClass, kContent);
  WindowRef floating = Make(kFloatingWindowClass, kContent);
  // The ranks are modal, floating, document from the front, so this window stops behind the
  // floating one but ahead of the older document.
  WindowRef doc2 = Make(kDocumentWindowClass, kContent);
  EXPECT_EQ(Order(), (std::vector{modal, floating, doc2, doc1}));
  BringToFront(doc1);
  EXPECT_EQ(Order(), (std::vector{modal, floating, doc1, doc2}));
  SendBehind(modal, doc2);
  EXPECT_EQ(Order(), (std::vector{floating, doc1, doc2, modal}));
  // With no window to go behind, it goes to the very back.
  SendBehind(doc1, nullptr);
  EXPECT_EQ(Order(), (std::vector{floating, doc2, modal, doc1}));
  // The modal window was sent behind doc2 and still outranks documents, so the place right behind
  // it is where doc1 already is.
  BringToFront(doc1);  // just behind the last window of a higher rank
  EXPECT_EQ(Order(), (std::vector{floating, doc2, modal, doc1}));
  SelectWindow(modal);
  EXPECT_EQ(Order(), (std::vector{modal, floating, doc2, doc1}));
  EXPECT_EQ(FrontWindow(), nullptr);  // nothing is visible
  ShowWindow(doc1);
  ShowWindow(floating);
  // Hidden windows are passed over, so the modal window at the front of the list does not count.
  EXPECT_EQ(FrontWindow(), floating);
  EXPECT_EQ(FrontNonFloatingWindow(), doc1);
  EXPECT_EQ(GetFrontWindowOfClass(kMovableModalWindowClass, false), modal);
  EXPECT_EQ(GetFrontWindowOfClass(kMovableModalWindowClass, true), nullptr);
  EXPECT_EQ(GetFrontWindowOfClass(kAllWindowClasses, true), floating);
}

// Showing activates the new front window after deactivating the old one; hiding exposes the
// window behind, which is erased with its theme background and activated again.
TEST_F(WindowTest, ShowAndHideExposeAndActivate) {
  // Installed before any window is shown, so that the first activation is logged too.
  LogActivation();
  WindowRef back = Make(kDocumentWindowClass, kContent);
  ASSERT_EQ(SetThemeWindowBackground(back, kThemeBrushModelessDialogBackgroundActive, false),
            noErr);
  SetPortWindowPort(back);
  RGBColor brush{};
  GetBackColor(&brush);
  // Keeps the high byte of each 16-bit component and packs them as opaque 0xAARRGGBB, the form
  // snapshots use.
  const uint32_t background = 0xFF000000u | uint32_t(brush.red >> 8) << 16 |
                              uint32_t(brush.green >> 8) << 8 | (brush.blue >> 8);
  // If the theme colour were white, the checks below could not tell it from a plain white erase.
  ASSERT_NE(background, 0xFFFFFFFFu);
  ShowWindow(back);
  EXPECT_TRUE(IsWindowActive(back));
  EXPECT_TRUE(IsWindowHilited(back));
  EXPECT_EQ(ContentPixel(back, 50, 50), background);

  WindowRef front = Make(kDocumentWindowClass, Rect{150, 150, 250, 350});
  ShowWindow(front);
  EXPECT_FALSE(IsWindowActive(back));
  // The part under the front window's structure is no longer visible.
  const MacRegion visible = VisibleRegion(back);
  EXPECT_TRUE(qd::ContainsPoint(visible, Point{10, 10}));
  EXPECT_FALSE(qd::ContainsPoint(visible, Point{27, 49}));  // global (127, 149): front's frame
  EXPECT_FALSE(qd::ContainsPoint(visible, Point{60, 60}));

  BeginUpdate(back);
  EndUpdate(back);  // the exposure at showing is served
  const Rect nothing{};
  // The list runs from front to back, so the last entry is the rear window. Its update region must
  // be empty here for the bounds after hiding to show that exposure alone.
  EXPECT_TRUE(Same(sim::Windows().back().updateBounds, nothing));
  HideWindow(front);
  EXPECT_TRUE(IsWindowActive(back));
  const sim::WindowInfo info = sim::Windows().back();
  EXPECT_EQ(info.ref, back);
  // The front structure {127, 149, 251, 351} in the rear window's coordinates starts at (27, 49)
  // and is cut off at the content's edge, 100 by 200.
  EXPECT_TRUE(Same(info.updateBounds, Rect{27, 49, 100, 200}));
  EXPECT_EQ(ContentPixel(back, 60, 60), background);

  // On each change of front window the old one is deactivated before the new one is activated.
  const std::vector<std::pair<UInt32, WindowRef>> expected{{kEventWindowActivated, back},
                                                           {kEventWindowDeactivated, back},
                                                           {kEventWindowActivated, front},
                                                           {kEventWindowDeactivated, front},
                                                           {kEventWindowActivated, back}};
  EXPECT_EQ(log_.events, expected);

  // ShowHide changes visibility only.
  log_.events.clear();
  // Brings the window back in front without the activation events ShowWindow would send.
  ShowHide(front, true);
  EXPECT_TRUE(IsWindowVisible(front));
  EXPECT_TRUE(log_.events.empty());
}

// While an update is served the visible region is what BeginUpdate served; what is invalidated
// meanwhile stays for the next update. Invalidation never erases.
TEST_F(WindowTest, BeginUpdateClipsAndEndUpdateEmpties) {
  WindowRef window = Make(kDocumentWindowClass, kContent);
  ShowWindow(window);
  // Serves the exposure from showing, so that the invalidated area below is the only thing to
  // update.
  BeginUpdate(window);
  EndUpdate(window);
  const Rect area{10, 10, 20, 40};
  const uint32_t before = ContentPixel(window, 15, 15);
  sim::SetOpLog(true);
  ASSERT_EQ(InvalWindowRect(window, &area), noErr);
  // An assertion, because calling back() on an empty log would be undefined.
  ASSERT_FALSE(sim::OpLog().empty());
  EXPECT_EQ(sim::OpLog().back(), "InvalWindowRect window 1 content (10, 10, 20, 40)");
  sim::SetOpLog(false);
  EXPECT_EQ(ContentPixel(window, 15, 15), before);
  BeginUpdate(window);
  EXPECT_TRUE(qd::SameRegion(VisibleRegion(window), qd::RegionOfRect(area)));
  const Rect later{50, 50, 60, 60};
  InvalWindowRect(window, &later);
  // An area invalidated during the update does not widen what is being served.
  EXPECT_TRUE(qd::SameRegion(VisibleRegion(window), qd::RegionOfRect(area)));
  EndUpdate(window);
  // The served area is gone, the one added meanwhile waits for the next update, and the whole
  // content is visible again.
  EXPECT_TRUE(Same(sim::Windows().front().updateBounds, later));
  EXPECT_TRUE(qd::SameRegion(VisibleRegion(window), qd::RegionOfRect(Rect{0, 0, 100, 200})));
  ASSERT_EQ(ValidWindowRect(window, &later), noErr);
  EXPECT_TRUE(Same(sim::Windows().front().updateBounds, Rect{}));

  // The two earlier pairs are closed, so this EndUpdate has no BeginUpdate to match.
  sim::ExpectMisuse unbalanced("EndUpdate", "unbalanced pair");
  EndUpdate(window);
}

// The flat frame: a grey line around the structure and a title bar darker while hilited.
TEST_F(WindowTest, FramesAreDrawnWhileVisibleAndFollowTheHilite) {
  WindowRef window = Make(kUtilityWindowClass, kContent);
  const auto pixel = [&](int x, int y) { return sim::SnapshotWindow(window).At(x, y); };
  EXPECT_EQ(pixel(0, 0), 0xCDCDCDCDu);  // not drawn while invisible
  SetWindowTitleWithCFString(window, CFSTR("Tools"));
  ShowWindow(window);  // a floating window: shown, not activated
  EXPECT_FALSE(IsWindowHilited(window));
  EXPECT_EQ(pixel(0, 0), 0xFF808080u);
  EXPECT_EQ(pixel(201, 17), 0xFF808080u);
  // A pixel of the title bar while not hilited, kept to show that the colour changes with the
  // hilite and returns exactly.
  const uint32_t plain = pixel(3, 1);
  HiliteWindow(window, true);
  EXPECT_TRUE(IsWindowHilited(window));
  EXPECT_NE(pixel(3, 1), plain);
  HiliteWindow(window, false);
  EXPECT_EQ(pixel(3, 1), plain);
}

TEST_F(WindowTest, NextWindowOfClassLooksOnlyBehindTheWindow) {
  WindowRef back = Make(kDocumentWindowClass, kContent);
  WindowRef floating = Make(kFloatingWindowClass, kContent);
  WindowRef front = Make(kDocumentWindowClass, kContent);
  ShowWindow(back);
  ShowWindow(floating);
  ShowWindow(front);
  // Made last, so it stands in front of the other documents; being hidden, it separates the
  // searches that need a visible window from those that do not.
  WindowRef hidden = Make(kDocumentWindowClass, kContent);
  ASSERT_EQ(Order(), (std::vector{floating, hidden, front, back}));
  struct Case {
    WindowRef start;
    WindowClass windowClass;
    bool mustBeVisible;
    WindowRef expected;
  };
  // The search starts behind the given window, so a window never finds itself: from front, the
  // next visible document is back, and nothing lies behind back.
  const Case cases[] = {{floating, kDocumentWindowClass, true, front},
                        {floating, kDocumentWindowClass, false, hidden},
                        {hidden, kDocumentWindowClass, true, front},
                        {front, kDocumentWindowClass, true, back},
                        {front, kFloatingWindowClass, false, nullptr},
                        {floating, kAllWindowClasses, false, hidden},
                        {hidden, kAllWindowClasses, true, front},
                        {back, kAllWindowClasses, false, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetNextWindowOfClass(c.start, c.windowClass, c.mustBeVisible), c.expected)
        << c.windowClass << " " << c.mustBeVisible;
  }
}

// PaintOne paints the frame again only inside the region, and erases and invalidates the part of
// the content inside it; an invisible window paints nothing.
TEST_F(WindowTest, PaintOneRepaintsFrameAndContentInsideTheRegion) {
  WindowRef window = Make(kDocumentWindowClass, kContent);
  ShowWindow(window);
  BeginUpdate(window);
  EndUpdate(window);
  const auto pixel = [&](int x, int y) { return sim::SnapshotWindow(window).At(x, y); };
  const Rect structure = Bounds(window, kWindowStructureRgn);
  const int width = structure.right - structure.left;
  const int height = structure.bottom - structure.top;
  const uint32_t frame = pixel(0, 0);
  const uint32_t content = pixel(width / 2, height / 2);
  // The structure port covers frame and content, so painting it red makes anything PaintOne
  // restores stand out.
  SetPort(GetWindowStructurePort(window));
  Rect local{};
  GetPortBounds(GetWindowStructurePort(window), &local);
  const RGBColor redColor{0xFFFF, 0, 0};
  RGBForeColor(&redColor);
  PaintRect(&local);
  const uint32_t red = pixel(0, 0);
  ASSERT_NE(red, frame);
  // The left half of the structure, in global coordinates.
  const Rect left{structure.top, structure.left, structure.bottom,
                  static_cast<short>(structure.left + width / 2)};
  RgnHandle region = NewRgn();
  RectRgn(region, &left);
  sim::SetOpLog(true);
  PaintOne(window, region);
  ASSERT_FALSE(sim::OpLog().empty());
  // rfind limited to position 0 tests for a prefix, leaving the rest of the entry open.
  EXPECT_EQ(sim::OpLog().back().rfind("PaintOne window 1 ", 0), 0u) << sim::OpLog().back();
  sim::SetOpLog(false);
  EXPECT_EQ(pixel(0, 0), frame);
  EXPECT_EQ(pixel(width - 1, 0), red);
  // The structure is 202 px wide and the region covers its left 101, so the samples 2 px either
  // side of the middle fall one inside and one outside it.
  EXPECT_EQ(pixel(width / 2 - 2, height / 2), content);
  EXPECT_EQ(pixel(width / 2 + 2, height / 2), red);
  const Rect update = sim::Windows().front().updateBounds;
  // Update bounds are in content coordinates: the region ends at 99 + 101 = 200, which is 100 from
  // the content's left edge.
  EXPECT_TRUE(Same(update, Rect{0, 0, 100, static_cast<short>(left.right - kContent.left)}));

  HideWindow(window);
  // Shown just long enough to paint it red again, then hidden without touching activation; a
  // PaintOne that drew would replace the red.
  ShowHide(window, true);
  PaintRect(&local);
  ShowHide(window, false);
  PaintOne(window, region);
  EXPECT_EQ(pixel(0, 0), red);
  DisposeRgn(region);
}

// The grow icon goes through the content port's clip: clipped to the corner square only the box
// is drawn, never the scroll-bar borders; its mark shows only while the window is hilited.
TEST_F(WindowTest, DrawGrowIconDrawsThroughTheClip) {
  struct Case {
    bool clipToCorner;
    bool hilited;
    bool borders;
    bool mark;
  };
  // The third row is hilited but clipped to the corner, so the mark must appear while the border
  // lines are cut away.
  const Case cases[] = {
      {false, true, true, true}, {false, false, true, false}, {true, true, false, true}};
  for (const Case& c : cases) {
    WindowRef window = Make(kDocumentWindowClass, kContent);
    ShowWindow(window);
    HiliteWindow(window, c.hilited);
    const CGrafPtr port = GetWindowPort(window);
    SetPort(port);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    // The 15 px square at the bottom right, {85, 185, 100, 200} for this content.
    const Rect corner{static_cast<short>(bounds.bottom - 15), static_cast<short>(bounds.right - 15),
                      bounds.bottom, bounds.right};
    if (c.clipToCorner) ClipRect(&corner);
    const uint32_t background = sim::PortPixel(port, 10, 10);
    DrawGrowIcon(window);
    // The clip is opened again only after the drawing, so it limits nothing but the icon.
    ClipRect(&bounds);
    // The border lines run one pixel outside the corner square, at column 184 and, for the check
    // below, row 84.
    EXPECT_EQ(sim::PortPixel(port, bounds.right - 16, 10) != background, c.borders);
    EXPECT_EQ(sim::PortPixel(port, 10, bounds.bottom - 16) != background, c.borders);
    EXPECT_EQ(sim::PortPixel(port, corner.left + 3, corner.top + 3) != background, c.mark)
        << c.clipToCorner << c.hilited;
    // The inside of the box is white in each case, so the box itself is drawn with or without the
    // hilite and the clip.
    EXPECT_EQ(sim::PortPixel(port, corner.left + 1, corner.top + 1), 0xFFFFFFFFu);
    Dispose(window);
  }
}

TEST_F(WindowTest, PropertiesOfAnySize) {
  WindowRef window = Make(kDocumentWindowClass, kContent);
  const std::string big(1000, 'p');
  ASSERT_EQ(SetWindowProperty(window, FourCC("test"), FourCC("big "), 1000, big.data()), noErr);
  // An empty property still exists: its size reads back as 0, where an absent one gives an error.
  ASSERT_EQ(SetWindowProperty(window, FourCC("test"), FourCC("none"), 0, nullptr), noErr);
  UInt32 size = 0;
  EXPECT_EQ(GetWindowPropertySize(window, FourCC("test"), FourCC("big "), &size), noErr);
  EXPECT_EQ(size, 1000u);
  char head[4] = {};
  // Asks for 3 of the 1000 bytes. The zeroed fourth byte of head ends the string compared below.
  EXPECT_EQ(GetWindowProperty(window, FourCC("test"), FourCC("big "), 3, &size, head), noErr);
  EXPECT_EQ(std::string(head), "ppp");
  EXPECT_EQ(GetWindowPropertySize(window, FourCC("test"), FourCC("none"), &size), noErr);
  EXPECT_EQ(size, 0u);
  // The creator is part of the key, so the same tag under another creator is not found.
  EXPECT_EQ(GetWindowProperty(window, FourCC("othr"), FourCC("big "), 0, &size, nullptr),
            errWindowPropertyNotFound);
  EXPECT_EQ(RemoveWindowProperty(window, FourCC("test"), FourCC("big ")), noErr);
  EXPECT_EQ(RemoveWindowProperty(window, FourCC("test"), FourCC("big ")),
            errWindowPropertyNotFound);
}

TEST_F(WindowTest, GroupsThatMoveTogetherMoveTheirMembers) {
  WindowGroupRef together = nullptr;
  WindowGroupRef apart = nullptr;
  ASSERT_EQ(CreateWindowGroup(kWindowGroupAttrMoveTogether, &together), noErr);
  ASSERT_EQ(CreateWindowGroup(0, &apart), noErr);
  WindowRef a = Make(kDocumentWindowClass, kContent);
  WindowRef b = Make(kFloatingWindowClass, Rect{300, 300, 350, 350});
  WindowRef c = Make(kDocumentWindowClass, Rect{400, 400, 450, 450});
  SetWindowGroup(a, together);
  SetWindowGroup(b, together);
  SetWindowGroup(c, apart);
  EXPECT_EQ(GetWindowGroup(b), together);
  // Gives up the test's own reference; both groups are still live further down, until their last
  // member is disposed of.
  ReleaseWindowGroup(together);  // the members keep it
  ReleaseWindowGroup(apart);
  // The arguments are left, then top: a moves 10 right and 10 up from (100, 100), and b is carried
  // along by the same amount.
  MoveWindow(a, 110, 90, false);
  EXPECT_TRUE(Same(Bounds(a, kWindowContentRgn), Rect{90, 110, 190, 310}));
  EXPECT_TRUE(Same(Bounds(b, kWindowContentRgn), Rect{290, 310, 340, 360}));
  MoveWindow(c, 0, 400, false);
  EXPECT_TRUE(Same(Bounds(c, kWindowContentRgn), Rect{400, 0, 450, 50}));
  // Still where a's move left it, since c belongs to the other group.
  EXPECT_TRUE(Same(Bounds(b, kWindowContentRgn), Rect{290, 310, 340, 360}));
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::WindowGroup), 2u);
  Dispose(a);
  Dispose(b);
  Dispose(c);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::WindowGroup), 0u);
  // The group went with its last member, so there is no reference left to release.
  sim::ExpectMisuse overRelease("ReleaseWindowGroup", "over-release");
  EXPECT_EQ(ReleaseWindowGroup(together), paramErr);
}

// Sizing keeps the pixels that stay and exposes the new part.
TEST_F(WindowTest, SizingKeepsPixelsAndExposesTheNewPart) {
  WindowRef window = Make(kPlainWindowClass, Rect{100, 100, 150, 150}, kWindowResizableAttribute);
  ShowWindow(window);
  SetPortWindowPort(window);
  const RGBColor red{0xFFFF, 0, 0};
  // A marker in the old content, which must survive the resize.
  SetCPixel(10, 10, &red);
  BeginUpdate(window);
  EndUpdate(window);
  // Width, then height: the content grows from 50 by 50 to 80 by 60, and the structure is 2 px
  // wider than that.
  SizeWindow(window, 80, 60, true);
  EXPECT_TRUE(Same(Bounds(window, kWindowContentRgn), Rect{100, 100, 160, 180}));
  EXPECT_EQ(ContentPixel(window, 10, 10), 0xFFFF0000u);
  // Column 70 lies beyond the old width of 50, in the part just exposed.
  EXPECT_EQ(ContentPixel(window, 70, 5), 0xFFFFFFFFu);  // exposed: erased white
  EXPECT_EQ(sim::SnapshotWindow(window).width, 82);
  Rect port{};
  GetWindowPortBounds(window, &port);
  EXPECT_TRUE(Same(port, Rect{0, 0, 60, 80}));
  // The new part is a strip on the right and one below, and the smallest rectangle around both is
  // the whole content.
  EXPECT_TRUE(Same(sim::Windows().front().updateBounds, Rect{0, 0, 60, 80}));
}

TEST_F(WindowTest, TitlesKindsAndReferenceConstants) {
  WindowRef window = Make(kDocumentWindowClass, kContent);
  SetWindowKind(window, 2);
  // With every bit set, a value that lost any of its width on the way would no longer compare
  // equal.
  const auto refCon = reinterpret_cast<SRefCon>(~uintptr_t{0});
  SetWRefCon(window, refCon);
  SetWindowTitleWithCFString(window, CFSTR("First"));
  SetWindowTitleWithCFString(window, CFSTR("Second"));
  EXPECT_EQ(GetWindowKind(window), 2);
  EXPECT_EQ(GetWRefCon(window), refCon);
  CFStringRef title = nullptr;
  ASSERT_EQ(CopyWindowTitleAsCFString(window, &title), noErr);
  EXPECT_EQ(title, CFSTR("Second"));  // titles are immutable: the same string
  // The Copy call hands its caller a reference, which has to be released.
  CFRelease(title);
  const sim::WindowInfo info = sim::Windows().front();
  EXPECT_EQ(info.title, "Second");
  // Both calls count, though only the second title remains.
  EXPECT_EQ(info.titleSets, 2);
}

// Floating windows hide while the application is inactive and come back with it.
TEST_F(WindowTest, FloatingWindowsAreLatentWhileInactive) {
  WindowRef floating = Make(kFloatingWindowClass, kContent);
  WindowRef later = Make(kFloatingWindowClass, Rect{300, 300, 350, 350});
  WindowRef document = Make(kDocumentWindowClass, Rect{400, 400, 450, 450});
  ShowWindow(floating);
  ShowWindow(document);
  sim::SetApplicationActive(false);
  EXPECT_FALSE(IsWindowVisible(floating));
  EXPECT_TRUE(IsWindowVisible(document));
  WindowLatentVisibility latent = 0;
  EXPECT_TRUE(IsWindowLatentVisible(floating, &latent));
  EXPECT_NE(latent, 0u);
  // Showing a floating window while the application is inactive only records the wish; it appears
  // when the application becomes active again.
  ShowWindow(later);
  EXPECT_FALSE(IsWindowVisible(later));
  // The reason may be left out by passing null.
  EXPECT_TRUE(IsWindowLatentVisible(later, nullptr));
  sim::SetApplicationActive(true);
  EXPECT_TRUE(IsWindowVisible(floating));
  EXPECT_TRUE(IsWindowVisible(later));
  EXPECT_FALSE(IsWindowLatentVisible(floating, nullptr));
}

TEST_F(WindowTest, StaleAndForeignReferencesAreMisuse) {
  WindowRef window = Make(kDocumentWindowClass, kContent);
  // Goes through the fixture, so TearDown does not touch the window and the stale calls below are
  // the only ones.
  Dispose(window);
  WindowClass windowClass = 0;
  {
    sim::ExpectMisuse stale("GetWindowClass", "use after dispose");
    EXPECT_EQ(GetWindowClass(window, &windowClass), errInvalidWindowRef);
  }
  {
    sim::ExpectMisuse twice("DisposeWindow", "double dispose");
    DisposeWindow(window);
  }
  int marker = 0;
  {
    sim::ExpectMisuse foreign("ShowWindow", "unknown reference");
    ShowWindow(reinterpret_cast<WindowRef>(&marker));
  }
  {
    sim::ExpectMisuse null("GetWindowKind", "null reference");
    EXPECT_EQ(GetWindowKind(nullptr), 0);
  }
  {
    sim::ExpectMisuse stale("InvalWindowRect", "use after dispose");
    EXPECT_EQ(InvalWindowRect(window, &kContent), errInvalidWindowRef);
  }
  // In the last check the getter reports the misuse and falls back to a null port, which a caller
  // has to allow for.
  sim::ExpectMisuse port("GetWindowPort", "use after dispose");
  EXPECT_EQ(GetWindowPort(window), nullptr);
}

TEST_F(WindowTest, RootControlsAndPorts) {
  WindowRef window = Make(kDocumentWindowClass, kContent);
  ControlRef root = nullptr;
  EXPECT_NE(GetRootControl(window, &root), noErr);
  ASSERT_EQ(CreateRootControl(window, &root), noErr);
  ControlRef again = nullptr;
  // A window has one root control: the second creation fails, and asking for the root still gives
  // the first.
  EXPECT_NE(CreateRootControl(window, &again), noErr);
  EXPECT_EQ(GetRootControl(window, &again), noErr);
  EXPECT_EQ(again, root);
  EXPECT_EQ(GetWindowFromPort(GetWindowPort(window)), window);
  // The content port and the structure port are different ports, yet both lead back to the same
  // window.
  EXPECT_EQ(GetWindowFromPort(GetWindowStructurePort(window)), window);
  EXPECT_NE(GetWindowPort(window), GetWindowStructurePort(window));
  SetPortWindowPort(window);
  GrafPtr current = nullptr;
  GetPort(&current);
  EXPECT_EQ(current, GetWindowPort(window));
  // The window's port is current at this point, so disposing of the window forces the current port
  // to change.
  Dispose(window);
  GetPort(&current);
  EXPECT_NE(current, nullptr);
  EXPECT_EQ(GetWindowFromPort(current), nullptr);  // back on the world's own port
}

}  // namespace
