/*
 * Builds and runs a modal dialog with a list box and two buttons, then prints what the list heard
 * and what was selected at the end. RunFruit hands a description to RunClientDialog; its
 * BuildFruit callback creates the items, FillFruitItem sets up the list among them, and
 * PrintSelection reads it back. These callbacks share the suite pointers in fruit, so
 * AcquireFruitSuites has to succeed before RunFruit.
 */
#include "PrefsFruit.h"

#include <stdint.h>
#include <stdio.h>

#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKEntrySuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKListSuite.h>
#include <zek/ZEKNotifierSuite.h>

#include "ClientDialog.h"
#include "ClientPlugin.h"

enum { kFruitOK = 1, kFruitCancel = 2, kFruits = 3, kRowHeight = 20, kVisibleRows = 4 };
/* The box's frame and the list area's edge, above and below the rows. */
static const int16_t kBoxEdges = 4;
/* Return reaches the list's active entry before the default button ends the run. */
static const uint32_t kFocusSeesReturnFirst = 0x40;

/* An entry's ID is its position here plus one: Cherry is 3, Banana 4 and Mango 10. Reordering the
   names changes the IDs that are printed. */
static const char* const kFruitNames[] = {"Apple", "Blackberry", "Cherry", "Banana", "Date",
                                          "Fig",   "Grape",      "Kiwi",   "Lemon",  "Mango"};
enum { kFruitCount = sizeof kFruitNames / sizeof kFruitNames[0] };

/* Kept at file level because NoteEntry receives just an entry and a notifier, with no argument
   through which the suites could reach it. */
static struct {
  const ZEKDialogSuite9* dialogs;
  const ZEKItemSuite10* items;
  const ZEKNotifierSuite2* notifiers;
  const ZEKListSuite4* lists;
  const ZEKEntrySuite6* entries;
} fruit;

/* The version in a row has to match the number in the type of the field it fills, such as 9 with
   ZEKDialogSuite9; the cast hides a mismatch from the compiler. */
static const ClientSuite kFruitHeld[] = {
    {ZEK_DIALOG_SUITE, 9, (const void**)&fruit.dialogs},
    {ZEK_ITEM_SUITE, 10, (const void**)&fruit.items},
    {ZEK_NOTIFIER_SUITE, 2, (const void**)&fruit.notifiers},
    {ZEK_LIST_SUITE, 4, (const void**)&fruit.lists},
    {ZEK_ENTRY_SUITE, 6, (const void**)&fruit.entries},
};
enum { kFruitHeldCount = sizeof kFruitHeld / sizeof kFruitHeld[0] };

KXErr AcquireFruitSuites(const KXBasicSuite* basic) {
  return AcquireClientSuites(basic, kFruitHeld, kFruitHeldCount);
}

void ReleaseFruitSuites(const KXBasicSuite* basic) {
  ReleaseClientSuites(basic, kFruitHeld, kFruitHeldCount);
}

/* Prints an entry as "<text>" (id <id>). */
static void PrintEntry(ZEKEntryRef entry) {
  char text[64];
  fruit.entries->GetText(entry, text, sizeof text);
  printf("\"%s\" (id %d)", text, (int)fruit.entries->GetID(entry));
}

/* The list's notify procedure: what each entry heard, then the default handling. */
static void NoteEntry(ZEKEntryRef entry, ZEKNotifierRef notifier) {
  char type[64];
  fruit.notifiers->GetNotifierType(notifier, type, sizeof type);
  printf("  list told \"%s\" about ", type);
  PrintEntry(entry);
  printf("\n");
  fruit.entries->DefaultNotify(entry, notifier);
}

static const ClientItemRow kFruitRows[] = {
    {kFruits, "ZEK List Box Type", "", {12, 16, 114, 200}},
    {kFruitCancel, "ZEK Text Push Button Type", "Cancel", {128, 40, 148, 112}},
    {kFruitOK, "ZEK Text Push Button Type", "OK", {128, 128, 148, 200}},
};

static KXErr FillFruits(ZEKItemRef box) {
  const ZEKListRef list = fruit.items->GetList(box);
  int32_t i;
  ZEKRect bounds;
  ZEKRect text;
  if (list == NULL) return (KXErr)KX_FOURCC('!', 'L', 's', 't');
  /* The box was fitted to rows of its font; it shows whole rows of the new height, their texts
     in the middle. */
  fruit.lists->SetEntryHeight(list, kRowHeight);
  fruit.lists->GetEntryTextRect(list, &text);
  text.bottom = kRowHeight;
  fruit.lists->SetEntryTextRect(list, &text);
  fruit.items->GetBoundsRect(box, &bounds);
  /* With 4 for the edges and 4 rows of 20 the box is 84 high, so a top of 12 gives a bottom of 96. */
  bounds.bottom = (int16_t)(bounds.top + kBoxEdges + kVisibleRows * kRowHeight);
  fruit.items->SetBoundsRect(box, &bounds);
  fruit.lists->SetNotifyProc(list, NoteEntry);
  for (i = 0; i < kFruitCount; ++i) {
    const ZEKEntryRef entry = fruit.lists->InsertEntry(list, -1);
    fruit.entries->SetText(entry, kFruitNames[i]);
    fruit.entries->SetID(entry, i + 1);
  }
  printf("  init: list box of %d entries, rows of %d, %d high\n",
         (int)fruit.lists->CountEntries(list), (int)fruit.lists->GetEntryHeight(list),
         bounds.bottom - bounds.top);
  return 0;
}

/* The buttons need no filling and give 0; an error from FillFruits goes back to CreateClientItems. */
static KXErr FillFruitItem(ZEKItemRef item, int32_t id) {
  return id == kFruits ? FillFruits(item) : 0;
}

static KXErr BuildFruit(ZEKDialogRef dialog) {
  fruit.dialogs->SetText(dialog, "Choose a fruit");
  /* The items start at 16 across and 12 down and reach 200 and 148, so this size leaves the same
     margins on the far sides. */
  fruit.dialogs->Size(dialog, 216, 160);
  fruit.dialogs->SetDefaultItemID(dialog, kFruitOK);
  fruit.dialogs->SetCancelItemID(dialog, kFruitCancel);
  return CreateClientItems(fruit.dialogs, fruit.items, dialog, kFruitRows,
                           sizeof kFruitRows / sizeof kFruitRows[0], FillFruitItem);
}

/* The selected entries of the dialog's list box when its run ended. */
static void PrintSelection(ZEKDialogRef dialog) {
  const ZEKListRef list = fruit.items->GetList(fruit.dialogs->GetItem(dialog, kFruits));
  const int32_t count = fruit.lists->CountSelectedEntries(list);
  int32_t n;
  printf("  selection: %d %s", (int)count, count == 1 ? "entry" : "entries");
  for (n = 0; n < count; ++n) {
    /* Two selected entries print as: 2 entries, "Apple" (id 1) and "Fig" (id 6). With none
       selected the loop is skipped and the line ends after the count. */
    printf(n == 0 ? ", " : " and ");
    PrintEntry(fruit.lists->GetSelectedEntryAtIndex(list, n));
  }
  printf("\n");
}

KXErr RunFruit(KXPluginRef self) {
  static const ClientModalRun kRun = {"Fruit",        BuildFruit, kFocusSeesReturnFirst,
                                      PrintSelection, kFruitOK,   kFruitCancel};
  return RunClientDialog(fruit.dialogs, self, &kRun);
}
