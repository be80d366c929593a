// The basic suite's alerts and colour picker through the installed platform service: button
// texts from the overrides, the string list or the platform, the item mapped to a result, events
// served underneath, the dialog manager's caution alert and the picker.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Dialogs.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>
#include <mac/Resources.h>
#include <sim/sim.h>

#include "AlertFixture.h"
#include "DialogStyles.h"
#include "model/dialogs/ZEKAlertService.h"

namespace {

constexpr int32_t kNoResult = -1;
constexpr int16_t kCautionAlertID = 1005;

ZEKAlertService& Service() {
  return ZEKAlertService::Get();
}

// The texts a plug-in sets, in the suite's order: other, cancel, default.
void SetOverrides() {
  Service().SetAlertButtonTexts(ZEKString("Nein"), ZEKString("Abbrechen"), ZEKString("Ja"));
}

struct AlertRow {
  const char* name;
  AlertType kind;
  int32_t (*run)(const ZEKString& message);
  AlertButtons overridden, fromStrings, plain;
  std::array<int32_t, 3> results;  // for items 1, 2 and 3
};

const AlertRow kAlertRows[] = {
    {"stop",
     kAlertStopAlert,
     [](const ZEKString& m) {
       Service().ErrorAlert(m);
       return kNoResult;
     },
     {"Ja", "NONE", "NONE"},
     {"DEFAULT", "NONE", "NONE"},
     {"DEFAULT", "NONE", "NONE"},
     {kNoResult, kNoResult, kNoResult}},
    {"caution",
     kAlertCautionAlert,
     [](const ZEKString& m) {
       Service().MessageAlert(m);
       return kNoResult;
     },
     {"Ja", "NONE", "NONE"},
     {"DEFAULT", "NONE", "NONE"},
     {"DEFAULT", "NONE", "NONE"},
     {kNoResult, kNoResult, kNoResult}},
    {"yes/no",
     kAlertCautionAlert,
     [](const ZEKString& m) { return static_cast<int32_t>(Service().YesNoAlert(m)); },
     {"Ja", "Nein", "NONE"},
     {"Oui", "Non", "NONE"},
     {"DEFAULT", "DEFAULT", "NONE"},
     {1, 0, 0}},
    {"yes/no/cancel",
     kAlertCautionAlert,
     [](const ZEKString& m) { return Service().YesNoCancelAlert(m); },
     {"Ja", "Abbrechen", "Nein"},
     {"Oui", "DEFAULT", "Non"},
     {"DEFAULT", "DEFAULT", "DEFAULT"},
     {1, 2, 0}},
};

std::vector<uint16_t> Kinds(const std::vector<kxhost::EventSeen>& events) {
  std::vector<uint16_t> kinds;
  for (const kxhost::EventSeen& event : events)
    kinds.push_back(event.what);
  return kinds;
}

int draws = 0;
void CountDraw(ZEKDialogRef, ZEKDrawerRef) {
  ++draws;
}

}  // namespace

class AlertServiceTest : public AlertFixture {
 protected:
  void SetYesNoStrings(bool present) {
    if (present) {
      host().Strings().Set(-4100, 12, "Oui");
      host().Strings().Set(-4100, 13, "Non");
    } else {
      host().Strings().Remove(-4100, 12);
      host().Strings().Remove(-4100, 13);
    }
  }
  // The dialog manager's own caution alert: an OK button and the message.
  void AddCautionAlert() {
    host().ResourceFile(plugin()).Add(FourCC("ALRT"), kCautionAlertID,
                                      sim::AlertTemplate({40, 40, 140, 400}, kCautionAlertID));
    host().ResourceFile(plugin()).Add(
        FourCC("DITL"), kCautionAlertID,
        sim::DialogItemList({sim::TextItem(4, {70, 290, 90, 350}, "OK"),
                             sim::TextItem(8, {10, 60, 60, 350}, "^0")}));
  }
};

// Each alert × overrides set or not × strings 12 and 13 of list -4100 there or not × the item
// that ends it: its kind, message, buttons and result, one beep, nothing left behind, and the
// overrides gone for the next alert. On both paths.
TEST_F(AlertServiceTest, ButtonTextsAndResultsOfEveryAlert) {
  for (const AlertPath& path : kAlertPaths) {
    StartOn(path);
    for (const bool strings : {false, true}) {
      SetYesNoStrings(strings);
      for (const AlertRow& row : kAlertRows) {
        for (const bool overrides : {false, true}) {
          for (const DialogItemIndex item : {1, 2, 3}) {
            SCOPED_TRACE(std::string(path.name) + " " + row.name + (strings ? " strings" : "") +
                         (overrides ? " overrides" : "") + " item " + std::to_string(item));
            const AlertButtons& defaults = strings ? row.fromStrings : row.plain;
            const AlertCounts before = LiveAlertCounts();
            const int beeps = sim::BeepCount();
            if (overrides) SetOverrides();
            sim::AnswerAlert(item);
            EXPECT_EQ(row.run(ZEKString("Save the changes?")), row.results[item - 1]);
            const sim::AlertRecord& record = sim::Alerts().back();
            EXPECT_EQ(record.kind, row.kind);
            EXPECT_EQ(record.message, "Save the changes?");
            EXPECT_EQ(record.classic, path.classic);
            EXPECT_EQ(ButtonsOf(record), overrides ? row.overridden : defaults);
            EXPECT_EQ(sim::BeepCount(), beeps + 1);
            EXPECT_EQ(LiveAlertCounts(), before);

            sim::AnswerAlert(item);
            row.run(ZEKString("Again?"));
            EXPECT_EQ(ButtonsOf(sim::Alerts().back()), defaults);
          }
        }
      }
    }
  }
}

// A failing platform alert throws its code, leaves nothing behind and has still used up the
// overrides.
TEST_F(AlertServiceTest, AFailedAlertThrowsAndEmptiesTheOverrides) {
  const struct {
    AlertPath path;
    sim::Api api;
  } cases[] = {{kAlertPaths[0], sim::Api::CreateStandardAlert},
               {kAlertPaths[0], sim::Api::RunStandardAlert},
               {kAlertPaths[1], sim::Api::StandardAlert}};
  for (const auto& c : cases) {
    StartOn(c.path);
    SetYesNoStrings(false);
    for (const AlertRow& row : kAlertRows) {
      SCOPED_TRACE(std::string(c.path.name) + " " + row.name);
      const AlertCounts before = LiveAlertCounts();
      const std::size_t logged = sim::Alerts().size();
      SetOverrides();
      sim::Fail(c.api).With(-108);
      EXPECT_EQ(ThrownOSErr([&row] { row.run(ZEKString("Out of memory")); }), -108);
      EXPECT_EQ(sim::Alerts().size(), logged);
      EXPECT_EQ(LiveAlertCounts(), before);
      sim::AnswerAlert(1);
      row.run(ZEKString("Next"));
      EXPECT_EQ(ButtonsOf(sim::Alerts().back()), row.plain);
    }
  }
}

// Hostile texts: a 64 KB message, button text and host name, and lone surrogates. The classic
// path cuts the texts to 255 bytes, the title is cut on both; nothing is left behind.
TEST_F(AlertServiceTest, LongAndMalformedTextsAreShownOrCut) {
  const std::string longText(65536, 'x');
  const std::u16string longWide(65536, u'y');
  const struct {
    const char* name;
    ZEKString text;
    std::string shown;  // from 10.0 on; the classic alert shows its first 255 bytes
  } cases[] = {
      {"64 KB", ZEKString(longText.c_str()), longText},
      {"64 KB wide", ZEKString(longWide.c_str()), std::string(65536, 'y')},
      {"lone surrogates",
       ZEKString(u"a\xD800"
                 u"b\xDC00"),
       ""},
  };
  for (const AlertPath& path : kAlertPaths) {
    StartOn(path);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(path.name) + " " + c.name);
      const AlertCounts before = LiveAlertCounts();
      Service().SetAlertButtonTexts(ZEKString(), ZEKString(), c.text);
      ZEKContext::Get()->SetHostString(c.text);
      sim::AnswerAlert(1, {EventRecord{activateEvt, 0, 0, {}, 0}});
      EXPECT_TRUE(Service().YesNoAlert(c.text));
      const sim::AlertRecord& record = sim::Alerts().back();
      if (!c.shown.empty()) {
        const std::string expected = path.classic ? c.shown.substr(0, 255) : c.shown;
        EXPECT_EQ(record.message, expected);
        EXPECT_EQ(record.defaultButton.text, expected);
        // A window title is length-prefixed on either path.
        EXPECT_EQ(record.windowTitle, path.classic ? "" : c.shown.substr(0, 255));
      }
      EXPECT_EQ(LiveAlertCounts(), before);
    }
  }
}

// Under a double-byte system script the classic alert's texts and the caution alert's message
// end on a whole character within 255 bytes.
TEST_F(AlertServiceTest, DoubleByteTextsAreCutOnACharacterBoundary) {
  sim::WorldConfig world;
  world.gestalt[kx::FourCC("sysv")] = kAlertPaths[1].system;
  world.systemScript = 1;
  Restart(world);
  AddCautionAlert();
  StartWith();
  const std::u16string wide(200, u'\uFF11');
  std::string shown;
  for (int i = 0; i < 127; ++i)
    shown += "\uFF11";
  Service().SetAlertButtonTexts(ZEKString(), ZEKString(), ZEKString(wide.c_str()));
  sim::AnswerAlert(1);
  Service().MessageAlert(ZEKString(wide.c_str()));
  EXPECT_EQ(sim::Alerts().back().message, shown);
  EXPECT_EQ(sim::Alerts().back().defaultButton.text, shown);
  sim::AnswerAlert(1);
  Service().ShowCautionAlertResource(ZEKString(wide.c_str()));
  EXPECT_EQ(sim::Alerts().back().statics, (std::vector<std::string>{shown}));
}

// While an alert runs, a dialog behind it is painted on its update, the host's event procedure
// gets the null and high-level events and the updates no dialog took, and an activation retitles
// the alert with the host's name from 10.0 on.
TEST_F(AlertServiceTest, TheSystemsWindowsAndTheHostAreServedDuringAnAlert) {
  for (const AlertPath& path : kAlertPaths) {
    SCOPED_TRACE(path.name);
    sim::WorldConfig world;
    world.gestalt[kx::FourCC("sysv")] = path.system;
    Restart(world);
    host().HostInit().hostString = "Host App";
    StartWith();
    SendStarted();
    RecordingMacDialog* behind = New(kPaletteStyle);
    behind->SetDrawProc(&CountDraw);
    behind->Show(true);
    ASSERT_TRUE(behind->IsVisible());
    WindowRef document = nullptr;
    const Rect content{300, 300, 400, 500};
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &content, &document),
              noErr);
    draws = 0;
    const std::size_t seen = host().CallbackLog().hostEvents.size();
    const auto update = [](const void* window) {
      return EventRecord{updateEvt, reinterpret_cast<uintptr_t>(window), 0, {}, 0};
    };
    sim::AnswerAlert(kAlertStdAlertOKButton,
                     {EventRecord{activateEvt, 0, 0, {}, 0}, EventRecord{nullEvent, 0, 0, {}, 0},
                      update(behind->GetWindowRef()), update(document),
                      EventRecord{kHighLevelEvent, 0, 0, {}, 0}});
    EXPECT_TRUE(Service().YesNoAlert(ZEKString("Message")));
    const sim::AlertRecord& record = sim::Alerts().back();
    EXPECT_EQ(record.filterResults, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(record.windowTitle, path.classic ? "" : "Host App");
    EXPECT_EQ(draws, 1);
    const std::vector<kxhost::EventSeen> events(host().CallbackLog().hostEvents.begin() + seen,
                                                host().CallbackLog().hostEvents.end());
    EXPECT_EQ(Kinds(events), (std::vector<uint16_t>{nullEvent, updateEvt, kHighLevelEvent}));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].message, reinterpret_cast<uintptr_t>(document));
    DisposeWindow(document);
  }
}

// The dialog manager's caution alert 1005 shows the message's 8-bit text, at most 255 bytes, as
// ^0, beeps once, leaves the resource chain and the overrides as they were.
TEST_F(AlertServiceTest, TheCautionAlertShowsTheMessageInTheOwnAlertResource) {
  AddCautionAlert();
  StartWith();
  const std::string longText(65536, 'e');
  const struct {
    const char* name;
    ZEKString message;
    std::string shown;
  } cases[] = {
      {"short", ZEKString("Disk full"), "Disk full"},
      {"wide", ZEKString(u"Disk full"), "Disk full"},
      {"64 KB", ZEKString(longText.c_str()), longText.substr(0, 255)},
      {"empty", ZEKString(), ""},
  };
  const std::vector<SInt16> chain = sim::ResourceChain();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetOverrides();
    const int beeps = sim::BeepCount();
    const AlertCounts before = LiveAlertCounts();
    sim::AnswerAlert(1, {EventRecord{nullEvent, 0, 0, {}, 0}});
    Service().ShowCautionAlertResource(c.message);
    const sim::AlertRecord& record = sim::Alerts().back();
    EXPECT_EQ(record.resourceID, kCautionAlertID);
    EXPECT_EQ(record.kind, kAlertCautionAlert);
    EXPECT_EQ(record.statics, (std::vector<std::string>{c.shown}));
    EXPECT_EQ(record.filterResults, (std::vector<bool>{false}));
    EXPECT_EQ(sim::BeepCount(), beeps + 1);
    EXPECT_EQ(sim::ResourceChain(), chain);
    EXPECT_EQ(LiveAlertCounts(), before);
    sim::AnswerAlert(1);
    Service().MessageAlert(ZEKString("Overrides kept"));
    EXPECT_EQ(sim::Alerts().back().defaultButton.text, "Ja");
  }
}

// A lone surrogate does not break the caution alert; a missing or failing alert throws with the
// chain restored.
TEST_F(AlertServiceTest, TheCautionAlertFailsCleanly) {
  StartWith();
  // Start-up authors the dialog manager's own alert; without it the alert is missing.
  host().ResourceFile(plugin()).Remove(FourCC("ALRT"), kCautionAlertID);
  const std::vector<SInt16> chain = sim::ResourceChain();
  EXPECT_EQ(ThrownOSErr([] { Service().ShowCautionAlertResource(ZEKString("No alert")); }),
            resNotFound);
  EXPECT_EQ(sim::ResourceChain(), chain);

  AddCautionAlert();
  sim::Fail(sim::Api::CautionAlert).With(-108);
  EXPECT_EQ(ThrownOSErr([] { Service().ShowCautionAlertResource(ZEKString("Failing")); }), -108);
  EXPECT_EQ(sim::ResourceChain(), chain);

  sim::AnswerAlert(1);
  Service().ShowCautionAlertResource(ZEKString(u"a\xD800"));
  EXPECT_EQ(sim::Alerts().back().resourceID, kCautionAlertID);
  EXPECT_EQ(sim::ResourceChain(), chain);
}

// The picker starts from the given colour with an empty prompt; a cancel or a failure gives the
// colour back. Once started nothing is suspended, so a resume before the suspension would leave
// the floating windows suspended: the count is back after every pick.
TEST_F(AlertServiceTest, ThePickerGivesTheChosenColourOrTheOneItWasGiven) {
  StartWith();
  SendStarted();
  const ZEKRGBColor given{0x1000, 0x2000, 0x3000};
  const RGBColor picked{0xFFFF, 0x8000, 0};
  const struct {
    const char* name;
    bool ok, fails;
    bool result;
    ZEKRGBColor chosen;
  } cases[] = {
      {"accepted", true, false, true, {0xFFFF, 0x8000, 0}},
      {"cancelled", false, false, false, given},
      {"failing", true, true, false, given},
  };
  ASSERT_EQ(ZEKContext::Get()->GetFloatingWindowSuspension(), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t picks = sim::ColorPicks().size();
    if (c.fails) {
      sim::Fail(sim::Api::GetColor);
    } else {
      sim::AnswerColor(c.ok, picked);
    }
    ZEKRGBColor chosen{1, 2, 3};
    EXPECT_EQ(Service().ChooseColor({120, 240}, given, chosen), c.result);
    EXPECT_EQ(chosen.red, c.chosen.red);
    EXPECT_EQ(chosen.green, c.chosen.green);
    EXPECT_EQ(chosen.blue, c.chosen.blue);
    EXPECT_EQ(ZEKContext::Get()->GetFloatingWindowSuspension(), 0);
    if (c.fails) {
      EXPECT_EQ(sim::ColorPicks().size(), picks);
      continue;
    }
    ASSERT_EQ(sim::ColorPicks().size(), picks + 1);
    const sim::ColorPick& pick = sim::ColorPicks().back();
    EXPECT_EQ(pick.where.v, 120);
    EXPECT_EQ(pick.where.h, 240);
    EXPECT_EQ(pick.prompt, "");
    EXPECT_EQ(pick.given.red, given.red);
    EXPECT_EQ(pick.given.blue, given.blue);
  }
}
