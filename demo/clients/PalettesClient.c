/* A client plug-in written in C against the public headers alone. Told "ZEK Demo" "Open Palettes"
   by its host, it opens five palettes with their titles: A, B and C of the resizable tabbed
   style, D of the tabbed style and the docking palette E, fills the palette menu of each tab row
   and prints every notifier they hear.
   Told "Regroup Palettes" once the user has grouped them, it saves each palette's group name and
   position code through the dialog group suite, destroys and recreates the palettes and restores
   the layout, leaders first, printing the codes it saved and those the palettes then have.
   "Close Palettes" destroys them. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <kx/kx_abi.h>
#include <zek/ZEKDialogGroupSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKEntrySuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKListSuite.h>
#include <zek/ZEKNotifierSuite.h>

#include "ClientPlugin.h"

static struct {
  const ZEKDialogSuite9* dialogs;
  const ZEKDialogGroupSuite3* groups;
  const ZEKNotifierSuite2* notifiers;
  const ZEKItemSuite10* items;
  const ZEKListSuite4* lists;
  const ZEKEntrySuite6* entries;
} suites;
static KXPluginRef self;

static const ClientSuite kHeld[] = {
    {ZEK_DIALOG_SUITE, 9, (const void**)&suites.dialogs},
    {ZEK_DIALOG_GROUP_SUITE, 3, (const void**)&suites.groups},
    {ZEK_NOTIFIER_SUITE, 2, (const void**)&suites.notifiers},
    {ZEK_ITEM_SUITE, 10, (const void**)&suites.items},
    {ZEK_LIST_SUITE, 4, (const void**)&suites.lists},
    {ZEK_ENTRY_SUITE, 6, (const void**)&suites.entries},
};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

/* Dialog styles: the resizable tabbed palette, the tabbed palette and the docking palette. */
enum { kResizableTabbedStyle = 5, kTabbedStyle = 3, kDockingStyle = 13 };

/* Each palette: its name (the group name others save when it leads), style, title, place and
   content size. */
static const struct {
  const char* name;
  int32_t style;
  const char* title;
  int32_t h, v, width, height;
} kPalettes[] = {
    {"A", kResizableTabbedStyle, "Colour", 120, 120, 180, 120},
    {"B", kResizableTabbedStyle, "Brushes", 420, 120, 180, 120},
    {"C", kResizableTabbedStyle, "Layers", 720, 120, 180, 120},
    {"D", kTabbedStyle, "Info", 420, 420, 180, 80},
    {"E", kDockingStyle, "Dock", 720, 420, 180, 80},
};
enum { kPaletteCount = sizeof kPalettes / sizeof kPalettes[0] };

static ZEKDialogRef palettes[kPaletteCount];

/* The palette menu the button at the end of a tab row opens: the dialog makes it hidden and
   disabled, and the client fills it. */
enum { kPaletteMenuID = -5 };
static const char* const kMenuTexts[] = {"Reset Palette", "Palette Options"};
enum { kMenuTextCount = sizeof kMenuTexts / sizeof kMenuTexts[0] };

/* What the user left, as the client saved it. */
static struct {
  char name[32];
  int hasName;
  int32_t code;
} saved[kPaletteCount];

static const char* NameOf(ZEKDialogRef dialog) {
  const char* name = suites.dialogs->GetDialogName(dialog);
  return name != NULL ? name : "?";
}

static void NotePalette(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
  char type[64];
  suites.notifiers->GetNotifierType(notifier, type, sizeof type);
  printf("  palette %s heard \"%s\"\n", NameOf(dialog), type);
  suites.dialogs->DefaultNotify(dialog, notifier);
}

/* The docking palette has no tab row and so no menu. */
static void FillPaletteMenu(ZEKDialogRef dialog) {
  const ZEKItemRef menu = suites.dialogs->GetItem(dialog, kPaletteMenuID);
  const ZEKListRef list = menu != NULL ? suites.items->GetList(menu) : NULL;
  int i;
  if (list == NULL) return;
  for (i = 0; i < kMenuTextCount; ++i) {
    const ZEKEntryRef entry = suites.lists->InsertEntry(list, suites.lists->CountEntries(list));
    if (entry != NULL) suites.entries->SetText(entry, kMenuTexts[i]);
  }
  suites.items->Show(menu, 1);
  suites.items->Enable(menu, 1);
}

static KXErr OpenPalettes(void) {
  int i;
  for (i = 0; i < kPaletteCount; ++i) {
    const ZEKDialogRef dialog =
        suites.dialogs->Create(self, kPalettes[i].name, 0, kPalettes[i].style, NULL, 0, 0);
    palettes[i] = dialog;
    if (dialog == NULL) {
      printf("  no palette %s\n", kPalettes[i].name);
      return (KXErr)KX_FOURCC('!', 'D', 'l', 'g');
    }
    suites.dialogs->SetText(dialog, kPalettes[i].title);
    suites.dialogs->Size(dialog, kPalettes[i].width, kPalettes[i].height);
    suites.dialogs->Move(dialog, kPalettes[i].h, kPalettes[i].v);
    suites.dialogs->SetNotifyProc(dialog, NotePalette);
    FillPaletteMenu(dialog);
    suites.dialogs->Show(dialog, 1);
    printf("  palette %s \"%s\" (style %d) open\n", kPalettes[i].name, kPalettes[i].title,
           (int)kPalettes[i].style);
  }
  return 0;
}

static void ClosePalettes(void) {
  int i;
  for (i = 0; i < kPaletteCount; ++i) {
    if (palettes[i] != NULL) suites.dialogs->Destroy(palettes[i]);
    palettes[i] = NULL;
  }
}

/* The code as the transcript shows it: hex, then what its fields and flags say. */
static void PrintCode(const char* what, int i, const char* name, int32_t code) {
  printf("  %s %s: group \"%s\", code 0x%08X", what, kPalettes[i].name, name != NULL ? name : "",
         (unsigned)code);
  if (suites.groups->IsUngroupedCode(code)) {
    printf(" (ungrouped)\n");
    return;
  }
  printf(" (dock %d, tab %d%s%s%s)\n", (int)(code & 0xFF), (int)((code >> 8) & 0xFF),
         suites.groups->IsFrontTabCode(code) ? ", front tab" : "",
         suites.groups->IsCollapsedCode(code) ? ", collapsed" : "",
         (code & ZEK_GROUP_CODE_SHOWN) != 0 ? ", shown" : "");
}

static KXErr SaveLayout(void) {
  int i;
  for (i = 0; i < kPaletteCount; ++i) {
    const char* name = NULL;
    const KXErr error = suites.groups->GetDialogGroupInfo(palettes[i], &name, &saved[i].code);
    if (error != 0) return error;
    saved[i].hasName = name != NULL;
    snprintf(saved[i].name, sizeof saved[i].name, "%s", name != NULL ? name : "");
    PrintCode("saved", i, name, saved[i].code);
  }
  return 0;
}

/* Whether the palette leads the group it saved: the group carries its own name. */
static int LeadsItsGroup(int i) {
  return saved[i].hasName && strcmp(saved[i].name, kPalettes[i].name) == 0;
}

static KXErr RestorePalette(int i) {
  const KXErr error = suites.groups->SetDialogGroupInfo(
      palettes[i], saved[i].hasName ? saved[i].name : NULL, saved[i].code);
  printf("  restored %s into \"%s\" with 0x%08X: %d\n", kPalettes[i].name, saved[i].name,
         (unsigned)saved[i].code, (int)error);
  return error;
}

/* The leaders first, so that each member finds its group's leader when it joins. */
static KXErr RestoreLayout(void) {
  int leaders;
  int i;
  for (leaders = 1; leaders >= 0; --leaders) {
    for (i = 0; i < kPaletteCount; ++i) {
      if (LeadsItsGroup(i) != leaders) continue;
      if (RestorePalette(i) != 0) return (KXErr)KX_FOURCC('!', 'G', 'r', 'p');
    }
  }
  return 0;
}

static KXErr PrintLayout(void) {
  int i;
  for (i = 0; i < kPaletteCount; ++i) {
    const char* name = NULL;
    int32_t code = 0;
    const KXErr error = suites.groups->GetDialogGroupInfo(palettes[i], &name, &code);
    if (error != 0) return error;
    PrintCode("now", i, name, code);
  }
  return 0;
}

static KXErr RegroupPalettes(void) {
  KXErr error = SaveLayout();
  if (error != 0) return error;
  ClosePalettes();
  printf("  palettes destroyed\n");
  error = OpenPalettes();
  if (error == 0) error = RestoreLayout();
  if (error == 0) error = PrintLayout();
  return error;
}

static KXErr ClosePalettesRun(void) {
  ClosePalettes();
  printf("  palettes closed\n");
  return 0;
}

static const struct {
  const char* selector;
  KXErr (*run)(void);
} kRuns[] = {
    {"Open Palettes", OpenPalettes},
    {"Regroup Palettes", RegroupPalettes},
    {"Close Palettes", ClosePalettesRun},
};
enum { kRunCount = sizeof kRuns / sizeof kRuns[0] };

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  int i;
  if (!IsReadableMessage(caller, selector, message)) return (KXErr)KX_FOURCC('P', 'a', 'r', 'm');
  for (i = 0; i < kRunCount; ++i) {
    if (IsMessage(caller, selector, "ZEK Demo", kRuns[i].selector))
      return HandleRunClientMessage(caller, selector, message, &self, kHeld, kHeldCount,
                                    kRuns[i].selector, kRuns[i].run);
  }
  return HandleRunClientMessage(caller, selector, message, &self, kHeld, kHeldCount, "", NULL);
}
