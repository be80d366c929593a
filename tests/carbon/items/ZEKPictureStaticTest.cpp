// The picture static: the picture it draws for each state, its cursor and tool tip when disabled,
// and a click in a modal run that hands the focus to the edit beside it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/sim.h>

#include "carbon/items/MacTextEdit.h"
#include "carbon/items/ZEKPictureStatic.h"
#include "tests/carbon/dialogs/ModalFixture.h"
#include "tests/carbon/items/PictureItemFixture.h"

namespace {

using ::testing::ElementsAre;
using Kind = ZEKItem::PictureKind;

// Covers a static item that shows a picture: what it draws in each state, which cursor and tool
// tip it offers, and where a click on it leads. The drawing and cursor tests call the item
// directly and read a recorder or its getters. The click test uses a second fixture, because the
// focus change is checked inside a running modal dialog with scripted input.
class ZEKPictureStaticTest : public PictureItemFixture {
 protected:
  void SetUp() override {
    PictureItemFixture::SetUp();
    StartAt(0x1010);
  }
};

TEST_F(ZEKPictureStaticTest, ItDrawsItsPictureCentredOrTheNormalOneInTheDisabledLook) {
  // The 5 is the colour given to the recorder before each draw, so the area is cleared in the
  // drawer's current colour.
  const std::string kClear = "fill 5 (0,0,30,40)";
  // A static with no picture to show draws nothing, not even the clearing fill, while a hidden one
  // still clears its area. When the normal picture stands in for a missing disabled one, its icon
  // state changes from 0 to 2 to give the disabled look.
  const struct {
    const char* name;
    bool enabled, visible;
    std::vector<Kind> pictures;
    std::vector<std::string> ops;
  } cases[] = {
      {"enabled",
       true,
       true,
       {Kind::kNormal, Kind::kDisabled},
       {kClear, "icon normal 0 (0,0,30,40)"}},
      {"enabled without a picture", true, true, {Kind::kDisabled}, {}},
      {"disabled",
       false,
       true,
       {Kind::kNormal, Kind::kDisabled},
       {kClear, "icon disabled 0 (0,0,30,40)"}},
      {"disabled without its picture",
       false,
       true,
       {Kind::kNormal},
       {kClear, "icon normal 2 (0,0,30,40)"}},
      {"disabled without pictures", false, true, {}, {}},
      {"hidden", true, false, {Kind::kNormal}, {kClear}},
  };
  int32_t id = 0;
  for (const auto& c : cases) {
    auto& item = Add<ZEKPictureStatic>(ZEKPictureStatic::kTypeName, ++id);
    PictureRecorder recorder({0, 0, 30, 40});
    recorder.SetColor(5);
    GivePictures(item, recorder, c.pictures);
    item.Enable(c.enabled);
    item.Show(c.visible);
    // Sets the update flag, so the check after the draw shows that DefaultDraw clears it, also in
    // the cases that draw nothing.
    item.Invalidate();

    item.DefaultDraw(&recorder);
    EXPECT_EQ(recorder.ops, c.ops) << c.name;
    EXPECT_FALSE(item.NeedsUpdate()) << c.name;
    item.Destroy();
  }
}

TEST_F(ZEKPictureStaticTest, ADisabledStaticHasTheArrowAndNoToolTip) {
  auto& item = Add<ZEKPictureStatic>(ZEKPictureStatic::kTypeName, 1);
  const auto cursor = [&item] {
    uintptr_t plugin = 0;
    int32_t id = 0;
    item.GetCursorID(plugin, id);
    return id;
  };
  item.Enable(false);
  EXPECT_EQ(cursor(), ZEKBase::kArrowCursor);
  EXPECT_FALSE(item.IsTipEnabled());
  item.Enable(true);
  EXPECT_EQ(cursor(), ZEKBase::kCursorEnabledHand);
  EXPECT_TRUE(item.IsTipEnabled());
}

class ZEKPictureStaticClickTest : public ModalFixture {};

TEST_F(ZEKPictureStaticClickTest, AClickFocusesAndSelectsTheNextEditUnlessTheDialogIsToHearIt) {
  StartWith();
  // With style 0 the click passes on to the next edit; with style 2 the dialog is notified and the
  // focus stays where it was.
  for (const int32_t style : {0, 2}) {
    SCOPED_TRACE(style);
    Build build = [style](ZEKDialog& dialog) {
      ZEKItem* picture =
          dialog.CreateItem(1, ZEKPictureStatic::kTypeName, {10, 10, 40, 40}, {}, 0, 0);
      ZEKItem* edit = dialog.CreateItem(2, MacTextEdit::kTypeName, {10, 60, 30, 190}, {}, 0, 0);
      ASSERT_NE(picture, nullptr);
      ASSERT_NE(edit, nullptr);
      picture->SetItemStyle(style);
      edit->SetText(ZEKString("value"));
      auto& recording = static_cast<RecordingMacDialog&>(dialog);
      // This runs later, in the modal loop. Capturing the reference recording by reference binds
      // to the dialog itself, while edit is a local pointer and has to be copied.
      sim::Input().Call([&recording, edit] {
        // The edit gives up the focus first, so that finding it there afterwards can only come
        // from the click.
        edit->Activate(false);
        ASSERT_EQ(recording.GetFocusItem(), nullptr);
        recording.notifiers.clear();
      });
      sim::Input().Click(GlobalCenter(*picture));
      sim::Input().Call([&recording, edit, style] {
        const std::string userChanged = "1 ZEK User Changed Notifier";
        const auto& heard = recording.notifiers;
        EXPECT_EQ(std::find(heard.begin(), heard.end(), userChanged) != heard.end(), style == 2);
        EXPECT_EQ(recording.GetFocusItem() == edit, style == 0);
        if (style == 0) {
          int32_t start = -1, end = -1;
          edit->GetSelectionRange(start, end);
          // The whole text is selected: "value" has five characters, so the range runs from 0 to
          // 5.
          EXPECT_THAT(std::vector<int32_t>({start, end}), ElementsAre(0, 5));
        }
        // Ends the modal loop from inside the script; the 1 given here is the result that RunModal
        // returns below.
        recording.EndModal(1, false);
      });
    };
    EXPECT_EQ(RunModal(build), 1);
  }
}

}  // namespace
