/* A client plug-in written in C against the public headers alone: it keeps a dialog as a
   "ZEK Dialog Resource" of its own. At start-up it registers that format through the custom
   resource suite and stores the dialog's bytes in the dialog manager's memory; when the dialog
   manager asks it to read the resource for a dialog, it finds its bytes, reads them with bounds
   checks and builds the items through the dialog and item suites. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include "ClientPlugin.h"

enum { kDialogID = 2000, kFormatVersion = 1 };
static const char kFormatDescription[] = "Reader client dialogs";
static const ZEKResourceFormatRecord kFormat = {kFormatDescription, kFormatVersion,
                                                KX_FOURCC('R', 'D', 'L', 'G'), ".rdlg", 0};

/* The bytes, big-endian: the magic 'RDLG', the item count (u16), then per item its id (i32), the
   id of the group holding it (i32, 0 for none), its kind (u8), its bounds (top, left, bottom,
   right, i16 each) and its title (u8 length, then the bytes). A group comes before its items. */
enum ItemKind { kPushButton = 1, kCheckBox = 2, kItemGroup = 3 };
static const char* const kTypeNames[] = {NULL, "ZEK Text Push Button Type",
                                         "ZEK Text Check Box Type", "ZEK Item Group Type"};
enum { kKindCount = sizeof kTypeNames / sizeof kTypeNames[0] };

struct Row {
  int32_t id;
  int32_t group;
  uint8_t kind;
  ZEKRect bounds;
  const char* title;
};
static const struct Row kDialogRows[] = {
    {3, 0, kCheckBox, {14, 16, 32, 260}, "Open the last document at start"},
    {10, 0, kItemGroup, {42, 12, 86, 264}, ""},
    {11, 10, kPushButton, {54, 24, 74, 144}, "Reset warnings"},
    {2, 0, kPushButton, {100, 104, 120, 176}, "Cancel"},
    {1, 0, kPushButton, {100, 192, 120, 264}, "OK"},
};
enum { kRowCount = sizeof kDialogRows / sizeof kDialogRows[0] };
/* Magic and count, then per row the fixed fields and the longest title. */
enum { kRowBytes = 4 + 4 + 1 + 8 + 1 + 255, kMaxBytes = 6 + kRowCount * kRowBytes };

struct Suites {
  const ZEKCustomResourceSuite3* resources;
  const ZEKDialogSuite9* dialogs;
  const ZEKItemSuite10* items;
};
static struct Suites suites;
static KXPluginRef self;
static ZEKResourceFormatRef format;

/* Writing: the caller sizes the buffer for what it writes. */
static uint8_t* PutBE(uint8_t* at, uint32_t value, int width) {
  int shift;
  for (shift = (width - 1) * 8; shift >= 0; shift -= 8)
    *at++ = (uint8_t)(value >> shift);
  return at;
}

static uint32_t EncodeDialog(uint8_t* bytes) {
  uint8_t* at = PutBE(bytes, KX_FOURCC('R', 'D', 'L', 'G'), 4);
  size_t i;
  at = PutBE(at, kRowCount, 2);
  for (i = 0; i < kRowCount; ++i) {
    const struct Row* row = &kDialogRows[i];
    const size_t length = strlen(row->title);
    at = PutBE(at, (uint32_t)row->id, 4);
    at = PutBE(at, (uint32_t)row->group, 4);
    at = PutBE(at, row->kind, 1);
    at = PutBE(at, (uint16_t)row->bounds.top, 2);
    at = PutBE(at, (uint16_t)row->bounds.left, 2);
    at = PutBE(at, (uint16_t)row->bounds.bottom, 2);
    at = PutBE(at, (uint16_t)row->bounds.right, 2);
    at = PutBE(at, (uint32_t)length, 1);
    memcpy(at, row->title, length);
    at += length;
  }
  return (uint32_t)(at - bytes);
}

/* Reading: every read checks what is left; after the first short read everything reads 0. */
struct Reader {
  const uint8_t* at;
  size_t left;
  int failed;
};

static uint32_t TakeBE(struct Reader* r, size_t width) {
  uint32_t value = 0;
  size_t i;
  if (r->failed || r->left < width) {
    r->failed = 1;
    return 0;
  }
  for (i = 0; i < width; ++i)
    value = (value << 8) | r->at[i];
  r->at += width;
  r->left -= width;
  return value;
}

/* The title, cut to the buffer; fails when the bytes end first. */
static void TakeTitle(struct Reader* r, char* title, size_t size) {
  const size_t length = TakeBE(r, 1);
  const size_t kept = length < size - 1 ? length : size - 1;
  if (r->failed || r->left < length) {
    r->failed = 1;
    title[0] = '\0';
    return;
  }
  memcpy(title, r->at, kept);
  title[kept] = '\0';
  r->at += length;
  r->left -= length;
}

static int16_t TakeCoordinate(struct Reader* r) {
  return (int16_t)(uint16_t)TakeBE(r, 2);
}

/* One item: made in the dialog or in its group and titled; 0, or the reason it was not made. */
static KXErr BuildItem(ZEKDialogRef dialog, struct Reader* r) {
  const int32_t id = (int32_t)TakeBE(r, 4);
  const int32_t groupID = (int32_t)TakeBE(r, 4);
  const uint32_t kind = TakeBE(r, 1);
  ZEKRect bounds;
  char title[256];
  ZEKItemRef item;
  bounds.top = TakeCoordinate(r);
  bounds.left = TakeCoordinate(r);
  bounds.bottom = TakeCoordinate(r);
  bounds.right = TakeCoordinate(r);
  TakeTitle(r, title, sizeof title);
  if (r->failed) return (KXErr)KX_FOURCC('r', 'S', 'h', 't');
  if (kind == 0 || kind >= kKindCount) return (KXErr)KX_FOURCC('r', 'K', 'n', 'd');
  if (groupID == 0) {
    item = suites.dialogs->CreateItem(dialog, id, kTypeNames[kind], &bounds, NULL, 0, 0);
  } else {
    const ZEKItemRef group = suites.dialogs->GetItem(dialog, groupID);
    if (group == NULL) return (KXErr)KX_FOURCC('r', 'G', 'r', 'p');
    item =
        suites.dialogs->CreateItemInGroup(dialog, group, id, kTypeNames[kind], &bounds, NULL, 0, 0);
  }
  if (item == NULL) return (KXErr)KX_FOURCC('r', 'I', 't', 'm');
  suites.items->SetText(item, title);
  printf("  reader: item %d \"%s\" of \"%s\"%s\n", (int)id, title, kTypeNames[kind],
         groupID != 0 ? " in the group" : "");
  return 0;
}

/* Reports a failure in the message as the dialog manager wants it: a code and the item index. */
static KXErr Fail(ZEKResourceMessage* message, KXErr code, int32_t detail) {
  message->errorCode = code;
  message->errorDetail = detail;
  printf("  reader: stopped at item %d\n", (int)detail);
  return code;
}

static KXErr ReadDialog(ZEKResourceMessage* message) {
  const ZEKDialogResourceProcs* procs = (const ZEKDialogResourceProcs*)message->callbacks;
  const ZEKDialogRef dialog = (ZEKDialogRef)message->target;
  ZEKResourceLocation location;
  struct Reader r;
  uint32_t count, i;
  KXErr error;
  printf("  reader: asked for dialog %d\n", (int)message->id);
  if (dialog == NULL || procs == NULL || procs->initDialog == NULL)
    return Fail(message, (KXErr)KX_FOURCC('P', 'a', 'r', 'm'), 0);
  error = suites.resources->FindResource(message->plugin, ZEK_DIALOG_RESOURCE_FORMAT, message->id,
                                         message->name, &location);
  if (error != 0 || location.data == NULL)
    return Fail(message, (KXErr)KX_FOURCC('r', '!', 'f', 'd'), 0);
  r.at = (const uint8_t*)location.data;
  r.left = location.size;
  r.failed = 0;
  if (TakeBE(&r, 4) != KX_FOURCC('R', 'D', 'L', 'G'))
    return Fail(message, (KXErr)KX_FOURCC('r', 'M', 'a', 'g'), 0);
  count = TakeBE(&r, 2);
  error = procs->initDialog(dialog, 0, message->name);
  if (error != 0) return Fail(message, error, 0);
  for (i = 0; i < count; ++i) {
    error = BuildItem(dialog, &r);
    if (error != 0) return Fail(message, error, (int32_t)i);
  }
  if (procs->placeWindow != NULL) procs->placeWindow(dialog);
  message->answer = 1;
  return 0;
}

static KXErr StoreDialog(void) {
  static uint8_t bytes[kMaxBytes];
  const uint32_t size = EncodeDialog(bytes);
  KXErr error =
      suites.resources->RegisterFormat(self, ZEK_DIALOG_RESOURCE_FORMAT, &kFormat, &format);
  if (error == 0) {
    error = suites.resources->StoreResourceData(kFormatDescription, kFormatVersion, (uintptr_t)self,
                                                kDialogID, bytes, size);
  }
  printf("reader: stored dialog %d, %u bytes (%d)\n", kDialogID, (unsigned)size, (int)error);
  return error;
}

static void ForgetDialog(void) {
  if (suites.resources == NULL) return;
  suites.resources->RemoveResourceData(kFormatDescription, kFormatVersion, (uintptr_t)self,
                                       kDialogID);
  suites.resources->UnregisterFormat(ZEK_DIALOG_RESOURCE_FORMAT, kFormatDescription,
                                     kFormatVersion);
}

static const ClientSuite kHeld[] = {
    {ZEK_CUSTOM_RESOURCE_SUITE, 3, (const void**)&suites.resources},
    {ZEK_DIALOG_SUITE, 9, (const void**)&suites.dialogs},
    {ZEK_ITEM_SUITE, 10, (const void**)&suites.items},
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
    if (error == 0) error = StoreDialog();
    return error;
  }
  if (IsMessage(caller, selector, "KX Interface", "Shutdown")) {
    ForgetDialog();
    ReleaseClientSuites(message->basic, kHeld, kHeldCount);
    return 0;
  }
  if (IsMessage(caller, selector, ZEK_RESOURCE_CALLER, ZEK_READ_RESOURCE_SELECTOR)) {
    if (suites.resources == NULL) return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
    return ReadDialog((ZEKResourceMessage*)message);
  }
  return 0;
}
