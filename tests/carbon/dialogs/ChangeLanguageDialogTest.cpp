// The change-language dialog run from Command-Option-Shift-"=": dialog 1020 of the dialog
// manager's own resources lists the interface languages, shows the current one and sets the
// context's language code when confirmed. One test runs it as it ships, with its popup list; the
// others make its 'CNTL' 1020 a list box over the same language list, so that an entry is chosen
// by activating it and telling its item.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <mac/Events.h>
#include <sim/Menus.h>
#include <sim/sim.h>

#include "ModalFixture.h"
#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/dialogs/ChangeLanguageDialog.h"
#include "carbon/dialogs/DialogResources.h"
#include "carbon/dialogs/EventDispatch.h"
#include "carbon/items/LanguageKeys.h"
#include "carbon/windows/ShortcutKeys.h"
#include "frame/CStrings.h"
#include "frame/ZEKContextListener.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKMenuList.h"

namespace {

constexpr int16_t kDialogID = 1020;
constexpr int32_t kOK = 1;
constexpr int32_t kCancel = 2;
constexpr int32_t kLanguages = 16;
constexpr uint32_t kNoLanguageDialog = 0x400;
constexpr MenuID kPopupMenuID = ZEKMenuList::kMenuID;
constexpr EventModifiers kShortcutModifiers = cmdKey | optionKey | shiftKey;
const ResType kDialogType = kx::FourCC("DLOG");

const std::vector<std::string> kDefaultLanguages = {"Default ()",
                                                    "Chinese-Simplified (zh_CN)",
                                                    "Chinese-Traditional (zh_TW)",
                                                    "English-United Kingdom (en_GB)",
                                                    "English-USA (en_US)",
                                                    "French-France (fr_FR)",
                                                    "German-Germany (de_DE)",
                                                    "Japanese (ja_JP)",
                                                    "Korean (ko_KR)",
                                                    "Spanish (es_ES)"};

std::vector<std::string> failures;
void RecordFailure(const char* callback, const char*) {
  failures.emplace_back(callback);
}

class ChangeLanguageDialogTest : public ModalFixture {
 protected:
  void SetUp() override {
    ModalFixture::SetUp();
    failures.clear();
    SetCallbackFailureHook(&RecordFailure);
  }
  void TearDown() override {
    SetCallbackFailureHook(nullptr);
    ModalFixture::TearDown();
  }

  // Starts with the language list in a list box where the popup list would be, or with the
  // dialog as it ships.
  void StartOn(uint32_t options = 0, bool listBox = true) {
    if (!listBox) {
      StartWith(options);
      SendStarted();
      return;
    }
    sim::ControlTemplateFields box;
    box.bounds = {0, 0, 20, 252};
    box.minimum = ZEKList::kLanguageListID;
    box.procID = 1010 * 16;
    host().ResourceFile(plugin()).Add(kx::FourCC("CNTL"), kDialogID, sim::ControlTemplate(box));
    StartWith(options);
    SendStarted();
  }
  void GiveDictionary(const std::string& text) { host().Glosa().Dictionary(plugin(), text); }

  static std::string Code() {
    ZEKString code;
    ZEKContext::Get()->GetLanguageCode(code);
    char text[64];
    GetCStringOrEmpty(code, text, sizeof text);
    return text;
  }
  static void SetCode(const char* code) { ZEKContext::Get()->SetLanguageCode(ZEKString(code)); }

  static ZEKList& LanguagesOf(ZEKDialog& dialog) { return *dialog.GetItem(kLanguages)->GetList(); }
  static std::vector<std::string> Texts(ZEKDialog& dialog) {
    std::vector<std::string> texts;
    ZEKList& list = LanguagesOf(dialog);
    for (int32_t i = 0; i < list.CountEntries(); ++i) {
      char text[256];
      GetCStringOrEmpty(list.GetEntryAtIndex(i)->GetText(), text, sizeof text);
      texts.emplace_back(text);
    }
    return texts;
  }
  static int32_t ActiveIndex(ZEKDialog& dialog) {
    ZEKList& list = LanguagesOf(dialog);
    return list.GetActiveEntry() != nullptr ? list.IndexOfEntry(*list.GetActiveEntry()) : -1;
  }
  // What choosing the entry in the popup does: the entry becomes active and its item tells.
  static void Choose(ZEKDialog& dialog, int32_t index) {
    LanguagesOf(dialog).GetEntryAtIndex(index)->Activate(true);
    dialog.GetItem(kLanguages)->SendNotify(kUserChangedNotifier);
  }

  // The next run of the language dialog takes the step, then ends with a click on the item.
  static void Script(std::function<void(ZEKDialog&)> step, int32_t endWith) {
    sim::Input().Call([step, endWith] {
      const std::vector<ZEKDialog*> open = LanguageDialogs();
      ASSERT_EQ(open.size(), 1u);
      ZEKDialog* dialog = open[0];
      step(*dialog);
      sim::Input().Click(GlobalCenter(*dialog->GetItem(endWith)));
    });
  }
  // The open language dialogs, the first opened first.
  static std::vector<ZEKDialog*> LanguageDialogs() {
    std::vector<ZEKDialog*> open;
    ZEKDialogList::Global().ForEach([&open](ZEKDialog& dialog) {
      if (dialog.GetName() != nullptr &&
          std::string_view(dialog.GetName()) == "ZEKChangeLanguageDialog") {
        open.push_back(&dialog);
      }
    });
    return open;
  }
  static bool PressShortcut(EventModifiers modifiers = kShortcutModifiers) {
    return DispatchEventRecord(
        Key(keyDown, static_cast<uint8_t>(GetEqualsShortcutKey()), '=', modifiers));
  }
};

TEST_F(ChangeLanguageDialogTest, TheDialogListsTheLanguagesInTableOrderWithTheCurrentOneActive) {
  const struct {
    const char* dictionary;
    const char* code;
    std::vector<std::string> added;
    int32_t active;
  } cases[] = {
      {"", "", {}, 0},
      {"", "ja_JP", {}, 7},
      {"", "xx_XX", {}, -1},
      {"$$$/LanguageCode/List/Swedish=Swedish (sv_SE)\n", "sv_SE", {"Swedish (sv_SE)"}, 10},
  };
  StartOn();
  for (const auto& c : cases) {
    GiveDictionary(c.dictionary);
    SetCode(c.code);
    std::vector<std::string> expected = kDefaultLanguages;
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    Script(
        [&](ZEKDialog& dialog) {
          EXPECT_EQ(dialog.GetID(), kDialogID);
          EXPECT_EQ(dialog.GetPluginRef(), ZEKContext::Get()->GetPluginRef());
          EXPECT_EQ(Texts(dialog), expected) << c.code;
          EXPECT_EQ(ActiveIndex(dialog), c.active) << c.code;
        },
        kCancel);
    RunChangeLanguageDialog();
    EXPECT_EQ(Code(), c.code);
  }
  EXPECT_EQ(sim::PendingSteps(), 0u);
}

TEST_F(ChangeLanguageDialogTest, OKSetsTheChosenCodeAndCancelKeepsTheOldOne) {
  const struct {
    std::vector<int32_t> chosen;
    int32_t endWith;
    const char* code;
  } cases[] = {
      {{0}, kOK, ""},          {{8}, kOK, "ko_KR"}, {{7, 0}, kOK, ""},
      {{7}, kCancel, "de_DE"}, {{}, kOK, "de_DE"},
  };
  StartOn();
  for (const auto& c : cases) {
    SetCode("de_DE");
    Script(
        [&c](ZEKDialog& dialog) {
          for (const int32_t index : c.chosen)
            Choose(dialog, index);
        },
        c.endWith);
    RunChangeLanguageDialog();
    EXPECT_EQ(Code(), c.code);
  }
}

// As it ships, item 16 is a popup list: its menu offers the languages, a choice sets the code.
TEST_F(ChangeLanguageDialogTest, ThePopupListChoosesTheLanguage) {
  StartOn(0, false);
  SetCode("ja_JP");
  sim::Input().Call([] {
    ASSERT_EQ(LanguageDialogs().size(), 1u);
    ZEKDialog& dialog = *LanguageDialogs()[0];
    ZEKItem& popup = *dialog.GetItem(kLanguages);
    EXPECT_TRUE(popup.IsItemType("ZEK Popup List Type"));
    EXPECT_EQ(Texts(dialog), kDefaultLanguages);
    EXPECT_EQ(ActiveIndex(dialog), 7);
    sim::AnswerPopUp(kPopupMenuID, 9);
    sim::Input().Click(GlobalCenter(popup));
    sim::Input().Call([&dialog] {
      EXPECT_EQ(ActiveIndex(dialog), 8);
      sim::Input().Click(GlobalCenter(*dialog.GetItem(kOK)));
    });
  });
  RunChangeLanguageDialog();
  EXPECT_EQ(Code(), "ko_KR");
  ASSERT_FALSE(sim::PopUps().empty());
  const sim::PopUpMenu& menu = sim::PopUps().back().menu;
  EXPECT_EQ(menu.id, kPopupMenuID);
  ASSERT_EQ(menu.items.size(), kDefaultLanguages.size());
  EXPECT_EQ(menu.items[8].text, "Korean (ko_KR)");
}

// Texts a dictionary gives: a code over 32 bytes is cut, a text without a code changes nothing.
TEST_F(ChangeLanguageDialogTest, EntriesWithLongOrMissingCodes) {
  const std::string forty = "0123456789012345678901234567890123456789";
  GiveDictionary("$$$/LanguageCode/List/Thai=Thai (" + forty +
                 ")\n"
                 "$$$/LanguageCode/List/Arabic=Arabic (ar\n"
                 "$$$/LanguageCode/List/Greek=Greek )(el\n"
                 "$$$/LanguageCode/List/Hebrew=Hebrew\n");
  StartOn();
  // Arabic and Greek follow Default; Hebrew and Thai follow them and German, Spanish.
  const struct {
    const char* text;
    std::string code;
  } cases[] = {
      {"Thai (", forty.substr(0, 32)},
      {"Arabic (ar", "fr_FR"},
      {"Greek )(el", "fr_FR"},
      {"Hebrew", "fr_FR"},
  };
  for (const auto& c : cases) {
    SetCode("fr_FR");
    Script(
        [&c](ZEKDialog& dialog) {
          const std::vector<std::string> texts = Texts(dialog);
          int32_t index = -1;
          for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].starts_with(c.text)) index = static_cast<int32_t>(i);
          }
          ASSERT_GE(index, 0) << c.text;
          Choose(dialog, index);
        },
        kOK);
    RunChangeLanguageDialog();
    EXPECT_EQ(Code(), c.code) << c.text;
  }
}

TEST_F(ChangeLanguageDialogTest, EveryLanguageAppearsWhenTheDictionaryGivesAllTexts) {
  std::string dictionary;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < kLanguageKeys.size(); ++i) {
    const std::string key = kLanguageKeys[i];
    const std::string text = key.substr(22, key.find('=') - 22) + " (c" + std::to_string(i) + ")";
    dictionary += key.substr(0, key.find('=')) + "=" + text + "\n";
    expected.push_back(text);
  }
  GiveDictionary(dictionary);
  StartOn();
  SetCode("c43");
  Script(
      [&](ZEKDialog& dialog) {
        EXPECT_EQ(Texts(dialog), expected);
        EXPECT_EQ(ActiveIndex(dialog), 43);
        Choose(dialog, 5);
      },
      kOK);
  RunChangeLanguageDialog();
  EXPECT_EQ(Code(), "c5");
}

// Only Command-Option-Shift with the equals key opens it, and never with option 0x400; the key
// goes on to the active dialog afterwards, found again after the run.
TEST_F(ChangeLanguageDialogTest, TheShortcutRunsTheDialogUnlessTheContextTurnsItOff) {
  StartOn();
  RecordingMacDialog* dialog = Active(kModalStyle);
  SpyItem* field = AddField(*dialog, 1);
  field->Activate(true);
  field->handles = false;
  Script([](ZEKDialog& language) { Choose(language, 7); }, kOK);
  PressShortcut();
  EXPECT_EQ(Code(), "ja_JP");
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), dialog);
  ASSERT_FALSE(field->tracked.empty());
  EXPECT_EQ(field->tracked.back().what, keyDown);
  EXPECT_EQ(field->tracked.back().message >> 8, GetEqualsShortcutKey());

  const std::size_t windows = sim::LiveCount(sim::ObjectKind::Window);
  for (const EventModifiers modifiers :
       {EventModifiers(cmdKey | optionKey), EventModifiers(cmdKey | shiftKey),
        EventModifiers(optionKey | shiftKey)}) {
    PressShortcut(modifiers);
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), windows);
  }
  EXPECT_EQ(sim::PendingSteps(), 0u);
}

// A new language may make dialogs read their resources again, replacing the active one: the key
// goes to the dialog active after the change.
TEST_F(ChangeLanguageDialogTest, TheKeyGoesToTheDialogThatReplacedTheActiveOne) {
  class Reload final : public ZEKContextListener {
   public:
    explicit Reload(std::function<void()> reload)
        : ZEKContextListener(Rank::Platform), reload_(std::move(reload)) {}
    void OnLanguageChanged(ZEKContext&) override { reload_(); }

   private:
    std::function<void()> reload_;
  };
  StartOn();
  RecordingMacDialog* fresh = New(kModalStyle);
  SpyItem* field = AddField(*fresh, 1);
  field->handles = false;
  RecordingMacDialog* old = Active(kModalStyle);
  AddField(*old, 1)->Activate(true);
  const Reload reload([old, fresh, field] {
    old->Destroy();
    ZEKDialog::SetActiveDialog(fresh);
    field->Activate(true);
  });
  Script([](ZEKDialog& language) { Choose(language, 3); }, kOK);
  PressShortcut();
  EXPECT_EQ(Code(), "en_GB");
  ASSERT_EQ(field->tracked.size(), 1u);
  EXPECT_EQ(field->tracked[0].message >> 8, GetEqualsShortcutKey());
}

TEST_F(ChangeLanguageDialogTest, OptionFourHundredOpensNoWindow) {
  StartOn(kNoLanguageDialog);
  SetCode("ja_JP");
  const std::size_t windows = sim::LiveCount(sim::ObjectKind::Window);
  PressShortcut();
  RunChangeLanguageDialog();
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), windows);
  EXPECT_EQ(Code(), "ja_JP");
  EXPECT_TRUE(failures.empty());
}

TEST_F(ChangeLanguageDialogTest, WithoutItsDialogResourceNothingChanges) {
  StartOn();
  host().ResourceFile(plugin()).Remove(kDialogType, kDialogID);
  SetCode("ja_JP");
  const RunState before = State();
  PressShortcut();
  EXPECT_EQ(State(), before);
  EXPECT_EQ(Code(), "ja_JP");
  EXPECT_EQ(failures, std::vector<std::string>{"RunChangeLanguageDialog"});
}

// The shortcut inside the dialog runs one more on top of it; each ends on its own, and a second
// round leaves everything as the first did (the first grows the pooled regions for two levels).
TEST_F(ChangeLanguageDialogTest, TheShortcutInsideTheDialogNestsOneMore) {
  StartOn();
  const auto round = [] {
    SetCode("en_US");
    sim::Input().Call([] {
      ASSERT_EQ(LanguageDialogs().size(), 1u);
      ZEKDialog* outer = LanguageDialogs()[0];
      Choose(*outer, 7);
      sim::Input().Key(static_cast<UInt16>(GetEqualsShortcutKey()), kShortcutModifiers);
      sim::Input().Call([outer] {
        const std::vector<ZEKDialog*> open = LanguageDialogs();
        ASSERT_EQ(open.size(), 2u);
        ASSERT_EQ(open[0], outer);
        ZEKDialog* inner = open[1];
        EXPECT_EQ(ActiveIndex(*inner), 4);
        Choose(*inner, 9);
        sim::Input().Click(GlobalCenter(*inner->GetItem(kCancel)));
        sim::Input().Call([outer] { sim::Input().Click(GlobalCenter(*outer->GetItem(kOK))); });
      });
    });
    RunChangeLanguageDialog();
    EXPECT_EQ(Code(), "ja_JP");
    EXPECT_TRUE(LanguageDialogs().empty());
    EXPECT_EQ(sim::PendingSteps(), 0u);
  };
  round();
  const RunState first = State();
  round();
  EXPECT_EQ(State(), first);
}

// The procedures work through handles: a stale or foreign one changes nothing.
TEST_F(ChangeLanguageDialogTest, TheProceduresRefuseBadHandles) {
  StartOn();
  EXPECT_EQ(ChangeLanguageInitProc(nullptr), kErrParameter);
  EXPECT_EQ(ChangeLanguageInitProc(reinterpret_cast<ZEKDialogRef>(&failures)), kErrParameter);
  ChangeLanguageNotifyProc(nullptr, nullptr);
  ChangeLanguageNotifyProc(reinterpret_cast<ZEKItemRef>(&failures), nullptr);
  // A dialog without the items: nothing to do.
  RecordingMacDialog* bare = New(kModalStyle);
  EXPECT_EQ(ChangeLanguageInitProc(bare->GetDialogRef()), 0);
}

}  // namespace
