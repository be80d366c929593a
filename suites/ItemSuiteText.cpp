// Item suite entries: the item's text and tool tip in both forms, its font and tip display.
#include "handles/PluginText.h"
#include "suites/ItemSuiteEntries.h"

using namespace ZEKSpace;

extern "C" {

// A null tip text clears the tip.
void ZEKItemSuite_SetTipString(ZEKItemRef item, const char* text) {
  // There is no RequirePointer here, unlike in SetText: a null has to reach the target, where the
  // object-model handle's TipOf makes it an empty ZEKString.
  ZEK_ITEM_VOID(ItemOf(item).SetTipString(PluginText(text).Get()));
}
void ZEKItemSuite_SetTipStringW(ZEKItemRef item, const char16_t* text) {
  ZEK_ITEM_VOID(ItemOf(item).SetTipStringW(PluginText(text).Get()));
}
void ZEKItemSuite_GetTipString(ZEKItemRef item, char* buffer, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).GetTipString(RequirePointer(buffer), length));
}
void ZEKItemSuite_GetTipStringW(ZEKItemRef item, char16_t* buffer, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).GetTipStringW(RequirePointer(buffer), length));
}
// Both length entries count the characters of the one string, whichever form is copied.
int32_t ZEKItemSuite_GetTipStringLength(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTipStringLength, ItemOf(item).GetTipStringLength());
}
int32_t ZEKItemSuite_GetTipStringLengthW(ZEKItemRef item) {
  // Asks the target the same question as the 8-bit entry; only the neutral result is its own.
  ZEK_ITEM_RESULT(GetTipStringLengthW, ItemOf(item).GetTipStringLength());
}
ZEK_ITEM_BOOL_PAIR(SetTipEnabled, IsTipEnabled)
void ZEKItemSuite_ShowToolTip(ZEKItemRef item, const ZEKPoint* where) {
  // The point is not checked here, so a null goes on to the target, whose ShowToolTip has to
  // expect one.
  ZEK_ITEM_VOID(ItemOf(item).ShowToolTip(where, true));
}
void ZEKItemSuite_HideToolTip(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).HideToolTip());
}
ZEK_ITEM_PAIR(SetFont, GetFont, int32_t)

void ZEKItemSuite_SetText(ZEKItemRef item, const char* text) {
  // Null text is refused here. The script of the 8-bit text is not chosen in this entry but in the
  // target, because it can depend on the item.
  ZEK_ITEM_VOID(ItemOf(item).SetText(PluginText(RequirePointer(text)).Get()));
}
void ZEKItemSuite_SetTextW(ZEKItemRef item, const char16_t* text) {
  ZEK_ITEM_VOID(ItemOf(item).SetTextW(PluginText(RequirePointer(text)).Get()));
}
void ZEKItemSuite_GetText(ZEKItemRef item, char* buffer, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).GetText(RequirePointer(buffer), length));
}
void ZEKItemSuite_GetTextW(ZEKItemRef item, char16_t* buffer, int32_t length) {
  ZEK_ITEM_VOID(ItemOf(item).GetTextW(RequirePointer(buffer), length));
}
int32_t ZEKItemSuite_GetTextLength(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTextLength, ItemOf(item).GetTextLength());
}
int32_t ZEKItemSuite_GetTextLengthW(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetTextLengthW, ItemOf(item).GetTextLength());
}
ZEK_ITEM_PAIR(SetMaxTextLength, GetMaxTextLength, int32_t)
void ZEKItemSuite_SelectAll(ZEKItemRef item) {
  ZEK_ITEM_VOID(ItemOf(item).SelectAll());
}
void ZEKItemSuite_SetSelectionRange(ZEKItemRef item, int32_t start, int32_t end) {
  // Both ends pass through as given; their order and range are left to the target.
  ZEK_ITEM_VOID(ItemOf(item).SetSelectionRange(start, end));
}
void ZEKItemSuite_GetSelectionRange(ZEKItemRef item, int32_t* start, int32_t* end) {
  // The item is resolved before the pointers are looked at. Both pointers are checked before the
  // target's method runs, so if either is null neither is written.
  ZEK_ITEM_VOID(ItemRefTarget& target = ItemOf(item);
                target.GetSelectionRange(*RequirePointer(start), *RequirePointer(end)));
}

}  // extern "C"
