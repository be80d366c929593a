// Whole windows of controls: the order of destruction events and disposal, reparenting of
// controls, and the layout the toolkit suites rely on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ControlWindowTest.h"
#include "MacGeometryCompare.h"
#include "toolkit/controls/ryx_CheckBox.h"
#include "toolkit/controls/ryx_PushButton.h"

namespace {

using ::testing::ElementsAre;

// Builds small trees of panes and controls and checks what holds for the tree as a whole. One test
// destroys the window and follows the destruction events, another moves a button between panes,
// and the last compares object addresses. Toolkit items and their platform controls are checked
// side by side, because the two hierarchies have to stay in step.
class LifecycleTest : public ControlWindowTest {};

TEST_F(LifecycleTest, AWindowGoesFirstThenItsItemsChildrenFirstWhileTheirControlsExist) {
  auto* box = new RYX::Pane(pane_, {10, 10, 100, 150});
  auto* ok = new RYX::PushButton(box, {5, 5, 25, 60}, U"OK");
  auto* check = new RYX::CheckBox(box, {30, 5, 50, 120}, U"Check");
  auto* apply = new RYX::PushButton(pane_, {120, 10, 140, 80}, U"Apply");
  const std::map<const RYX::VisualObject*, std::string> names = {
      {&window(), "window"}, {&content(), "content"}, {pane_, "pane"}, {box, "box"}, {ok, "ok"},
      {check, "check"},      {apply, "apply"}};
  // The controls are noted beforehand, so the listener need not ask an object that is being
  // destroyed for its peer.
  std::map<const RYX::VisualObject*, ControlRef> controls;
  for (const RYX::Item* item : {static_cast<RYX::Item*>(&content()), static_cast<RYX::Item*>(pane_),
                                static_cast<RYX::Item*>(box), static_cast<RYX::Item*>(ok),
                                static_cast<RYX::Item*>(check), static_cast<RYX::Item*>(apply)}) {
    controls[item] = ControlOf(item);
  }
  std::vector<std::string> order;
  // A single listener on the window is enough, since the items' destruction events reach it too.
  window().AddListener(RYX::Kind::Destroy, FunctionListener([&](RYX::Event& e) {
                         const RYX::VisualObject* target = e.GetTarget();
                         order.push_back(names.at(target));
                         // The window has no entry in this map, so its own event skips the control
                         // check.
                         if (controls.contains(target)) {
                           EXPECT_TRUE(IsValidControlHandle(controls.at(target)))
                               << names.at(target) << " still has its control";
                         }
                         // By the time box announces its end, its child's control is already gone,
                         // while its own still exists.
                         if (target == box) {
                           EXPECT_FALSE(IsValidControlHandle(controls.at(ok)))
                               << "children are disposed first";
                         }
                       }));
  window_.reset();
  // Below the window, children come before their parent and siblings go in creation order: ok and
  // check, then box, then apply, and pane after both of its children.
  EXPECT_THAT(order, ElementsAre("window", "ok", "check", "box", "apply", "pane", "content"));
  EXPECT_EQ(sim::LiveControls(), 0u);
  EXPECT_EQ(RYX::VisualObject::LiveCount(), 0u);
}

TEST_F(LifecycleTest, AControlMovedToAnotherPaneKeepsItsPlaceThere) {
  auto* other = new RYX::Pane(pane_, {100, 100, 180, 280});
  auto* button = new RYX::PushButton(pane_, {5, 5, 25, 60}, U"Move");
  button->ChangeParent(other);
  Rect inParent{}, inWindow{};
  button->GetRect(RYX::Keys::RectItemBoundsInParent(), inParent);
  button->GetRect(RYX::Keys::RectItemBoundsInWindow(), inWindow);
  EXPECT_EQ(inParent, (Rect{5, 5, 25, 60}));
  // The offsets add up through the panes: 10 + 100 + 5 = 115 for top and left, and 10 + 100 + 60 =
  // 170 for the right edge.
  EXPECT_EQ(inWindow, (Rect{115, 115, 135, 170}));
  ControlRef super = nullptr;
  // The platform control must have moved along with the item.
  GetSuperControl(ControlOf(button), &super);
  EXPECT_EQ(super, ControlOf(other));
}

TEST_F(LifecycleTest, EveryItemAndWindowIsAVisualObjectAtItsOwnAddress) {
  auto* button = new RYX::PushButton(pane_, {5, 5, 25, 60}, U"OK");
  auto* check = new RYX::CheckBox(pane_, {30, 5, 50, 60}, U"Check");
  // Each pair converts one pointer twice, to void and to VisualObject. A base at a nonzero offset
  // would make the two differ, and looking up a raw address with IsLive would then miss the
  // object.
  const std::vector<std::pair<const void*, const RYX::VisualObject*>> objects = {
      {pane_, pane_}, {button, button}, {check, check}, {&window(), &window()}};
  for (const auto& [address, object] : objects) {
    EXPECT_EQ(address, static_cast<const void*>(object));
    EXPECT_TRUE(RYX::VisualObject::IsLive(address));
  }
}

}  // namespace
