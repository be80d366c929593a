// The object-model list handle: the forwarded operations and the entry lookups.
#include "suites/ListAdapter.h"

#include <string>

#include "frame/ZEKString.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"
#include "suites/ItemHandles.h"
#include "suites/ObjectModelAdapter.h"

namespace ZEKSpace {
namespace {

// Carries an absent entry over as a null handle, so the lookups below can pass on whatever the
// list answers without testing it themselves.
ZEKEntryRef EntryRefOf(const ZEKEntry* entry) {
  return entry != nullptr ? entry->GetEntryRef() : nullptr;
}

}  // namespace

uintptr_t ListAdapter::GetCallbackUserData() const {
  return Object().GetUserData();
}

// The entry procedures a list keeps take the entry's handle first.
#define ZEK_LIST_ADAPTER_FORWARD(how, ...) ZEK_LIST_ADAPTER_FORWARD_##how(__VA_ARGS__)
#define ZEK_LIST_ADAPTER_FORWARD_Same(...) ZEK_ADAPTER_FORWARD_Same(ListAdapter, __VA_ARGS__)
// Differs from the shared Proc form only in the type asked for: ZEKEntryRef in place of the
// adapter's own Handle. A slot Name with the arguments () becomes
// Object().Name().Get<ZEKEntryRef>().
#define ZEK_LIST_ADAPTER_FORWARD_Proc(Result, Name, Params, Args) \
  Result ListAdapter::Name Params {                               \
    return Object().Name Args.Get<ZEKEntryRef>();                 \
  }
// Expands to nothing, because Own slots are written by hand in this file. The header still
// declares them, so a new Own slot needs its definition added here or the program will not link.
#define ZEK_LIST_ADAPTER_FORWARD_Own(...)
ZEK_LIST_TARGET_SLOTS(ZEK_LIST_ADAPTER_FORWARD)
#undef ZEK_LIST_ADAPTER_FORWARD_Own
#undef ZEK_LIST_ADAPTER_FORWARD_Proc
#undef ZEK_LIST_ADAPTER_FORWARD_Same
#undef ZEK_LIST_ADAPTER_FORWARD

void ListAdapter::LoadFromResourceID(int32_t id) {
  // The resource is picked by number alone; the plug-in and the name are both passed as null.
  Object().LoadFromResource(nullptr, id, nullptr);
}

ZEKItemRef ListAdapter::GetItem() {
  return RefOf(Object().GetOwnerItem());
}

ZEKEntryRef ListAdapter::InsertEntry(int32_t index) {
  return EntryRefOf(Object().InsertEntry(index));
}

ZEKEntryRef ListAdapter::FindEntryByID(int32_t id) {
  return EntryRefOf(Object().FindEntryByID(id));
}

ZEKEntryRef ListAdapter::GetEntryAtIndex(int32_t index) {
  return EntryRefOf(Object().GetEntryAtIndex(index));
}

// 8-bit text is in the list's own script.
ZEKEntryRef ListAdapter::FindEntryByText(const char* text) {
  ZEKList& list = Object();
  return EntryRefOf(list.FindEntryByText(ZEKString(text, list.GetTextScript())));
}

// Unicode text needs no script to be understood, so the list is not asked for one. The search
// itself is the same FindEntryByText that the 8-bit form uses.
ZEKEntryRef ListAdapter::FindEntryByTextUnicode(const char16_t* text) {
  return EntryRefOf(Object().FindEntryByText(ZEKString(text)));
}

ZEKEntryRef ListAdapter::FindEntryAtPoint(const ZEKPoint& point) {
  return EntryRefOf(Object().FindEntryAtPoint(point));
}

ZEKEntryRef ListAdapter::GetActiveEntry() {
  return EntryRefOf(Object().GetActiveEntry());
}

ZEKEntryRef ListAdapter::GetSelectedEntryAtIndex(int32_t n) {
  return EntryRefOf(Object().GetSelectedEntryAtIndex(n));
}

// Selects as the 8-bit form does, with the string's own 8-bit text.
void ListAdapter::SelectByTextUnicode(const char16_t* text) {
  // Copied into a std::string because the ZEKString is a temporary that is destroyed at the end of
  // this statement, so text it owns could not be used by the next one.
  const std::string narrow(ZEKString(text).MemoCString());
  Object().SelectByText(narrow.c_str());
}

// The result is never null: Object() gives a reference, or throws once the handle is retired.
ZEKList* ListAdapter::GetModelList() {
  return &Object();
}

}  // namespace ZEKSpace
