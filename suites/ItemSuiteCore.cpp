// Item suite entries: creation, procedures, identity, state, geometry, cursor and picture ids.
#include <kx/kx_abi.h>

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/ItemSuiteEntries.h"
#include "suites/Verify.h"

using namespace ZEKSpace;
using PictureKind = ZEKItem::PictureKind;

namespace {

ZEKItemRef CreateItem(ZEKDialogRef dialog, int32_t id, const char* type, const ZEKRect* bounds,
                      ZEKItemInitProc init, ZEKUserData userData, uint32_t options) {
  ZEKDialog& model = DialogOf(dialog);
  RequirePointer(type);
  ZEKItem* item = model.CreateItem(id, type, *RequirePointer(bounds), init,
                                   static_cast<uintptr_t>(userData), options);
  return RequirePointer(RefOf(item));
}

void GetCursor(ZEKItemRef item, KXPluginRef* plugin, int32_t* cursor) {
  uintptr_t reference = 0;
  int32_t id = 0;
  ItemOf(item).GetCursorID(reference, id);
  if (plugin != nullptr) *plugin = reinterpret_cast<KXPluginRef>(reference);
  if (cursor != nullptr) *cursor = id;
}

void GetPicture(ZEKItemRef item, PictureKind kind, int32_t* id, const char** name) {
  int32_t picture = 0;
  const char* pictureName = nullptr;
  ItemOf(item).GetPictureID(kind, picture, pictureName);
  if (id != nullptr) *id = picture;
  if (name != nullptr) *name = pictureName;
}

int32_t GetPictureWithoutName(ZEKItemRef item, PictureKind kind) {
  int32_t id = 0;
  GetPicture(item, kind, &id, nullptr);
  return id;
}

// Out records are written only once the item is known good.
template <typename Record, typename Get>
void GetRecord(ZEKItemRef item, Record* out, Get get) {
  ZEKItem& model = ItemOf(item);
  *RequirePointer(out) = Record{};
  get(model, *out);
}

}  // namespace

extern "C" {

ZEKItemRef ZEKItemEntry_Create(ZEKDialogRef dialog, int32_t id, const char* type,
                               const ZEKRect* bounds, ZEKItemInitProc init, ZEKUserData userData,
                               uint32_t options) {
  ZEK_ITEM_RESULT(Create, CreateItem(dialog, id, type, bounds, init, userData, options));
}
ZEKItemRef ZEKItemEntry_CreateWithoutOptions(ZEKDialogRef dialog, int32_t id, const char* type,
                                             const ZEKRect* bounds, ZEKItemInitProc init,
                                             ZEKUserData userData) {
  ZEK_ITEM_RESULT(CreateWithoutOptions, CreateItem(dialog, id, type, bounds, init, userData, 0));
}
void ZEKItemEntry_Destroy(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).Destroy());
}

void ZEKItemEntry_SetDrawProc(ZEKItemRef item, ZEKItemDrawProc proc) {
  ZEK_ITEM_VOID(ItemOf(item).SetDrawProc(proc));
}
ZEKItemDrawProc ZEKItemEntry_GetDrawProc(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetDrawProc, ItemOf(item).GetDrawProc().Get<ZEKItemRef>());
}
void ZEKItemEntry_DefaultDraw(ZEKItemRef item, ZEKDrawerRef drawer) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); VerifyDrawerRef<ZEKDrawer>(drawer);
                model.DefaultDraw(drawer));
}
void ZEKItemEntry_SetTrackProc(ZEKItemRef item, ZEKItemTrackProc proc) {
  ZEK_ITEM_VOID(ItemOf(item).SetTrackProc(proc));
}
ZEKItemTrackProc ZEKItemEntry_GetTrackProc(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTrackProc, ItemOf(item).GetTrackProc().Get<ZEKItemRef>());
}
ZEKBool ZEKItemEntry_DefaultTrack(ZEKItemRef item, ZEKTrackerRef tracker) {
  ZEK_ITEM_RESULT(DefaultTrack,
                  ToBool(ItemOf(item).DefaultTrack(VerifyTrackerRef<ZEKTracker>(tracker))));
}
void ZEKItemEntry_SetMask(ZEKItemRef item, uint32_t mask) {
  ZEK_ITEM_VOID(ItemOf(item).SetMask(mask));
}
uint32_t ZEKItemEntry_GetMask(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetMask, ItemOf(item).GetMask());
}
void ZEKItemEntry_SetNotifyProc(ZEKItemRef item, ZEKItemNotifyProc proc) {
  ZEK_ITEM_VOID(ItemOf(item).SetNotifyProc(proc));
}
ZEKItemNotifyProc ZEKItemEntry_GetNotifyProc(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetNotifyProc, ItemOf(item).GetNotifyProc().Get<ZEKItemRef>());
}
void ZEKItemEntry_DefaultNotify(ZEKItemRef item, ZEKNotifierRef notifier) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item);
                VerifyNotifierRef(notifier)->DefaultNotifyItem(model));
}
void ZEKItemEntry_SendNotify(ZEKItemRef item, const char* type) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.SendNotify(RequirePointer(type)));
}
void ZEKItemEntry_SetNotifierData(ZEKItemRef item, ZEKUserData data) {
  ZEK_ITEM_VOID(ItemOf(item).SetNotifierData(static_cast<uintptr_t>(data)));
}
ZEKUserData ZEKItemEntry_GetNotifierData(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetNotifierData, static_cast<ZEKUserData>(ItemOf(item).GetNotifierData()));
}
void ZEKItemEntry_SetDestroyProc(ZEKItemRef item, ZEKItemDestroyProc proc) {
  ZEK_ITEM_VOID(ItemOf(item).SetDestroyProc(proc));
}
ZEKItemDestroyProc ZEKItemEntry_GetDestroyProc(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetDestroyProc, ItemOf(item).GetDestroyProc().Get<ZEKItemRef>());
}
uint32_t ZEKItemEntry_CreateTimer(ZEKItemRef item, uint32_t delayMs, uint32_t abortMask,
                                  ZEKItemTimerProc proc, ZEKItemTimerAbortProc abortProc) {
  ZEK_ITEM_RESULT(CreateTimer, ItemOf(item).CreateTimer(delayMs, abortMask, proc, abortProc));
}
void ZEKItemEntry_AbortTimer(ZEKItemRef item, uint32_t timer) {
  ZEK_ITEM_VOID(ItemOf(item).AbortTimer(timer));
}
void ZEKItemEntry_SetUserData(ZEKItemRef item, ZEKUserData data) {
  ZEK_ITEM_VOID(ItemOf(item).SetUserData(static_cast<uintptr_t>(data)));
}
ZEKUserData ZEKItemEntry_GetUserData(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetUserData, static_cast<ZEKUserData>(ItemOf(item).GetUserData()));
}

int32_t ZEKItemEntry_GetID(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetID, ItemOf(item).GetID());
}
ZEKDialogRef ZEKItemEntry_GetDialog(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetDialog, DialogHandleOf(ItemOf(item).GetParentDialog()));
}
struct OpaqueWindowPtr* ZEKItemEntry_GetWindowRef(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetWindowRef, ItemOf(item).GetWindowRef());
}
ZEKListRef ZEKItemEntry_GetList(ZEKItemRef item) {
  // No item kind with a list is built yet.
  ZEK_ITEM_RESULT(GetList, ItemOf(item).GetList() == nullptr
                               ? ZEKListRef{}
                               : throw Tessel::KXErrException(kErrUnimplemented));
}
ZEKItemRef ZEKItemEntry_GetChildItem(ZEKItemRef item, int32_t childID) {
  ZEK_ITEM_RESULT(GetChildItem, RefOf(ItemOf(item).GetChildItem(childID)));
}
void ZEKItemEntry_SetPluginRef(ZEKItemRef item, KXPluginRef plugin) {
  ZEK_ITEM_VOID(ItemOf(item).SetPluginRef(plugin));
}
KXPluginRef ZEKItemEntry_GetPluginRef(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetPluginRef, ItemOf(item).GetPluginRef());
}
void ZEKItemEntry_SetItemType(ZEKItemRef item, const char* type) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.SetItemType(RequirePointer(type)));
}
const char* ZEKItemEntry_GetItemType(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetItemType, ItemOf(item).GetItemType());
}
void ZEKItemEntry_SetItemStyle(ZEKItemRef item, int32_t style) {
  ZEK_ITEM_VOID(ItemOf(item).SetItemStyle(style));
}
int32_t ZEKItemEntry_GetItemStyle(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetItemStyle, ItemOf(item).GetItemStyle());
}

void ZEKItemEntry_Show(ZEKItemRef item, ZEKBool show) {
  ZEK_ITEM_VOID(ItemOf(item).Show(IsTrue(show)));
}
ZEKBool ZEKItemEntry_IsVisible(ZEKItemRef item) {
  ZEK_ITEM_RESULT(IsVisible, ToBool(ItemOf(item).IsVisible()));
}
void ZEKItemEntry_Enable(ZEKItemRef item, ZEKBool enable) {
  ZEK_ITEM_VOID(ItemOf(item).Enable(IsTrue(enable)));
}
ZEKBool ZEKItemEntry_IsEnabled(ZEKItemRef item) {
  ZEK_ITEM_RESULT(IsEnabled, ToBool(ItemOf(item).IsEnabled()));
}
void ZEKItemEntry_Activate(ZEKItemRef item, ZEKBool activate) {
  ZEK_ITEM_VOID(ItemOf(item).Activate(IsTrue(activate)));
}
ZEKBool ZEKItemEntry_IsActive(ZEKItemRef item) {
  ZEK_ITEM_RESULT(IsActive, ToBool(ItemOf(item).IsActive()));
}
void ZEKItemEntry_SetKnown(ZEKItemRef item, ZEKBool known) {
  ZEK_ITEM_VOID(ItemOf(item).SetKnown(IsTrue(known)));
}
ZEKBool ZEKItemEntry_IsKnown(ZEKItemRef item) {
  ZEK_ITEM_RESULT(IsKnown, ToBool(ItemOf(item).IsKnown()));
}

void ZEKItemEntry_SetLocalRect(ZEKItemRef item, const ZEKRect* rect) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.SetLocalRect(*RequirePointer(rect)));
}
void ZEKItemEntry_GetLocalRect(ZEKItemRef item, ZEKRect* rect) {
  ZEK_ITEM_VOID(GetRecord(item, rect, [](ZEKItem& m, ZEKRect& r) { r = m.GetLocalRect(); }));
}
void ZEKItemEntry_SetBoundsRect(ZEKItemRef item, const ZEKRect* rect) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.SetBoundsRect(*RequirePointer(rect)));
}
void ZEKItemEntry_GetBoundsRect(ZEKItemRef item, ZEKRect* rect) {
  ZEK_ITEM_VOID(GetRecord(item, rect, [](ZEKItem& m, ZEKRect& r) { r = m.GetBoundsRect(); }));
}
void ZEKItemEntry_GetBestSize(ZEKItemRef item, ZEKPoint* size) {
  ZEK_ITEM_VOID(GetRecord(item, size, [](ZEKItem& m, ZEKPoint& p) { m.GetBestSize(p); }));
}
// Coordinates are 16-bit where they are stored; wider arguments wrap as 16-bit ones would.
void ZEKItemEntry_Move(ZEKItemRef item, int32_t h, int32_t v) {
  ZEK_ITEM_VOID(ItemOf(item).Move(static_cast<int16_t>(h), static_cast<int16_t>(v)));
}
void ZEKItemEntry_Size(ZEKItemRef item, int32_t width, int32_t height) {
  ZEK_ITEM_VOID(ItemOf(item).Size(static_cast<int16_t>(width), static_cast<int16_t>(height)));
}
void ZEKItemEntry_LocalToScreenPoint(ZEKItemRef item, ZEKPoint* point) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.LocalToScreenPoint(*RequirePointer(point)));
}
void ZEKItemEntry_ScreenToLocalPoint(ZEKItemRef item, ZEKPoint* point) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.ScreenToLocalPoint(*RequirePointer(point)));
}
void ZEKItemEntry_LocalToScreenRect(ZEKItemRef item, ZEKRect* rect) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.LocalToScreenRect(*RequirePointer(rect)));
}
void ZEKItemEntry_ScreenToLocalRect(ZEKItemRef item, ZEKRect* rect) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.ScreenToLocalRect(*RequirePointer(rect)));
}
void ZEKItemEntry_Invalidate(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).Invalidate());
}
void ZEKItemEntry_InvalidateRect(ZEKItemRef item, const ZEKRect* rect) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.InvalidateRect(*RequirePointer(rect)));
}
void ZEKItemEntry_Update(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).Update());
}

ZEKBool ZEKItemEntry_SetCursorID(ZEKItemRef item, KXPluginRef plugin, int32_t cursor) {
  ZEK_ITEM_RESULT(SetCursorID,
                  ToBool(ItemOf(item).SetCursorID(reinterpret_cast<uintptr_t>(plugin), cursor)));
}
void ZEKItemEntry_GetCursorID(ZEKItemRef item, KXPluginRef* plugin, int32_t* cursor,
                              const char** name) {
  ZEK_ITEM_VOID(GetCursor(item, plugin, cursor); if (name != nullptr)* name = nullptr);
}
void ZEKItemEntry_GetCursorIDWithoutName(ZEKItemRef item, KXPluginRef* plugin, int32_t* cursor) {
  ZEK_ITEM_VOID(GetCursor(item, plugin, cursor));
}

#define ZEK_ITEM_PICTURE_ENTRIES(Prefix, kind)                                                \
  void ZEKItemEntry_Set##Prefix##PictureID(ZEKItemRef item, int32_t id, const char* name) {   \
    ZEK_ITEM_VOID(ItemOf(item).SetPictureID(kind, id, name));                                 \
  }                                                                                           \
  void ZEKItemEntry_Get##Prefix##PictureID(ZEKItemRef item, int32_t* id, const char** name) { \
    ZEK_ITEM_VOID(GetPicture(item, kind, id, name));                                          \
  }
ZEK_ITEM_PICTURE_ENTRIES(, PictureKind::kNormal)
ZEK_ITEM_PICTURE_ENTRIES(Selected, PictureKind::kSelected)
ZEK_ITEM_PICTURE_ENTRIES(Disabled, PictureKind::kDisabled)
ZEK_ITEM_PICTURE_ENTRIES(Rollover, PictureKind::kRollover)
#undef ZEK_ITEM_PICTURE_ENTRIES

#define ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES(Prefix, kind)                                \
  void ZEKItemEntry_Set##Prefix##PictureIDWithoutName(ZEKItemRef item, int32_t id) {       \
    ZEK_ITEM_VOID(ItemOf(item).SetPictureID(kind, id, nullptr));                           \
  }                                                                                        \
  int32_t ZEKItemEntry_Get##Prefix##PictureIDWithoutName(ZEKItemRef item) {                \
    ZEK_ITEM_RESULT(Get##Prefix##PictureIDWithoutName, GetPictureWithoutName(item, kind)); \
  }
ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES(, PictureKind::kNormal)
ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES(Selected, PictureKind::kSelected)
ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES(Disabled, PictureKind::kDisabled)
#undef ZEK_ITEM_PICTURE_WITHOUT_NAME_ENTRIES

}  // extern "C"
