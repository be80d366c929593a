// Toolkit windows on the stand-in: styles, bounds and the content pane, titles, minimum sizes,
// the window events a user causes, modal runs and the close box, and failed creations.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/Appearance.h>
#include <sim/sim.h>

#include "MacGeometryCompare.h"
#include "ToolkitFakeItems.h"
#include "ToolkitTest.h"
#include "tests/toolkit/core/ToolkitDoubles.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_MacError.h"
#include "toolkit/core/ryx_MacWindow.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace {

using RYX::Keys::RectItemBoundsInParent;
using RYX::Keys::RectWindowContentBounds;
using RYX::Keys::RectWindowFrameBounds;
using RYX::Keys::TextVisualObjectTitle;
using ::testing::ElementsAre;

// The sums are taken as int, so two large 16-bit coordinates cannot overflow before the halving. A
// Point holds v before h: {48, 4, 350, 500} gives v 199 and h 252.
Point CenterOf(const Rect& r) {
  return {static_cast<int16_t>((r.top + r.bottom) / 2),
          static_cast<int16_t>((r.left + r.right) / 2)};
}

// Answers global coordinates, as the simulated mouse input wants them. A failed call is reported
// with EXPECT because ASSERT cannot be used in a function that returns a value; the rectangle then
// stays zero.
Rect RegionBounds(RYX::Window& window, WindowRegionCode code) {
  Rect bounds{};
  EXPECT_EQ(GetWindowBounds(window.GetWindowRef(), code, &bounds), noErr);
  return bounds;
}

class WindowTest : public ToolkitTest {
 protected:
  // A resizable document window with a close box. It starts hidden, so tests that act as the user
  // must show it first.
  static std::unique_ptr<RYX::Window> Document() {
    return std::make_unique<RYX::Window>(RYX::Keys::StyleDocumentWindow(), true, true);
  }
  // Records the kinds of the window's events.
  void Listen(RYX::Window& window, std::vector<RYX::EventKind> kinds) {
    for (RYX::EventKind kind : kinds) {
      // The listener captures the fixture, so the window must go before the fixture does, as the
      // tests' local windows do.
      window.AddListener(
          kind, FunctionListener([this](RYX::Event& e) { raised_.push_back(e.GetKind()); }));
    }
  }
  static Rect ContentPaneRect(RYX::Window& window) {
    Rect rect{};
    window.GetContentPane()->GetRect(RectItemBoundsInParent(), rect);
    return rect;
  }

  // Kinds in the order they were raised. It is not emptied between steps, so a test with several
  // steps clears it itself.
  std::vector<RYX::EventKind> raised_;
};

struct StyleCase {
  // The function that answers the style's key, called only when the case runs.
  const RYX::ID& (*style)();
  bool resizable;
  bool closeBox;
  WindowClass windowClass;
  WindowAttributes attributes;
};

// The attributes are sums: each class has a base of 0 for modal, 8 for floating or 14 for
// document, resizing adds 16 and a close box adds 1. A resizable document window with a close box
// thus has 14 + 16 + 1 = 31. A modal window ignores the close box argument, so its cases come in
// equal pairs.
TEST_F(WindowTest, StylesGiveTheirClassAndTheArgumentsDecideResizeAndCloseBoxes) {
  const StyleCase cases[] = {
      {&RYX::Keys::StyleModalWindow, false, false, kMovableModalWindowClass, 0},
      {&RYX::Keys::StyleModalWindow, false, true, kMovableModalWindowClass, 0},
      {&RYX::Keys::StyleModalWindow, true, false, kMovableModalWindowClass, 16},
      {&RYX::Keys::StyleModalWindow, true, true, kMovableModalWindowClass, 16},
      {&RYX::Keys::StyleFloatingWindow, false, false, kFloatingWindowClass, 8},
      {&RYX::Keys::StyleFloatingWindow, false, true, kFloatingWindowClass, 9},
      {&RYX::Keys::StyleFloatingWindow, true, false, kFloatingWindowClass, 24},
      {&RYX::Keys::StyleFloatingWindow, true, true, kFloatingWindowClass, 25},
      {&RYX::Keys::StyleDocumentWindow, false, false, kDocumentWindowClass, 14},
      {&RYX::Keys::StyleDocumentWindow, false, true, kDocumentWindowClass, 15},
      {&RYX::Keys::StyleDocumentWindow, true, false, kDocumentWindowClass, 30},
      {&RYX::Keys::StyleDocumentWindow, true, true, kDocumentWindowClass, 31},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(std::string(c.style().GetText()) + (c.resizable ? " resizable" : "") +
                 (c.closeBox ? " close box" : ""));
    RYX::Window window(c.style(), c.resizable, c.closeBox);
    WindowClass windowClass = 0;
    WindowAttributes attributes = 0;
    GetWindowClass(window.GetWindowRef(), &windowClass);
    GetWindowAttributes(window.GetWindowRef(), &attributes);
    EXPECT_EQ(windowClass, c.windowClass);
    EXPECT_EQ(attributes, c.attributes);
    EXPECT_FALSE(window.IsVisible());
  }
}

TEST_F(WindowTest, AnUnknownStyleOrKeyIsRefusedAndCreatesNothing) {
  EXPECT_THROW(RYX::Window(RYX::ID("Style_Sheet"), true, true), RYX::InvalidID);
  // Checked before Document() below, since any window listed here could only come from the refused
  // creation.
  EXPECT_TRUE(sim::Windows().empty());
  auto window = Document();
  Rect rect{};
  // A key of the wrong family is refused like an unknown one: a text key for a rectangle, an
  // item's key for a window. HasRect and HasText answer instead of throwing.
  EXPECT_THROW(window->GetRect(TextVisualObjectTitle(), rect), RYX::InvalidID);
  EXPECT_THROW(window->SetRect(RYX::Keys::RectItemBoundsInWindow(), rect), RYX::InvalidID);
  RYX::WideString text;
  EXPECT_THROW(window->GetText(RectWindowContentBounds(), text), RYX::InvalidID);
  EXPECT_THROW(window->SetText(RectWindowContentBounds(), text), RYX::InvalidID);
  EXPECT_TRUE(window->HasRect(RectWindowFrameBounds()));
  EXPECT_FALSE(window->HasText(RectWindowFrameBounds()));
}

TEST_F(WindowTest, TheContentPaneCoversTheContentFromTheOrigin) {
  auto window = Document();
  Rect content{}, frame{};
  window->GetRect(RectWindowContentBounds(), content);
  window->GetRect(RectWindowFrameBounds(), frame);
  EXPECT_EQ(content, (Rect{48, 4, 350, 500}));
  EXPECT_EQ(frame, RegionBounds(*window, kWindowStructureRgn));
  // The pane has the content's size but its own origin: 350 - 48 = 302 high and 500 - 4 = 496
  // wide.
  EXPECT_EQ(ContentPaneRect(*window), (Rect{0, 0, 302, 496}));

  window->SetRect(RectWindowContentBounds(), {100, 50, 300, 450});
  EXPECT_EQ(ContentPaneRect(*window), (Rect{0, 0, 200, 400}));
  // Setting the pane's own bounds is accepted without effect, because its size comes from the
  // window alone; only a key it does not know throws.
  window->GetContentPane()->SetRect(RectItemBoundsInParent(), {5, 5, 10, 10});
  EXPECT_EQ(ContentPaneRect(*window), (Rect{0, 0, 200, 400})) << "the content pane follows only";
  EXPECT_THROW(window->GetContentPane()->SetRect(TextVisualObjectTitle(), {}), RYX::InvalidID);

  window->GetRect(RectWindowFrameBounds(), frame);
  // Both sides move by 10, so the size stays and the content moves along, from 50..450 to 60..460.
  frame.left += 10;
  frame.right += 10;
  window->SetRect(RectWindowFrameBounds(), frame);
  window->GetRect(RectWindowContentBounds(), content);
  EXPECT_EQ(content, (Rect{100, 60, 300, 460}));
}

TEST_F(WindowTest, TheMinimumSizeSetsOnlyTheMinimumLimits) {
  auto window = Document();
  HISize minimum{}, maximum{}, maximumBefore{};
  // Read before the change, to show that setting a minimum leaves the platform's maximum alone.
  GetWindowResizeLimits(window->GetWindowRef(), nullptr, &maximumBefore);
  window->SetMinimumHeight(100);
  // Height and width go through separate calls, yet the platform sets both limits together, so the
  // second call must keep what the first one set.
  window->SetMinimumWidth(200);
  GetWindowResizeLimits(window->GetWindowRef(), &minimum, &maximum);
  EXPECT_EQ(minimum.width, 200);
  EXPECT_EQ(minimum.height, 100);
  EXPECT_EQ(maximum.width, maximumBefore.width);
  EXPECT_EQ(maximum.height, maximumBefore.height);
  EXPECT_EQ(window->GetMinimumWidth(), 200);
  EXPECT_EQ(window->GetMinimumHeight(), 100);
}

// The title is kept as UTF-16 units, one to each wide character on the way back. U+1F600 therefore
// returns as the two units D83D and DE00, while a title already given as that pair returns
// unchanged. The window itself shows both as the same four UTF-8 bytes.
TEST_F(WindowTest, TitlesTravelUnitByUnit) {
  auto window = Document();
  struct Case {
    RYX::WideString set;
    RYX::WideString got;
    std::string shown;
  };
  const Case cases[] = {
      {U"Options", U"Options", "Options"},
      {U"", U"", ""},
      {U"\u00e9t\u00e9", U"\u00e9t\u00e9", "\xc3\xa9t\xc3\xa9"},
      {U"\xd83d\xde00", U"\xd83d\xde00", "\xf0\x9f\x98\x80"},
      {U"\U0001F600", U"\xd83d\xde00", "\xf0\x9f\x98\x80"},
  };
  for (const Case& c : cases) {
    window->SetText(TextVisualObjectTitle(), c.set);
    // Preset so that the empty title proves GetText overwrites the text and does not merely leave
    // it.
    RYX::WideString got = U"old";
    window->GetText(TextVisualObjectTitle(), got);
    EXPECT_EQ(got, c.got);
    EXPECT_EQ(sim::Windows().front().title, c.shown);
  }
  window->SetTitle(U"Title");
  EXPECT_EQ(sim::Windows().front().title, "Title");
}

TEST_F(WindowTest, OnlyToolkitWindowsLeadToTheirObjects) {
  auto window = Document();
  EXPECT_EQ(RYX::MacWindow::FromWindowRef(window->GetWindowRef()), &window->GetImp());
  EXPECT_EQ(RYX::MacWindow::FromWindowRef(nullptr), nullptr);
  WindowRef foreign = nullptr;
  const Rect bounds{50, 50, 150, 150};
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &foreign), noErr);
  EXPECT_EQ(RYX::MacWindow::FromWindowRef(foreign), nullptr);
  // The property has the toolkit's creator and tag but only four bytes, so the lookup must check
  // the size before it takes the value for a pointer.
  const uint32_t shortWord = 7;
  SetWindowProperty(foreign, FourCC("RYXW"), FourCC("WObj"), sizeof shortWord, &shortWord);
  EXPECT_EQ(RYX::MacWindow::FromWindowRef(foreign), nullptr) << "a word of the wrong size";
  DisposeWindow(foreign);
  // The reference is stale by now, and the lookup must still answer null.
  EXPECT_EQ(RYX::MacWindow::FromWindowRef(foreign), nullptr);
}

TEST_F(WindowTest, AUserResizeAndAMoveRaiseTheirEvents) {
  auto window = Document();
  Listen(*window, {RYX::Kind::WindowResized, RYX::Kind::WindowMoved});
  window->SetVisible(true);
  // Dragging the grow box 40 down and 30 right takes the pane from 302 by 496 to 342 by 526. Moves
  // are listened for too, so the single event also shows that a resize raises no move.
  const Point grow = CenterOf(RegionBounds(*window, kWindowGrowRgn));
  sim::Input().Drag(grow, {static_cast<int16_t>(grow.v + 40), static_cast<int16_t>(grow.h + 30)},
                    3);
  sim::PumpUntilIdle();
  EXPECT_EQ(ContentPaneRect(*window), (Rect{0, 0, 342, 526}));
  EXPECT_THAT(raised_, ElementsAre(RYX::Kind::WindowResized));

  raised_.clear();
  const Point title = CenterOf(RegionBounds(*window, kWindowDragRgn));
  sim::Input().Drag(title, {static_cast<int16_t>(title.v + 20), static_cast<int16_t>(title.h + 10)},
                    2);
  sim::PumpUntilIdle();
  EXPECT_THAT(raised_, ElementsAre(RYX::Kind::WindowMoved));
  // The resized content {48, 4, 390, 530} moved 20 down and 10 right; the size is the one the
  // first drag left.
  EXPECT_EQ(RegionBounds(*window, kWindowContentRgn), (Rect{68, 14, 410, 540}));
}

TEST_F(WindowTest, SettingTheBoundsResizesTheContentPaneAndRaisesTheResize) {
  auto window = Document();
  Listen(*window, {RYX::Kind::WindowResized});
  // The window is never shown and no events are pumped: the pane has its new size and the event
  // has been raised by the time SetRect returns.
  window->SetRect(RectWindowContentBounds(), {60, 10, 160, 210});
  EXPECT_EQ(ContentPaneRect(*window), (Rect{0, 0, 100, 200}));
  EXPECT_THAT(raised_, ElementsAre(RYX::Kind::WindowResized));
}

TEST_F(WindowTest, TheCursorOverTheContentIsTheArrowWhenNoControlSetsOne) {
  auto window = Document();
  window->SetVisible(true);
  // Starts from another cursor, so that the arrow can only come from the mouse move.
  SetThemeCursor(kThemeWatchCursor);
  sim::Input().MouseMove(CenterOf(RegionBounds(*window, kWindowContentRgn)));
  sim::PumpUntilIdle();
  EXPECT_EQ(sim::CurrentCursor().kind, sim::ShownCursor::Kind::Arrow);
}

TEST_F(WindowTest, AModalWindowRunsUntilItIsHidden) {
  RYX::Window window(RYX::Keys::StyleModalWindow(), false, false);
  bool inLoop = false;
  // Queued before the window is shown, because SetVisible(true) does not return until the modal
  // loop ends. The call runs inside that loop, and hiding the window there is what ends it.
  sim::Input().Call([&] {
    inLoop = sim::AppModalWindows() == std::vector<WindowRef>{window.GetWindowRef()};
    EXPECT_EQ(window.SetVisible(false), 0);
  });
  EXPECT_EQ(window.SetVisible(true), 0);
  EXPECT_TRUE(inLoop);
  EXPECT_TRUE(sim::AppModalWindows().empty());
  EXPECT_FALSE(window.IsVisible());
  EXPECT_EQ(window.SetVisible(false), 0) << "hiding outside the loop quits nothing";
}

TEST_F(WindowTest, AModalWindowDestroyedInsideItsLoopReturnsCleanly) {
  auto window = std::make_unique<RYX::Window>(RYX::Keys::StyleModalWindow(), false, false);
  // The call is made through a raw pointer because the queued function empties the unique_ptr
  // while SetVisible is still running. SetVisible must therefore return without touching the
  // window's members after its loop, and the test does not use the pointer again.
  RYX::Window* shown = window.get();
  sim::Input().Call([&] { window.reset(); });
  EXPECT_EQ(shown->SetVisible(true), 0);
  EXPECT_TRUE(sim::AppModalWindows().empty());
  EXPECT_TRUE(sim::Windows().empty());
}

TEST_F(WindowTest, TheCloseBoxHidesTheWindowAndRaisesCloseUnlessTheInputIsInvalid) {
  auto window = Document();
  Listen(*window, {RYX::Kind::WindowClose});
  auto* text = new FakeItem(window->GetContentPane(), "text");
  window->SetVisible(true);
  // An item with invalid input holds the window open: the click must neither hide it nor raise the
  // close event.
  text->invalidInput = true;
  // Computed while the window is shown and used for both clicks, since the refused close leaves
  // the window where it was.
  const Point closeBox = CenterOf(RegionBounds(*window, kWindowCloseBoxRgn));
  sim::Input().Click(closeBox);
  sim::PumpUntilIdle();
  EXPECT_TRUE(window->IsVisible());
  EXPECT_TRUE(raised_.empty());

  text->invalidInput = false;
  sim::Input().Click(closeBox);
  sim::PumpUntilIdle();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_THAT(raised_, ElementsAre(RYX::Kind::WindowClose));
  EXPECT_TRUE(IsValidWindowPtr(window->GetWindowRef())) << "hidden, not disposed";
}

TEST_F(WindowTest, AFailedCreationLeavesNothing) {
  // One platform call for each stage of the construction. Whatever was made before the failing
  // stage must be taken back while the exception leaves the constructor.
  const sim::Api steps[] = {sim::Api::CreateNewWindow, sim::Api::InstallEventHandler,
                            sim::Api::CreateUserPaneControl};
  for (sim::Api api : steps) {
    SCOPED_TRACE(sim::ApiName(api));
    sim::Fail(api);
    EXPECT_THROW(Document(), RYX::MacError);
    EXPECT_TRUE(sim::Windows().empty());
    EXPECT_EQ(RYX::CarbonHandler::InstalledCount(), 0u);
    // Compared with 0 and not with an earlier count, so the test relies on no other visual object
    // being alive.
    EXPECT_EQ(RYX::VisualObject::LiveCount(), 0u);
  }
  // The earlier installations succeed, so this failure finds handlers already installed that have
  // to be removed.
  sim::Fail(sim::Api::InstallEventHandler).OnCall(5);
  EXPECT_THROW(Document(), RYX::MacError) << "a later handler";
  EXPECT_TRUE(sim::Windows().empty());
}

TEST_F(WindowTest, DestructionRaisesTheWindowsKindFortyBeforeItsItemsGo) {
  auto window = Document();
  RYX::Window* raw = window.get();
  // Fetched before the window goes, and used later only to compare addresses.
  RYX::Pane* content = window->GetContentPane();
  std::vector<std::string> order;
  // One listener on the window hears both events, since the pane's event travels on to the window.
  // The window must therefore still be able to dispatch, and answer IsBeingDestroyed, while its
  // content goes.
  window->AddListener(RYX::Kind::Destroy, FunctionListener([&](RYX::Event& e) {
                        order.push_back(e.GetTarget() == content ? "content" : "window");
                        EXPECT_TRUE(raw->IsBeingDestroyed());
                      }));
  window.reset();
  EXPECT_THAT(order, ElementsAre("window", "content"));
}

}  // namespace
