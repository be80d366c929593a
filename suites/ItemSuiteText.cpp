// Item suite entries: the item's text and tool tip in both forms, its font and tip display.
#include "suites/ItemSuiteEntries.h"

using namespace ZEKSpace;

extern "C" {

// A null tip text clears the tip.
void ZEKItemEntry_SetTipString(ZEKItemRef item, const char* text) {
  ZEK_ITEM_VOID(ItemOf(item).SetTipString(text));
}
void ZEKItemEntry_SetTipStringW(ZEKItemRef item, const char16_t* text) {
  ZEK_ITEM_VOID(ItemOf(item).SetTipStringW(text));
}
void ZEKItemEntry_GetTipString(ZEKItemRef item, char* buffer, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).GetTipString(RequirePointer(buffer), length));
}
void ZEKItemEntry_GetTipStringW(ZEKItemRef item, char16_t* buffer, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).GetTipStringW(RequirePointer(buffer), length));
}
// Both length entries count the characters of the one string, whichever form is copied.
int32_t ZEKItemEntry_GetTipStringLength(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTipStringLength, ItemOf(item).GetTipStringLength());
}
int32_t ZEKItemEntry_GetTipStringLengthW(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTipStringLengthW, ItemOf(item).GetTipStringLength());
}
ZEK_ITEM_BOOL_PAIR(SetTipEnabled, IsTipEnabled)
void ZEKItemEntry_ShowToolTip(ZEKItemRef item, const ZEKPoint* where) {
  ZEK_ITEM_VOID(ItemOf(item).ShowToolTip(where, true));
}
void ZEKItemEntry_HideToolTip(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).HideToolTip());
}
ZEK_ITEM_PAIR(SetFont, GetFont, int32_t)

void ZEKItemEntry_SetText(ZEKItemRef item, const char* text) {
  ZEK_ITEM_VOID(ItemOf(item).SetText(RequirePointer(text)));
}
void ZEKItemEntry_SetTextW(ZEKItemRef item, const char16_t* text) {
  ZEK_ITEM_VOID(ItemOf(item).SetTextW(RequirePointer(text)));
}
void ZEKItemEntry_GetText(ZEKItemRef item, char* buffer, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).GetText(RequirePointer(buffer), length));
}
void ZEKItemEntry_GetTextW(ZEKItemRef item, char16_t* buffer, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).GetTextW(RequirePointer(buffer), length));
}
int32_t ZEKItemEntry_GetTextLength(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTextLength, ItemOf(item).GetTextLength());
}
int32_t ZEKItemEntry_GetTextLengthW(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTextLengthW, ItemOf(item).GetTextLength());
}
ZEK_ITEM_PAIR(SetMaxTextLength, GetMaxTextLength, int32_t)
void ZEKItemEntry_SelectAll(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).SelectAll());
}
void ZEKItemEntry_SetSelectionRange(ZEKItemRef item, int32_t start, int32_t end) {
  ZEK_ITEM_VOID(ItemOf(item).SetSelectionRange(start, end));
}
void ZEKItemEntry_GetSelectionRange(ZEKItemRef item, int32_t* start, int32_t* end) {
  ZEK_ITEM_VOID(ItemRefTarget& target = ItemOf(item);
                target.GetSelectionRange(*RequirePointer(start), *RequirePointer(end)));
}

}  // extern "C"
