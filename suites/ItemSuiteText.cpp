// Item suite entries: the item's text and tool tip in both forms, its font and tip display.
#include "frame/ScriptUtilities.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/ItemSuiteEntries.h"

using namespace ZEKSpace;

namespace {

// 8-bit text is Roman where the item forces Roman input, else in the system script.
ZEKString NarrowText(const ZEKItem& item, const char* text) {
  return ZEKString(text, item.IsRomanInputForced() ? int16_t{0} : GetSystemScript());
}

}  // namespace

extern "C" {

void ZEKItemEntry_SetTipString(ZEKItemRef item, const char* text) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item);
                model.SetTipString(text != nullptr ? ZEKString(text) : ZEKString()));
}
void ZEKItemEntry_SetTipStringW(ZEKItemRef item, const char16_t* text) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item);
                model.SetTipString(text != nullptr ? ZEKString(text) : ZEKString()));
}
void ZEKItemEntry_GetTipString(ZEKItemRef item, char* buffer, int32_t length) {
  ZEK_ITEM_VOID(CopyNarrowOut(ItemOf(item).GetTipString(), buffer, length));
}
void ZEKItemEntry_GetTipStringW(ZEKItemRef item, char16_t* buffer, int32_t length) {
  ZEK_ITEM_VOID(CopyUnicodeOut(ItemOf(item).GetTipString(), buffer, length));
}
// Both length entries count the characters of the one string, whichever form is copied.
int32_t ZEKItemEntry_GetTipStringLength(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTipStringLength, LengthOf(ItemOf(item).GetTipString()));
}
int32_t ZEKItemEntry_GetTipStringLengthW(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTipStringLengthW, LengthOf(ItemOf(item).GetTipString()));
}
void ZEKItemEntry_SetTipEnabled(ZEKItemRef item, ZEKBool enabled) {
  ZEK_ITEM_VOID(ItemOf(item).SetTipEnabled(IsTrue(enabled)));
}
ZEKBool ZEKItemEntry_IsTipEnabled(ZEKItemRef item) {
  ZEK_ITEM_RESULT(IsTipEnabled, ToBool(ItemOf(item).IsTipEnabled()));
}
void ZEKItemEntry_ShowToolTip(ZEKItemRef item, const ZEKPoint* where) {
  ZEK_ITEM_VOID(ItemOf(item).ShowToolTip(where, true));
}
void ZEKItemEntry_HideToolTip(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).HideToolTip());
}
void ZEKItemEntry_SetFont(ZEKItemRef item, int32_t font) {
  ZEK_ITEM_VOID(ItemOf(item).SetFont(font));
}
int32_t ZEKItemEntry_GetFont(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetFont, ItemOf(item).GetFont());
}

void ZEKItemEntry_SetText(ZEKItemRef item, const char* text) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item);
                model.SetText(NarrowText(model, RequirePointer(text))));
}
void ZEKItemEntry_SetTextW(ZEKItemRef item, const char16_t* text) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item); model.SetText(ZEKString(RequirePointer(text))));
}
void ZEKItemEntry_GetText(ZEKItemRef item, char* buffer, int32_t length) {
  ZEK_ITEM_VOID(CopyNarrowOut(ItemOf(item).GetText(), buffer, length));
}
void ZEKItemEntry_GetTextW(ZEKItemRef item, char16_t* buffer, int32_t length) {
  ZEK_ITEM_VOID(CopyUnicodeOut(ItemOf(item).GetText(), buffer, length));
}
int32_t ZEKItemEntry_GetTextLength(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTextLength, LengthOf(ItemOf(item).GetText()));
}
int32_t ZEKItemEntry_GetTextLengthW(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTextLengthW, LengthOf(ItemOf(item).GetText()));
}
void ZEKItemEntry_SetMaxTextLength(ZEKItemRef item, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).SetMaxTextLength(length));
}
int32_t ZEKItemEntry_GetMaxTextLength(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetMaxTextLength, ItemOf(item).GetMaxTextLength());
}
void ZEKItemEntry_SelectAll(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).SelectAll());
}
void ZEKItemEntry_SetSelectionRange(ZEKItemRef item, int32_t start, int32_t end) {
  ZEK_ITEM_VOID(ItemOf(item).SetSelectionRange(start, end));
}
void ZEKItemEntry_GetSelectionRange(ZEKItemRef item, int32_t* start, int32_t* end) {
  ZEK_ITEM_VOID(ZEKItem& model = ItemOf(item);
                model.GetSelectionRange(*RequirePointer(start), *RequirePointer(end)));
}

}  // extern "C"
