// "ZEK Window Suite" 1 as a client acquires it: kinds become layer windows, entries leave unknown
// and dialog windows alone, and the front-window finder tells floating from non-floating.
#include <climits>
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/Events.h>
#include <sim/sim.h>
#include <zek/ZEKWindowSuite.h>

#include "carbon/windows/MacRect.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "tests/carbon/windows/LayerFixture.h"
#include "tests/carbon/windows/WindBytes.h"

namespace {

using testing::ElementsAre;

// Includes the close box, because Create below asks for one on every window.
constexpr WindowAttributes kStandard = kWindowStandardHandlerAttribute | kWindowCloseBoxAttribute;
constexpr WindowAttributes kResize = kWindowResizableAttribute;
constexpr WindowAttributes kZoom = kWindowFullZoomAttribute;
constexpr WindowAttributes kSide = kWindowSideTitlebarAttribute;
// Top, left, bottom, right: 100 high and 200 wide.
constexpr ZEKRect kFrame{100, 100, 200, 300};
constexpr int16_t kID = 128;

class WindowSuiteTest : public LayerFixture {
 protected:
  // Acquires the suite through the client's own interface, so the tests call its entries as a
  // plug-in would. The assertion stops a test whose suite is missing before it can use a null
  // pointer.
  void SetUp() override {
    LayerFixture::SetUp();
    const void* suite = nullptr;
    ASSERT_EQ(host().Basic(client())->AcquireSuite(ZEK_WINDOW_SUITE, 1, &suite), 0);
    suite_ = static_cast<const ZEKWindowSuite1*>(suite);
  }
  // Balances the acquire in SetUp, and does so before the base class does its part of finishing.
  void BeforeFinish() override {
    host().Basic(client())->ReleaseSuite(ZEK_WINDOW_SUITE, 1);
    LayerFixture::BeforeFinish();
  }

  // Gives each window the reference value 7, which the kinds test reads back. Windows are visible
  // unless the caller says otherwise, so creating one usually layers it as well.
  WindowRef Create(ZEKWindowKind kind, bool visible = true, const uint8_t* title = nullptr) {
    return suite_->CreateWindow(kind, nullptr, &kFrame, title, visible, true, 7);
  }

  // Borrowed from the host: usable from the acquire in SetUp until the release in BeforeFinish.
  const ZEKWindowSuite1* suite_ = nullptr;
};

TEST_F(WindowSuiteTest, KindsGiveClassAttributesAndDefinition) {
  // The layerKind is the kind stored in the window itself, which is not the suite's kind: suite
  // kind 2 becomes 1000.
  struct Case {
    ZEKWindowKind kind;
    WindowClass windowClass;
    int16_t layerKind;
    WindowAttributes attributes;
    bool palette;
    uint16_t variation;
  };
  // Kinds 3 and 5 give the same window, variation 15; kind 4 gives 14, without the lowest bit and
  // so without the side title bar. Kinds 300 and 301 share variation 0 and differ in class. Of the
  // document kinds, only 100 can be resized.
  const Case cases[] = {
      {2, kFloatingWindowClass, 1000, kStandard, true, 2},
      {3, kFloatingWindowClass, 1000, kStandard | kZoom | kSide | kResize, true, 15},
      {4, kFloatingWindowClass, 1000, kStandard | kZoom | kResize, true, 14},
      {5, kFloatingWindowClass, 1000, kStandard | kZoom | kSide | kResize, true, 15},
      {100, kDocumentWindowClass, 8, kStandard | kResize, false, 0},
      {104, kDocumentWindowClass, 8, kStandard, false, 0},
      {108, kDocumentWindowClass, 8, kStandard, false, 0},
      {112, kDocumentWindowClass, 8, kStandard, false, 0},
      {300, kModalWindowClass, 1001, kStandard, true, 0},
      {301, kFloatingWindowClass, 1000, kStandard, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Counted before the window exists and again after its disposal: a title string kept too long
    // would leave the second count higher.
    const size_t strings = sim::LiveCount(sim::ObjectKind::CFString);
    const WindowRef window = Create(c.kind, false);
    ASSERT_NE(window, nullptr);
    WindowClass windowClass = 0;
    WindowAttributes attributes = 0;
    ASSERT_EQ(GetWindowClass(window, &windowClass), noErr);
    ASSERT_EQ(GetWindowAttributes(window, &attributes), noErr);
    EXPECT_EQ(windowClass, c.windowClass);
    EXPECT_EQ(GetWindowKind(window), c.layerKind);
    EXPECT_EQ(attributes, c.attributes);
    EXPECT_EQ(GetPaletteDefinitionBlock(window) != nullptr, c.palette);
    EXPECT_EQ(GetWindowVariationCode(window), c.variation);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(GetWRefCon(window)), 7u);
    EXPECT_EQ(ContentOf(window), ToMacRect(kFrame));
    suite_->DisposeWindow(window);
    EXPECT_FALSE(IsValidWindowPtr(window));
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), strings);
  }
}

// The platform refuses the window: nothing is made and the title is released.
TEST_F(WindowSuiteTest, ARefusedWindowGivesNullAndReleasesTheTitle) {
  const size_t strings = sim::LiveCount(sim::ObjectKind::CFString);
  // Kind 100 makes a window in the other tests, so the null below can come only from this injected
  // failure.
  sim::Fail(sim::Api::CreateNewWindow).With(paramErr);
  EXPECT_EQ(Create(100), nullptr);
  EXPECT_EQ(GetWindowList(), nullptr);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), strings);
}

TEST_F(WindowSuiteTest, OtherKindsMakeNoWindow) {
  const size_t strings = sim::LiveCount(sim::ObjectKind::CFString);
  // Mostly the neighbours of valid kinds: 1 is just below 2, 99 and 101 surround 100, and 299 and
  // 302 surround 300 and 301. INT32_MIN covers arithmetic on the kind that could overflow.
  for (const ZEKWindowKind kind : {0, 150, -1, 1, 99, 101, 299, 302, INT32_MIN}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(Create(kind), nullptr);
  }
  EXPECT_EQ(GetWindowList(), nullptr);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), strings);
}

TEST_F(WindowSuiteTest, TitlesAreLengthPrefixedAndNullIsEmpty) {
  // One length byte and 255 characters, the longest title a single length byte can describe.
  std::vector<uint8_t> longest(256, 'x');
  longest[0] = 255;
  // The two exclamation marks lie past the stated length of 5 and must not reach the title.
  const uint8_t hello[] = {5, 'H', 'e', 'l', 'l', 'o', '!', '!'};
  const struct {
    const uint8_t* title;
    CFIndex length;
  } cases[] = {{nullptr, 0}, {hello, 5}, {longest.data(), 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const WindowRef window = Create(100, false, c.title);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TitleLength(window), c.length);
    suite_->DisposeWindow(window);
  }
}

TEST_F(WindowSuiteTest, ResourceWindowsTakeTheKindsClassAndCentreByTheirCode) {
  host().ResourceFile(client()).Add(kWIND, kID, WindBytes(0x280A));
  std::vector<uint8_t> cut = WindBytes(0);
  // One byte short of the fixed 18-byte part, so this resource cannot give a window.
  cut.resize(17);
  host().ResourceFile(client()).Add(kWIND, kID + 1, cut);
  const WindowRef document = suite_->CreateWindowFromResource(client(), 100, kID, nullptr);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(ContentOf(document), kCentred);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(GetWRefCon(document)), 0x01020304u);
  EXPECT_EQ(TitleLength(document), 2);
  // The same resource with its procID 0 now gives a floating window: the kind passed in decides
  // the class, not the resource.
  const WindowRef palette = suite_->CreateWindowFromResource(client(), 2, kID, nullptr);
  ASSERT_NE(palette, nullptr);
  WindowClass windowClass = 0;
  ASSERT_EQ(GetWindowClass(palette, &windowClass), noErr);
  EXPECT_EQ(windowClass, kFloatingWindowClass);

  // Each call fails for a reason of its own: an unknown kind, cut data, an id that is not there,
  // and no client.
  EXPECT_EQ(suite_->CreateWindowFromResource(client(), 150, kID, nullptr), nullptr);
  EXPECT_EQ(suite_->CreateWindowFromResource(client(), 100, kID + 1, nullptr), nullptr);
  EXPECT_EQ(suite_->CreateWindowFromResource(client(), 100, 999, nullptr), nullptr);
  EXPECT_EQ(suite_->CreateWindowFromResource(nullptr, 100, kID + 1, nullptr), nullptr);
}

TEST_F(WindowSuiteTest, APaletteShownBehindAModalStaysInactive) {
  // Create shows the windows at once. The palette comes second, yet must take its place behind the
  // modal instead of coming to the front as the newest.
  const WindowRef modal = Create(300);
  const WindowRef palette = Create(2);
  ASSERT_NE(modal, nullptr);
  ASSERT_NE(palette, nullptr);
  EXPECT_THAT(WindowOrder(), ElementsAre(modal, palette));
  EXPECT_TRUE(IsWindowVisible(palette));
  EXPECT_FALSE(IsWindowActive(palette));
  EXPECT_FALSE(IsWindowHilited(palette));
}

TEST_F(WindowSuiteTest, TheFrontWindowIsFloatingBelowSelector100) {
  const WindowRef document = Create(100);
  // A visible document is no answer for a selector below 100; without a floating window the result
  // is null.
  EXPECT_EQ(suite_->GetFrontWindow(0), nullptr);
  EXPECT_EQ(suite_->GetFrontWindow(100), document);
  // Made hidden: the finder passes over the palette until ShowHideWindow has made it visible.
  const WindowRef palette = Create(301, false);
  EXPECT_EQ(suite_->GetFrontWindow(99), nullptr);
  suite_->ShowHideWindow(palette);
  EXPECT_EQ(suite_->GetFrontWindow(0), palette);
  const WindowRef modal = Create(300);
  // The modal is now in front of the palette, but each selector range looks only at its own sort
  // of window, so the palette is still found.
  EXPECT_EQ(suite_->GetFrontWindow(0), palette);
  EXPECT_EQ(suite_->GetFrontWindow(100), modal);
  // The selector is unsigned; read as a signed number this one would be -1 and fall on the
  // floating side of 100.
  EXPECT_EQ(suite_->GetFrontWindow(UINT32_MAX), modal);
  suite_->HideWindow(palette);
  EXPECT_EQ(suite_->GetFrontWindow(0), nullptr);
}

TEST_F(WindowSuiteTest, ShowHideAndSelectReachTheWindow) {
  const WindowRef back = Create(100);
  // The newer document opens in front, so selecting the back one has a visible effect on the
  // order.
  const WindowRef front = Create(104);
  EXPECT_THAT(WindowOrder(), ElementsAre(front, back));
  suite_->SelectWindow(back);
  EXPECT_THAT(WindowOrder(), ElementsAre(back, front));
  suite_->HideWindow(back);
  EXPECT_FALSE(IsWindowVisible(back));
  suite_->ShowWindow(back);
  EXPECT_TRUE(IsWindowVisible(back));
}

// Documents and palettes alike; an inverted limit is harmless: the platform then drags within the
// desktop.
TEST_F(WindowSuiteTest, AScriptedDragMovesAndAnswersTheWindow) {
  // The second row has top 900 above bottom 0 and left 1440 beyond right 0. It must move the
  // window by the same distance as the proper limits do.
  const struct {
    ZEKWindowKind kind;
    ZEKRect limit;
  } cases[] = {
      {100, {0, 0, 900, 1440}},
      {100, {900, 1440, 0, 0}},
      {2, {0, 0, 900, 1440}},
  };
  for (const auto& [kind, limit] : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << kind << " limit top " << limit.top);
    const WindowRef window = Create(kind);
    ASSERT_NE(window, nullptr);
    const Rect before = ContentOf(window);
    // Eight rows above the content, where the title bar lies.
    const Point start{static_cast<int16_t>(before.top - 8), static_cast<int16_t>(before.left + 50)};
    const Point end{static_cast<int16_t>(start.v + 30), static_cast<int16_t>(start.h + 40)};
    // The button is down at the start when the drag begins, as after the click that starts it.
    sim::Input().After(0).MouseDown(start);
    EventRecord click{};
    // Takes the click off the queue, as a client would before starting a drag, leaving only the
    // moves and the release for DragWindow.
    ASSERT_TRUE(GetNextEvent(mDownMask, &click));
    const EventTargetRef target = GetWindowEventTarget(window);
    const size_t handlers = sim::InstalledEventHandlers(target);
    size_t handlersDuring = 0;
    // The whole gesture is scripted before the call, because DragWindow follows the mouse until
    // the button comes up. The Call step runs between the two moves and so counts the handlers in
    // the middle of the drag.
    sim::Input()
        .MouseMove({static_cast<int16_t>(start.v + 10), start.h})
        .Call([&] { handlersDuring = sim::InstalledEventHandlers(target); })
        .MouseMove(end)
        .MouseUp(end);
    // A completed drag answers with the window itself; the null answers are tested further below.
    EXPECT_EQ(suite_->DragWindow(window, {start.v, start.h}, &limit), window);
    // The snapping handler is there for the drag only.
    EXPECT_EQ(handlersDuring, handlers + 1);
    EXPECT_EQ(sim::InstalledEventHandlers(target), handlers);
    const Rect after = ContentOf(window);
    // The distance is that from start to end, 30 down and 40 across; the stop 10 rows down on the
    // way adds nothing.
    EXPECT_EQ(after.top - before.top, 30);
    EXPECT_EQ(after.left - before.left, 40);
    suite_->DisposeWindow(window);
  }
}

TEST_F(WindowSuiteTest, ADialogsWindowIsNotDisposed) {
  const WindowRef window = Create(100);
  // From here on the window belongs to a dialog, so the suite's DisposeWindow must leave both the
  // window and the dialog's reference to it intact.
  TestModelDialog& dialog = DialogFor(window, client(), 0, "owner");
  suite_->DisposeWindow(window);
  EXPECT_TRUE(IsValidWindowPtr(window));
  EXPECT_EQ(dialog.GetWindowRef(), window);
}

// Null, disposed and foreign references: nothing happens and the platform sees no misuse.
TEST_F(WindowSuiteTest, UnknownWindowsAreLeftAlone) {
  // A reference that was valid once: after the disposal it points to a window the suite must no
  // longer recognise.
  const WindowRef stale = Create(100);
  suite_->DisposeWindow(stale);
  // Stands in for memory that is not a window. It is still 0 at the end if none of the entries
  // wrote through the reference.
  int foreignBlock = 0;
  const WindowRef foreign = reinterpret_cast<WindowRef>(&foreignBlock);
  // A bystander: the calls on the bad references must neither hide it nor change its place.
  const WindowRef kept = Create(104);
  const ZEKRect limit{0, 0, 900, 1440};
  for (const WindowRef window : {WindowRef{}, stale, foreign}) {
    suite_->DisposeWindow(window);
    suite_->HideWindow(window);
    suite_->ShowHideWindow(window);
    suite_->SelectWindow(window);
    suite_->ShowWindow(window);
    suite_->UnusedEntry9(window);
    EXPECT_EQ(suite_->DragWindow(window, {10, 10}, &limit), nullptr);
  }
  // The window is valid here and only the limit is missing, which is enough to refuse the drag.
  // Likewise the next call has a valid kind but no bounds and makes no window.
  EXPECT_EQ(suite_->DragWindow(kept, {10, 10}, nullptr), nullptr);
  EXPECT_EQ(suite_->CreateWindow(100, nullptr, nullptr, nullptr, true, true, 0), nullptr);
  EXPECT_EQ(foreignBlock, 0);
  // Finding only the kept window also shows that the refused creation left nothing behind.
  EXPECT_THAT(WindowOrder(), ElementsAre(kept));
  EXPECT_TRUE(IsWindowVisible(kept));
}

}  // namespace
