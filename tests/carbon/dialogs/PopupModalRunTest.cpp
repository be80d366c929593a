// The popup-modal loop over scripted input: how each kind of input ends or continues the run,
// what reaches the application again, and the state the run hands back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <mac/MacErrors.h>

#include "ModalFixture.h"

namespace {

using ::testing::IsEmpty;

constexpr UInt16 kLetterA = 0x00;

// A style-9 dialog opened from a floating dialog W that lies beside it and has a popup item, and
// a document window below both.
class PopupModalRunTest : public ModalFixture {
 public:
  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    opener = Active(kPaletteStyle);
    opener->SetBoundsRect({200, 300, 300, 500});
    opener->Show(true);
    popupItem = AddSpy(*opener, 1);
    popupItem->SetItemType("ZEK Popup Control Type");
    popup = New(ZEKDialog::kPopupModalStyle);
    popup->SetBoundsRect({60, 40, 160, 240});
    const Rect bounds{360, 40, 460, 240};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &document), noErr);
    ShowWindow(document);
  }
  void TearDown() override {
    DisposeWindow(document);
    ModalFixture::TearDown();
  }

  // Points the script uses.
  Point OutsideInOpener() const {
    const ZEKRect r = opener->GetBoundsRect();
    return {static_cast<int16_t>(r.bottom - 10), static_cast<int16_t>(r.right - 10)};
  }
  // The first point of the document window's frame that FindWindow calls its drag part.
  Point OnDocumentDragPart() const {
    const Rect frame = RegionBoundsOf(document, kWindowStructureRgn);
    for (int16_t v = frame.top; v < frame.bottom; ++v) {
      for (int16_t h = frame.left; h < frame.right; ++h) {
        WindowRef window = nullptr;
        if (FindWindow({v, h}, &window) == inDrag && window == document) {
          return {v, h};
        }
      }
    }
    ADD_FAILURE() << "no drag part";
    return {frame.top, frame.left};
  }
  Point OnPopupItem() const { return GlobalCenter(*popupItem); }
  // The popup's run is over once the script has nothing left; without this step a run that went
  // on would starve.
  void EndIfStillRunning() {
    sim::Input().Wait(100).Call([this] {
      continued = true;
      popup->EndModal(7, false);
    });
  }

  RecordingMacDialog* opener = nullptr;
  SpyItem* popupItem = nullptr;
  RecordingMacDialog* popup = nullptr;
  WindowRef document = nullptr;
  bool continued = false;
};

struct PopupCase {
  const char* name;
  std::function<void(PopupModalRunTest&)> script;
  int32_t result;
  bool continues;
  // What the application gets again, if anything.
  std::optional<UInt16> reposted;
};

class PopupModalTable : public PopupModalRunTest,
                        public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupModalTable, EndsOrContinuesAsTheInputAsks) {
  const PopupCase& c = GetParam();
  c.script(*this);
  if (c.continues) EndIfStillRunning();
  const RunState before = State();
  EXPECT_EQ(popup->RunEventLoop(0, 0), c.result);
  EXPECT_EQ(continued, c.continues);
  const std::vector<sim::PostedEvent> posted = sim::PostedEvents();
  if (c.reposted) {
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].what, *c.reposted);
  } else {
    EXPECT_THAT(posted, IsEmpty());
  }
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_EQ(State(), before);
}

void Keys(PopupModalRunTest&, UInt16 key) {
  sim::Input().Key(key);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PopupModalTable,
    ::testing::Values(
        PopupCase{"OutsideClick",
                  [](PopupModalRunTest& t) { sim::Input().Click(t.OutsideInOpener()); }, 1, false,
                  mouseDown},
        PopupCase{"ClickOnOpenerPopup",
                  [](PopupModalRunTest& t) { sim::Input().Click(t.OnPopupItem()); }, 1, false,
                  std::nullopt},
        PopupCase{"ClickOnDragPart",
                  [](PopupModalRunTest& t) { sim::Input().Click(t.OnDocumentDragPart()); }, 1,
                  false, std::nullopt},
        PopupCase{"Escape", [](PopupModalRunTest& t) { Keys(t, 0x35); }, 0, false, std::nullopt},
        PopupCase{"Return", [](PopupModalRunTest& t) { Keys(t, 0x24); }, 1, false, std::nullopt},
        PopupCase{"Enter", [](PopupModalRunTest& t) { Keys(t, 0x4C); }, 1, false, std::nullopt},
        PopupCase{"Tab", [](PopupModalRunTest& t) { Keys(t, 0x30); }, 1, true, std::nullopt},
        PopupCase{"Arrow", [](PopupModalRunTest& t) { Keys(t, 0x7D); }, 1, true, std::nullopt},
        PopupCase{"Shift", [](PopupModalRunTest& t) { Keys(t, 0x38); }, 1, true, std::nullopt},
        PopupCase{"Letter", [](PopupModalRunTest& t) { Keys(t, kLetterA); }, 1, false, keyDown},
        PopupCase{"LetterNotReposted",
                  [](PopupModalRunTest& t) {
                    sim::Fail(sim::Api::PostEvent);
                    Keys(t, kLetterA);
                  },
                  1, true, std::nullopt},
        PopupCase{"Update",
                  [](PopupModalRunTest& t) { sim::Input().Call([&t] { t.popup->Invalidate(); }); },
                  1, true, std::nullopt},
        PopupCase{"EndModalSeven", [](PopupModalRunTest&) {}, 1, true, std::nullopt}),
    [](const ::testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

// A suspend ends the run and hides the window; the opener is the active dialog again.
TEST_F(PopupModalRunTest, ApplicationDeactivationEndsAndHides) {
  sim::Input().AppDeactivate();
  EXPECT_EQ(popup->RunEventLoop(0, 0), 1);
  EXPECT_FALSE(IsWindowVisible(popup->GetWindowRef()));
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), opener);
}

// Keys reach the popup while it runs, not the dialog that opened it, which is active again after.
TEST_F(PopupModalRunTest, ThePopupIsTheActiveDialogWhileItRuns) {
  ZEKDialog* activeInRun = nullptr;
  sim::Input().Call([&] {
    activeInRun = ZEKDialog::GetActiveDialog();
    popup->EndModal(7, false);
  });
  EXPECT_EQ(popup->RunEventLoop(0, 0), 1);
  EXPECT_EQ(activeInRun, popup);
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), opener);
}

// Inside the run the host hears of a modal loop and edge items refuse focus; the idle timer is
// paused without its count changing.
TEST_F(PopupModalRunTest, RunHoldsTheLoopFlagsAndPausesTheIdleTimer) {
  RetainIdleTimer();
  bool modalLoop = false, inRunEventLoop = false, timerInstalled = true;
  int32_t uses = 0;
  sim::Input().Call([&] {
    modalLoop = ZEKContext::Get()->IsModalLoopRunning();
    inRunEventLoop = RunEventLoopScope::IsInRunEventLoop();
    timerInstalled = IsIdleTimerInstalled();
    uses = GetIdleTimerUseCount();
    popup->EndModal(7, false);
  });
  EXPECT_EQ(popup->RunEventLoop(0, 0), 1);
  EXPECT_TRUE(modalLoop);
  EXPECT_TRUE(inRunEventLoop);
  EXPECT_FALSE(timerInstalled);
  EXPECT_EQ(uses, 1);
  EXPECT_FALSE(RunEventLoopScope::IsInRunEventLoop());
  EXPECT_TRUE(IsIdleTimerInstalled());
  ReleaseIdleTimer();
}

// The runner makes the style-9 dialog from the plug-in and destroys it after the run.
TEST_F(PopupModalRunTest, RunnerDestroysItsDialog) {
  const RunState before = State();
  sim::Input().Key(0x35);
  EXPECT_EQ(MacDialog::RunStyleNineModal(client(), "Popup", 0, {}, 0), 0);
  RunState after = State();
  after.regions = before.regions;
  EXPECT_EQ(after, before);
}

}  // namespace
