// A plug-in's text items through the suites, on both text engines: numbers on a real edit against
// the model's own table, the refused commit and its caution alert, a clipboard operation skipped
// from the Pre notifier, many text items made and destroyed without a trace, and statics re-shown
// when the application's default units change.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "NumberTextRows.h"
#include "ScenarioFixture.h"
#include "frame/ZEKContext.h"

namespace {

using ::testing::ElementsAre;

constexpr uint32_t kMLTEOption = 0x20000;
constexpr uint32_t kClampOption = 0x4;
constexpr int32_t kNumericStyle = 2;
constexpr UInt16 kTabKey = 0x30;
constexpr UInt16 kAnyCharacterKey = 0x00;
constexpr UInt32 kCommandKey = 0x100;
constexpr const char* kTextEdit = "ZEK Text Edit Type";
constexpr const char* kTextStatic = "ZEK Text Static Type";
constexpr const char* kOutOfBounds = "ZEK Number Out Of Bounds Notifier";
constexpr const char* kIntermediate = "ZEK Intermediate Changed Notifier";
constexpr const char* kPreCut = "ZEK Pre Clipboard Cut Notifier";
constexpr const char* kPostCut = "ZEK Post Clipboard Cut Notifier";
constexpr const char* kTextTypes[] = {
    kTextStatic,
    "ZEK Text Static Multi Line Type",
    kTextEdit,
    "ZEK Text Edit Read-only Type",
    "ZEK Password Text Edit Type",
    "ZEK Text Edit Multi Line Type",
    "ZEK Text Edit Multi Line Read-only Type",
};
constexpr ZEKRect kTextBounds{100, 10, 120, 150};
constexpr ZEKRect kNotesBounds{130, 10, 190, 150};
constexpr ZEKPoint kDialogSize{200, 300};

}  // namespace

// The dialogs of the scenario fixture with text items added, on the engine the host chooses.
class TextItemScenarioTest : public ScenarioFixture {
 protected:
  // Host options added to the host's usual ones.
  virtual uint32_t HostOptions() const { return 0; }
  void BeforeStart() override { host().HostInit().options |= HostOptions(); }

  // A shown document dialog with the preferences items.
  ZEKDialogRef OpenDialog(const char* name = "Text") {
    EXPECT_NE(dialogs->Create(client_, name, 0, kDocumentStyle, &BuildPrefs, 0, 0), nullptr);
    return prefs.dialog;
  }
  // The item in a dialog grown to hold it.
  ZEKItemRef AddItem(ZEKDialogRef dialog, const char* type, const ZEKRect& bounds = kTextBounds) {
    dialogs->Size(dialog, kDialogSize.h, kDialogSize.v);
    const ZEKItemRef item = dialogs->CreateItem(dialog, 0, type, &bounds, nullptr, 0, 0);
    EXPECT_NE(item, nullptr) << type;
    return item;
  }
  // A numeric edit in points that shows its units.
  ZEKItemRef AddPointEdit(ZEKDialogRef dialog, float minimum, float maximum, float value) {
    const ZEKItemRef edit = AddItem(dialog, kTextEdit);
    items->SetItemStyle(edit, kNumericStyle);
    items->SetUnits(edit, 1);
    items->SetShowUnits(edit, 1);
    items->SetFloatMin(edit, minimum);
    items->SetFloatMax(edit, maximum);
    items->SetFloatValue(edit, value);
    items->SetNotifyProc(edit, &Record);
    return edit;
  }
  std::string TextOf(ZEKItemRef item) {
    char text[256] = {};
    items->GetText(item, text, sizeof text);
    return text;
  }

  // Typed characters, one key each.
  static sim::InputScript& Type(const char* text, UInt32 modifiers = 0) {
    for (const char* c = text; *c != '\0'; ++c)
      sim::Input().KeyBytes(kAnyCharacterKey, std::string(1, *c), modifiers);
    return sim::Input();
  }

  // What a numeric point edit 0..100 holding 50 shows and sends after the user clicked it, typed
  // over all its text and pressed Tab in a modal run (the host answering every alert); the run is
  // then asked to end without force with an out-of-range text set, and at last ended by force.
  struct TypedCommit {
    int32_t result = 0;
    std::size_t alerts = 0;
    std::vector<std::string> heard;
    std::string text;
    std::pair<int32_t, int32_t> selection{-1, -1};
    bool focused = false;
    ZEKBool endedUnforced = 1;
  };
  TypedCommit CommitTyped(const char* typed) {
    TypedCommit c;
    c.result = RunPrefs([&](Prefs& p) {
      const ZEKItemRef edit = AddPointEdit(p.dialog, 0.0f, 100.0f, 50.0f);
      Click(edit);
      sim::AnswerAlert(1);
      sim::Input().After(kUserPause).Call([this, edit] { items->SelectAll(edit); });
      sim::Input().After(kUserPause);
      Type(typed)
          .After(kUserPause)
          .Key(kTabKey)
          .After(kUserPause)
          .Call([&c, this, edit, dialog = p.dialog] {
            c.heard = heard;
            c.alerts = sim::Alerts().size();
            c.text = TextOf(edit);
            items->GetSelectionRange(edit, &c.selection.first, &c.selection.second);
            c.focused = items->IsActive(edit) != 0;
            sim::AnswerAlert(1);
            items->SetText(edit, "150");
            c.endedUnforced = dialogs->EndModal(dialog, kOK, 0);
            dialogs->EndModal(dialog, kCancel, 1);
          });
    });
    return c;
  }

  // Notes the notifiers but the selection's news.
  static void Record(ZEKItemRef, ZEKNotifierRef notifier) {
    TextItemScenarioTest& f = Self();
    const std::string type = f.TypeOf(notifier);
    if (type.find("Selection Change") == std::string::npos) f.heard.push_back(type);
  }
  // Records, and cancels every cut.
  static void SkipCuts(ZEKItemRef item, ZEKNotifierRef notifier) {
    Record(item, notifier);
    if (Self().TypeOf(notifier) == kPreCut)
      Self().notifiers->SkipNextClipboardOperation(notifier, 1);
  }
  static TextItemScenarioTest& Self() { return static_cast<TextItemScenarioTest&>(Current()); }

  std::vector<std::string> heard;
};

class TextItemEngineTest : public TextItemScenarioTest,
                           public ::testing::WithParamInterface<uint32_t> {
 protected:
  uint32_t HostOptions() const override { return GetParam(); }
};

// Out-of-range numbers are clamped rather than restored.
class TextItemClampTest : public TextItemScenarioTest {
 protected:
  uint32_t HostOptions() const override { return kClampOption; }
};

INSTANTIATE_TEST_SUITE_P(Engines, TextItemEngineTest, ::testing::Values(0u, kMLTEOption),
                         [](const auto& info) { return info.param != 0 ? "MLTE" : "TextEdit"; });

TEST_P(TextItemEngineTest, NumbersOnARealEditMatchTheModelsTable) {
  using namespace NumberTextRows;
  const ZEKItemRef edit = AddItem(OpenDialog(), kTextEdit);
  ZEKContext::Get()->SetDefaultUnits(102, 3);
  for (const FormatRow& c : kFormats) {
    items->SetUnits(edit, c.units);
    items->SetPrecision(edit, c.precision);
    items->SetShowUnits(edit, c.showUnits);
    char shown[64] = {};
    EXPECT_EQ(items->DefaultFloatToText(edit, c.value, shown, sizeof shown), 1);
    EXPECT_STREQ(shown, c.shown) << c.units << " " << c.value;
  }
  items->SetPrecision(edit, 2);
  items->SetShowUnits(edit, 0);
  // Without a range a numeric edit holds 0 whatever it is given.
  items->SetFloatMin(edit, -1e6f);
  items->SetFloatMax(edit, 1e6f);
  const auto expectParsed = [&](const char* text, float expected) {
    float value = 0.0f;
    const bool parsed = items->DefaultTextToFloat(edit, text, &value) != 0;
    if (std::isnan(expected)) {
      EXPECT_FALSE(parsed) << text << " gave " << value;
    } else {
      EXPECT_TRUE(parsed) << text;
      EXPECT_FLOAT_EQ(value, expected) << text;
    }
    return parsed;
  };
  for (const ParseRow& c : kParses) {
    items->SetUnits(edit, c.units);
    items->SetAllowMath(edit, c.allowMath);
    expectParsed(c.text, c.value);
  }
  items->SetAllowMath(edit, 1);
  for (const ExpressionRow& c : kExpressions) {
    items->SetUnits(edit, c.units);
    items->SetFloatValue(edit, kExpressionItemValue);
    if (expectParsed(c.text, c.value)) {
      EXPECT_EQ(items->GetLastParseFlag(edit), c.flag) << c.text;
    }
  }
}

TEST_P(TextItemEngineTest, AnOutOfRangeNumberAlertsRestoresTheValueAndKeepsTheFocus) {
  const TypedCommit c = CommitTyped("150");
  EXPECT_EQ(c.result, kCancel);
  ASSERT_EQ(c.alerts, 1u);
  const sim::AlertRecord& alert = sim::Alerts().front();
  EXPECT_EQ(alert.kind, kAlertCautionAlert);
  const std::string said = alert.message + " " + alert.explanation;
  ASSERT_NE(said.find("100pt"), std::string::npos) << said;
  EXPECT_LT(said.find("0pt"), said.find("100pt")) << said;
  ASSERT_FALSE(c.heard.empty());
  EXPECT_EQ(c.heard.front(), kIntermediate);
  EXPECT_EQ(c.heard.back(), kOutOfBounds);
  EXPECT_EQ(std::count(c.heard.begin(), c.heard.end(), kUserChanged), 0);
  EXPECT_EQ(c.text, "50pt");
  EXPECT_EQ(c.selection, std::make_pair(0, 4));
  EXPECT_TRUE(c.focused);
  EXPECT_EQ(c.endedUnforced, 0);
}

TEST_F(TextItemClampTest, AnOutOfRangeNumberIsClampedAlertedAndThenChanged) {
  const TypedCommit c = CommitTyped("150");
  EXPECT_EQ(c.alerts, 1u);
  EXPECT_EQ(c.text, "100pt");
  const auto outOfBounds = std::find(c.heard.begin(), c.heard.end(), kOutOfBounds);
  ASSERT_NE(outOfBounds, c.heard.end());
  EXPECT_EQ(std::count(outOfBounds, c.heard.end(), kUserChanged), 1);
  EXPECT_TRUE(c.focused);
}

TEST_P(TextItemEngineTest, APreCutProcedureSkipsTheCutOnlyOnARealTextEdit) {
  const ZEKDialogRef dialog = OpenDialog();
  const ZEKItemRef edit = AddItem(dialog, kTextEdit);
  items->SetText(edit, "keep me");
  items->SetNotifyProc(edit, &SkipCuts);
  // A push button given a text edit's type name takes no skip flag and stays a push button.
  items->SetItemType(prefs.ok, kTextEdit);
  items->SetNotifyProc(prefs.ok, &SkipCuts);
  Click(prefs.ok);
  Click(edit);
  sim::PumpUntilIdle();
  heard.clear();
  items->SelectAll(edit);
  sim::Input().After(kUserPause);
  Type("x", kCommandKey);
  sim::PumpUntilIdle();
  EXPECT_EQ(TextOf(edit), "keep me");
  EXPECT_THAT(heard, ElementsAre(kPreCut, kPostCut));
  // The flag lasts for one operation: the next cut happens.
  items->SetNotifyProc(edit, &Record);
  items->SelectAll(edit);
  sim::Input().After(kUserPause);
  Type("x", kCommandKey);
  sim::PumpUntilIdle();
  EXPECT_EQ(TextOf(edit), "");
  EXPECT_EQ(TextOf(prefs.ok), "OK");
  EXPECT_EQ(items->GetID(prefs.ok), kOK);
  dialogs->Destroy(dialog);
}

TEST_P(TextItemEngineTest, AThousandTextItemsOfEveryTypeLeaveNothingBehind) {
  using sim::ObjectKind;
  constexpr int kItems = 1000;
  constexpr ObjectKind kKinds[] = {
      ObjectKind::TERecord,
      ObjectKind::TEClickLoopUPP,
      ObjectKind::TXNObject,
      ObjectKind::EventHandler,
      ObjectKind::EventHandlerUPP,
      ObjectKind::Control,
      ObjectKind::ControlActionUPP,
      ObjectKind::EventLoopTimer,
      ObjectKind::CFString,
      ObjectKind::Handle,
      ObjectKind::Ptr,
  };
  const auto counts = [&] {
    std::vector<std::size_t> live;
    for (ObjectKind kind : kKinds)
      live.push_back(sim::LiveCount(kind));
    return live;
  };
  const ZEKDialogRef dialog = OpenDialog();
  // The first item of each type makes what lives for the process.
  for (const char* type : kTextTypes)
    items->Destroy(AddItem(dialog, type, kNotesBounds));
  const std::vector<std::size_t> before = counts();
  const auto engineObjects = [] {
    return sim::LiveCount(ObjectKind::TERecord) + sim::LiveCount(ObjectKind::TXNObject);
  };
  const std::size_t enginesBefore = engineObjects();
  std::vector<ZEKItemRef> made;
  for (int i = 0; i < kItems; ++i)
    made.push_back(AddItem(dialog, kTextTypes[i % std::size(kTextTypes)], kNotesBounds));
  EXPECT_EQ(engineObjects() - enginesBefore, std::size_t{kItems});
  for (ZEKItemRef item : made)
    items->Destroy(item);
  sim::PumpUntilIdle();
  EXPECT_EQ(counts(), before);
  dialogs->Destroy(dialog);
}

TEST_F(TextItemScenarioTest, NewDefaultUnitsReshowKnownStaticsOfShownDialogsOnly) {
  struct Statics {
    ZEKItemRef known, unknown;
  };
  const auto addStatics = [&](ZEKDialogRef dialog) {
    Statics s{AddItem(dialog, kTextStatic), AddItem(dialog, kTextStatic, kNotesBounds)};
    for (ZEKItemRef item : {s.known, s.unknown}) {
      items->SetUnits(item, 101);
      items->SetShowUnits(item, 1);
      items->SetFloatValue(item, 72.0f);
    }
    items->SetKnown(s.unknown, 0);
    return s;
  };
  const Statics shown = addStatics(OpenDialog("Shown"));
  const ZEKDialogRef hiddenDialog = OpenDialog("Hidden");
  const Statics hidden = addStatics(hiddenDialog);
  dialogs->Show(hiddenDialog, 0);
  const std::string before = TextOf(shown.known);

  ZEKContext::Get()->SetDefaultUnits(101, 3);
  EXPECT_EQ(TextOf(shown.known), "25.4mm");
  EXPECT_EQ(TextOf(shown.unknown), "");
  EXPECT_EQ(TextOf(hidden.known), before);
  EXPECT_NE(before, "25.4mm");
}
