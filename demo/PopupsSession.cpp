#include "PopupsSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <kx/kx_abi.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"
#include "StandInBalance.h"

namespace {

// The client's item group: 'DLOG' and 'DITL' 2400, the style list its popup loads ('MENU' 2401)
// and the two controls ('CNTL' 2402 and 2403).
constexpr int16_t kGroupID = 2400;
constexpr int16_t kStyleMenuID = 2401;
constexpr int16_t kStylePopupControl = 2402;
constexpr int16_t kGroupSpinControl = 2403;
// 'DITL' kinds, and the control definitions of a popup list and a spin edit.
constexpr uint8_t kControlItem = 7;
constexpr uint8_t kStaticTextItem = 8;
constexpr int16_t kPopupListProcID = 63 * 16;
constexpr int16_t kSpinEditProcID = 1060 * 16;
constexpr ResType kDialogType = kx::FourCC("DLOG");
constexpr ResType kItemListType = kx::FourCC("DITL");
constexpr ResType kControlType = kx::FourCC("CNTL");
constexpr ResType kMenuType = kx::FourCC("MENU");

// The menus the dialog manager builds: a flat list's, and a tree's root and its submenus.
constexpr MenuID kFlatMenu = 31865;
constexpr MenuID kInnermostShapesMenu = 31868;
// The entries the user chooses, by menu item: "Picas", "Rhombus", "72 pt", Copy and Japanese.
constexpr MenuItemIndex kPicas = 2;
constexpr MenuItemIndex kRhombus = 2;
constexpr MenuItemIndex kSeventyTwo = 4;
constexpr MenuItemIndex kCopy = 2;
constexpr MenuItemIndex kJapanese = 8;

// Where the client puts its items, in the window's content (v, h).
constexpr Point kUnitsPopup{22, 86};
constexpr Point kShapesMenu{21, 176};
constexpr Point kSliderButton{54, 282};
constexpr Point kNote{54, 136};
constexpr Point kSpinUpArrow{81, 23};
constexpr Point kSizePopupArrow{86, 252};
// The popup slider moves a step per arrow key.
constexpr int kSliderSteps = 3;
// The language list of the change-language dialog, in its content.
constexpr Point kLanguagePopup{46, 150};
// The arrow is held this long on the virtual clock.
constexpr UInt32 kHoldArrow = 2400;

// The platform's modifier bits and the keys the user presses.
constexpr UInt32 kCommand = 0x100;
constexpr UInt32 kShift = 0x200;
constexpr UInt32 kOption = 0x800;
constexpr UInt32 kControl = 0x1000;
constexpr UInt16 kAKey = 0x00;
constexpr UInt16 kEqualsKey = 24;
constexpr UInt16 kRightArrowKey = 0x7C;

sim::ControlTemplateFields Control(int16_t procID, int16_t value, int16_t minimum,
                                   int16_t maximum) {
  sim::ControlTemplateFields fields;
  fields.procID = procID;
  fields.value = value;
  fields.minimum = minimum;
  fields.maximum = maximum;
  return fields;
}

// The group the client asks the dialog manager to build: a label, a popup list of styles and a
// spin edit, below the client's own items.
void AddGroupResources(sim::ResourceFileBuilder resources) {
  resources.Add(kDialogType, kGroupID, sim::DialogTemplate({112, 16, 212, 300}, kGroupID, "Group"));
  resources.Add(kItemListType, kGroupID,
                sim::DialogItemList({
                    sim::TextItem(kStaticTextItem, {118, 16, 134, 64}, "Style:"),
                    sim::ResourceItem(kControlItem, {116, 68, 136, 188}, kStylePopupControl),
                    sim::ResourceItem(kControlItem, {148, 68, 168, 168}, kGroupSpinControl),
                }));
  // The popup list loads its entries from the menu its minimum names.
  resources.Add(kControlType, kStylePopupControl,
                sim::ControlTemplate(Control(kPopupListProcID, 0, kStyleMenuID, 0)));
  // Justified left (value 0).
  resources.Add(kControlType, kGroupSpinControl,
                sim::ControlTemplate(Control(kSpinEditProcID, 0, 0, 0)));
  sim::MenuTemplateFields styles;
  styles.id = kStyleMenuID;
  styles.items = {{"Plain"}, {"Bold"}, {"Italic"}};
  resources.Add(kMenuType, kStyleMenuID, sim::MenuTemplate(styles));
}

// The items of a shown menu and of its submenus, each level indented further.
void PrintMenuItems(const sim::PopUpMenu& menu, const std::string& indent) {
  std::printf("%smenu %d%s:\n", indent.c_str(), menu.id, menu.installed ? ", installed" : "");
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const sim::PopUpItem& item = menu.items[i];
    std::printf("%s  %zu \"%s\"", indent.c_str(), i + 1, item.text.c_str());
    if (!item.enabled) std::printf(", disabled");
    if (item.mark != 0) std::printf(", mark %d", item.mark);
    if (item.icon != 0) std::printf(", icon %d", item.icon);
    if (item.submenuID != 0) std::printf(", submenu %d", item.submenuID);
    std::printf("\n");
  }
  for (const sim::PopUpMenu& submenu : menu.submenus)
    PrintMenuItems(submenu, indent + "  ");
}

// Prints the menus shown since the given index of the stand-in's log; the log's new length.
std::size_t PrintMenusSince(std::size_t first) {
  const auto& shown = sim::PopUps();
  for (std::size_t i = first; i < shown.size(); ++i) {
    const sim::PopUpRecord& record = shown[i];
    std::printf("  host: %s showed menu %d at (%d, %d) in system font %d size %d, answered ",
                record.call, record.menu.id, record.topLeft.v, record.topLeft.h,
                record.sysFontFamily, record.sysFontSize);
    if (record.result == 0)
      std::printf("nothing\n");
    else
      std::printf("item %d of menu %d\n", record.result & 0xFFFF, (record.result >> 16) & 0xFFFF);
    PrintMenuItems(record.menu, "    ");
  }
  return shown.size();
}

// The window a step opened over the dialog's: the frontmost visible other one; the dialog's when
// there is none.
WindowRef WindowOver(WindowRef dialog) {
  for (const sim::WindowInfo& info : sim::Windows())
    if (info.visible && info.ref != dialog) return info.ref;
  return dialog;
}

// The answer the next menu gets, said when it is given.
void Answer(MenuID menu, MenuItemIndex item, const char* what) {
  std::printf("  host: will choose %s\n", what);
  sim::AnswerPopUp(menu, item);
}

// The clipboard's text flavour, as the transcript shows it.
void PrintClipboardText() {
  for (const sim::ScrapFlavor& flavor : sim::Scrap()) {
    if (flavor.type != kx::FourCC("TEXT")) continue;
    std::printf("  host: the clipboard holds \"%s\"\n", flavor.bytes.c_str());
    return;
  }
  std::printf("  host: the clipboard holds no text\n");
}

// The user's input in phases: each phase is appended once the one before has been played, so a
// phase that runs inside a nested loop (the popup slider, the change-language dialog) finds its
// window up and its input next in line, and the session says what the user does as it happens.
class Phases {
 public:
  explicit Phases(std::vector<std::function<void()>> phases) : phases_(std::move(phases)) {}
  void Play(std::size_t phase = 0) {
    if (phase >= phases_.size()) return;
    phases_[phase]();
    if (phase + 1 < phases_.size())
      sim::Input().After(kUserPause).Call([this, phase] { Play(phase + 1); });
  }

 private:
  std::vector<std::function<void()>> phases_;
};

}  // namespace

bool RunPopupsSessions(const char* dialogManagerPath, const char* popupsClientPath) {
  ClientHost modules(dialogManagerPath, {{popupsClientPath, {"Popups", "Popups.plugin"}}});
  AddGroupResources(modules.Host().ResourceFile(modules.Client()));
  const KXErr started = modules.Start();
  // Other kinds are left out: the stand-in makes some of them on a first modal run and keeps them
  // for the world's life, such as the menu bar's menus.
  const StandInBalance standIn{sim::ObjectKind::Window, sim::ObjectKind::Control,
                               sim::ObjectKind::TXNObject, sim::ObjectKind::EventLoopTimer,
                               sim::ObjectKind::Region};
  std::printf("\"Popups\" dialog of the popups client (start-up: %d)\n", started);

  // The last step runs only when every input before it was taken.
  bool lastStep = false;
  Pictures pictures;
  std::size_t menusPrinted = 0;
  const auto printMenus = [&menusPrinted] { menusPrinted = PrintMenusSince(menusPrinted); };
  WindowRef window = nullptr;
  Phases phases{{
      [&window, &pictures] {
        pictures.Take(window, "popups-open.png");
        Answer(kFlatMenu, kPicas, "\"Picas\"");
        ClickAt(window, kUnitsPopup, "the units popup");
      },
      [&window, &printMenus] {
        printMenus();
        Answer(kInnermostShapesMenu, kRhombus, "\"Rhombus\" under \"Quadrilaterals\"");
        ClickAt(window, kShapesMenu, "the shapes menu");
      },
      [&window, &printMenus] {
        printMenus();
        std::printf("  host: holds the spin edit's up arrow for %u ms\n", kHoldArrow);
        const Point arrow = ContentPoint(window, kSpinUpArrow.v, kSpinUpArrow.h);
        sim::Input().After(kUserPause).MouseDown(arrow).After(kHoldArrow).MouseUp(arrow);
      },
      [&window] {
        Answer(kFlatMenu, kSeventyTwo, "\"72 pt\"");
        ClickAt(window, kSizePopupArrow, "the size popup's arrow");
      },
      [&window, &printMenus] {
        printMenus();
        ClickAt(window, kSliderButton, "the popup control button");
      },
      [] {
        std::printf("  host: presses the right arrow %d times\n", kSliderSteps);
        for (int step = 0; step < kSliderSteps; ++step)
          sim::Input().After(kUserPause).Key(kRightArrowKey);
      },
      [&window, &pictures] {
        pictures.Take(WindowOver(window), "popups-slider.png");
        PressKey("Escape", kEscapeKey);
      },
      [&window] {
        ClickAt(window, kNote, "the note");
        std::printf("  host: presses Command-A\n");
        sim::Input().After(kUserPause).Key(kAKey, kCommand);
      },
      [&window] {
        Answer(kFlatMenu, kCopy, "Copy");
        ClickAt(window, kNote, "the note with Control held", kControl);
      },
      [&printMenus] {
        printMenus();
        PrintClipboardText();
        std::printf("  host: presses Command-Option-Shift-=\n");
        sim::Input().After(kUserPause).Key(kEqualsKey, kCommand | kOption | kShift);
      },
      [&window, &pictures] {
        WindowRef language = WindowOver(window);
        pictures.Take(language, "popups-language.png");
        Answer(kFlatMenu, kJapanese, "\"Japanese (ja_JP)\"");
        ClickAt(language, kLanguagePopup, "the language list");
      },
      [&window, &printMenus] {
        printMenus();
        ClickTitled(WindowOver(window), "OK");
      },
      [&window, &pictures, &lastStep] {
        lastStep = true;
        pictures.Take(window, "popups-changed.png");
        PressKey("Return", kReturnKey);
      },
  }};
  const ScriptedSession session{
      "choose \"Picas\", a shape two levels down and \"72 pt\", hold the spin edit's up arrow, "
      "move and escape the popup slider, copy the note from its context menu, choose Japanese "
      "in the change-language dialog, then Return",
      [&window, &phases](WindowRef front, Pictures&) {
        window = front;
        phases.Play();
      },
      1};
  const bool ok = started == 0 && PlaySession(session, pictures, [&modules] {
                    return modules.Host().Send(modules.Client(), "ZEK Demo", "Run Popups");
                  });
  const bool finished = modules.Finish();
  const bool standInClean = standIn.Print("windows, controls, text objects, timers and regions");
  return finished && standInClean && ok && lastStep && pictures.written;
}
