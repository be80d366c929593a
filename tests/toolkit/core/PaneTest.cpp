// Panes on the stand-in: their rectangles in parent and window, accessibility, text keys, focus,
// reparenting, clamped geometry and failed creations.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/sim.h>

#include "MacGeometryCompare.h"
#include "ToolkitWindowTest.h"
#include "tests/toolkit/core/ToolkitDoubles.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_MacError.h"
#include "toolkit/core/ryx_MacItem.h"

namespace {

using RYX::Keys::RectItemBoundsInParent;
using RYX::Keys::RectItemBoundsInWindow;
using RYX::Keys::TextVisualObjectTitle;
using ::testing::Contains;
using ::testing::ThrowsMessage;

// Builds panes inside a simulated window's content pane and compares what the toolkit reports with
// what the platform holds for the same control. Each pane is created with new and handed to a
// parent, and the tests never delete one themselves. Rectangles are written top, left, bottom,
// right and points vertical first, so the offsets in the expectations follow that order. Tests
// that look at drawing or updates show the window first and take a baseline, because the
// platform's records are running state rather than per-call results.
class PaneTest : public ToolkitWindowTest {
 protected:
  static Rect RectOf(const RYX::Item& item, RYX::ID key) {
    Rect rect{};
    item.GetRect(key, rect);
    return rect;
  }
  static ControlRef ControlOf(const RYX::Item& item) { return item.GetPeer()->GetControl(); }
  // The count is a running total, so a test reads it before and after a change and compares the
  // two.
  static int Draws(const RYX::Item& item) { return sim::Control(ControlOf(item))->drawCount; }
};

TEST_F(PaneTest, RectanglesConvertBetweenParentAndWindow) {
  auto* outer = new RYX::Pane(&content(), {10, 20, 110, 220});
  auto* inner = new RYX::Pane(outer, {5, 5, 50, 50});
  // The outer origin is added: 5+10 and 5+20 give top 15 and left 25, 50+10 and 50+20 give bottom
  // 60 and right 70.
  EXPECT_EQ(RectOf(*inner, RectItemBoundsInWindow()), (Rect{15, 25, 60, 70}));
  EXPECT_EQ(RectOf(*inner, RectItemBoundsInParent()), (Rect{5, 5, 50, 50}));
  // Setting in window coordinates subtracts the parent's origin: {30, 30, 40, 40} less 10 down and
  // 20 across is stored as {20, 10, 30, 20}.
  inner->SetRect(RectItemBoundsInWindow(), {30, 30, 40, 40});
  EXPECT_EQ(RectOf(*inner, RectItemBoundsInParent()), (Rect{20, 10, 30, 20}));
  outer->SetRect(RectItemBoundsInParent(), {0, 0, 100, 200});
  EXPECT_EQ(RectOf(*inner, RectItemBoundsInParent()), (Rect{20, 10, 30, 20})) << "moves along";
  // A text key names no rectangle, so both the setter and the getter refuse it with an exception
  // instead of ignoring it.
  EXPECT_THROW(inner->SetRect(TextVisualObjectTitle(), {}), RYX::InvalidID);
  Rect unused{};
  EXPECT_THROW(inner->GetRect(TextVisualObjectTitle(), unused), RYX::InvalidID);
}

TEST_F(PaneTest, RectanglesAreClampedToSixteenBits) {
  auto* outer = new RYX::Pane(&content(), {100, 100, 200, 200});
  auto* inner = new RYX::Pane(outer, {0, 0, 10, 10});
  inner->SetRect(RectItemBoundsInParent(), {32000, -32768, 32767, 32767});
  // Each edge is shifted by 100 and then limited: 32000 becomes 32100 and -32768 becomes -32668,
  // but 32767+100 is 32867, which does not fit and stays at 32767. Plain 16-bit arithmetic would
  // wrap it to -32669 and turn the rectangle inside out.
  EXPECT_EQ(RectOf(*inner, RectItemBoundsInWindow()), (Rect{32100, -32668, 32767, 32767}));
  // Bottom and right lie before top and left here; the edges must come back as given, neither
  // swapped nor collapsed to an empty rectangle.
  inner->SetRect(RectItemBoundsInParent(), {50, 50, 10, 10});
  EXPECT_EQ(RectOf(*inner, RectItemBoundsInParent()), (Rect{50, 50, 10, 10})) << "kept inverted";
}

TEST_F(PaneTest, SettingTheSameRectangleDrawsNothing) {
  window().SetVisible(true);
  auto* pane = new RYX::Pane(&content(), {10, 10, 50, 50});
  const int draws = Draws(*pane);
  pane->SetRect(RectItemBoundsInParent(), {10, 10, 50, 50});
  EXPECT_EQ(Draws(*pane), draws);
  // A real change must raise the count. Without this step the check above would also pass for a
  // pane that never draws at all.
  pane->SetRect(RectItemBoundsInParent(), {10, 10, 60, 60});
  EXPECT_GT(Draws(*pane), draws);
}

TEST_F(PaneTest, InvalidatingAnyPartOfAControlInvalidatesAllOfIt) {
  window().SetVisible(true);
  auto* pane = new RYX::Pane(&content(), {10, 20, 60, 80});
  // Showing the window and adding the pane leave updates pending. Handling them first empties the
  // update area, so what is read later comes from InvalidateRect alone.
  sim::PumpUntilIdle();
  ASSERT_EQ(sim::Windows().front().updateBounds, Rect{});
  // One unit in the pane's corner is asked for, yet the update area grows to the pane's full
  // bounds in the window.
  pane->InvalidateRect({1, 1, 2, 2});
  EXPECT_EQ(sim::Windows().front().updateBounds, (Rect{10, 20, 60, 80}));
}

TEST_F(PaneTest, PointsConvertToGlobalAndBackOnAMovedWindow) {
  // The window is moved to an origin with different vertical and horizontal values, so a swapped
  // or forgotten offset shows up in the sums below.
  window().SetRect(RYX::Keys::RectWindowContentBounds(), {200, 300, 400, 600});
  auto* pane = new RYX::Pane(&content(), {10, 20, 60, 80});
  Point point{3, 4};
  pane->LocalToGlobal(point);
  // Window origin, pane origin and point add up: 200+10+3 is 213 and 300+20+4 is 324.
  EXPECT_EQ(point, (Point{213, 324}));
  pane->GlobalToLocal(point);
  EXPECT_EQ(point, (Point{3, 4}));
  // The window's own conversion adds its content origin and no pane offset: 200+5 and 300+6.
  Point inWindow{5, 6};
  window().LocalToGlobal(inWindow);
  EXPECT_EQ(inWindow, (Point{205, 306}));
  window().GlobalToLocal(inWindow);
  EXPECT_EQ(inWindow, (Point{5, 6}));
}

TEST_F(PaneTest, ContainsGlobalPointIsHalfOpen) {
  auto* pane = new RYX::Pane(&content(), {10, 20, 60, 80});
  const RYX::MacItem& peer = *pane->GetPeer();
  Rect content{};
  window().GetRect(RYX::Keys::RectWindowContentBounds(), content);
  // Test points are given relative to the window's content and shifted by its actual position, so
  // the expectations hold wherever the window was placed.
  auto global = [&](int v, int h) {
    return Point{static_cast<int16_t>(content.top + v), static_cast<int16_t>(content.left + h)};
  };
  EXPECT_TRUE(peer.ContainsGlobalPoint(global(10, 20)));
  // The pane spans 10 to 60 down and 20 to 80 across. Top and left belong to it, so 59 and 79 are
  // the last values inside, while 60 or 80 is already outside.
  EXPECT_TRUE(peer.ContainsGlobalPoint(global(59, 79)));
  EXPECT_FALSE(peer.ContainsGlobalPoint(global(60, 50)));
  EXPECT_FALSE(peer.ContainsGlobalPoint(global(30, 80)));
  pane->SetVisible(false);
  EXPECT_FALSE(peer.ContainsGlobalPoint(global(10, 20))) << "hidden";
}

TEST_F(PaneTest, ContentSizeMovesTheBoundsToTheOrigin) {
  auto* pane = new RYX::Pane(&content(), {10, 10, 20, 20});
  // Only the size survives: 150-50 is 100 high and 260-60 is 200 wide, and the pane's former
  // origin of 10, 10 is dropped too.
  pane->SetContentSize({50, 60, 150, 260});
  EXPECT_EQ(RectOf(*pane, RectItemBoundsInParent()), (Rect{0, 0, 100, 200}));
  content().SetContentSize({50, 60, 150, 260});
  EXPECT_EQ(RectOf(content(), RectItemBoundsInParent()), (Rect{0, 0, 100, 200}));
}

TEST_F(PaneTest, APaneHasNoTextAndNeverTakesTheFocus) {
  auto* pane = new RYX::Pane(&content(), {10, 10, 20, 20});
  RYX::WideString text;
  // Asking whether there is text answers false, whereas reading or writing it throws; callers can
  // therefore probe with HasText first.
  EXPECT_FALSE(pane->HasText(TextVisualObjectTitle()));
  EXPECT_THROW(pane->GetText(TextVisualObjectTitle(), text), RYX::InvalidID);
  EXPECT_THROW(pane->SetText(TextVisualObjectTitle(), text), RYX::InvalidID);
  // Nothing is checked after this call; it only has to return without throwing on an item that has
  // no text.
  pane->SetFontStyle(3);
  EXPECT_FALSE(pane->AcceptsFocus());
  EXPECT_EQ(pane->SetFocus(true), 2);
  EXPECT_EQ(chain().GetCurrentItem(), nullptr);
}

TEST_F(PaneTest, TheRoleOfAPaneIsAGroup) {
  auto* pane = new RYX::Pane(&content(), {10, 10, 20, 20});
  const ControlRef control = ControlOf(*pane);
  EXPECT_EQ(sim::AccessibleAttribute(control, "AXRole").text, "AXGroup");
  EXPECT_EQ(sim::AccessibleAttribute(control, "AXRoleDescription").text, "group");
  const sim::AccessibleNames names = sim::AccessibleAttributeNames(control);
  EXPECT_EQ(names.status, noErr);
  // The role must appear in the list exactly once, so a name added twice fails here.
  EXPECT_EQ(std::count(names.names.begin(), names.names.end(), "AXRole"), 1);
  EXPECT_THAT(names.names, Contains("AXEnabled"));
  const sim::AccessibleSettable settable = sim::IsAccessibleAttributeSettable(control, "AXRole");
  EXPECT_EQ(settable.status, noErr);
  EXPECT_FALSE(settable.settable);

  // Kind 0 stands for the title: the text set through it is read back as AXTitle below, and
  // removing kind 0 makes that attribute fail.
  pane->SetAxAttributeText(0, U"Options");
  pane->SetAxAttribute(U"AXHelp", U"Help");
  // Setting the same attribute again replaces its value; the later text is the one the platform
  // returns.
  pane->SetAxAttribute(U"AXHelp", U"More help");
  EXPECT_EQ(sim::AccessibleAttribute(control, "AXTitle").text, "Options");
  EXPECT_EQ(sim::AccessibleAttribute(control, "AXHelp").text, "More help");
  EXPECT_THAT(sim::AccessibleAttributeNames(control).names, Contains("AXHelp"));
  pane->RemoveAxAttribute(0);
  EXPECT_NE(sim::AccessibleAttribute(control, "AXTitle").status, noErr);
  EXPECT_THAT([&] { pane->SetAxAttributeText(2, U"x"); },
              ThrowsMessage<std::runtime_error>(
                  "MacItem::GetAxAttributeTag error - Unknown accessibility kind"));
}

TEST_F(PaneTest, ReparentingKeepsThePlaceInTheParentAndEmbedsTheControl) {
  auto* from = new RYX::Pane(&content(), {10, 10, 100, 100});
  auto* to = new RYX::Pane(&content(), {100, 150, 200, 250});
  auto* moving = new RYX::Pane(from, {5, 6, 25, 26});
  new RYX::Pane(moving, {1, 1, 2, 2});
  moving->ChangeParent(to);
  EXPECT_EQ(moving->GetParent(), to);
  // The rectangle in the parent is kept, so the place in the window changes with the new parent's
  // origin: 100+5 down and 150+6 across.
  EXPECT_EQ(RectOf(*moving, RectItemBoundsInParent()), (Rect{5, 6, 25, 26}));
  EXPECT_EQ(RectOf(*moving, RectItemBoundsInWindow()), (Rect{105, 156, 125, 176}));
  // The platform's own hierarchy is asked as well, since the toolkit's parent pointer could change
  // without the control being embedded anew. Starting from null makes a failed query visible.
  ControlRef super = nullptr;
  GetSuperControl(ControlOf(*moving), &super);
  EXPECT_EQ(super, ControlOf(*to));
  EXPECT_TRUE(IsControlVisible(ControlOf(*moving)));
  Boolean tracks = false;
  IsAutomaticControlDragTrackingEnabledForWindow(window().GetWindowRef(), &tracks);
  EXPECT_TRUE(tracks);
}

TEST_F(PaneTest, TheContentPaneMovesUnderAnotherItemAndTheWindowGetsAFreshOne) {
  RYX::Pane* old = &content();
  auto* holder = new RYX::Pane(old, {10, 10, 100, 100});
  RYX::Window other(RYX::Keys::StyleDocumentWindow(), true, true);
  auto* target = new RYX::Pane(other.GetContentPane(), {0, 0, 50, 50});
  // The exception does not undo the move. Afterwards the old content pane belongs to the target,
  // its child reports the other window, and the first window has a different content pane.
  EXPECT_THROW(old->ChangeParent(target), RYX::MacError) << "the platform embeds only in a window";
  EXPECT_NE(window().GetContentPane(), old);
  EXPECT_EQ(old->GetParent(), target);
  EXPECT_EQ(holder->GetWindow(), &other);
}

TEST_F(PaneTest, AFailedCreationLeavesTheParentAsItWas) {
  auto* parent = new RYX::Pane(&content(), {10, 10, 100, 100});
  int destroyed = 0;
  const uint32_t listening =
      parent->AddListener(RYX::Kind::Destroy, FunctionListener([&](RYX::Event&) { ++destroyed; }));
  // Baselines are taken after the parent and its listener exist, so any difference later is
  // something a failed construction left behind.
  const std::size_t controls = sim::LiveControls();
  const std::size_t handlers = RYX::CarbonHandler::InstalledCount();
  const std::size_t objects = RYX::VisualObject::LiveCount();
  const sim::Api steps[] = {sim::Api::CreateUserPaneControl, sim::Api::SetControlProperty,
                            sim::Api::EmbedControl, sim::Api::InstallEventHandler};
  // Each pass makes another platform call of the construction fail. Whatever was acquired before
  // that point has to be given back: the control, its handlers, the object count and the entry
  // among the parent's children.
  for (sim::Api api : steps) {
    SCOPED_TRACE(sim::ApiName(api));
    sim::Fail(api);
    EXPECT_THROW(new RYX::Pane(parent, {1, 1, 5, 5}), RYX::MacError);
    EXPECT_EQ(parent->CountChildren(), 0u);
    EXPECT_EQ(sim::LiveControls(), controls);
    EXPECT_EQ(RYX::CarbonHandler::InstalledCount(), handlers);
    EXPECT_EQ(RYX::VisualObject::LiveCount(), objects);
  }
  // Failing the third installation means two handlers are already in place, and they must be
  // removed again during the unwinding.
  sim::Fail(sim::Api::InstallEventHandler).OnCall(3);
  EXPECT_THROW(new RYX::Pane(parent, {1, 1, 5, 5}), RYX::MacError) << "a later handler";
  EXPECT_EQ(RYX::CarbonHandler::InstalledCount(), handlers);
  EXPECT_EQ(destroyed, 0) << "no kind 40 for what never was";
  // The listener writes to a local counter by reference, and the parent still exists when the test
  // body ends, so it has to be removed before the counter goes out of scope.
  parent->RemoveListener(listening);
  // A null parent is reported as a bad argument and not as a platform error.
  EXPECT_THROW(RYX::Pane(static_cast<RYX::Item*>(nullptr), Rect{}), std::invalid_argument);
}

}  // namespace
