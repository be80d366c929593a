/*
 * Plays two dialogs of a C client with scripted typing and clicks, and saves a picture of each.
 * The client's resources and dictionary are put in place first, then the modules start and each
 * run sends the client a message naming the dialog to open. The script queues its input, which is
 * meant to be played while that message is being handled. One Pictures object gathers the writing
 * result of both runs, and the host's final balance counts too.
 */
#include "FindSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include <kx/kx_abi.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"
#include "clients/DemoMessages.h"

namespace {

constexpr int16_t kFindDialogID = 1000;
constexpr int16_t kStoredFindDialogID = 1001;
constexpr int16_t kFindButtonControl = 1000;
constexpr int16_t kOptionsFrameControl = 1001;
// 'DITL' kinds.
constexpr uint8_t kPushButtonItem = 4;
constexpr uint8_t kCheckBoxItem = 5;
constexpr uint8_t kControlItem = 7;
constexpr uint8_t kStaticTextItem = 8;
constexpr uint8_t kEditTextItem = 16;
// Control definition IDs: the default push button, and the frame (definition 1000, variation 0).
constexpr int16_t kDefaultButtonProcID = 4;
// A procID is 16 times the definition's ID plus the variation, here 1000 * 16 + 0 = 16000.
constexpr int16_t kFrameProcID = 1000 * 16;
constexpr ResType kDialogType = kx::FourCC("DLOG");
constexpr ResType kItemListType = kx::FourCC("DITL");
constexpr ResType kControlType = kx::FourCC("CNTL");

constexpr std::string_view kDictionary =
    "# The Find client's texts\n"
    "$$$/Find/Title=Find Text\n"
    "$$$/Find/Stored/Title=Find in Stored Dialog\n";

sim::ControlTemplateFields Control(int16_t procID, const char* title) {
  sim::ControlTemplateFields fields;
  fields.procID = procID;
  fields.title = title;
  return fields;
}

// The platform "Find" dialog in the client's resource file: its title is a key of the client's
// dictionary, its default button and its titled frame are 'CNTL' controls.
void AddFindResources(sim::ResourceFileBuilder resources) {
  // The template carries ID 1000 as well, the one the item list below is stored under. The two
  // have to agree for the dialog to find its items.
  resources.Add(kDialogType, kFindDialogID,
                sim::DialogTemplate({60, 80, 192, 384}, kFindDialogID, "$$$/Find/Title=Find"));
  // Items are numbered from 1 in list order, so Cancel is 1 and the Find button 2, the item the
  // first run expects. Inserting an item before them would shift that number. The frame's
  // rectangle encloses the check box's.
  resources.Add(kItemListType, kFindDialogID,
                sim::DialogItemList({
                    sim::TextItem(kPushButtonItem, {96, 128, 116, 200}, "Cancel"),
                    sim::ResourceItem(kControlItem, {96, 216, 116, 288}, kFindButtonControl),
                    sim::TextItem(kStaticTextItem, {16, 16, 32, 64}, "Find:"),
                    sim::TextItem(kEditTextItem, {17, 75, 31, 285}, ""),
                    sim::ResourceItem(kControlItem, {44, 16, 84, 288}, kOptionsFrameControl),
                    sim::TextItem(kCheckBoxItem, {58, 28, 76, 276}, "Match case"),
                }));
  resources.Add(kControlType, kFindButtonControl,
                sim::ControlTemplate(Control(kDefaultButtonProcID, "Find")));
  resources.Add(kControlType, kOptionsFrameControl,
                sim::ControlTemplate(Control(kFrameProcID, "Options")));
}

// Pairs the dialog the client is asked for with the script that plays it.
struct FindRun {
  int32_t dialogID;
  ScriptedSession session;
};

}  // namespace

bool RunFindSessions(const char* dialogManagerPath, const char* clientPath) {
  ClientHost modules(dialogManagerPath, {{clientPath, {"Find", "Find.bundle"}}});
  const KXPluginRef find = modules.Client();
  // The resources and the dictionary are added before Start, so they are already there when the
  // client starts.
  AddFindResources(modules.Host().ResourceFile(find));
  modules.Host().Files().Add("", "Find.bundle.glx", kDictionary);
  const KXErr started = modules.Start();
  std::printf("\"Find\" dialogs of the C client from its resources (start-up: %d)\n", started);

  const FindRun runs[] = {
      {kFindDialogID,
       {"dialog 1000 from 'DLOG' and 'DITL': type \"needle\", check \"Match case\", then Return",
        [](WindowRef window, Pictures& pictures) {
          TypeText("needle");
          ClickTitled(window, "Match case");
          // The call runs after this function has returned, so the window is captured by value,
          // while pictures refers to the object that outlives both runs. The picture comes before
          // Return, which ends the dialog.
          sim::Input().After(kUserPause).Call([window, &pictures] {
            pictures.Take(window, "find-ditl.png");
            PressKey("Return", kReturnKey);
          });
        },
        2}},
      {kStoredFindDialogID,
       {"dialog 1001 from the stored dialog resource: type \"haystack\", then Return",
        [](WindowRef window, Pictures& pictures) {
          TypeText("haystack");
          sim::Input().After(kUserPause).Call([window, &pictures] {
            pictures.Take(window, "find-custom.png");
            PressKey("Return", kReturnKey);
          });
        },
        2}},
  };
  Pictures pictures;
  bool ok = started == 0;
  for (const FindRun& run : runs) {
    // Counting the messages beforehand limits the listing below to those of this run.
    const std::size_t first = modules.Host().Messages().size();
    // The session stands left of the &&, so the second dialog is played even when the first has
    // failed.
    ok = PlaySession(run.session, pictures,
                     [&modules, find, &run] {
                       // Send gets the address of the header alone; the dialog ID travels in the
                       // struct around it, which lives until Send returns.
                       DemoDialogMessage message{{}, run.dialogID};
                       return modules.Host().Send(find, "ZEK Demo", "Run Find", &message.header);
                     }) &&
         ok;
    modules.PrintResourceMessagesSince(first);
  }
  // Finish comes first so that shutdown and unloading happen even after a failed session.
  return modules.Finish() && ok && pictures.written;
}
