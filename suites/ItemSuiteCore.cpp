// Item suite entries: creation, procedures, identity, state, geometry, cursor and picture ids.
#include <kx/kx_abi.h>

#include "handles/DialogRefTarget.h"
#include "handles/PluginText.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/ItemSuiteEntries.h"
#include "suites/PictureCopyOut.h"

using namespace ZEKSpace;

namespace {

// Both creation entries come through here. The dialog handle is checked first, then the type, then
// the bounds, so no item is created from a bad argument. A null handle from the target also goes
// through RequirePointer, so a failed creation ends as the entry's neutral result.
ZEKItemRef CreateItem(ZEKDialogRef dialog, int32_t id, const char* type, const ZEKRect* bounds,
                      ZEKItemInitProc init, ZEKUserData userData, uint32_t options) {
  DialogRefTarget& target = *VerifyDialogRef(dialog);
  // A named local keeps the text alive until CreateItem returns, since only the pointer from Get()
  // is passed on.
  const PluginText given(RequirePointer(type));
  return RequirePointer(
      target.CreateItem(id, given.Get(), *RequirePointer(bounds), init, ToWord(userData), options));
}

// Both values are fetched into locals and each is copied out only where the caller gave a pointer,
// so a caller may ask for just one. A bad handle throws in ItemOf before either is written.
void GetCursor(ZEKItemRef item, KXPluginRef* plugin, int32_t* cursor) {
  uintptr_t reference = 0;
  int32_t id = 0;
  ItemOf(item).GetCursorID(reference, id);
  if (plugin != nullptr) *plugin = reinterpret_cast<KXPluginRef>(reference);
  if (cursor != nullptr) *cursor = id;
}

// Out records are written only once the item is known good.
template <typename Record, typename Get>
void GetRecord(ZEKItemRef item, Record* out, Get get) {
  // The item is resolved in its own statement, ahead of the pointer check. The record is then
  // value-initialised before the getter runs, so a getter that throws without writing does not
  // leave the caller's old contents there.
  ItemRefTarget& target = ItemOf(item);
  *RequirePointer(out) = Record{};
  get(target, *out);
}

}  // namespace

extern "C" {

// The body runs as a lambda inside EntryResult, so an exception from a handle or pointer check
// becomes ItemNeutral::Create instead of leaving this C function.
ZEKItemRef ZEKItemSuite_Create(ZEKDialogRef dialog, int32_t id, const char* type,
                               const ZEKRect* bounds, ZEKItemInitProc init, ZEKUserData userData,
                               uint32_t options) {
  ZEK_ITEM_RESULT(Create, CreateItem(dialog, id, type, bounds, init, userData, options));
}
ZEKItemRef ZEKItemSuite_CreateWithoutOptions(ZEKDialogRef dialog, int32_t id, const char* type,
                                             const ZEKRect* bounds, ZEKItemInitProc init,
                                             ZEKUserData userData) {
  // Takes the same path with options 0 but names its own entry, so a failure gives the neutral
  // result listed for this one.
  ZEK_ITEM_RESULT(CreateWithoutOptions, CreateItem(dialog, id, type, bounds, init, userData, 0));
}
void ZEKItemSuite_Destroy(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).Destroy());
}

ZEK_ITEM_PAIR(SetDrawProc, GetDrawProc, ZEKItemDrawProc)
void ZEKItemSuite_DefaultDraw(ZEKItemRef item, ZEKDrawerRef drawer) {
  // Binding the target first fixes the order: a bad item handle throws before the drawer handle is
  // checked.
  ZEK_ITEM_VOID(ItemRefTarget& target = ItemOf(item);
                target.DefaultDraw(*VerifyDrawerRef<ZEKDrawer>(drawer)));
}
ZEK_ITEM_PAIR(SetTrackProc, GetTrackProc, ZEKItemTrackProc)
ZEKBool ZEKItemSuite_DefaultTrack(ZEKItemRef item, ZEKTrackerRef tracker) {
  ZEK_ITEM_RESULT(DefaultTrack,
                  ToBool(ItemOf(item).DefaultTrack(VerifyTrackerRef<ZEKTracker>(tracker))));
}
ZEK_ITEM_PAIR(SetMask, GetMask, uint32_t)
ZEK_ITEM_PAIR(SetNotifyProc, GetNotifyProc, ZEKItemNotifyProc)
void ZEKItemSuite_DefaultNotify(ZEKItemRef item, ZEKNotifierRef notifier) {
  // An object-model handle turns this call round: its DefaultNotify passes the item to the
  // notifier's DefaultNotifyItem.
  ZEK_ITEM_VOID(ItemOf(item).DefaultNotify(*VerifyNotifierRef(notifier)));
}
void ZEKItemSuite_SendNotify(ZEKItemRef item, const char* type) {
  // The temporary PluginText lives until the whole call ends, so the type pointer is good during
  // SendNotify and must not be kept after it.
  ZEK_ITEM_VOID(
      ItemOf(item).SendNotify(PluginText(RequirePointer(type), ZEKNotifier::kMaxTypeLength).Get()));
}
ZEK_ITEM_WORD_PAIR(SetNotifierData, GetNotifierData)
ZEK_ITEM_PAIR(SetDestroyProc, GetDestroyProc, ZEKItemDestroyProc)
uint32_t ZEKItemSuite_CreateTimer(ZEKItemRef item, uint32_t delayMs, uint32_t abortMask,
                                  ZEKItemTimerProc proc, ZEKItemTimerAbortProc abortProc) {
  ZEK_ITEM_RESULT(CreateTimer, ItemOf(item).CreateTimer(delayMs, abortMask, proc, abortProc));
}
void ZEKItemSuite_AbortTimer(ZEKItemRef item, uint32_t timer) {
  ZEK_ITEM_VOID(ItemOf(item).AbortTimer(timer));
}
ZEK_ITEM_WORD_PAIR(SetUserData, GetUserData)

int32_t ZEKItemSuite_GetID(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetID, ItemOf(item).GetID());
}
ZEKDialogRef ZEKItemSuite_GetDialog(ZEKItemRef item) {
  // An object-model item answers null both when it has no parent dialog and when DialogAdapterMap
  // finds no handle for that dialog, so null need not mean that the entry failed.
  ZEK_ITEM_RESULT(GetDialog, ItemOf(item).GetDialog());
}
struct OpaqueWindowPtr* ZEKItemSuite_GetWindowRef(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetWindowRef, ItemOf(item).GetWindowRef());
}
ZEKListRef ZEKItemSuite_GetList(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetList, ItemOf(item).GetList());
}
ZEKItemRef ZEKItemSuite_GetChildItem(ZEKItemRef item, int32_t childID) {
  ZEK_ITEM_RESULT(GetChildItem, ItemOf(item).GetChildItem(childID));
}
ZEK_ITEM_PAIR(SetPluginRef, GetPluginRef, KXPluginRef)
void ZEKItemSuite_SetItemType(ZEKItemRef item, const char* type) {
  ZEK_ITEM_VOID(ItemOf(item).SetItemType(PluginText(RequirePointer(type)).Get()));
}
const char* ZEKItemSuite_GetItemType(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetItemType, ItemOf(item).GetItemType());
}
ZEK_ITEM_PAIR(SetItemStyle, GetItemStyle, int32_t)

ZEK_ITEM_BOOL_PAIR(Show, IsVisible)
ZEK_ITEM_BOOL_PAIR(Enable, IsEnabled)
ZEK_ITEM_BOOL_PAIR(Activate, IsActive)
ZEK_ITEM_BOOL_PAIR(SetKnown, IsKnown)

void ZEKItemSuite_SetLocalRect(ZEKItemRef item, const ZEKRect* rect) {
  ZEK_ITEM_VOID(ItemOf(item).SetLocalRect(*RequirePointer(rect)));
}
void ZEKItemSuite_GetLocalRect(ZEKItemRef item, ZEKRect* rect) {
  ZEK_ITEM_VOID(GetRecord(item, rect, [](ItemRefTarget& t, ZEKRect& r) { r = t.GetLocalRect(); }));
}
void ZEKItemSuite_SetBoundsRect(ZEKItemRef item, const ZEKRect* rect) {
  ZEK_ITEM_VOID(ItemOf(item).SetBoundsRect(*RequirePointer(rect)));
}
void ZEKItemSuite_GetBoundsRect(ZEKItemRef item, ZEKRect* rect) {
  ZEK_ITEM_VOID(GetRecord(item, rect, [](ItemRefTarget& t, ZEKRect& r) { r = t.GetBoundsRect(); }));
}
void ZEKItemSuite_GetBestSize(ZEKItemRef item, ZEKPoint* size) {
  // GetBestSize fills the point in place, so it starts from GetRecord's fresh value and not from
  // what the caller passed.
  ZEK_ITEM_VOID(GetRecord(item, size, [](ItemRefTarget& t, ZEKPoint& p) { t.GetBestSize(p); }));
}
// Coordinates are 16-bit where they are stored; wider arguments wrap as 16-bit ones would.
void ZEKItemSuite_Move(ZEKItemRef item, int32_t h, int32_t v) {
  // For example, an h of 40000 arrives as -25536 and one of 65546 as 10.
  ZEK_ITEM_VOID(ItemOf(item).Move(static_cast<int16_t>(h), static_cast<int16_t>(v)));
}
void ZEKItemSuite_Size(ZEKItemRef item, int32_t width, int32_t height) {
  ZEK_ITEM_VOID(ItemOf(item).Size(static_cast<int16_t>(width), static_cast<int16_t>(height)));
}
void ZEKItemSuite_LocalToScreenPoint(ZEKItemRef item, ZEKPoint* point) {
  // The point is both input and output, so it is not cleared first as GetRecord does with a pure
  // out record. The three conversions that follow work the same way.
  ZEK_ITEM_VOID(ItemOf(item).LocalToScreenPoint(*RequirePointer(point)));
}
void ZEKItemSuite_ScreenToLocalPoint(ZEKItemRef item, ZEKPoint* point) {
  ZEK_ITEM_VOID(ItemOf(item).ScreenToLocalPoint(*RequirePointer(point)));
}
void ZEKItemSuite_LocalToScreenRect(ZEKItemRef item, ZEKRect* rect) {
  ZEK_ITEM_VOID(ItemOf(item).LocalToScreenRect(*RequirePointer(rect)));
}
void ZEKItemSuite_ScreenToLocalRect(ZEKItemRef item, ZEKRect* rect) {
  ZEK_ITEM_VOID(ItemOf(item).ScreenToLocalRect(*RequirePointer(rect)));
}
void ZEKItemSuite_Invalidate(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).Invalidate());
}
void ZEKItemSuite_InvalidateRect(ZEKItemRef item, const ZEKRect* rect) {
  ZEK_ITEM_VOID(ItemOf(item).InvalidateRect(*RequirePointer(rect)));
}
void ZEKItemSuite_Update(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).Update());
}

ZEKBool ZEKItemSuite_SetCursorID(ZEKItemRef item, KXPluginRef plugin, int32_t cursor) {
  // The plug-in reference travels as an integer word; GetCursor casts it back, which yields the
  // same pointer.
  ZEK_ITEM_RESULT(SetCursorID,
                  ToBool(ItemOf(item).SetCursorID(reinterpret_cast<uintptr_t>(plugin), cursor)));
}
void ZEKItemSuite_GetCursorID(ZEKItemRef item, KXPluginRef* plugin, int32_t* cursor,
                              const char** name) {
  // The name is set to null on success, whatever the cursor. It comes after GetCursor, so a bad
  // item handle leaves all three outputs untouched.
  ZEK_ITEM_VOID(GetCursor(item, plugin, cursor); if (name != nullptr)* name = nullptr);
}
void ZEKItemSuite_GetCursorIDWithoutName(ZEKItemRef item, KXPluginRef* plugin, int32_t* cursor) {
  ZEK_ITEM_VOID(GetCursor(item, plugin, cursor));
}

// The name is optional here, so it skips the RequirePointer check that item types get. The getter
// hands CopyPictureOut a pointer to the target's method, which lets one helper serve every picture
// family.
#define ZEK_ITEM_PICTURE_ENTRIES(Prefix)                                                           \
  void ZEKItemSuite_Set##Prefix##PictureID(ZEKItemRef item, int32_t id, const char* name) {        \
    ZEK_ITEM_VOID(ItemOf(item).Set##Prefix##PictureID(id, PluginText(name).Get()));                \
  }                                                                                                \
  void ZEKItemSuite_Get##Prefix##PictureID(ZEKItemRef item, int32_t* id, const char** name) {      \
    ZEK_ITEM_VOID(CopyPictureOut(ItemOf(item), &ItemRefTarget::Get##Prefix##PictureID, id, name)); \
  }
// An empty prefix pastes to nothing, giving ZEKItemSuite_SetPictureID and
// ZEKItemSuite_GetPictureID.
ZEK_ITEM_PICTURE_ENTRIES()
ZEK_ITEM_PICTURE_ENTRIES(Selected)
ZEK_ITEM_PICTURE_ENTRIES(Disabled)
ZEK_ITEM_PICTURE_ENTRIES(Rollover)
#undef ZEK_ITEM_PICTURE_ENTRIES

#define ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES(Prefix)                                   \
  void ZEKItemSuite_Set##Prefix##PictureIDWithoutName(ZEKItemRef item, int32_t id) {    \
    ZEK_ITEM_VOID(ItemOf(item).Set##Prefix##PictureID(id, nullptr));                    \
  }                                                                                     \
  int32_t ZEKItemSuite_Get##Prefix##PictureIDWithoutName(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get##Prefix##PictureIDWithoutName,                                  \
                    PictureIDOf(ItemOf(item), &ItemRefTarget::Get##Prefix##PictureID)); \
  }
ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES()
ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES(Selected)
ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES(Disabled)
#undef ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES

}  // extern "C"
