/* A client plug-in written in C against the public headers alone. Told "ZEK Demo" "Run Tree" by
   its host, it runs a dialog with a tree box of three levels, which it builds through the
   hierarchy list and list entry suites: a row that carries a check box, a branch of animals with
   a branch of birds, and a branch of 1,000 numbers. The tree lets the user select several rows
   and edit a row's text in place. The client prints every notifier the tree heard with its
   entry and the selection a click chose, and, when the run ends, the selection, the check box,
   the texts the user changed and the result. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <kx/kx_abi.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKHierarchyListSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKListEntrySuite.h>
#include <zek/ZEKNotifierSuite.h>
#include <zek/ZEKTrackerSuite.h>

#include "ClientDialog.h"
#include "ClientPlugin.h"

enum { kOK = 1, kCancel = 2, kTree = 3, kSync = 4 };
enum { kRowHeight = 20, kVisibleRows = 10, kNumbers = 1000, kFirstNumberID = 1001 };
/* An entry width of 0 makes every row as wide as the list area. */
enum { kFullWidth = 0 };
/* The box's frame and the list area's edge, above and below the rows. */
static const int16_t kBoxEdges = 4;
/* Several rows may be selected, and a row's text is edited in place. */
static const int32_t kMultiSelectEditInPlace = 0x41;
/* Return and the arrow keys reach the tree before the default button. */
static const uint32_t kFocusSeesReturnFirst = 0x40;
/* The check box stands at the right end of its row, inset from the row's top and bottom. */
static const int16_t kSyncWidth = 24;
static const int16_t kSyncInset = 2;
/* The tracker's action for a press of the mouse button. */
static const int32_t kMousePressed = 2;
/* The end of each row that its text leaves free, the check box's place. */
static const int16_t kRowTail = 40;

/* The tree above the numbers, in walk order: each row's depth, text and id, and whether its
   branch starts expanded. */
static const struct {
  int depth;
  const char* text;
  int32_t id;
  ZEKBool expanded;
} kRows[] = {
    {0, "Sync on open", 1, 1}, {0, "Animals", 2, 1},   {1, "Abalone", 3, 1},  {1, "Birds", 4, 0},
    {2, "Albatross", 5, 1},    {2, "Blackbird", 6, 1}, {2, "Crane", 7, 1},    {1, "Cats", 8, 1},
    {1, "Dogs", 9, 1},         {1, "Horses", 10, 1},   {0, "Numbers", 11, 1},
};
enum { kRowCount = sizeof kRows / sizeof kRows[0], kSyncRowID = 1, kDepths = 3 };

static struct {
  const ZEKDialogSuite9* dialogs;
  const ZEKItemSuite10* items;
  const ZEKNotifierSuite2* notifiers;
  const ZEKHierarchyListSuite5* lists;
  const ZEKListEntrySuite4* entries;
  const ZEKTrackerSuite1* trackers;
} suites;
static KXPluginRef self;

static const ClientSuite kHeld[] = {
    {ZEK_DIALOG_SUITE, 9, (const void**)&suites.dialogs},
    {ZEK_ITEM_SUITE, 10, (const void**)&suites.items},
    {ZEK_NOTIFIER_SUITE, 2, (const void**)&suites.notifiers},
    {ZEK_HIERARCHY_LIST_SUITE, 5, (const void**)&suites.lists},
    {ZEK_LIST_ENTRY_SUITE, 4, (const void**)&suites.entries},
    {ZEK_TRACKER_SUITE, 1, (const void**)&suites.trackers},
};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

static ZEKHierarchyListRef TreeOf(ZEKDialogRef dialog) {
  return suites.items->GetHierarchyList(suites.dialogs->GetItem(dialog, kTree));
}

/* Prints an entry as "<text>" (id <id>, depth <depth>). */
static void PrintEntry(ZEKListEntryRef entry) {
  char text[64];
  suites.entries->GetText(entry, text, sizeof text);
  printf("\"%s\" (id %d, depth %d)", text, (int)suites.entries->GetID(entry),
         (int)suites.entries->GetDepth(entry));
}

/* The selected entries of the whole tree, after the indent. */
static void PrintSelection(const char* indent, ZEKHierarchyListRef root) {
  const int32_t count = suites.lists->CountSelectedEntriesDeep(root);
  int32_t n;
  printf("%sselection: %d %s", indent, (int)count, count == 1 ? "entry" : "entries");
  for (n = 0; n < count; ++n) {
    printf(n == 0 ? ", " : " and ");
    PrintEntry(suites.lists->GetSelectedEntryDeepAtIndex(root, n));
  }
  printf("\n");
}

/* The check box belongs to the "Sync on open" row: it stands at the row's right end while the
   row is in view and is hidden while the row is scrolled away. */
static void KeepSyncBoxOnItsRow(ZEKDialogRef dialog) {
  const ZEKItemRef box = suites.dialogs->GetItem(dialog, kSync);
  const ZEKListEntryRef row = suites.lists->FindEntryByID(TreeOf(dialog), kSyncRowID);
  const ZEKBool inView = row != NULL && suites.entries->IsInView(row);
  ZEKRect bounds;
  if (box == NULL) return;
  if (inView) {
    suites.entries->GetLocalRect(row, &bounds);
    suites.entries->LocalToScreenRect(row, &bounds);
    suites.dialogs->ScreenToLocalRect(dialog, &bounds);
    bounds.top = (int16_t)(bounds.top + kSyncInset);
    bounds.bottom = (int16_t)(bounds.bottom - kSyncInset);
    bounds.left = (int16_t)(bounds.right - kSyncWidth);
    suites.items->SetBoundsRect(box, &bounds);
  }
  if (suites.items->IsVisible(box) != inView) suites.items->Show(box, inView);
}

/* The tree's notify procedure, on every level: what each entry heard, then the default. */
static void NoteEntry(ZEKListEntryRef entry, ZEKNotifierRef notifier) {
  const ZEKDialogRef dialog = suites.items->GetDialog(suites.entries->GetItem(entry));
  char type[64];
  suites.notifiers->GetNotifierType(notifier, type, sizeof type);
  printf("  tree told \"%s\" about ", type);
  PrintEntry(entry);
  printf("\n");
  /* What a click or Return chose. */
  if (suites.notifiers->IsNotifierType(notifier, "ZEK User Changed Notifier"))
    PrintSelection("    ", TreeOf(dialog));
  suites.entries->DefaultNotify(entry, notifier);
  KeepSyncBoxOnItsRow(dialog);
}

/* The root level's track procedure. The tree takes the clicks on its rows, so a press on the
   check box of the "Sync on open" row reaches the row: it toggles the box, and the row's
   selection stays. Everything else is the tree's own. */
static uint8_t TrackRootEntry(ZEKListEntryRef entry, ZEKTrackerRef tracker) {
  ZEKPoint point;
  ZEKRect row;
  if (suites.entries->GetID(entry) == kSyncRowID &&
      suites.trackers->TestAction(tracker, kMousePressed)) {
    suites.trackers->GetPoint(tracker, &point);
    suites.entries->GetLocalRect(entry, &row);
    if (point.h >= row.right - kSyncWidth) {
      const ZEKDialogRef dialog = suites.items->GetDialog(suites.entries->GetItem(entry));
      const ZEKItemRef box = suites.dialogs->GetItem(dialog, kSync);
      suites.items->SetBooleanValue(box, !suites.items->GetBooleanValue(box));
      printf("  sync box is %s\n", suites.items->GetBooleanValue(box) ? "checked" : "clear");
      return 0;
    }
  }
  return suites.entries->DefaultTrack(entry, tracker);
}

static ZEKListEntryRef AddEntry(ZEKHierarchyListRef level, const char* text, int32_t id) {
  const ZEKListEntryRef entry = suites.lists->InsertEntry(level, -1);
  suites.entries->SetText(entry, text);
  suites.entries->SetID(entry, id);
  return entry;
}

/* The rows of kRows, each under the last row one level up, then the numbers under the last. */
static KXErr FillTree(ZEKHierarchyListRef root) {
  ZEKHierarchyListRef levels[kDepths] = {root, NULL, NULL};
  ZEKListEntryRef last[kDepths] = {NULL, NULL, NULL};
  ZEKListEntryRef numbers;
  int i;
  for (i = 0; i < kRowCount; ++i) {
    const int depth = kRows[i].depth;
    if (levels[depth] == NULL) {
      levels[depth] = suites.entries->CreateChildList(last[depth - 1]);
      suites.entries->Expand(last[depth - 1], kRows[i - 1].expanded);
    }
    last[depth] = AddEntry(levels[depth], kRows[i].text, kRows[i].id);
    if (last[depth] == NULL) return (KXErr)KX_FOURCC('!', 'E', 'n', 't');
    if (depth + 1 < kDepths) levels[depth + 1] = NULL;
  }
  numbers = last[0];
  levels[1] = suites.entries->CreateChildList(numbers);
  for (i = 0; i < kNumbers; ++i) {
    char text[16];
    snprintf(text, sizeof text, "Number %d", i + 1);
    if (AddEntry(levels[1], text, kFirstNumberID + i) == NULL)
      return (KXErr)KX_FOURCC('!', 'E', 'n', 't');
  }
  return 0;
}

static KXErr BuildTreeBox(ZEKItemRef box) {
  const ZEKHierarchyListRef root = suites.items->GetHierarchyList(box);
  ZEKRect bounds;
  ZEKRect text;
  KXErr error;
  if (root == NULL) return (KXErr)KX_FOURCC('!', 'L', 's', 't');
  suites.items->SetItemStyle(box, kMultiSelectEditInPlace);
  /* Levels made later take the root's row size, text rectangle and procedure. Rows span the
     list area; their texts leave a tail at the right, where a click selects without editing. */
  suites.lists->SetEntryWidth(root, kFullWidth);
  suites.lists->SetEntryHeight(root, kRowHeight);
  suites.lists->GetEntryTextRect(root, &text);
  text.bottom = kRowHeight;
  text.right = (int16_t)(suites.lists->GetRowWidth(root) - kRowTail);
  suites.lists->SetEntryTextRect(root, &text);
  suites.lists->SetNotifyProc(root, NoteEntry);
  suites.lists->BeginDeferredLayout(root);
  error = FillTree(root);
  suites.lists->EndDeferredLayout(root);
  /* The root level's alone: the levels below keep the tree's own tracking. */
  suites.lists->SetTrackProc(root, TrackRootEntry);
  if (error != 0) return error;
  suites.items->GetBoundsRect(box, &bounds);
  bounds.bottom = (int16_t)(bounds.top + kBoxEdges + kVisibleRows * kRowHeight);
  suites.items->SetBoundsRect(box, &bounds);
  printf("  init: tree box of %d root entries and %d leaves, %d rows shown of %d, rows of %d\n",
         (int)suites.lists->CountEntries(root), (int)suites.lists->CountLeafEntries(root),
         kVisibleRows, (int)suites.lists->CountExpandedEntries(root),
         (int)suites.lists->GetEntryHeight(root));
  return 0;
}

static const ClientItemRow kItems[] = {
    {kTree, "ZEK Hierarchy List Box Type", "", {12, 16, 216, 256}},
    {kSync, "ZEK Text Check Box Type", "", {14, 200, 30, 224}},
    {kCancel, "ZEK Text Push Button Type", "Cancel", {228, 96, 248, 168}},
    {kOK, "ZEK Text Push Button Type", "OK", {228, 184, 248, 256}},
};

static KXErr FillTreeItem(ZEKItemRef item, int32_t id) {
  return id == kTree ? BuildTreeBox(item) : 0;
}

static KXErr BuildTree(ZEKDialogRef dialog) {
  KXErr error;
  suites.dialogs->SetText(dialog, "Tree");
  suites.dialogs->Size(dialog, 272, 260);
  suites.dialogs->SetDefaultItemID(dialog, kOK);
  suites.dialogs->SetCancelItemID(dialog, kCancel);
  error = CreateClientItems(suites.dialogs, suites.items, dialog, kItems,
                            sizeof kItems / sizeof kItems[0], FillTreeItem);
  if (error == 0) KeepSyncBoxOnItsRow(dialog);
  return error;
}

/* The selection when the run ended, the check box, and the texts that are not those the
   client gave. */
static void PrintOutcome(ZEKDialogRef dialog) {
  const ZEKHierarchyListRef root = TreeOf(dialog);
  int i;
  PrintSelection("  ", root);
  printf("  sync box: %s\n", suites.items->GetBooleanValue(suites.dialogs->GetItem(dialog, kSync))
                                 ? "checked"
                                 : "clear");
  for (i = 0; i < kRowCount; ++i) {
    const ZEKListEntryRef entry = suites.lists->FindEntryByID(root, kRows[i].id);
    char text[64];
    suites.entries->GetText(entry, text, sizeof text);
    if (strcmp(text, kRows[i].text) != 0)
      printf("  renamed: \"%s\" is \"%s\"\n", kRows[i].text, text);
  }
}

static const ClientModalRun kRun = {"Tree",       BuildTree, kFocusSeesReturnFirst,
                                    PrintOutcome, kOK,       kCancel};

static KXErr RunTree(void) {
  return RunClientDialog(suites.dialogs, self, &kRun);
}

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  return HandleRunClientMessage(caller, selector, message, &self, kHeld, kHeldCount, "Run Tree",
                                RunTree);
}
