// The object-model level handle: the forwarded operations, the entry lookups and the
// conversions between the suite's 16-bit records and the tree's 32-bit positions.
#include "suites/HierarchyListAdapter.h"

#include "frame/ZEKString.h"
#include "handles/ListEntryRefTarget.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/Rect32.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"
#include "suites/ItemHandles.h"
#include "suites/ObjectModelAdapter.h"

namespace ZEKSpace {
namespace {

// Every entry handle this adapter returns goes through here, so a level that finds no entry gives
// a null handle instead of a call through a null pointer.
ZEKListEntryRef EntryRefOf(const ZEKListEntry* entry) {
  return entry != nullptr ? entry->GetListEntryRef() : nullptr;
}

// A conversion of the tree's in 32 bits, applied to the plug-in's 16-bit record in place.
template <typename Level, typename Convert>
void ConvertPoint(Level& level, ZEKPoint& point, Convert convert) {
  // The tree's conversion needs a 32-bit point, so the record is widened into a local first, and
  // the caller's point stays untouched until the conversion has returned.
  Point32 wide = ZEKGeometry::ToPoint32(point);
  (level.*convert)(wide);
  // The result may no longer fit 16 bits. A plain cast would turn 40000 into -25536, on the far
  // side of the origin, so the way back goes through ClampPoint.
  point = ZEKGeometry::ClampPoint(wide);
}

// The rectangle form of ConvertPoint, with the same order: widen, convert, and write the record
// last.
template <typename Level, typename Convert>
void ConvertRect(Level& level, ZEKRect& rect, Convert convert) {
  Rect32 wide = ZEKGeometry::ToRect32(rect);
  (level.*convert)(wide);
  rect = ZEKGeometry::ClampRect(wide);
}

}  // namespace

uintptr_t HierarchyListAdapter::GetCallbackUserData() const {
  return Object().GetUserData();
}

// The entry procedures a level keeps take the entry's handle first.
#define ZEK_LEVEL_ADAPTER_FORWARD(how, ...) ZEK_LEVEL_ADAPTER_FORWARD_##how(__VA_ARGS__)
// Slots marked Same have an operation of the same name on the level and use the general forwarding
// macro.
#define ZEK_LEVEL_ADAPTER_FORWARD_Same(...) \
  ZEK_ADAPTER_FORWARD_Same(HierarchyListAdapter, __VA_ARGS__)
// For Proc slots the level's call returns a holder, and Get with the handle type picks the
// procedure out of it. Args brings its own parentheses, so the expansion reads as a call followed
// by Get.
#define ZEK_LEVEL_ADAPTER_FORWARD_Proc(Result, Name, Params, Args) \
  Result HierarchyListAdapter::Name Params {                       \
    return Object().Name Args.Get<ZEKListEntryRef>();              \
  }
// Own slots expand to nothing here, so each of them needs a body written by hand in this file;
// marking a slot Own without one leaves it undefined at link time.
#define ZEK_LEVEL_ADAPTER_FORWARD_Own(...)
// The first argument of each slot is pasted onto the macro name to choose among the three
// expansions above, so a new kind of slot needs a macro of its own.
ZEK_HIERARCHY_LIST_TARGET_SLOTS(ZEK_LEVEL_ADAPTER_FORWARD)
#undef ZEK_LEVEL_ADAPTER_FORWARD_Own
#undef ZEK_LEVEL_ADAPTER_FORWARD_Proc
#undef ZEK_LEVEL_ADAPTER_FORWARD_Same
#undef ZEK_LEVEL_ADAPTER_FORWARD

void HierarchyListAdapter::LoadFromResourceID(int32_t id) {
  // The handle's operation carries only an ID, so the level's other two arguments are null.
  Object().LoadFromResource(nullptr, id, nullptr);
}

// The box that shows the tree, not the tree item inside it.
ZEKItemRef HierarchyListAdapter::GetItem() {
  return RefOf(Object().GetOwnerItem());
}

ZEKListEntryRef HierarchyListAdapter::InsertEntry(int32_t index) {
  return EntryRefOf(Object().InsertEntry(index));
}

ZEKListEntryRef HierarchyListAdapter::AttachEntry(ListEntryRefTarget& entry, int32_t index) {
  // The level works on model entries, so the incoming handle object is unwrapped first and the
  // entry that comes back is turned into a handle again.
  return EntryRefOf(Object().AttachEntry(entry.GetModelObject(), index));
}

ZEKListEntryRef HierarchyListAdapter::FindEntryByID(int32_t id) {
  return EntryRefOf(Object().FindEntryByID(id));
}

ZEKListEntryRef HierarchyListAdapter::GetEntryAtIndex(int32_t index) {
  return EntryRefOf(Object().GetEntryAtIndex(index));
}

// 8-bit text is in the level's script, as the entries' own texts are.
ZEKListEntryRef HierarchyListAdapter::FindEntryByText(const char* text) {
  ZEKHierarchyList& level = Object();
  return EntryRefOf(level.FindEntryByText(ZEKString(text, level.GetTextScript())));
}

ZEKListEntryRef HierarchyListAdapter::FindEntryByTextUnicode(const char16_t* text) {
  // UTF-16 text is built without a script, unlike the 8-bit search above.
  return EntryRefOf(Object().FindEntryByText(ZEKString(text)));
}

ZEKListEntryRef HierarchyListAdapter::FindEntryAtPointOnLevel(const ZEKPoint& point) {
  // Widening is enough here: the answer is an entry, so no position has to be brought back to 16
  // bits.
  return EntryRefOf(Object().FindEntryAtPointOnLevel(ZEKGeometry::ToPoint32(point)));
}

ZEKListEntryRef HierarchyListAdapter::FindEntryAtPoint(const ZEKPoint& point) {
  return EntryRefOf(Object().FindEntryAtPoint(ZEKGeometry::ToPoint32(point)));
}

ZEKListEntryRef HierarchyListAdapter::GetActiveEntry() {
  return EntryRefOf(Object().GetActiveEntry());
}

ZEKListEntryRef HierarchyListAdapter::GetDeepActiveEntry() {
  return EntryRefOf(Object().GetDeepActiveEntry());
}

ZEKListEntryRef HierarchyListAdapter::GetSelectedEntryAtIndex(int32_t n) {
  return EntryRefOf(Object().GetSelectedEntryAtIndex(n));
}

ZEKListEntryRef HierarchyListAdapter::GetSelectedEntryDeepAtIndex(int32_t n) {
  return EntryRefOf(Object().GetSelectedEntryDeepAtIndex(n));
}

ZEKListEntryRef HierarchyListAdapter::GetSelectedBranchAtIndex(int32_t n) {
  return EntryRefOf(Object().GetSelectedBranchAtIndex(n));
}

ZEKListEntryRef HierarchyListAdapter::GetParentEntry() {
  return EntryRefOf(Object().GetParentEntry());
}

ZEKRect HierarchyListAdapter::GetExtent() {
  // Starts zeroed, so a field that GetExtent leaves unwritten reads as 0.
  ZEKRect extent{};
  Object().GetExtent(extent);
  return extent;
}

void HierarchyListAdapter::ListToRootPoint(ZEKPoint& point) {
  ConvertPoint(Object(), point, &ZEKHierarchyList::ListToRootPoint);
}

void HierarchyListAdapter::RootToListPoint(ZEKPoint& point) {
  ConvertPoint(Object(), point, &ZEKHierarchyList::RootToListPoint);
}

void HierarchyListAdapter::ListToRootRect(ZEKRect& rect) {
  ConvertRect(Object(), rect, &ZEKHierarchyList::ListToRootRect);
}

void HierarchyListAdapter::RootToListRect(ZEKRect& rect) {
  ConvertRect(Object(), rect, &ZEKHierarchyList::RootToListRect);
}

int32_t HierarchyListAdapter::GetTotalIndentation() {
  // The total is narrowed through Saturate32 because a plain cast would wrap: 2147483648 would
  // come out as a negative indentation.
  return ZEKGeometry::Saturate32(Object().GetTotalIndentation());
}

ZEKListEntryRef HierarchyListAdapter::GetLeafEntryAtIndex(int32_t n) {
  return EntryRefOf(Object().GetLeafEntryAtIndex(n));
}

int32_t HierarchyListAdapter::GetLeafIndex(ListEntryRefTarget& entry) {
  return Object().GetLeafIndex(entry.GetModelObject());
}

ZEKListEntryRef HierarchyListAdapter::GetExpandedEntryAtIndex(int32_t n) {
  return EntryRefOf(Object().GetExpandedEntryAtIndex(n));
}

int32_t HierarchyListAdapter::GetExpandedIndex(ListEntryRefTarget& entry) {
  return Object().GetExpandedIndex(entry.GetModelObject());
}

ZEKListEntryRef HierarchyListAdapter::UnlinkEntry(int32_t index) {
  // The handle is read from the entry after the unlinking, so the entry must outlive its place in
  // the level.
  return EntryRefOf(Object().UnlinkEntry(index));
}

ZEKHierarchyList* HierarchyListAdapter::GetModelList() {
  // Borrowed and never null, since Object() yields a reference; the caller must not delete it.
  return &Object();
}

}  // namespace ZEKSpace
