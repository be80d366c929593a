// Dialog groups over the real palette layer: position codes read from the links, renumbering
// and its lock, and a layout built by joins and drops that a plug-in saves, destroys, recreates
// and restores in every order, before and after "ZEK Started".
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include <MacGeometryCompare.h>
#include <gtest/gtest.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/PaletteGroupNumbering.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "model/dialogs/ZEKGroupPositionCode.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

namespace Code = ZEKGroupPositionCode;

struct Saved {
  std::string groupName;
  int32_t code;
  Rect bounds;
};

class DialogGroupsTest : public PaletteGroupFixture {
 protected:
  // Every frame drawn polls the mouse; the restores in every order draw a great many frames
  // with no input scripted, which the default grace would count as a starved loop.
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig config;
    config.starvationGrace *= 100;
    return config;
  }
  void SetUp() override {
    PaletteGroupFixture::SetUp();
    StartWith();
    // The title-bar entry is not filled yet: the record keeps the state, no frame changes.
    PalettePlatformCallbacks* callbacks = GetPalettePlatformCallbacks();
    if (callbacks != nullptr && callbacks->setPaletteTitleBar == nullptr) {
      callbacks->setPaletteTitleBar = [](WindowRef window, bool shown) {
        GetPaletteData(window)->titleBarShown = shown ? 1 : 0;
      };
    }
  }

  // Palettes of these styles named by letters from first on, as Create names a dialog.
  std::vector<RecordingMacDialog*> Named(const std::vector<int32_t>& styles, char first) {
    const std::size_t from = Windows().size();
    MakePalettes(styles);
    std::vector<RecordingMacDialog*> made;
    for (std::size_t i = from; i < Windows().size(); ++i) {
      Rename(*Palette(i), std::string(1, static_cast<char>(first + (i - from))).c_str());
      made.push_back(Palette(i));
    }
    return made;
  }
  static void Rename(ZEKDialog& dialog, const char* name) {
    dialog.SetName(name);
    dialog.SetGroupName(name);
    dialog.SetSavedGroupName(name);
  }
  // The dock of the window as "A B* | C*": tab groups top to bottom, * the front tab.
  static std::string Layout(WindowRef window) {
    std::string text;
    for (PaletteGroupLink* group = GetPaletteData(window)->dockHead; group != nullptr;
         group = group->next) {
      if (!text.empty()) text += " |";
      for (PaletteGroupLink* tab = GetPaletteData(group->window)->tabHead; tab != nullptr;
           tab = tab->next) {
        text += " ";
        text += FindDialogByWindow(tab->window)->GetName();
        if (IsFrontTab(tab->window)) text += "*";
      }
    }
    return text.substr(1);
  }
  static Rect Bounds(const ZEKDialog& dialog) {
    Rect bounds{};
    GetWindowBounds(dialog.GetWindowRef(), kWindowStructureRgn, &bounds);
    return bounds;
  }
  static std::vector<Saved> Save(const std::vector<RecordingMacDialog*>& dialogs) {
    std::vector<Saved> saved;
    for (RecordingMacDialog* dialog : dialogs) {
      const char* name = nullptr;
      int32_t code = 0;
      EXPECT_EQ(dialog->GetDialogGroupInfo(name, code), 0);
      saved.push_back({name, code, Bounds(*dialog)});
    }
    return saved;
  }
  void DestroyAll(const std::vector<RecordingMacDialog*>& dialogs) {
    for (RecordingMacDialog* dialog : dialogs) {
      FreePaletteRecord(dialog->GetWindowRef());
      Forget(dialog);
      dialog->Destroy();
    }
  }
};

TEST_F(DialogGroupsTest, TheCodeComesFromTheLinks) {
  const auto palettes = Named({5, 5, 5, 5}, 'X');  // X, Y, Z, [
  LinkTabGroup({1, 2, 3});
  LinkDock({0, 1});
  RecordOf(1)->isFrontTab = 0;
  RecordOf(3)->isFrontTab = 1;
  ShowWindow(WindowOf(3));
  palettes[3]->SendNotify("ZEK Collapse Notifier");
  ASSERT_TRUE(palettes[3]->IsCollapsed());

  const char* leader = nullptr;
  int32_t code = 0;
  ASSERT_TRUE(ComputeGroupPositionCode(*palettes[3], leader, code));
  EXPECT_STREQ(leader, "X");
  EXPECT_EQ(code, 0x00070302);

  RenumberGroup(RecordOf(0)->dockHead, "G", true);
  const int32_t expected[] = {0x10101, 0x40102, 0x40202, 0x70302};
  for (std::size_t i = 0; i < palettes.size(); ++i) {
    EXPECT_EQ(palettes[i]->GetGroupPositionCode(), expected[i]) << i;
    EXPECT_STREQ(palettes[i]->GetGroupName(), "G") << i;
  }
  // Names alone, then the palettes' own names.
  RenumberGroup(RecordOf(0)->dockHead, nullptr, false);
  EXPECT_STREQ(palettes[2]->GetGroupName(), "Z");
  EXPECT_EQ(palettes[2]->GetGroupPositionCode(), 0x40202);

  // A document dialog has no code of its own.
  RecordingMacDialog* document = New(0);
  EXPECT_FALSE(ComputeGroupPositionCode(*document, leader, code));
}

// While the layout is locked the codes stay as they are: a join keeps -1.
TEST_F(DialogGroupsTest, TheLockedLayoutKeepsItsCodes) {
  const auto palettes = Named({5, 5}, 'A');
  palettes[0]->JoinTabGroup("B", true);
  const int32_t joined = palettes[0]->GetGroupPositionCode();
  EXPECT_EQ(Code::TabIndex(joined), 2);
  ASSERT_EQ(host().ZEKEnding(plugin()), 0);

  RenumberGroup(RecordOf(1)->dockHead, "Other", true);
  SetFrontTabFlag(WindowOf(0), false);
  SetGroupShownFlag(WindowOf(0), !Code::HasFlag(joined, Code::kShown));
  EXPECT_EQ(palettes[0]->GetGroupPositionCode(), joined);
  EXPECT_STREQ(palettes[0]->GetGroupName(), "B");
  palettes[0]->JoinTabGroup("A", false);
  palettes[1]->JoinTabGroup("A", false);
  EXPECT_EQ(palettes[1]->GetGroupPositionCode(), Code::kUnnumbered);
}

TEST_F(DialogGroupsTest, JoiningAnUnknownNameLeavesTheLinksAlone) {
  const auto palettes = Named({5, 5, 3}, 'A');
  palettes[1]->JoinTabGroup("A", true);
  DockPaletteBelow(WindowOf(2), WindowOf(0), true, false);
  const std::string before = Layout(WindowOf(0));
  EXPECT_THROW(palettes[1]->JoinTabGroup("Nobody", false), Tessel::KXErrException);
  EXPECT_EQ(Layout(WindowOf(0)), before);
  EXPECT_EQ(BrokenInvariant(), "");
}

// A, B, C (style 5) one tab group with B in front, D (style 3) docked below; the same under the
// docking palette E. Saved, destroyed, recreated and restored leader first, the rest in every
// order: the same links, codes and front tabs, and after the start the same positions.
TEST_F(DialogGroupsTest, ASavedLayoutComesBackInEveryOrder) {
  struct Case {
    bool underDock;
    const char* layout;
  };
  for (bool started : {false, true}) {
    if (started) SendStarted();
    for (const Case& c : {Case{false, "A B* C | D*"}, Case{true, "E* | A B* C | D*"}}) {
      const std::vector<int32_t> styles =
          c.underDock ? std::vector<int32_t>{13, 5, 5, 5, 3} : std::vector<int32_t>{5, 5, 5, 3};
      const char first = c.underDock ? 'A' - 1 : 'A';
      auto built = Named(styles, first);
      const std::size_t a = c.underDock ? 1 : 0;
      if (c.underDock) {
        Rename(*built[0], "E");
        DockPaletteBelow(WindowOf(a), WindowOf(0), true, false);
      }
      built[a + 1]->JoinTabGroup("A", true);
      built[a + 2]->JoinTabGroup("A", false);
      DockPaletteBelow(WindowOf(a + 3), WindowOf(a), true, false);
      ASSERT_EQ(Layout(WindowOf(0)), c.layout);
      const std::vector<Saved> saved = Save(built);
      EXPECT_EQ(Code::DockIndex(saved[a + 3].code), static_cast<int32_t>(a) + 2);
      EXPECT_EQ(Code::TabIndex(saved[a + 2].code), 3);
      EXPECT_TRUE(Code::HasFlag(saved[a + 1].code, Code::kFrontTab));
      DestroyAll(built);

      std::vector<std::size_t> order(styles.size() - 1);
      std::iota(order.begin(), order.end(), 1);
      do {
        SCOPED_TRACE(testing::Message() << (started ? "started, " : "") << c.layout << ", order "
                                        << testing::PrintToString(order));
        auto made = Named(styles, first);
        if (c.underDock) Rename(*made[0], "E");
        made[0]->SetGroupInfo(saved[0].groupName.c_str(), saved[0].code);
        for (std::size_t i : order)
          made[i]->SetGroupInfo(saved[i].groupName.c_str(), saved[i].code);
        EXPECT_EQ(BrokenInvariant(), "");
        EXPECT_EQ(Layout(WindowOf(0)), c.layout);
        for (std::size_t i = 0; i < made.size(); ++i) {
          EXPECT_EQ(made[i]->GetGroupPositionCode(), saved[i].code) << i;
          EXPECT_EQ(made[i]->GetGroupName(), saved[i].groupName) << i;
          // The stacking under a docking palette is the dock layout's and not compared here.
          if (started && !c.underDock) {
            EXPECT_EQ(Bounds(*made[i]), saved[i].bounds) << i;
          }
        }
        DestroyAll(made);
      } while (std::next_permutation(order.begin(), order.end()));
    }
  }
}

}  // namespace
