// A plug-in's modal dialog from creation to dismissal through the suites: push buttons and check
// boxes on platform controls, scripted clicks and keys, the notifiers the procedures get.
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ScenarioFixture.h"
#include "frame/ZEKContext.h"
#include "handles/LiveHandles.h"

namespace {

using ::testing::ElementsAre;

constexpr ZEKUserData kUserData = static_cast<ZEKUserData>(0x123456789ABCDEF0);
constexpr UInt16 kReturnKey = 0x24;
constexpr UInt16 kEscapeKey = 0x35;
constexpr ResType kDefaultTag = kx::FourCC("dflt");
constexpr int32_t kUserItem = 20;

struct Delivery {
  std::string type;
  bool fromItself;
  int32_t value;
  bool operator==(const Delivery&) const = default;
};

}  // namespace

class ModalScenarioTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    ScenarioFixture::SetUp();
    deliveries.clear();
    dialogNotes.clear();
    forward = true;
  }

  // The grid box's notify procedure: what it got, and the box's value at that moment.
  static void NoteBox(ZEKItemRef item, ZEKNotifierRef notifier) {
    ModalScenarioTest& f = Self();
    // The value is read inside the procedure, so a box that changed only after telling its
    // procedure would be noted with its old value.
    f.deliveries.push_back({f.TypeOf(notifier), f.notifiers->GetItem(notifier) == item,
                            f.items->GetBooleanValue(item)});
  }
  // The dialog's notify procedure: notes (item id, type) of its items' notifiers, then hands on to
  // the default handling or, not forwarding, ends the run itself at the second press of OK.
  static void NoteDialog(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
    ModalScenarioTest& f = Self();
    const ZEKItemRef item = f.notifiers->GetItem(notifier);
    // A notifier about the dialog itself has no item; it gets id 0 and no note, yet is still
    // handed on.
    const int32_t id = item != nullptr ? f.items->GetID(item) : 0;
    if (item != nullptr) f.dialogNotes.push_back(std::to_string(id) + " " + f.TypeOf(notifier));
    // The press count sits behind both tests: with forward true, or for an item other than OK,
    // okPresses stays as it is. On OK's second press EndModal supplies the result kOK in place of
    // the default handling.
    if (f.forward) {
      f.dialogs->DefaultNotify(dialog, notifier);
    } else if (id == kOK && ++f.okPresses == 2) {
      f.dialogs->EndModal(dialog, kOK, 0);
    }
  }
  static ModalScenarioTest& Self() { return static_cast<ModalScenarioTest&>(Current()); }

  std::vector<Delivery> deliveries;
  std::vector<std::string> dialogNotes;
  bool forward = true;
  // Counts only while forward is false. SetUp does not reset it, since gtest builds a new fixture
  // object for each test.
  int okPresses = 0;
};

TEST_F(ModalScenarioTest, ABoxClickedThenOKEndsTheRunWithOKAndLeavesNothingBehind) {
  // The baselines follow WarmUp, so whatever it leaves in place is counted in them and does not
  // look like a leak of this run.
  WarmUp();
  const Counts before = LiveCounts();
  const int32_t scopesBefore = OpenScopes();
  const std::size_t handlesBefore = ZEKSpace::LiveHandles::Count();
  std::vector<bool> defaultRings;
  const int32_t result = RunPrefs(
      [&](Prefs& p) {
        items->SetNotifyProc(p.grid, &NoteBox);
        // Queued ahead of the clicks, so the rings are read in the running dialog before input
        // changes anything. The callback runs after this lambda has returned, hence its own copy
        // of p.
        sim::Input().Call([&, p] {
          for (ZEKItemRef item : {p.ok, p.cancel, p.grid, p.snap})
            defaultRings.push_back(sim::HasDataTag(ControlOf(item), kDefaultTag));
        });
        Click(p.grid);
        Click(p.ok);
      },
      kUserData);

  EXPECT_EQ(result, kOK);
  EXPECT_EQ(prefs.userData, kUserData);
  EXPECT_STREQ(prefs.name, "Prefs");
  // NoteBox is set on the grid box alone, so the click on OK adds no second entry; the box already
  // reads 1 while its procedure runs.
  EXPECT_THAT(deliveries, ElementsAre(Delivery{kUserChanged, true, 1}));
  EXPECT_THAT(defaultRings, ElementsAre(true, false, false, false));
  EXPECT_EQ(OpenScopes(), scopesBefore);
  EXPECT_EQ(LiveCounts(), before);
  EXPECT_EQ(ZEKSpace::LiveHandles::Count(), handlesBefore);
  // The handles taken in init died with the dialog.
  EXPECT_EQ(items->GetID(prefs.ok), 0);
  EXPECT_EQ(dialogs->GetDialogStyle(prefs.dialog), -1);
}

TEST_F(ModalScenarioTest, CancelReturnAndEscapeEndTheRunAndAPressDraggedOffEndsNothing) {
  struct Case {
    const char* what;
    std::function<void(ModalScenarioTest&, Prefs&)> input;
    int32_t expected;
  };
  const Case cases[] = {
      {"Cancel clicked", [](ModalScenarioTest& f, Prefs& p) { f.Click(p.cancel); }, kCancel},
      {"Return", [](ModalScenarioTest&, Prefs&) { sim::Input().Key(kReturnKey); }, kOK},
      {"Escape", [](ModalScenarioTest&, Prefs&) { sim::Input().Key(kEscapeKey); }, kCancel},
      {"OK pressed, dragged off and released, then Escape",
       [](ModalScenarioTest& f, Prefs& p) {
         const Point ok = f.ScreenCenter(p.ok);
         // Point is vertical first: the pointer ends 60 pixels below OK's center, at the same h.
         // The cast is needed because ok.v + 60 is an int, which braces do not narrow.
         sim::Input().Drag(ok, {static_cast<int16_t>(ok.v + 60), ok.h}, 3).Key(kEscapeKey);
       },
       kCancel},
  };
  for (const Case& c : cases) {
    dialogNotes.clear();
    const int32_t result = RunPrefs([&](Prefs& p) {
      dialogs->SetNotifyProc(p.dialog, &NoteDialog);
      c.input(*this, p);
    });
    EXPECT_EQ(result, c.expected) << c.what;
    // Only the press that ends the run tells anyone.
    EXPECT_EQ(dialogNotes.size(), 1u) << c.what;
  }
}

TEST_F(ModalScenarioTest, TheDialogsNotifyProcedureDecidesWhetherOKEndsTheRun) {
  EXPECT_EQ(RunPrefs([&](Prefs& p) {
              dialogs->SetNotifyProc(p.dialog, &NoteDialog);
              Click(p.ok);
            }),
            kOK);
  // The leading number is the item id: OK is 7, the grid box 3.
  EXPECT_THAT(dialogNotes, ElementsAre("7 ZEK User Changed Notifier"));

  // Not handed on, a click on OK is only news; the procedure ends the run at the second one.
  dialogNotes.clear();
  // The first run left okPresses at 0, as it forwarded. Now OK makes it 1, the grid box leaves it,
  // and OK makes it 2, which ends the run.
  forward = false;
  EXPECT_EQ(RunPrefs([&](Prefs& p) {
              dialogs->SetNotifyProc(p.dialog, &NoteDialog);
              Click(p.ok);
              Click(p.grid);
              Click(p.ok);
            }),
            kOK);
  EXPECT_THAT(dialogNotes, ElementsAre("7 ZEK User Changed Notifier", "3 ZEK User Changed Notifier",
                                       "7 ZEK User Changed Notifier"));
}

TEST_F(ModalScenarioTest, ACheckBoxGoesFromUnknownToOnToOffAndItsValueReadsAlikeInEveryForm) {
  // An unknown box's raw control value: 2 with the appearance flag set, otherwise -1. The suite's
  // number getters answer 0 for it either way.
  const int32_t mixed = ZEKContext::Get()->GetAppearanceFlag() ? 2 : -1;
  struct Reading {
    int32_t control;
    bool known;
    int32_t asInt;
    ZEKFixed asFixed;
    float asFloat;
    bool operator==(const Reading&) const = default;
  };
  std::vector<Reading> readings;
  auto read = [&](ZEKItemRef box) {
    readings.push_back({sim::Control(ControlOf(box))->value, items->IsKnown(box) != 0,
                        items->GetIntValue(box), items->GetFixedValue(box),
                        items->GetFloatValue(box)});
  };
  RunPrefs([&](Prefs& p) {
    items->SetKnown(p.snap, 0);
    // The reads are queued between the clicks; called directly here they would all see the box
    // before any click.
    sim::Input().Call([&, p] { read(p.snap); });
    Click(p.snap);
    sim::Input().Call([&, p] { read(p.snap); });
    Click(p.snap);
    sim::Input().Call([&, p] { read(p.snap); });
    // Neither click on the check box ends the run, so the end is queued after the input.
    EndAfterInput(p, kCancel);
  });
  // On reads 65536 as a fixed number, 1 times 2 to the 16th. The second click leads to known off,
  // not back to unknown.
  EXPECT_THAT(readings,
              ElementsAre(Reading{mixed, false, 0, 0, 0.0f}, Reading{1, true, 1, 65536, 1.0f},
                          Reading{0, true, 0, 0, 0.0f}));
}

TEST_F(ModalScenarioTest, TheOldestTablesRunTheSameDialogWithoutAName) {
  const auto* dialogs2 = Acquire<ZEKDialogSuite2>(ZEK_DIALOG_SUITE, 2);
  const auto* items3 = Acquire<ZEKItemSuite3>(ZEK_ITEM_SUITE, 3);
  // A static member of a local class cannot use the function's automatic variables, so Build gets
  // the tables through these statics. They are assigned separately because a static's initializer
  // runs once per process.
  static const ZEKDialogSuite2* oldDialogs;
  static const ZEKItemSuite3* oldItems;
  oldDialogs = dialogs2;
  oldItems = items3;
  struct OldInit {
    static KXErr Build(ZEKDialogRef dialog) {
      ScenarioFixture& f = Current();
      f.prefs = Prefs{dialog};
      f.prefs.name = oldDialogs->GetDialogName(dialog);
      oldDialogs->SetDefaultItemID(dialog, kOK);
      oldDialogs->SetCancelItemID(dialog, kCancel);
      // Flipped before each use, so the first item comes from the item suite, the second from the
      // dialog suite, and so on in turn.
      bool byDialog = true;
      f.AddItems(f.prefs, [&](int32_t id, const char* type, const ZEKRect& bounds) {
        // Half through each table's creator.
        byDialog = !byDialog;
        return byDialog
                   ? oldDialogs->CreateItemWithoutOptions(dialog, id, type, &bounds, nullptr, 0)
                   : oldItems->CreateWithoutOptions(dialog, id, type, &bounds, nullptr, 0);
      });
      f.Click(f.prefs.grid);
      f.Click(f.prefs.ok);
      return 0;
    }
  };
  EXPECT_EQ(dialogs2->ModalWithoutName(client_, 0, kModalStyle, &OldInit::Build, 0), kOK);
  EXPECT_STREQ(prefs.name, "");
}

TEST_F(ModalScenarioTest, AModalRunInsideANotifyProcedureEndsOnItsOwnAndTheOuterRunGoesOn) {
  static int32_t innerResult;
  innerResult = -1;
  struct Nested {
    static void OnGrid(ZEKItemRef, ZEKNotifierRef) {
      ScenarioFixture& f = Current();
      // A copy, because the inner RunPrefs puts its own dialog's items into f.prefs.
      const Prefs outer = f.prefs;
      innerResult = f.RunPrefs([](Prefs& p) { Current().Click(p.cancel); });
      // The outer dialog's items are clicked once the inner run has ended.
      f.prefs = outer;
      // The outer run's one click on OK comes from here, so it ends only after the nested run has
      // returned.
      f.Click(outer.ok);
    }
  };
  EXPECT_EQ(RunPrefs([&](Prefs& p) {
              items->SetNotifyProc(p.grid, &Nested::OnGrid);
              Click(p.grid);
            }),
            kOK);
  EXPECT_EQ(innerResult, kCancel);
}

TEST_F(ModalScenarioTest, AUserItemIsDrawnAndTrackedByItsProcedures) {
  static int draws, tracks;
  draws = tracks = 0;
  struct UserItem {
    static void Draw(ZEKItemRef, ZEKDrawerRef drawer) { draws += drawer != nullptr ? 1 : 0; }
    // Like an about box: a click anywhere on it ends the run.
    static unsigned char Track(ZEKItemRef item, ZEKTrackerRef) {
      ScenarioFixture& f = Current();
      // Ends the run at the first call; tracking may call again, and those calls are only counted.
      if (++tracks == 1) f.dialogs->EndModal(f.items->GetDialog(item), kUserItem, 0);
      return 0;
    }
  };
  EXPECT_EQ(RunPrefs([&](Prefs& p) {
              const ZEKRect bounds{54, 150, 68, 200};
              const ZEKItemRef user =
                  dialogs->CreateItem(p.dialog, kUserItem, "ZEK User Type", &bounds, nullptr, 0, 0);
              ASSERT_NE(user, nullptr);
              EXPECT_STREQ(items->GetItemType(user), "ZEK User Type");
              items->SetDrawProc(user, &UserItem::Draw);
              items->SetTrackProc(user, &UserItem::Track);
              Click(user);
            }),
            kUserItem);
  EXPECT_GE(draws, 1);
  EXPECT_GE(tracks, 1);
}

TEST_F(ModalScenarioTest, EveryClickOfAQuickSeriesReachesTheButton) {
  static int presses;
  struct Counter {
    static void Note(ZEKItemRef, ZEKNotifierRef notifier) {
      if (Self().TypeOf(notifier) == kUserChanged) ++presses;
    }
  };
  // The pause after each click's release, before the next press: the presses come 2 and 3 ticks
  // apart, each a double or triple click of the one before.
  for (const UInt32 pause : {17u, 34u}) {
    presses = 0;
    RunPrefs([&](Prefs& p) {
      const ZEKRect bounds{52, 20, 68, 90};
      const ZEKItemRef button =
          dialogs->CreateItem(p.dialog, kUserItem, kPushButton, &bounds, nullptr, 0, 0);
      items->SetText(button, "Apply");
      items->SetNotifyProc(button, &Counter::Note);
      const Point where = ScreenCenter(button);
      // One click here and 99 in the loop make 100. Each After sets the gap before its own click,
      // so only the first one waits for the longer user pause.
      sim::Input().After(kUserPause).Click(where);
      for (int click = 1; click < 100; ++click)
        sim::Input().After(pause).Click(where);
      EndAfterInput(p, kCancel);
    });
    // An exact count: fewer would mean presses swallowed as double clicks, more would mean a press
    // reported twice.
    EXPECT_EQ(presses, 100) << pause << " ms between clicks";
  }
}
