/* A client plug-in written in C against the public headers alone. Told "ZEK Demo" "Run Popups" by
   its host, it runs a dialog of choices that pop up: a popup list of units (one disabled, one
   checked), a hierarchical popup menu of shapes three levels deep that it builds through the
   hierarchy list suites, a spin edit at 5 pt, a spin edit with a popup of sizes, a popup control
   button that opens a slider, a text edit, and an item group the dialog manager builds from the
   'DLOG' and 'DITL' of the client's resource file. The client prints every notifier its items
   heard with the item's value and text and, when the run ends, every item's state, the language
   the dialog manager now uses and the result. */
#include <stdint.h>
#include <stdio.h>

#include <kx/kx_abi.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKEntrySuite.h>
#include <zek/ZEKHierarchyListSuite.h>
#include <zek/ZEKHostSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKListEntrySuite.h>
#include <zek/ZEKListSuite.h>
#include <zek/ZEKNotifierSuite.h>

#include "ClientDialog.h"
#include "ClientPlugin.h"

/* The composites' parts take the next free ids after the highest one, so the composites come
   last with ids that leave room for their parts. */
enum {
  kOK = 1,
  kCancel = 2,
  kUnits = 3,
  kShapes = 4,
  kSlider = 5,
  kNote = 6,
  kSpin = 20,
  kSize = 30,
  /* The item group and its items, from the client's 'DLOG' and 'DITL'. */
  kGroup = 2400,
  kGroupItems = 3
};
/* A popup menu's creation option that makes its list a tree. */
static const uint32_t kHierarchicalMenu = 0x1;
/* Measurement units: points. */
static const int32_t kPoints = 1;
/* The slider under the popup control runs over this range. */
static const float kSliderMax = 100.0f;
static const float kSliderStart = 50.0f;

static struct {
  const ZEKDialogSuite9* dialogs;
  const ZEKItemSuite10* items;
  const ZEKNotifierSuite2* notifiers;
  const ZEKListSuite4* lists;
  const ZEKEntrySuite6* entries;
  const ZEKHierarchyListSuite5* trees;
  const ZEKListEntrySuite4* treeEntries;
  const ZEKHostSuite3* host;
} suites;
static KXPluginRef self;

static const ClientSuite kHeld[] = {
    {ZEK_DIALOG_SUITE, 9, (const void**)&suites.dialogs},
    {ZEK_ITEM_SUITE, 10, (const void**)&suites.items},
    {ZEK_NOTIFIER_SUITE, 2, (const void**)&suites.notifiers},
    {ZEK_LIST_SUITE, 4, (const void**)&suites.lists},
    {ZEK_ENTRY_SUITE, 6, (const void**)&suites.entries},
    {ZEK_HIERARCHY_LIST_SUITE, 5, (const void**)&suites.trees},
    {ZEK_LIST_ENTRY_SUITE, 4, (const void**)&suites.treeEntries},
    {ZEK_HOST_SUITE, 3, (const void**)&suites.host},
};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

/* What the transcript calls each item, by id. */
static const struct {
  int32_t id;
  const char* label;
} kLabels[] = {
    {kUnits, "units popup"},
    {kShapes, "shapes menu"},
    {kSlider, "slider button"},
    {kNote, "note"},
    {kSpin, "spin edit"},
    {kSize, "size popup"},
    {kGroup + 1, "group label"},
    {kGroup + 2, "group style popup"},
    {kGroup + 3, "group spin edit"},
};
enum { kLabelCount = sizeof kLabels / sizeof kLabels[0] };

/* The units list: its texts, which one cannot be chosen and which one carries the mark. */
static const char* const kUnitTexts[] = {"Points", "Picas", "Inches", "Millimetres", "Ciceros"};
enum { kUnitCount = sizeof kUnitTexts / sizeof kUnitTexts[0], kDisabledUnit = 2, kCheckedUnit = 3 };
/* The marked entry's value chooses its mark. */
static const int32_t kBulletMark = 1;

/* The sizes the spin edit's popup offers. */
static const char* const kSizeTexts[] = {"8 pt", "12 pt", "24 pt", "72 pt"};
enum { kSizeCount = sizeof kSizeTexts / sizeof kSizeTexts[0] };

/* The shapes tree, in walk order: each entry's depth, text and id. */
static const struct {
  int depth;
  const char* text;
  int32_t id;
} kShapeRows[] = {
    {0, "Circle", 1},         {0, "Polygons", 2}, {1, "Triangle", 3},
    {1, "Quadrilaterals", 4}, {2, "Square", 5},   {2, "Rhombus", 6},
};
enum { kShapeRowCount = sizeof kShapeRows / sizeof kShapeRows[0], kShapeDepths = 3 };

static const ClientItemRow kItems[] = {
    {kUnits, "ZEK Popup List Type", "", {12, 16, 32, 156}},
    {kSlider, "ZEK Popup Control Button Type", "", {44, 272, 64, 292}},
    {kNote, "ZEK Text Edit Type", "", {44, 16, 64, 256}},
    {kCancel, "ZEK Text Push Button Type", "Cancel", {228, 140, 248, 212}},
    {kOK, "ZEK Text Push Button Type", "OK", {228, 228, 248, 300}},
    {kSpin, "ZEK Spin Edit Type", "", {76, 16, 96, 116}},
    {kSize, "ZEK Spin Edit Popup Type", "", {76, 140, 96, 260}},
};
enum { kItemCount = sizeof kItems / sizeof kItems[0] };
/* The shapes menu is made with its tree option, beside the units. */
static const ZEKRect kShapesBounds = {12, 168, 30, 185};

static const char* LabelOf(ZEKItemRef item) {
  const int32_t id = suites.items->GetID(item);
  int i;
  for (i = 0; i < kLabelCount; ++i)
    if (kLabels[i].id == id) return kLabels[i].label;
  return "item";
}

/* The entry the shapes menu chose, at whatever depth, as "<text>" (id <id>); "none" without. */
static void PrintShapeChoice(ZEKItemRef menu) {
  const ZEKHierarchyListRef tree = suites.items->GetHierarchyList(menu);
  const ZEKListEntryRef chosen = tree != NULL ? suites.trees->GetDeepActiveEntry(tree) : NULL;
  char text[64];
  if (chosen == NULL) {
    printf("none");
    return;
  }
  suites.treeEntries->GetText(chosen, text, sizeof text);
  printf("\"%s\" (id %d)", text, (int)suites.treeEntries->GetID(chosen));
}

/* An item's state as the transcript shows it: its value and text, or the shape it chose. */
static void PrintState(ZEKItemRef item) {
  char text[64];
  if (suites.items->GetID(item) == kShapes) {
    PrintShapeChoice(item);
    return;
  }
  suites.items->GetText(item, text, sizeof text);
  printf("value %g, text \"%s\"%s", (double)suites.items->GetFloatValue(item), text,
         suites.items->IsKnown(item) ? "" : ", not known");
}

/* Every item's notify procedure: what it heard with its state, then the default, which carries
   out a context menu's command. The note's selection notices, which come with every change of
   the focus, are left out. */
static void NoteItem(ZEKItemRef item, ZEKNotifierRef notifier) {
  char type[64];
  if (suites.notifiers->IsNotifierType(notifier, "ZEK Pre Selection Change Notification") ||
      suites.notifiers->IsNotifierType(notifier, "ZEK Text Selection Change Notification")) {
    suites.items->DefaultNotify(item, notifier);
    return;
  }
  suites.notifiers->GetNotifierType(notifier, type, sizeof type);
  printf("  %s told \"%s\", ", LabelOf(item), type);
  PrintState(item);
  printf("\n");
  suites.items->DefaultNotify(item, notifier);
}

/* Appends an entry of the text to the flat list; null when it is not made. */
static ZEKEntryRef AddEntry(ZEKListRef list, const char* text) {
  const ZEKEntryRef entry = suites.lists->InsertEntry(list, suites.lists->CountEntries(list));
  if (entry != NULL) suites.entries->SetText(entry, text);
  return entry;
}

static KXErr FillList(ZEKListRef list, const char* const* texts, int count) {
  int i;
  if (list == NULL) return (KXErr)KX_FOURCC('!', 'L', 's', 't');
  for (i = 0; i < count; ++i)
    if (AddEntry(list, texts[i]) == NULL) return (KXErr)KX_FOURCC('!', 'E', 'n', 't');
  return 0;
}

static KXErr FillUnits(ZEKItemRef popup) {
  const ZEKListRef list = suites.items->GetList(popup);
  const KXErr error = FillList(list, kUnitTexts, kUnitCount);
  if (error != 0) return error;
  suites.entries->Enable(suites.lists->GetEntryAtIndex(list, kDisabledUnit), 0);
  suites.entries->SetChecked(suites.lists->GetEntryAtIndex(list, kCheckedUnit), 1);
  suites.entries->SetEntryValue(suites.lists->GetEntryAtIndex(list, kCheckedUnit),
                                (ZEKUserData)kBulletMark);
  suites.items->SetText(popup, kUnitTexts[0]);
  return 0;
}

/* The rows of kShapeRows, each under the last row one level up. */
static KXErr FillShapes(ZEKItemRef menu) {
  ZEKHierarchyListRef levels[kShapeDepths] = {NULL, NULL, NULL};
  ZEKListEntryRef last[kShapeDepths] = {NULL, NULL, NULL};
  int i;
  levels[0] = suites.items->GetHierarchyList(menu);
  if (levels[0] == NULL) return (KXErr)KX_FOURCC('!', 'L', 's', 't');
  for (i = 0; i < kShapeRowCount; ++i) {
    const int depth = kShapeRows[i].depth;
    ZEKListEntryRef entry;
    if (levels[depth] == NULL) levels[depth] = suites.treeEntries->CreateChildList(last[depth - 1]);
    entry = levels[depth] != NULL ? suites.trees->InsertEntry(levels[depth], -1) : NULL;
    if (entry == NULL) return (KXErr)KX_FOURCC('!', 'E', 'n', 't');
    suites.treeEntries->SetText(entry, kShapeRows[i].text);
    suites.treeEntries->SetID(entry, kShapeRows[i].id);
    last[depth] = entry;
    if (depth + 1 < kShapeDepths) levels[depth + 1] = NULL;
  }
  return 0;
}

/* A number in points, stepping by 1 and, held or with Shift, by 10. */
static void SetUpPoints(ZEKItemRef item, float value) {
  suites.items->SetUnits(item, kPoints);
  suites.items->SetPrecision(item, 0);
  suites.items->SetShowUnits(item, 1);
  suites.items->SetSmallIncrement(item, 1.0f);
  suites.items->SetLargeIncrement(item, 10.0f);
  suites.items->SetFloatMin(item, 1.0f);
  suites.items->SetFloatMax(item, 1000.0f);
  suites.items->SetFloatValue(item, value);
}

static KXErr FillPopupsItem(ZEKItemRef item, int32_t id) {
  if (id == kOK || id == kCancel) return 0;
  suites.items->SetNotifyProc(item, NoteItem);
  switch (id) {
    case kUnits:
      return FillUnits(item);
    case kSlider:
      suites.items->SetFloatMin(item, 0.0f);
      suites.items->SetFloatMax(item, kSliderMax);
      suites.items->SetFloatValue(item, kSliderStart);
      return 0;
    case kNote:
      suites.items->SetText(item, "Copy me");
      return 0;
    case kSpin:
      SetUpPoints(item, 5.0f);
      return 0;
    case kSize:
      SetUpPoints(item, 12.0f);
      return FillList(suites.items->GetList(item), kSizeTexts, kSizeCount);
    default:
      return 0;
  }
}

static KXErr CreateShapesMenu(ZEKDialogRef dialog) {
  const ZEKItemRef menu = suites.dialogs->CreateItem(dialog, kShapes, "ZEK Popup Menu Type",
                                                     &kShapesBounds, NULL, 0, kHierarchicalMenu);
  if (menu == NULL) return (KXErr)KX_FOURCC('!', 'i', 't', 'm');
  suites.items->SetNotifyProc(menu, NoteItem);
  return FillShapes(menu);
}

/* The group from the client's resources, shown; its items tell the client what they heard. */
static KXErr CreateResourceGroup(ZEKDialogRef dialog) {
  static const char kNoData = 0;
  const ZEKItemRef group =
      suites.dialogs->CreateItemGroupFromResource(dialog, self, &kNoData, kGroup, 0, 0, 0);
  int32_t id;
  if (group == NULL) return (KXErr)KX_FOURCC('!', 'G', 'r', 'p');
  for (id = kGroup + 1; id <= kGroup + kGroupItems; ++id) {
    const ZEKItemRef item = suites.dialogs->GetItem(dialog, id);
    if (item == NULL) return (KXErr)KX_FOURCC('!', 'i', 't', 'm');
    printf("  init: group item %d is a \"%s\"\n", (int)id, suites.items->GetItemType(item));
    suites.items->SetNotifyProc(item, NoteItem);
  }
  suites.items->Show(group, 1);
  return 0;
}

static KXErr BuildPopups(ZEKDialogRef dialog) {
  KXErr error;
  suites.dialogs->SetText(dialog, "Popups");
  suites.dialogs->Size(dialog, 316, 260);
  suites.dialogs->SetDefaultItemID(dialog, kOK);
  suites.dialogs->SetCancelItemID(dialog, kCancel);
  error =
      CreateClientItems(suites.dialogs, suites.items, dialog, kItems, kItemCount, FillPopupsItem);
  if (error == 0) error = CreateShapesMenu(dialog);
  if (error == 0) error = CreateResourceGroup(dialog);
  printf("  init: %s\n", error == 0 ? "items made, shapes tree built, group shown" : "failed");
  return error;
}

/* Every item's state when the run ended, and the language the dialog manager now uses. */
static void PrintOutcome(ZEKDialogRef dialog) {
  char code[64] = "";
  int i;
  for (i = 0; i < kLabelCount; ++i) {
    const ZEKItemRef item = suites.dialogs->GetItem(dialog, kLabels[i].id);
    printf("  %s: ", kLabels[i].label);
    if (item == NULL)
      printf("missing");
    else
      PrintState(item);
    printf("\n");
  }
  suites.host->GetLanguageCode(code);
  printf("  language code: \"%s\"\n", code);
}

static const ClientModalRun kRun = {"Popups", BuildPopups, 0, PrintOutcome, kOK, kCancel};

static KXErr RunPopups(void) {
  return RunClientDialog(suites.dialogs, self, &kRun);
}

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  return HandleRunClientMessage(caller, selector, message, &self, kHeld, kHeldCount, "Run Popups",
                                RunPopups);
}
