// The object-model entry handle: the forwarded operations, the handles of the entry's list and
// item, its pictures and its text.
#include "suites/EntryAdapter.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKString.h"
#include "handles/RefTargets.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"
#include "suites/ItemHandles.h"
#include "suites/PictureAdapterSlots.h"
#include "suites/TextCopyOut.h"

namespace ZEKSpace {

EntryAdapter::~EntryAdapter() = default;

// The operations the entry has under the same name.
#define ZEK_ENTRY_ADAPTER_FORWARD(...) ZEK_ADAPTER_FORWARD(EntryAdapter, __VA_ARGS__)
ZEK_ENTRY_TARGET_SLOTS(ZEK_ENTRY_ADAPTER_FORWARD)
#undef ZEK_ENTRY_ADAPTER_FORWARD

ZEKItemRef EntryAdapter::GetItem() {
  return RefOf(Object().GetList()->GetItem());
}

ZEKListRef EntryAdapter::GetList() {
  return Object().GetList()->GetListRef();
}

// The notification's own back end runs the entry's default handling.
void EntryAdapter::DefaultNotify(NotifierRefTarget& notifier) {
  notifier.DefaultNotifyEntry(Object());
}

ZEK_ENTRY_PICTURE_ADAPTERS(EntryAdapter, ZEKEntry)

// 8-bit text is in the list's script.
void EntryAdapter::SetText(const char* text) {
  ZEKEntry& entry = Object();
  entry.SetText(ZEKString(text, entry.GetList()->GetTextScript()));
}

void EntryAdapter::SetTextUnicode(const char16_t* text) {
  Object().SetText(ZEKString(text));
}

void EntryAdapter::GetText(char* buffer, int32_t size) {
  CopyTextOut(Object().Text(), buffer, size);
}

void EntryAdapter::GetTextUnicode(char16_t* buffer, int32_t size) {
  CopyTextOut(Object().Text(), buffer, size);
}

int32_t EntryAdapter::GetTextLength() {
  return TextLengthOf(Object().Text());
}

ZEKEntry* EntryAdapter::GetModelEntry() {
  return &Object();
}

}  // namespace ZEKSpace
