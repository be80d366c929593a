/* A client plug-in written in C against the public headers alone that keeps its dialogs in
   resources. Told "ZEK Demo" "Run Find" by its host, it runs one of two "Find" dialogs modally:
   dialog 1000 the dialog manager builds from the 'DLOG' and 'DITL' of the client's resource file,
   dialog 1001 from the "ZEK Dialog Resource" the client stored at start-up and builds itself
   when the dialog manager asks. Both titles are localisation keys, translated through the
   client's dictionary. It prints the items each dialog was made of, its title, what the user
   searched for and how the run ended. */
#include <stdint.h>
#include <stdio.h>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKNotifierSuite.h>

#include "ClientPlugin.h"
#include "DemoMessages.h"
#include "DialogResourceFormat.h"

/* Dialog 1000 is the resource file's; this one the client stores. */
enum { kStoredDialogID = 1001 };
/* The items of both dialogs, by position in the 'DITL'; the default button is not the first. */
enum { kCancel = 1, kFind = 2, kLabel = 3, kText = 4, kOptions = 5, kOption = 6 };
static const char kStoredTitle[] = "$$$/Find/Stored/Title=Find (stored)";

static const DialogResourceRow kStoredRows[] = {
    {kCancel, 0, kResourcePushButton, {96, 128, 116, 200}, "Cancel"},
    {kFind, 0, kResourcePushButton, {96, 216, 116, 288}, "Find"},
    {kLabel, 0, kResourceStaticText, {16, 16, 32, 64}, "Find:"},
    {kText, 0, kResourceEditText, {14, 72, 34, 288}, ""},
    {kOptions, 0, kResourceFrame, {44, 16, 84, 288}, "Options"},
    {kOption, 0, kResourceCheckBox, {58, 28, 76, 276}, "Whole words only"},
};
enum { kStoredRowCount = sizeof kStoredRows / sizeof kStoredRows[0] };

struct Suites {
  DialogResourceSuites resources;
  const ZEKNotifierSuite2* notifiers;
};
static struct Suites suites;
static uint8_t bytes[DIALOG_RESOURCE_MAX_BYTES(kStoredRowCount)];
static StoredDialog stored = {
    {{"Find client dialogs", 1, KX_FOURCC('F', 'D', 'L', 'G'), ".fdlg", 0}, NULL},
    kStoredDialogID,
    kStoredRows,
    kStoredRowCount,
    bytes,
    NULL};

static const ZEKDialogSuite9* Dialogs(void) {
  return suites.resources.dialogs;
}

static const ZEKItemSuite10* Items(void) {
  return suites.resources.items;
}

static const char* ItemText(ZEKItemRef item, char* text, int32_t size) {
  text[0] = '\0';
  if (item != NULL) Items()->GetText(item, text, size);
  return text;
}

/* The dialog hears its buttons and the check box, says what the user searches for when Find is
   pressed, and leaves the rest (closing on Find and Cancel) to the default. */
static void NoteFind(ZEKDialogRef dialog, ZEKNotifierRef notifier) {
  const ZEKItemRef item = suites.notifiers->GetItem(notifier);
  if (item != NULL && suites.notifiers->IsNotifierType(notifier, "ZEK User Changed Notifier")) {
    const int32_t id = Items()->GetID(item);
    printf("  dialog told \"ZEK User Changed Notifier\" about item %d\n", (int)id);
    if (id == kFind) {
      char text[256];
      const ZEKItemRef option = Dialogs()->GetItem(dialog, kOption);
      printf("    searching for \"%s\", option %s\n",
             ItemText(Dialogs()->GetItem(dialog, kText), text, sizeof text),
             option != NULL && Items()->GetBooleanValue(option) ? "on" : "off");
    }
  }
  Dialogs()->DefaultNotify(dialog, notifier);
}

/* Prints the dialog as it was made: its name, title and default item, then every item in
   order; then makes Find the default and Cancel the cancel item and listens. */
static KXErr InitFind(ZEKDialogRef dialog) {
  char text[256];
  ZEKItemRef item = NULL;
  Dialogs()->GetText(dialog, text, sizeof text);
  printf("  init: dialog \"%s\" %d titled \"%s\", default item %d\n",
         Dialogs()->GetDialogName(dialog), (int)Dialogs()->GetID(dialog), text,
         (int)Dialogs()->GetDefaultItemID(dialog));
  if (Dialogs()->GetFirstItem(dialog, &item) != 0) item = NULL;
  for (; item != NULL; item = Dialogs()->GetNextItem(dialog, item)) {
    printf("  init: item %d \"%s\" of \"%s\"\n", (int)Items()->GetID(item),
           ItemText(item, text, sizeof text), Items()->GetItemType(item));
  }
  Dialogs()->SetDefaultItemID(dialog, kFind);
  Dialogs()->SetCancelItemID(dialog, kCancel);
  Dialogs()->SetNotifyProc(dialog, NoteFind);
  return 0;
}

/* The stored dialog's resource carries no title or size: the client gives them. */
static KXErr InitStoredFind(ZEKDialogRef dialog) {
  Dialogs()->SetText(dialog, kStoredTitle);
  Dialogs()->Size(dialog, 304, 132);
  return InitFind(dialog);
}

static KXErr RunFind(int32_t dialogID) {
  const ZEKDialogInitProc init = dialogID == kStoredDialogID ? InitStoredFind : InitFind;
  const int32_t result = Dialogs()->Modal(stored.plugin, "Find", dialogID, 0, init, 0, 0);
  printf("  result: item %d (%s)\n", (int)result,
         result == kFind     ? "Find"
         : result == kCancel ? "Cancel"
                             : "no dialog");
  return 0;
}

static const ClientSuite kHeld[] = {
    DIALOG_RESOURCE_HELD_SUITES(suites.resources),
    {ZEK_NOTIFIER_SUITE, 2, (const void**)&suites.notifiers},
};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  int answered;
  KXErr error;
  if (!IsReadableMessage(caller, selector, message)) return (KXErr)KX_FOURCC('P', 'a', 'r', 'm');
  error = AnswerStoredDialogMessage(&suites.resources, kHeld, kHeldCount, &stored, caller, selector,
                                    message, &answered);
  if (answered) return error;
  if (IsMessage(caller, selector, "ZEK Demo", "Run Find")) {
    if (Dialogs() == NULL) return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
    return RunFind(((const DemoDialogMessage*)message)->dialogID);
  }
  return 0;
}
