// Standard alerts from the dialog layer on both platform paths, read back from the stand-in's
// alert log.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Dialogs.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "AlertFixture.h"
#include "carbon/dialogs/AlertButtonTexts.h"
#include "carbon/dialogs/StandardAlertRecord.h"

namespace {

std::vector<EventRecord> hostEvents;

int32_t RecordHostEvent(const EventRecord* event) {
  hostEvents.push_back(*event);
  return 0;
}

// A click item that counts its cursor updates.
class CursorItem : public ClickItem {
 public:
  static constexpr const char* kType = "ZEK Alert Cursor Type";
  using ClickItem::ClickItem;
  static ZEKItem* Make(const ZEKItemFactory::Arguments& a) { return new CursorItem(a); }
  void UpdateCursor() override { ++cursorUpdates; }
  int cursorUpdates = 0;
};

}  // namespace

using StandardAlertRecordTest = AlertFixture;

// A message alert is one caution alert with the default-text override (else the platform's OK)
// and no other button; the override is gone afterwards. Every string and the filter go with the
// alert, on both paths.
TEST_F(StandardAlertRecordTest, MessageAlertShowsTheMessageWithOneButtonOnBothPaths) {
  for (const AlertPath& path : kAlertPaths) {
    SCOPED_TRACE(path.name);
    StartOn(path);
    const AlertCounts before = LiveAlertCounts();
    const int beeps = sim::BeepCount();
    sim::AnswerAlert(kAlertStdAlertOKButton);
    MessageAlert(ZEKString("Enter a number from 0 pt to 100 pt."));
    AlertButtonOverrides().defaultText = ZEKString("Fine");
    sim::AnswerAlert(kAlertStdAlertOKButton);
    MessageAlert(ZEKString("Again"));
    sim::AnswerAlert(kAlertStdAlertOKButton);
    MessageAlert(ZEKString("Once more"));

    ASSERT_EQ(sim::Alerts().size(), 3u);
    const sim::AlertRecord& first = sim::Alerts()[0];
    EXPECT_EQ(first.kind, kAlertCautionAlert);
    EXPECT_EQ(first.message, "Enter a number from 0 pt to 100 pt.");
    EXPECT_EQ(first.explanation, "");
    EXPECT_EQ(first.classic, path.classic);
    EXPECT_EQ(ButtonsOf(first), (AlertButtons{"DEFAULT", "NONE", "NONE"}));
    EXPECT_EQ(ButtonsOf(sim::Alerts()[1]), (AlertButtons{"Fine", "NONE", "NONE"}));
    EXPECT_EQ(ButtonsOf(sim::Alerts()[2]), (AlertButtons{"DEFAULT", "NONE", "NONE"}));
    EXPECT_EQ(sim::BeepCount(), beeps + 3);
    EXPECT_EQ(LiveAlertCounts(), before);
  }
}

// Default and cancel texts number their buttons 1 and 2; an empty text is the platform's own; the
// item the user chose comes back.
TEST_F(StandardAlertRecordTest, ButtonTextsAndTheItemHitOnBothPaths) {
  for (const AlertPath& path : kAlertPaths) {
    SCOPED_TRACE(path.name);
    StartOn(path);
    const AlertCounts before = LiveAlertCounts();
    {
      StandardAlertRecord alert(kAlertStopAlert, ZEKString("Replace the file?"));
      alert.SetDefaultButtonText(ZEKString("Replace"));
      alert.SetCancelButtonText(ZEKString());
      alert.SetOtherButtonText(ZEKString("Keep Both"));
      // A text set twice replaces the first.
      alert.SetDefaultButtonText(ZEKString("Replace All"));
      sim::AnswerAlert(kAlertStdAlertOtherButton);
      EXPECT_EQ(alert.Run(), kAlertStdAlertOtherButton);
    }
    const sim::AlertRecord& record = sim::Alerts().back();
    EXPECT_EQ(record.kind, kAlertStopAlert);
    EXPECT_EQ(record.message, "Replace the file?");
    EXPECT_EQ(ButtonsOf(record), (AlertButtons{"Replace All", "DEFAULT", "Keep Both"}));
    EXPECT_EQ(LiveAlertCounts(), before);
  }
}

// A platform failure throws OSErrException with the platform's code and leaves no string, filter,
// alert or window behind.
TEST_F(StandardAlertRecordTest, PlatformFailuresThrowAndLeakNothing) {
  struct Case {
    const char* name;
    SInt32 system;
    sim::Api api;
  };
  const Case cases[] = {{"create", 0x1010, sim::Api::CreateStandardAlert},
                        {"run", 0x1010, sim::Api::RunStandardAlert},
                        {"classic", 0x0922, sim::Api::StandardAlert}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn({c.name, c.system, false});
    const AlertCounts before = LiveAlertCounts();
    sim::Fail(c.api).With(-108);
    EXPECT_EQ(ThrownOSErr([] {
                StandardAlertRecord alert(kAlertCautionAlert, ZEKString("Out of range"));
                alert.SetDefaultButtonText(ZEKString("OK then"));
                alert.SetCancelButtonText(ZEKString("No"));
                alert.Run();
              }),
              -108);
    EXPECT_TRUE(sim::Alerts().empty());
    EXPECT_EQ(LiveAlertCounts(), before);
  }
}

// The filter: keys the standard filter knows end there; null and high-level events reach the
// host, updates reach it (stamped with the tick count from 10.0 on) when no dialog took them,
// and an activation retitles the alert with the host's name from 10.0 on.
TEST_F(StandardAlertRecordTest, TheFilterServesTheHostAndRetitlesTheAlert) {
  for (const AlertPath& path : kAlertPaths) {
    SCOPED_TRACE(path.name);
    StartOn(path);
    ZEKContext& context = *ZEKContext::Get();
    context.SetHostEventProc(&RecordHostEvent);
    context.SetHostString(ZEKString("Host App"));
    hostEvents.clear();
    WindowRef document = nullptr;
    const Rect content{300, 300, 400, 500};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &content, &document),
              noErr);
    sim::Advance(1000000);
    const EventRecord update{updateEvt, reinterpret_cast<uintptr_t>(document), 7, {}, 0};
    sim::AnswerAlert(kAlertStdAlertOKButton,
                     {EventRecord{activateEvt, 0, 0, {}, 0}, EventRecord{nullEvent, 0, 0, {}, 0},
                      update, EventRecord{kHighLevelEvent, 0, 0, {}, 0},
                      EventRecord{keyDown, '\r', 0, {}, 0}, EventRecord{keyDown, 'a', 0, {}, 0}});
    MessageAlert(ZEKString("Message"));
    const sim::AlertRecord& record = sim::Alerts().back();
    EXPECT_EQ(record.filterResults, (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(record.windowTitle, path.classic ? "" : "Host App");
    std::vector<UInt16> kinds;
    for (const EventRecord& event : hostEvents)
      kinds.push_back(event.what);
    EXPECT_EQ(kinds, (std::vector<UInt16>{nullEvent, updateEvt, kHighLevelEvent}));
    ASSERT_EQ(hostEvents.size(), 3u);
    EXPECT_EQ(hostEvents[1].when, path.classic ? 7u : TickCount());
    DisposeWindow(document);
  }
}

// After an alert the item being tracked in the front modal dialog shows its cursor again; under
// a window in front it is left alone.
TEST_F(StandardAlertRecordTest, TheTrackedItemOfTheFrontModalDialogShowsItsCursorAgain) {
  StartWith();
  ZEKItemFactory::Model().Register(CursorItem::kType, &CursorItem::Make);
  for (const bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "covered" : "in front");
    int updates = -1;
    Build build = [&](ZEKDialog& dialog) {
      auto* item = static_cast<CursorItem*>(
          dialog.CreateItem(2, CursorItem::kType, {30, 10, 45, 90}, {}, 0, 0));
      item->onMouseUp = [&dialog, item, &updates, covered] {
        WindowRef cover = nullptr;
        if (covered) {
          const Rect content{400, 400, 450, 500};
          CreateNewWindow(kAlertWindowClass, kWindowNoAttributes, &content, &cover);
          ShowWindow(cover);
        }
        const int before = item->cursorUpdates;
        sim::AnswerAlert(kAlertStdAlertOKButton);
        MessageAlert(ZEKString("Message"));
        updates = item->cursorUpdates - before;
        if (cover != nullptr) DisposeWindow(cover);
        dialog.EndModal(1, true);
      };
      sim::Input().Click(GlobalCenter(*item));
    };
    EXPECT_EQ(RunModal(build), 1);
    EXPECT_EQ(updates, covered ? 0 : 1);
  }
}

// A button text is the plug-in's override, else the host's string of list -4100.
TEST_F(StandardAlertRecordTest, AnOverrideButtonTextWinsOverTheStringList) {
  StartWith();
  host().Strings().Set(-4100, 12, "Oui");
  ZEKString text("stale");
  GetButtonTextOrDefault(text, ZEKString("Ja"), 12);
  EXPECT_FALSE(text != ZEKString("Ja"));
  GetButtonTextOrDefault(text, ZEKString(), 12);
  EXPECT_FALSE(text != ZEKString("Oui"));
}
