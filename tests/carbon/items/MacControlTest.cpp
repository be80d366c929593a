// Text buttons on real stand-in controls, driven by scripted input inside modal runs.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/sim.h>

#include "carbon/items/MacTextCheckBox.h"
#include "carbon/items/MacTextPushButton.h"
#include "carbon/items/MacTextRadioButton.h"
#include "carbon/windows/MacRect.h"
#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ItemTypeNames.h"
#include "suites/NotifierAdapter.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

using ::testing::ElementsAre;

constexpr const char* kPush = ZEKItemType::kTextPushButton;
constexpr const char* kCheck = MacTextCheckBox::kTypeName;
constexpr const char* kRadio = ZEKItemType::kTextRadioButton;
// The Macintosh virtual key code of Return, not a character code.
constexpr uint16_t kReturnKey = 36;

struct Delivery {
  std::string type;
  bool value;
  bool operator==(const Delivery&) const = default;
};

// What the notify procedures got, with the item's value at that moment.
std::vector<Delivery> deliveries;
// The item whose value RecordNotify reads. Watch has to set it before a notifier can arrive, and
// each build of a dialog points it at that dialog's new item.
MacControl* notified = nullptr;

// Reads the value during the call, not after the run: two clicks on a check box end where they
// began, so only the value at each delivery shows that both took effect.
void RecordNotify(ZEKItemRef, ZEKNotifierRef handle) {
  char type[ZEKNotifier::kTypeSize];
  ZEKSpace::VerifyNotifierRef(handle)->GetNotifierType(type, sizeof type);
  deliveries.push_back({type, notified->GetBooleanValue()});
}

struct Counts {
  std::size_t controls, actions, strings;
  bool operator==(const Counts&) const = default;
};
// Taken before and after a run and compared, so objects that already live when the first count is
// taken do not matter.
Counts LiveCounts() {
  return {sim::LiveControls(), sim::LiveCount(sim::ObjectKind::ControlActionUPP),
          sim::LiveCount(sim::ObjectKind::CFString)};
}

}  // namespace

class MacControlTest : public ModalFixture {
 protected:
  // The deliveries and the watched item are globals, so what an earlier test left in them has to
  // be cleared here.
  void SetUp() override {
    ModalFixture::SetUp();
    deliveries.clear();
    notified = nullptr;
  }

  // The id picks the cell: id % 4 is the row and id / 4 the column. Id 7 gives row 3, column 1, so
  // top 5 + 66 = 71 and left 5 + 70 = 75, with bounds {71, 75, 91, 140}. Ids used in one dialog
  // must differ, or their controls would overlap. The result is null if the type makes no
  // MacControl.
  static MacControl* Add(ZEKDialog& dialog, int32_t id, const char* type, const char* title) {
    // Four rows of columns 70 wide, inside the dialog's 206 by 100.
    const int16_t top = static_cast<int16_t>(5 + 22 * (id % 4));
    const int16_t left = static_cast<int16_t>(5 + 70 * (id / 4));
    auto* item = dynamic_cast<MacControl*>(dialog.CreateItem(
        id, type, {top, left, static_cast<int16_t>(top + 20), static_cast<int16_t>(left + 65)}, {},
        0, 0));
    if (item != nullptr) item->SetText(ZEKString(title));
    return item;
  }
  // Records the item's notifiers in deliveries.
  static MacControl* Watch(MacControl* item) {
    notified = item;
    item->SetNotifyProc(&RecordNotify);
    return item;
  }
};

TEST_F(MacControlTest, ControlsCarryTheirItemsAndOnlyTheDefaultButtonIsMarked) {
  StartWith();
  struct Seen {
    OSType kind;
    std::string title;
    SInt32 value;
    bool isDefault;
  };
  std::vector<Seen> seen;
  Build build = [&](ZEKDialog& dialog) {
    dialog.SetDefaultItemID(7);
    std::vector<MacControl*> items{Add(dialog, 7, kPush, "OK"), Add(dialog, 9, kPush, "Cancel"),
                                   Add(dialog, 3, kCheck, "Box"), Add(dialog, 5, kRadio, "One")};
    // Queued as input, so the controls are looked at while the modal run is going. The list of
    // items is captured by value because it is local to the build and gone by then.
    sim::Input().Call([&dialog, items, &seen] {
      for (MacControl* item : items) {
        const auto info = sim::Control(item->GetControl());
        seen.push_back({info->kind, info->title, info->value,
                        sim::HasDataTag(item->GetControl(), kControlPushButtonDefaultTag)});
      }
      dialog.EndModal(1, false);
    });
  };
  // The first run fills the region pool and makes what lives for the process.
  EXPECT_EQ(RunModal(build), 1);
  // Both runs append to the same list; without this the second would leave eight entries instead
  // of four.
  seen.clear();
  const RunState before = State();
  const Counts counts = LiveCounts();
  EXPECT_EQ(RunModal(build), 1);
  // Stops the test on a wrong count, since the loop below uses the index into seen for the
  // four-element arrays too.
  ASSERT_EQ(seen.size(), 4u);
  const OSType kinds[] = {kControlKindPushButton, kControlKindPushButton, kControlKindCheckBox,
                          kControlKindRadioButton};
  const char* titles[] = {"OK", "Cancel", "Box", "One"};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_EQ(seen[i].kind, kinds[i]);
    EXPECT_EQ(seen[i].title, titles[i]);
    EXPECT_EQ(seen[i].value, 0);
    // Only the first item, id 7, was named as the default, so Cancel must lack the tag although it
    // is a push button as well.
    EXPECT_EQ(seen[i].isDefault, i == 0);
  }
  // Destroying the dialog disposed every control; no action procedure or title string is left.
  EXPECT_EQ(LiveCounts(), counts);
  EXPECT_EQ(State(), before);
}

TEST_F(MacControlTest, ClicksToggleACheckBoxAndNotifyOnceEachWithTheValueSet) {
  StartWith();
  Build build = [&](ZEKDialog& dialog) {
    MacControl* box = Watch(Add(dialog, 3, kCheck, "Box"));
    sim::Click(box->GetControl());
    sim::Click(box->GetControl());
    sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
  };
  EXPECT_EQ(RunModal(build), 1);
  // Drops what the first run delivered, so that only the second run's two clicks are judged.
  deliveries.clear();
  // Tracking leaves no action procedure behind.
  const Counts counts = LiveCounts();
  EXPECT_EQ(RunModal(build), 1);
  EXPECT_EQ(LiveCounts(), counts);
  // Other notifier types may arrive along with a click; only the User Changed ones are held to an
  // exact order and number. The box starts off, so the values are true, then false.
  std::vector<Delivery> changes;
  for (const Delivery& delivery : deliveries) {
    if (delivery.type == kUserChangedNotifier) changes.push_back(delivery);
    // A click is one change, not an intermediate one as well.
    EXPECT_NE(delivery.type, std::string("ZEK Intermediate Changed Notifier"));
  }
  EXPECT_THAT(changes, ElementsAre(Delivery{kUserChangedNotifier, true},
                                   Delivery{kUserChangedNotifier, false}));
}

TEST_F(MacControlTest, PressDraggedOffTheButtonChangesNothing) {
  StartWith();
  Build build = [&](ZEKDialog& dialog) {
    MacControl* button = Watch(Add(dialog, 7, kPush, "OK"));
    const Point center = sim::CenterOf(button->GetControl());
    // 200 below the center of a button 20 high, so the release falls well outside it.
    const Point outside{static_cast<int16_t>(center.v + 200), center.h};
    sim::Input().MouseDown(center).MouseMove(outside).MouseUp(outside).Call(
        [&dialog] { dialog.EndModal(1, false); });
  };
  EXPECT_EQ(RunModal(build), 1);
  // No notifier of any type may arrive, not just no User Changed one.
  EXPECT_TRUE(deliveries.empty());
}

// The dialog's own handling of the default or cancel button's "ZEK User Changed Notifier"
// ends the run.
TEST_F(MacControlTest, ClickAndSimulatedClickEndTheRunWithTheButtonsID) {
  // Neither build queues an EndModal, so the run can end with 9 or 7 only through the button
  // itself.
  StartWith();
  Build click = [&](ZEKDialog& dialog) {
    dialog.SetCancelItemID(9);
    sim::Click(Add(dialog, 9, kPush, "Cancel")->GetControl());
  };
  EXPECT_EQ(RunModal(click), 9);
  Build press = [&](ZEKDialog& dialog) {
    dialog.SetDefaultButtonID(7);
    auto* button = static_cast<MacTextPushButton*>(Add(dialog, 7, kPush, "OK"));
    // Queued so that the simulated click happens inside the run, not while the dialog is still
    // being built.
    sim::Input().Call([button] { button->SimulateClick(kReturnKey); });
  };
  EXPECT_EQ(RunModal(press), 7);
}

TEST_F(MacControlTest, ValuesReachTheControlCutTo16Bits) {
  StartWith();
  RecordingMacDialog* dialog = New(kPaletteStyle);
  MacControl* box = Add(*dialog, 3, kCheck, "Box");
  box->SetFloatValue(40000.0f);
  EXPECT_EQ(box->GetFloatValue(), 40000.0f);
  // The item keeps the full float while the control gets the low 16 bits as a signed number: 40000
  // - 65536 = -25536. The maximum is cut the same way.
  EXPECT_EQ(GetControlValue(box->GetControl()), -25536);
  box->SetFloatMax(40000.0f);
  EXPECT_EQ(sim::Control(box->GetControl())->maximum, -25536);
}

// From 10.0 on, boxes and radio buttons of a dialog in the small font are small controls.
TEST_F(MacControlTest, SmallFontDialogsGetSmallBoxesAndRadioButtons) {
  StartWith();
  // System versions are binary-coded decimal, so 0x1000 is 10.0. The small size is expected only
  // from there on, which makes this a precondition of the checks below.
  ASSERT_GE(ZEKContext::Get()->GetSystemVersion(), 0x1000u);
  RecordingMacDialog* dialog = New(kPaletteStyle);
  // The font is set before the items are added, and each control is checked as soon as it is made.
  // The push button shows that the small size is not given to every control.
  dialog->SetFont(2);
  EXPECT_TRUE(sim::HasDataTag(Add(*dialog, 1, kCheck, "Box")->GetControl(), kControlSizeTag));
  EXPECT_TRUE(sim::HasDataTag(Add(*dialog, 2, kRadio, "One")->GetControl(), kControlSizeTag));
  EXPECT_FALSE(sim::HasDataTag(Add(*dialog, 3, kPush, "OK")->GetControl(), kControlSizeTag));
  dialog->SetFont(1);
  EXPECT_FALSE(sim::HasDataTag(Add(*dialog, 4, kCheck, "Big")->GetControl(), kControlSizeTag));
}

TEST_F(MacControlTest, NewBoundsMoveTheControlWithoutABoundsNotifier) {
  StartWith();
  RecordingMacDialog* dialog = New(kPaletteStyle);
  MacControl* button = Add(*dialog, 1, kPush, "OK");
  // The order is top, left, bottom, right: the button moves to 40 down and 50 across, 20 high and
  // 80 wide.
  button->SetBoundsRect({40, 50, 60, 130});
  const Rect bounds = sim::Control(button->GetControl())->bounds;
  EXPECT_TRUE(ZEKGeometry::RectsEqual(ToZEKRect(bounds), {40, 50, 60, 130}));
  EXPECT_TRUE(dialog->notifiers.empty());
}

TEST_F(MacControlTest, UnknownCheckBoxShowsTheMixedValueOfTheAppearance) {
  struct Case {
    bool appearance;
    SInt32 mixed;
  };
  StartWith();
  // With the appearance flag set, the mixed state is control value 2, otherwise -1. The flag is
  // set before the dialog and its box are made.
  for (const Case c : {Case{true, 2}, Case{false, -1}}) {
    SCOPED_TRACE(c.appearance);
    ZEKContext::Get()->SetAppearanceFlag(c.appearance);
    RecordingMacDialog* dialog = New(kPaletteStyle);
    MacControl* box = Add(*dialog, 3, kCheck, "Box");
    box->SetKnown(false);
    EXPECT_EQ(sim::Control(box->GetControl())->value, c.mixed);
    // A click on an unknown box turns it on and makes it known; the next one turns it off. The
    // fixed value of on is 1.0 in 16.16 form, 65536.
    box->ApplyClick(true);
    EXPECT_TRUE(box->IsKnown());
    EXPECT_EQ(sim::Control(box->GetControl())->value, 1);
    EXPECT_EQ(box->GetFixedValue(), 65536);
    box->ApplyClick(true);
    EXPECT_EQ(sim::Control(box->GetControl())->value, 0);
    dialog->Destroy();
  }
}

TEST_F(MacControlTest, RadioButtonTurnsOffOnlyItsAdjacentRadioNeighbours) {
  StartWith();
  RecordingMacDialog* dialog = New(kPaletteStyle);
  MacControl* one = Add(*dialog, 1, kRadio, "One");
  MacControl* two = Add(*dialog, 2, kRadio, "Two");
  // The check box between ids 2 and 4 splits the radio buttons into two groups, so choosing Two
  // clears One but leaves Four on.
  Add(*dialog, 3, kCheck, "Stop");
  MacControl* four = Add(*dialog, 4, kRadio, "Four");
  one->SetBooleanValue(true);
  four->SetBooleanValue(true);
  two->ApplyClick(true);
  EXPECT_FALSE(one->GetBooleanValue());
  EXPECT_EQ(sim::Control(one->GetControl())->value, 0);
  EXPECT_TRUE(two->GetBooleanValue());
  EXPECT_TRUE(four->GetBooleanValue());
  // A selected button stays selected unless its style lets a click turn it off.
  two->ApplyClick(true);
  EXPECT_TRUE(two->GetBooleanValue());
  // With this style the same click that just left the button on now turns it off.
  two->SetItemStyle(MacTextRadioButton::kTogglesStyle);
  two->ApplyClick(true);
  EXPECT_FALSE(two->GetBooleanValue());
}

TEST_F(MacControlTest, ItemsWithoutAWindowMakeNoControl) {
  StartWith();
  RecordingMacDialog* dialog = New(kPaletteStyle);
  // Made without a dialog, hence without a window to put a control in; DefaultInit has to report
  // the parameter error instead of making one.
  MacTextPushButton orphan(nullptr, 1, {0, 0, 20, 80}, {}, 0, 0);
  EXPECT_EQ(orphan.DefaultInit(), kx::FourCCErr("PARM"));
  EXPECT_EQ(orphan.GetControl(), nullptr);
  dialog->Destroy();
  // The orphan is still alive here, so a count of zero also shows that it holds no control.
  EXPECT_EQ(sim::LiveControls(), 0u);
}
