// The object-model tree entry handle: the forwarded operations, the handles of the entry's
// levels and item, its pictures, its text and its timers.
#include "suites/ListEntryAdapter.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKString.h"
#include "handles/RefTargets.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/Rect32.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"
#include "suites/ItemHandles.h"
#include "suites/ObjectModelAdapter.h"
#include "suites/PictureAdapterSlots.h"
#include "suites/TextCopyOut.h"

namespace ZEKSpace {
namespace {

ZEKHierarchyListRef LevelRefOf(const ZEKHierarchyList* level) {
  return level != nullptr ? level->GetHierarchyListRef() : nullptr;
}

// The level that holds the entry; an entry taken out of its level has none to answer with.
const ZEKHierarchyList& LevelOf(const ZEKListEntry& entry) {
  const ZEKHierarchyList* level = entry.GetList();
  if (level == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *level;
}

}  // namespace

uintptr_t ListEntryAdapter::GetCallbackUserData() const {
  return Object().GetUserData();
}

uint32_t ListEntryAdapter::CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask,
                                               ZEKTimerProc proc, ZEKTimerAbortProc abortProc) {
  return Object().CreateTimer(delayMs, abortMask, proc, abortProc);
}

// The operations the entry has under the same name.
#define ZEK_LIST_ENTRY_ADAPTER_FORWARD(...) ZEK_ADAPTER_FORWARD(ListEntryAdapter, __VA_ARGS__)
ZEK_LIST_ENTRY_TARGET_SLOTS(ZEK_LIST_ENTRY_ADAPTER_FORWARD)
#undef ZEK_LIST_ENTRY_ADAPTER_FORWARD

// The tree item, not the box around it.
ZEKItemRef ListEntryAdapter::GetItem() {
  return RefOf(dynamic_cast<const ZEKItem*>(Object().GetItem()));
}

ZEKHierarchyListRef ListEntryAdapter::GetList() {
  return LevelRefOf(Object().GetList());
}

ZEKHierarchyListRef ListEntryAdapter::GetChildList() {
  return LevelRefOf(Object().GetChildList());
}

ZEKHierarchyListRef ListEntryAdapter::CreateChildList() {
  return LevelRefOf(Object().CreateChildList());
}

// The notification's own back end runs the entry's default handling.
void ListEntryAdapter::DefaultNotify(NotifierRefTarget& notifier) {
  notifier.DefaultNotifyListEntry(Object());
}

ZEKRect ListEntryAdapter::GetExpandArrowRect() {
  return ZEKGeometry::ClampRect(Object().GetExpandArrowRect());
}

ZEK_ENTRY_PICTURE_ADAPTERS(ListEntryAdapter, ZEKListEntry)

// 8-bit text is in the script of the entry's level.
void ListEntryAdapter::SetText(const char* text) {
  ZEKListEntry& entry = Object();
  entry.SetText(ZEKString(text, LevelOf(entry).GetTextScript()));
}

void ListEntryAdapter::SetTextUnicode(const char16_t* text) {
  Object().SetText(ZEKString(text));
}

void ListEntryAdapter::GetText(char* buffer, int32_t size) {
  CopyTextOut(Object().Text(), buffer, size);
}

void ListEntryAdapter::GetTextUnicode(char16_t* buffer, int32_t size) {
  CopyTextOut(Object().Text(), buffer, size);
}

int32_t ListEntryAdapter::GetTextLength() {
  return TextLengthOf(Object().Text());
}

ZEKListEntry* ListEntryAdapter::GetModelObject() {
  return &Object();
}

}  // namespace ZEKSpace
