/* A client plug-in written in C against the public headers alone. Told "ZEK Demo" "Run Prefs" by
   its host, it runs a preferences dialog modally through the dialog, item and notifier suites and
   prints what its procedures were told and how the run ended. The dialog takes the grid spacing
   as a number of millimetres in a range, and notes as free text. It registers an item type of its
   own at start-up and builds those items when the dialog manager asks, and draws a swatch of
   the grid through the drawer suite. Told "Run RYX Prefs", it makes a toolkit dialog whose items
   another plug-in reads from its dialog resource, and runs it the same way. The steps of its
   "Services" run (PrefsServices.h) ask for alerts, a file, a colour, an about box and a window.
   Told "Run Fruit", it runs its "Choose a fruit" dialog (PrefsFruit.h). */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomItemMessage.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKDrawerSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKNotifierSuite.h>

#include "ClientPlugin.h"
#include "DemoMessages.h"
#include "PrefsFruit.h"
#include "PrefsServices.h"

enum {
  kGrid = 3,
  kSnap = 4,
  kDefaults = 5,
  kSwatch = 6,
  kOK = 7,
  kCancel = 9,
  kSpacingLabel = 10,
  kSpacing = 11,
  kNotes = 12
};
/* The client's own item type: a push button it builds whenever a dialog asks for one. */
static const char kDefaultsButtonType[] = "Prefs Defaults Button";
/* The grid step, kept in points; the check box shows it in millimetres. */
static const float kGridStepPoints = 28.346457f;
/* The spacing edit: a number of millimetres from 1 to 100, kept in points. */
static const float kPointsPerMillimetre = 2.8346457f;
static const int32_t kMillimetres = 3;
static const int32_t kNumericStyle = 2;
static const ZEKUserData kUserData = (ZEKUserData)0x5EEDF00D;

struct Suites {
  const ZEKDialogSuite9* dialogs;
  const ZEKItemSuite10* items;
  const ZEKNotifierSuite2* notifiers;
  const ZEKDrawerSuite5* drawers;
};
static struct Suites suites;
static KXPluginRef self;

static void PrintNotifier(const char* who, ZEKNotifierRef notifier) {
  char type[64];
  const ZEKItemRef item = suites.notifiers->GetItem(notifier);
  suites.notifiers->GetNotifierType(notifier, type, sizeof type);
  printf("  %s told \"%s\"", who, type);
  if (item != NULL) printf(" about item %d", (int)suites.items->GetID(item));
  printf("\n");
}

/* The grid box's own procedure: its value is already the new one, which the swatch shows. */
static void NoteGridBox(ZEKItemRef item, ZEKNotifierRef notifier) {
  PrintNotifier("grid box", notifier);
  printf("    the box is %s\n", suites.items->GetBooleanValue(item) ? "checked" : "clear");
  suites.items->Invalidate(suites.dialogs->GetItem(suites.items->GetDialog(item), kSwatch));
  suites.items->DefaultNotify(item, notifier);
}

/* The client leaves out the news of the edits' selections. */
static int IsSelectionNews(ZEKNotifierRef notifier) {
  return suites.notifiers->IsNotifierType(notifier, "ZEK Pre Selection Change Notification") ||
         suites.notifiers->IsNotifierType(notifier, "ZEK Text Selection Change Notification");
}

/* The spacing edit's procedure: what it heard, and the spacing it holds now. */
static void NoteSpacing(ZEKItemRef item, ZEKNotifierRef notifier) {
  char text[64];
  char value[32];
  if (IsSelectionNews(notifier)) {
    suites.items->DefaultNotify(item, notifier);
    return;
  }
  PrintNotifier("spacing edit", notifier);
  suites.items->GetText(item, text, sizeof text);
  suites.items->DefaultFloatToText(item, suites.items->GetFloatValue(item), value, sizeof value);
  printf("    the edit shows \"%s\", the spacing is %s\n", text, value);
  suites.items->DefaultNotify(item, notifier);
}

/* The swatch: a white square in a black frame, ruled every 8 pixels while the grid is shown. */
static void DrawSwatch(ZEKItemRef item, ZEKDrawerRef drawer) {
  static const ZEKRGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
  static const ZEKRGBColor kBlack = {0, 0, 0};
  static const ZEKRGBColor kRule = {0x8000, 0x8000, 0xFFFF};
  const ZEKDrawerSuite5* d = suites.drawers;
  const ZEKItemRef grid = suites.dialogs->GetItem(suites.items->GetDialog(item), kGrid);
  ZEKRect r;
  d->GetBoundsRect(drawer, &r);
  d->SetRGBColor(drawer, &kWhite);
  d->FillRect(drawer, &r);
  if (suites.items->GetBooleanValue(grid)) {
    int16_t at;
    d->SetRGBColor(drawer, &kRule);
    for (at = (int16_t)(r.left + 8); at < r.right; at = (int16_t)(at + 8)) {
      const ZEKPoint top = {r.top, at}, bottom = {(int16_t)(r.bottom - 1), at};
      d->DrawLine(drawer, &top, &bottom);
    }
    for (at = (int16_t)(r.top + 8); at < r.bottom; at = (int16_t)(at + 8)) {
      const ZEKPoint left = {at, r.left}, right = {at, (int16_t)(r.right - 1)};
      d->DrawLine(drawer, &left, &right);
    }
  }
  d->SetRGBColor(drawer, &kBlack);
  d->DrawRect(drawer, &r);
}

/* The dialog hears its items' news and leaves the rest (closing on OK and Cancel) to the default.
 */
static void NoteDialog(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
  if (suites.notifiers->GetItem(notifier) != NULL && !IsSelectionNews(notifier)) {
    PrintNotifier("dialog", notifier);
  }
  suites.dialogs->DefaultNotify(dialog, notifier);
}

struct Row {
  int32_t id;
  const char* type;
  const char* title;
  ZEKRect bounds;
};
static const struct Row kRows[] = {
    {kGrid, "ZEK Text Check Box Type", "Show grid", {12, 16, 30, 220}},
    {kSnap, "ZEK Text Check Box Type", "Snap to grid", {36, 16, 54, 220}},
    {kSwatch, "ZEK User Type", "", {12, 238, 54, 280}},
    {kSpacingLabel, "ZEK Text Static Type", "Grid spacing:", {66, 16, 82, 104}},
    {kSpacing, "ZEK Text Edit Type", "", {64, 108, 84, 180}},
    {kNotes, "ZEK Text Edit Multi Line Type", "Notes", {96, 16, 150, 280}},
    {kDefaults, kDefaultsButtonType, "Defaults", {164, 16, 184, 96}},
    {kCancel, "ZEK Text Push Button Type", "Cancel", {164, 120, 184, 192}},
    {kOK, "ZEK Text Push Button Type", "OK", {164, 208, 184, 280}},
};

/* The snap box says its step as the item formats it: millimetres, one place. */
static void TitleSnapBox(ZEKItemRef box) {
  char step[32];
  char title[64];
  suites.items->SetUnits(box, 3);
  suites.items->SetPrecision(box, 1);
  suites.items->SetShowUnits(box, 1);
  suites.items->DefaultFloatToText(box, kGridStepPoints, step, sizeof step);
  snprintf(title, sizeof title, "Snap to grid every %s", step);
  suites.items->SetText(box, title);
}

/* The spacing edit takes whole millimetres from 1 to 100 and starts at the grid step. */
static void SetUpSpacing(ZEKItemRef edit) {
  suites.items->SetItemStyle(edit, kNumericStyle);
  suites.items->SetUnits(edit, kMillimetres);
  suites.items->SetPrecision(edit, 0);
  suites.items->SetShowUnits(edit, 1);
  suites.items->SetFloatMin(edit, 1.0f * kPointsPerMillimetre);
  suites.items->SetFloatMax(edit, 100.0f * kPointsPerMillimetre);
  suites.items->SetFloatValue(edit, kGridStepPoints);
  suites.items->SetNotifyProc(edit, NoteSpacing);
}

/* The dialog manager asks for an item of the client's own type: a push button in its place. */
static KXErr BuildCustomItem(ZEKCreateCustomItemMessage* message) {
  printf("  asked to build item %d of \"%s\"\n", (int)message->itemID, message->typeName);
  message->item =
      suites.dialogs->CreateItem(message->dialog, message->itemID, "ZEK Text Push Button Type",
                                 &message->bounds, message->init, message->userData, 0);
  return 0;
}

static KXErr BuildPrefs(ZEKDialogRef dialog) {
  size_t i;
  printf("  init: dialog \"%s\", user data %s\n", suites.dialogs->GetDialogName(dialog),
         suites.dialogs->GetUserData(dialog) == kUserData ? "as given" : "wrong");
  suites.dialogs->SetText(dialog, "Preferences");
  suites.dialogs->Size(dialog, 296, 196);
  suites.dialogs->SetDefaultItemID(dialog, kOK);
  suites.dialogs->SetCancelItemID(dialog, kCancel);
  suites.dialogs->SetNotifyProc(dialog, NoteDialog);
  for (i = 0; i < sizeof kRows / sizeof kRows[0]; ++i) {
    const struct Row* row = &kRows[i];
    const ZEKItemRef item =
        suites.dialogs->CreateItem(dialog, row->id, row->type, &row->bounds, NULL, 0, 0);
    if (item == NULL) {
      printf("  init: no item %d of \"%s\"\n", (int)row->id, row->type);
      return (KXErr)KX_FOURCC('!', 'i', 't', 'm');
    }
    suites.items->SetText(item, row->title);
    if (row->id == kGrid) suites.items->SetNotifyProc(item, NoteGridBox);
    if (row->id == kSnap) TitleSnapBox(item);
    if (row->id == kSwatch) suites.items->SetDrawProc(item, DrawSwatch);
    if (row->id == kSpacing) SetUpSpacing(item);
    {
      char title[64];
      suites.items->GetText(item, title, sizeof title);
      printf("  init: item %d \"%s\" of \"%s\"\n", (int)row->id, title,
             suites.items->GetItemType(item));
    }
  }
  return 0;
}

/* The toolkit dialog's items come from its resource; its init procedure titles it and listens. */
enum { kRYXDialogID = 2000, kRemember = 3 };

static void NoteRememberBox(ZEKItemRef item, ZEKNotifierRef notifier) {
  PrintNotifier("remember box", notifier);
  printf("    the box is %s\n", suites.items->GetBooleanValue(item) ? "checked" : "clear");
}

static KXErr BuildRYXPrefs(ZEKDialogRef dialog) {
  const ZEKItemRef box = suites.dialogs->GetItem(dialog, kRemember);
  printf("  init: toolkit dialog, user data %s, item %d %s\n",
         suites.dialogs->GetUserData(dialog) == kUserData ? "as given" : "wrong", (int)kRemember,
         box != NULL ? "read" : "missing");
  suites.dialogs->SetText(dialog, "Start-up");
  suites.dialogs->Size(dialog, 280, 132);
  suites.dialogs->SetNotifyProc(dialog, NoteDialog);
  suites.items->SetNotifyProc(box, NoteRememberBox);
  return 0;
}

static KXErr RunRYXPrefs(KXPluginRef resourceOwner) {
  const ZEKDialogRef dialog = suites.dialogs->CreateRYXDialog(resourceOwner, "T", kRYXDialogID, 0,
                                                              BuildRYXPrefs, kUserData, 0);
  int32_t result;
  if (dialog == NULL) {
    printf("  no toolkit dialog\n");
    return (KXErr)KX_FOURCC('!', 'D', 'l', 'g');
  }
  printf("  made: hidden %s\n", suites.dialogs->IsVisible(dialog) ? "no" : "yes");
  result = suites.dialogs->RunModal(dialog);
  printf("  result: item %d (%s)\n", (int)result,
         result == 1   ? "OK"
         : result == 2 ? "Cancel"
                       : "no dialog");
  suites.dialogs->Destroy(dialog);
  return 0;
}

static KXErr RunPrefs(void) {
  const int32_t result = suites.dialogs->Modal(self, "Prefs", 0, 0, BuildPrefs, kUserData, 0);
  printf("  result: item %d (%s)\n", (int)result,
         result == kOK       ? "OK"
         : result == kCancel ? "Cancel"
                             : "no dialog");
  return 0;
}

static const ClientSuite kHeld[] = {
    {ZEK_DIALOG_SUITE, 9, (const void**)&suites.dialogs},
    {ZEK_ITEM_SUITE, 10, (const void**)&suites.items},
    {ZEK_NOTIFIER_SUITE, 2, (const void**)&suites.notifiers},
    {ZEK_DRAWER_SUITE, 5, (const void**)&suites.drawers},
};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  if (!IsReadableMessage(caller, selector, message)) return (KXErr)KX_FOURCC('P', 'a', 'r', 'm');
  if (IsMessage(caller, selector, "KX Interface", "Startup")) {
    KXErr error;
    self = message->self;
    error = AcquireClientSuites(message->basic, kHeld, kHeldCount);
    if (error != 0) return error;
    error = AcquireServicesSuites(message->basic);
    if (error == 0) {
      error = AcquireFruitSuites(message->basic);
      if (error != 0) ReleaseServicesSuites(message->basic);
    }
    if (error != 0) {
      ReleaseClientSuites(message->basic, kHeld, kHeldCount);
      return error;
    }
    return suites.dialogs->RegisterItemType(self, kDefaultsButtonType);
  }
  if (IsMessage(caller, selector, "KX Interface", "Shutdown")) {
    if (suites.dialogs != NULL) suites.dialogs->UnregisterItemType(self, kDefaultsButtonType);
    ReleaseFruitSuites(message->basic);
    ReleaseServicesSuites(message->basic);
    ReleaseClientSuites(message->basic, kHeld, kHeldCount);
    return 0;
  }
  if (IsMessage(caller, selector, ZEK_CUSTOM_ITEM_CALLER, ZEK_CREATE_CUSTOM_ITEM_SELECTOR)) {
    return BuildCustomItem((ZEKCreateCustomItemMessage*)message);
  }
  if (IsMessage(caller, selector, "ZEK Demo", "Run Prefs")) {
    if (suites.dialogs == NULL) return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
    return RunPrefs();
  }
  if (IsMessage(caller, selector, "ZEK Demo", "Run RYX Prefs")) {
    if (suites.dialogs == NULL) return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
    return RunRYXPrefs(((const DemoResourceDialogMessage*)message)->resourceOwner);
  }
  if (IsMessage(caller, selector, "ZEK Demo", "Run Fruit")) {
    if (suites.dialogs == NULL) return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
    return RunFruit(self);
  }
  if (strcmp(caller, "ZEK Demo") == 0 && IsServicesStep(selector)) {
    return RunServicesStep(selector);
  }
  return 0;
}
