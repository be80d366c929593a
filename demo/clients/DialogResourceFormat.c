/*
 * Turns a table of dialog rows into bytes, keeps them in the dialog manager's store and builds the
 * items from them on request. AnswerStoredDialogMessage steers this: start-up leads through
 * StoreDialog to EncodeDialog, a read request goes to ReadDialogResource, which calls BuildItem
 * for each stored item, and shutdown goes to ForgetDialog. EncodeDialog and BuildItem must agree
 * on the order and width of every field, since the bytes carry no field marks.
 */
#include "DialogResourceFormat.h"

#include <stdio.h>
#include <string.h>

/* Indexed by the stored kind, so the order must follow DialogResourceKind; kinds start at 1, which
   leaves slot 0 empty. */
static const char* const kTypeNames[] = {NULL,
                                         "ZEK Text Push Button Type",
                                         "ZEK Text Check Box Type",
                                         "ZEK Item Group Type",
                                         "ZEK Text Static Type",
                                         "ZEK Text Edit Type",
                                         "ZEK Frame Type"};
enum { kKindCount = sizeof kTypeNames / sizeof kTypeNames[0] };
static const uint32_t kMagic = KX_FOURCC('R', 'D', 'L', 'G');

/* Writing: the caller sizes the buffer for what it writes. */
static uint8_t* PutBE(uint8_t* at, uint32_t value, int width) {
  int shift;
  /* The highest byte goes first: with width 2 the shifts are 8 and 0, so 0x1234 becomes 12 34. */
  for (shift = (width - 1) * 8; shift >= 0; shift -= 8)
    *at++ = (uint8_t)(value >> shift);
  return at;
}

/* Nothing here checks the room in bytes. Each row takes 18 bytes plus its title after a 6-byte
   header, so one row titled "OK" gives 26. */
static uint32_t EncodeDialog(const DialogResourceRow* rows, size_t count, uint8_t* bytes) {
  uint8_t* at = PutBE(bytes, kMagic, 4);
  size_t i;
  at = PutBE(at, (uint32_t)count, 2);
  for (i = 0; i < count; ++i) {
    const DialogResourceRow* row = &rows[i];
    const size_t length = strlen(row->title);
    at = PutBE(at, (uint32_t)row->id, 4);
    at = PutBE(at, (uint32_t)row->group, 4);
    at = PutBE(at, row->kind, 1);
    at = PutBE(at, (uint16_t)row->bounds.top, 2);
    at = PutBE(at, (uint16_t)row->bounds.left, 2);
    at = PutBE(at, (uint16_t)row->bounds.bottom, 2);
    at = PutBE(at, (uint16_t)row->bounds.right, 2);
    /* The length has a single byte, so a title may have at most 255 bytes, which is also the most
       DIALOG_RESOURCE_MAX_BYTES reserves for it. */
    at = PutBE(at, (uint32_t)length, 1);
    memcpy(at, row->title, length);
    at += length;
  }
  return (uint32_t)(at - bytes);
}

/* Reading: every read checks what is left; after the first short read everything reads 0. */
struct Reader {
  /* Moves forward by exactly what left loses, so at + left stays the end of the data. */
  const uint8_t* at;
  size_t left;
  int failed;
};

static uint32_t TakeBE(struct Reader* r, size_t width) {
  uint32_t value = 0;
  size_t i;
  /* A failed read consumes nothing and failed stays set, so a caller can read several fields and
     test it once afterwards. */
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
  /* One byte of the buffer is kept for the terminator. With 256 bytes even the longest title, 255,
     fits whole. */
  const size_t kept = length < size - 1 ? length : size - 1;
  if (r->failed || r->left < length) {
    r->failed = 1;
    title[0] = '\0';
    return;
  }
  memcpy(title, r->at, kept);
  title[kept] = '\0';
  /* Skips the full stored length even when the title was cut, so that the next read starts at the
     next item. */
  r->at += length;
  r->left -= length;
}

/* Restores the sign: the bytes FF FB read as 65531 and come back as -5. */
static int16_t TakeCoordinate(struct Reader* r) {
  return (int16_t)(uint16_t)TakeBE(r, 2);
}

/* One item: made in the dialog or in its group and titled; 0, or the reason it was not made. */
static KXErr BuildItem(const DialogResourceSuites* suites, ZEKDialogRef dialog, struct Reader* r) {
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
  /* Tested before anything is made, so an item whose bytes end early creates nothing. */
  if (r->failed) return (KXErr)KX_FOURCC('r', 'S', 'h', 't');
  /* Keeps the index inside kTypeNames: 0 has no name, and 7 would already be past its end. */
  if (kind == 0 || kind >= kKindCount) return (KXErr)KX_FOURCC('r', 'K', 'n', 'd');
  if (groupID == 0) {
    item = suites->dialogs->CreateItem(dialog, id, kTypeNames[kind], &bounds, NULL, 0, 0);
  } else {
    /* The lookup can find only items that already exist, so a member stored ahead of its group
       ends the reading with 'rGrp'. */
    const ZEKItemRef group = suites->dialogs->GetItem(dialog, groupID);
    if (group == NULL) return (KXErr)KX_FOURCC('r', 'G', 'r', 'p');
    item = suites->dialogs->CreateItemInGroup(dialog, group, id, kTypeNames[kind], &bounds, NULL, 0,
                                              0);
  }
  if (item == NULL) return (KXErr)KX_FOURCC('r', 'I', 't', 'm');
  suites->items->SetText(item, title);
  printf("  reader: item %d \"%s\" of \"%s\"%s\n", (int)id, title, kTypeNames[kind],
         groupID != 0 ? " in the group" : "");
  return 0;
}

/* Reports a failure in the message as the dialog manager wants it: a code and the item index. */
static KXErr Fail(ZEKResourceMessage* message, KXErr code, int32_t detail) {
  /* The detail is a position counted from 0, not an item id, and it is also 0 for failures before
     the first item. */
  message->errorCode = code;
  message->errorDetail = detail;
  printf("  reader: stopped at item %d\n", (int)detail);
  return code;
}

static KXErr ReadDialogResource(const DialogResourceSuites* suites, ZEKResourceMessage* message) {
  const ZEKDialogResourceProcs* procs = (const ZEKDialogResourceProcs*)message->callbacks;
  const ZEKDialogRef dialog = (ZEKDialogRef)message->target;
  ZEKResourceLocation location;
  struct Reader r;
  uint32_t count, i;
  KXErr error;
  printf("  reader: asked for dialog %d\n", (int)message->id);
  if (dialog == NULL || procs == NULL || procs->initDialog == NULL)
    return Fail(message, (KXErr)KX_FOURCC('P', 'a', 'r', 'm'), 0);
  error = suites->resources->FindResource(message->plugin, ZEK_DIALOG_RESOURCE_FORMAT, message->id,
                                          message->name, &location);
  if (error != 0 || location.data == NULL)
    return Fail(message, (KXErr)KX_FOURCC('r', '!', 'f', 'd'), 0);
  r.at = (const uint8_t*)location.data;
  r.left = location.size;
  r.failed = 0;
  /* Checked before initDialog, so foreign bytes leave the dialog untouched. Fewer than 4 bytes
     read as 0 and fail here too. */
  if (TakeBE(&r, 4) != kMagic) return Fail(message, (KXErr)KX_FOURCC('r', 'M', 'a', 'g'), 0);
  count = TakeBE(&r, 2);
  error = procs->initDialog(dialog, 0, message->name);
  if (error != 0) return Fail(message, error, 0);
  for (i = 0; i < count; ++i) {
    error = BuildItem(suites, dialog, &r);
    /* Items built before the failing one are not removed here. */
    if (error != 0) return Fail(message, error, (int32_t)i);
  }
  if (procs->placeWindow != NULL) procs->placeWindow(dialog);
  /* Set only once every item is built; no failure path reaches it. */
  message->answer = 1;
  return 0;
}

/* Registers the format and stores the dialog's bytes; prints what it stored. */
static KXErr StoreDialog(const DialogResourceSuites* suites, StoredDialog* dialog) {
  const uint32_t size = EncodeDialog(dialog->rows, dialog->count, dialog->bytes);
  DialogResourceFormat* format = &dialog->format;
  KXErr error = suites->resources->RegisterFormat(dialog->plugin, ZEK_DIALOG_RESOURCE_FORMAT,
                                                  &format->record, &format->ref);
  /* The bytes are stored only under a format that was registered; otherwise the registration's
     error is printed and returned. */
  if (error == 0) {
    error = suites->resources->StoreResourceData(
        format->record.description, (int32_t)format->record.version, (uintptr_t)dialog->plugin,
        (uint32_t)dialog->id, dialog->bytes, size);
  }
  printf("reader: stored dialog %d, %u bytes (%d)\n", (int)dialog->id, (unsigned)size, (int)error);
  return error;
}

static void ForgetDialog(const DialogResourceSuites* suites, const StoredDialog* dialog) {
  const ZEKResourceFormatRecord* record = &dialog->format.record;
  /* The table is NULL when start-up could not acquire the suites, and then nothing was stored or
     registered. */
  if (suites->resources == NULL) return;
  /* Undoes StoreDialog in reverse, data before format, and must name the same description,
     version, plug-in and id. */
  suites->resources->RemoveResourceData(record->description, (int32_t)record->version,
                                        (uintptr_t)dialog->plugin, (uint32_t)dialog->id);
  suites->resources->UnregisterFormat(ZEK_DIALOG_RESOURCE_FORMAT, record->description,
                                      record->version);
}

/* The caller must have checked the message with IsReadableMessage, since the names and the record
   are used here untested. The rows in held must fill the table pointers of suites. */
KXErr AnswerStoredDialogMessage(const DialogResourceSuites* suites, const ClientSuite* held,
                                size_t heldCount, StoredDialog* dialog, const char* caller,
                                const char* selector, KXMessageData* message, int* answered) {
  *answered = 1;
  if (IsMessage(caller, selector, "KX Interface", "Startup")) {
    KXErr error;
    dialog->plugin = message->self;
    error = AcquireClientSuites(message->basic, held, heldCount);
    if (error == 0) error = StoreDialog(suites, dialog);
    return error;
  }
  if (IsMessage(caller, selector, "KX Interface", "Shutdown")) {
    /* Needs the resource suite, so it comes before the release that clears the table pointers. */
    ForgetDialog(suites, dialog);
    ReleaseClientSuites(message->basic, held, heldCount);
    return 0;
  }
  if (IsMessage(caller, selector, ZEK_RESOURCE_CALLER, ZEK_READ_RESOURCE_SELECTOR)) {
    if (suites->resources == NULL) return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
    return ReadDialogResource(suites, (ZEKResourceMessage*)message);
  }
  *answered = 0;
  return 0;
}
