#include <mac/Dialogs.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <mac/Resources.h>
#include <sim_gtest.h>

#include "AlertWindowProbe.h"

#include <string>
#include <vector>

namespace {

constexpr SInt16 kAlertID = 128;
constexpr SInt16 kItemListID = 200;
constexpr uint8_t kButton = 4;
constexpr uint8_t kStatic = 8;
constexpr uint8_t kIcon = 32;
constexpr uint8_t kDisabled = 0x80;
constexpr Rect kBounds{40, 60, 160, 400};

class ResourceAlertTest : public sim::SimTest {
 protected:
  // An 'ALRT' and its item list in a file of its own on top of the chain.
  static void AddAlert(const std::vector<sim::DialogItem>& items) {
    sim::AddResourceFile("alerts")
        .Add(FourCC("ALRT"), kAlertID, sim::AlertTemplate(kBounds, kItemListID))
        .Add(FourCC("DITL"), kItemListID, sim::DialogItemList(items));
  }

  static sim::DialogItem Item(uint8_t type, std::string_view text) {
    return sim::TextItem(type, {}, text);
  }

  static std::vector<std::string> Buttons(const sim::AlertRecord& record) {
    return {record.defaultButton.text, record.cancelButton.text, record.otherButton.text};
  }
};

// ^0 to ^3 are replaced in every static text, each time they occur; a text never set is empty, a
// null text keeps the one before, and anything else after a caret stays as written. Replacements
// are not searched again, and the texts reach the log in UTF-8.
TEST_F(ResourceAlertTest, ParamTextReplacesTheMarkersOfTheStaticTexts) {
  const unsigned char first[] =
      "\x06"
      "caf\x8E^1";  // Mac Roman e-acute
  const unsigned char second[] = "\x03two";
  const unsigned char other[] = "\x05other";
  struct Case {
    const char* name;
    const char* text;
    std::string logged;
  };
  const Case cases[] = {
      {"each marker", "^0|^1|^2|^3", "café^1|other||"},
      {"repeated", "^1^1 ^0", "otherother café^1"},
      {"not a marker", "^4 ^^ ^a 50^", "^4 ^^ ^a 50^"},
      {"caret before a marker", "^^2", "^"},
      {"no markers", "plain", "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Reset({});
    ParamText(first, second, nullptr, nullptr);
    ParamText(nullptr, other, nullptr, nullptr);
    AddAlert({Item(kButton, "OK"), Item(kStatic, c.text), Item(kIcon, "")});
    sim::AnswerAlert(1);
    EXPECT_EQ(CautionAlert(kAlertID, nullptr), 1);
    ASSERT_EQ(sim::Alerts().size(), 1u);
    EXPECT_EQ(sim::Alerts().back().statics, std::vector<std::string>{c.logged});
  }
}

// Each call logs its own kind, the 'ALRT' ID, every static text in order and items 1 to 3 as the
// buttons; the scripted item comes back and the alert's window is gone afterwards.
TEST_F(ResourceAlertTest, EachAlertLogsItsKindTextsAndButtons) {
  using Call = DialogItemIndex (*)(SInt16, ModalFilterUPP);
  struct Case {
    const char* name;
    Call call;
    AlertType kind;
    std::vector<sim::DialogItem> items;
    DialogItemIndex answer;
    std::vector<std::string> statics;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {"stop, two buttons",
       &StopAlert,
       kAlertStopAlert,
       {Item(kButton, "OK"), Item(kButton, "Cancel"), Item(kStatic, "Gone")},
       2,
       {"Gone"},
       {"OK", "Cancel", "NONE"}},
      {"note, disabled static",
       &NoteAlert,
       kAlertNoteAlert,
       {Item(kButton, "OK"), Item(kStatic | kDisabled, "A"), Item(kStatic, "B")},
       1,
       {"A", "B"},
       {"OK", "NONE", "NONE"}},
      {"caution, three buttons",
       &CautionAlert,
       kAlertCautionAlert,
       {Item(kButton, "Save"), Item(kButton, "Don't"), Item(kButton, "Cancel")},
       3,
       {},
       {"Save", "Don't", "Cancel"}},
      {"plain, icon first",
       &Alert,
       kAlertPlainAlert,
       {Item(kIcon, ""), Item(kStatic, "Hi")},
       1,
       {"Hi"},
       {"NONE", "NONE", "NONE"}},
      {"empty item list", &Alert, kAlertPlainAlert, {}, 1, {}, {"NONE", "NONE", "NONE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Reset({});
    AddAlert(c.items);
    sim::AnswerAlert(c.answer);
    EXPECT_EQ(c.call(kAlertID, nullptr), c.answer);
    EXPECT_EQ(ResError(), noErr);
    ASSERT_EQ(sim::Alerts().size(), 1u);
    const sim::AlertRecord& record = sim::Alerts().back();
    EXPECT_EQ(record.kind, c.kind);
    EXPECT_EQ(record.resourceID, kAlertID);
    EXPECT_FALSE(record.classic);
    EXPECT_EQ(record.message, "");
    EXPECT_EQ(record.statics, c.statics);
    EXPECT_EQ(Buttons(record), c.buttons);
    EXPECT_EQ(record.itemHit, c.answer);
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), 0u);
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Dialog), 0u);
  }
}

// The filter sees a visible class-2 window of the 'ALRT' bounds for each scripted event; the
// standard filter presses item 1 on Return, and what the filter answered is logged.
TEST_F(ResourceAlertTest, TheFilterRunsOverTheScriptedEventsInTheAlertWindow) {
  const alerts_test::AlertWindowProbe probe;
  AddAlert({Item(kButton, "OK"), Item(kStatic, "x")});
  const EventRecord returnKey{keyDown, '\r', 0, {}, 0};
  const EventRecord nothing{nullEvent, 0, 0, {}, 0};
  sim::AnswerAlert(1, {nothing, EventRecord{activateEvt, 0, 0, {}, 0}, returnKey});
  EXPECT_EQ(StopAlert(kAlertID, probe.Upp()), 1);
  EXPECT_EQ(sim::Alerts().back().filterResults, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(sim::Alerts().back().windowTitle, "Host");
  ASSERT_EQ(alerts_test::AlertWindowProbe::Seen().size(), 3u);
  for (const alerts_test::WindowSeen& seen : alerts_test::AlertWindowProbe::Seen()) {
    EXPECT_EQ(seen.windowClass, kMovableAlertWindowClass);
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ((std::vector<SInt16>{seen.content.top, seen.content.left, seen.content.bottom,
                                   seen.content.right}),
              (std::vector<SInt16>{kBounds.top, kBounds.left, kBounds.bottom, kBounds.right}));
  }
}

// A missing or cut resource, an injected failure or a stale filter gives -1 with ResError set and
// leaves no window; an item list that lies about its length shows the items it holds whole.
TEST_F(ResourceAlertTest, MissingCutAndFailedAlertsAnswerMinusOne) {
  struct Case {
    const char* name;
    bool alert;
    std::vector<uint8_t> alertBytes;
    bool itemList;
    OSErr error;
  };
  const Case cases[] = {
      {"no ALRT", false, {}, true, resNotFound},
      {"no DITL", true, sim::AlertTemplate(kBounds, kItemListID), false, resNotFound},
      {"cut ALRT", true, {0, 40, 0, 60, 0, 160, 1, 144, 0, 200, 0}, true, resNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Reset({});
    auto file = sim::AddResourceFile("alerts");
    if (c.alert) file.Add(FourCC("ALRT"), kAlertID, c.alertBytes);
    if (c.itemList) file.Add(FourCC("DITL"), kItemListID, sim::DialogItemList({}));
    EXPECT_EQ(NoteAlert(kAlertID, nullptr), -1);
    EXPECT_EQ(ResError(), c.error);
    EXPECT_TRUE(sim::Alerts().empty());
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), 0u);
  }

  sim::Reset({});
  AddAlert({Item(kButton, "OK")});
  using Call = DialogItemIndex (*)(SInt16, ModalFilterUPP);
  const struct {
    sim::Api api;
    Call call;
    OSErr status;
  } faults[] = {{sim::Api::Alert, &Alert, memFullErr},
                {sim::Api::StopAlert, &StopAlert, resNotFound},
                {sim::Api::NoteAlert, &NoteAlert, memFullErr},
                {sim::Api::CautionAlert, &CautionAlert, memFullErr}};
  for (const auto& fault : faults) {
    SCOPED_TRACE(std::string(sim::ApiName(fault.api)));
    if (fault.status == memFullErr) {
      sim::Fail(fault.api);
    } else {
      sim::Fail(fault.api).With(fault.status);
    }
    EXPECT_EQ(fault.call(kAlertID, nullptr), -1);
    EXPECT_EQ(ResError(), fault.status);
    EXPECT_TRUE(sim::Alerts().empty());
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), 0u);
  }

  ModalFilterUPP stale = NewModalFilterUPP(&StdFilterProc);
  DisposeModalFilterUPP(stale);
  {
    sim::ExpectMisuse misuse("StopAlert");
    EXPECT_EQ(StopAlert(kAlertID, stale), -1);
    EXPECT_EQ(ResError(), paramErr);
  }
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), 0u);

  sim::AddResourceFile("lying").Add(
      FourCC("DITL"), kItemListID,
      sim::DialogItemList({Item(kButton, "OK"), Item(kStatic, "Whole"),
                           sim::DialogItem{{}, kStatic, {'a'}, uint8_t{200}}},
                          int16_t{40}));
  sim::AnswerAlert(1);
  EXPECT_EQ(CautionAlert(kAlertID, nullptr), 1);
  EXPECT_EQ(sim::Alerts().back().statics, std::vector<std::string>{"Whole"});
}

}  // namespace
