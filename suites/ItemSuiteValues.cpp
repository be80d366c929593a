// Item suite entries: justification, units, precision, the value with its limits and
// increments, and numeric text.
#include "model/dialogs/ZEKItem.h"
#include "suites/ItemSuiteEntries.h"

using namespace ZEKSpace;

extern "C" {

// Setter and getter pairs that pass one value straight through. Fixed values stay 16.16 words
// here; the item converts them (saturating, NaN to 0).
#define ZEK_ITEM_PAIR(Set, Get, Type)                    \
  void ZEKItemEntry_##Set(ZEKItemRef item, Type value) { \
    ZEK_ITEM_VOID(ItemOf(item).Set(value));              \
  }                                                      \
  Type ZEKItemEntry_##Get(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get, ItemOf(item).Get());            \
  }
#define ZEK_ITEM_BOOL_PAIR(Set, Get)                        \
  void ZEKItemEntry_##Set(ZEKItemRef item, ZEKBool value) { \
    ZEK_ITEM_VOID(ItemOf(item).Set(IsTrue(value)));         \
  }                                                         \
  ZEKBool ZEKItemEntry_##Get(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get, ToBool(ItemOf(item).Get()));       \
  }

ZEK_ITEM_PAIR(SetJustify, GetJustify, int32_t)
ZEK_ITEM_PAIR(SetUnits, GetUnits, int32_t)
ZEK_ITEM_PAIR(SetPrecision, GetPrecision, int32_t)
ZEK_ITEM_BOOL_PAIR(SetBooleanValue, GetBooleanValue)
ZEK_ITEM_PAIR(SetIntValue, GetIntValue, int32_t)
ZEK_ITEM_PAIR(SetFixedValue, GetFixedValue, ZEKFixed)
ZEK_ITEM_PAIR(SetFloatValue, GetFloatValue, float)
ZEK_ITEM_PAIR(SetIntMin, GetIntMin, int32_t)
ZEK_ITEM_PAIR(SetFixedMin, GetFixedMin, ZEKFixed)
ZEK_ITEM_PAIR(SetIntMax, GetIntMax, int32_t)
ZEK_ITEM_PAIR(SetFloatMin, GetFloatMin, float)
ZEK_ITEM_PAIR(SetFixedMax, GetFixedMax, ZEKFixed)
ZEK_ITEM_PAIR(SetFloatMax, GetFloatMax, float)
ZEK_ITEM_PAIR(SetSmallIncrement, GetSmallIncrement, float)
ZEK_ITEM_PAIR(SetLargeIncrement, GetLargeIncrement, float)
ZEK_ITEM_BOOL_PAIR(SetAllowUnits, GetAllowUnits)
ZEK_ITEM_BOOL_PAIR(SetAllowMath, GetAllowMath)
ZEK_ITEM_PAIR(SetFloatToTextProc, GetFloatToTextProc, ZEKItemFloatToTextProc)
ZEK_ITEM_PAIR(SetTextToFloatProc, GetTextToFloatProc, ZEKItemTextToFloatProc)
ZEK_ITEM_BOOL_PAIR(SetShowUnits, GetShowUnits)
ZEK_ITEM_BOOL_PAIR(SetRolloverTracking, IsRolloverTracking)
ZEK_ITEM_BOOL_PAIR(SetRollover, IsRollover)
ZEK_ITEM_BOOL_PAIR(SetEditFlag, GetEditFlag)
ZEK_ITEM_PAIR(SetForeColor, GetForeColor, int32_t)
ZEK_ITEM_PAIR(SetBackColor, GetBackColor, int32_t)
#undef ZEK_ITEM_PAIR
#undef ZEK_ITEM_BOOL_PAIR

ZEKBool ZEKItemEntry_GetLastParseFlag(ZEKItemRef item) {
  ZEK_ITEM_RESULT(GetLastParseFlag, ToBool(ItemOf(item).GetLastParseFlag()));
}

ZEKBool ZEKItemEntry_DefaultFloatToText(ZEKItemRef item, float, char* buffer, int32_t) {
  ZEK_ITEM_RESULT(DefaultFloatToText, (RefuseUnbuilt(item, buffer), ZEKBool{}));
}
ZEKBool ZEKItemEntry_DefaultFloatToTextW(ZEKItemRef item, float, char16_t* buffer, int32_t) {
  ZEK_ITEM_RESULT(DefaultFloatToTextW, (RefuseUnbuilt(item, buffer), ZEKBool{}));
}
ZEKBool ZEKItemEntry_DefaultTextToFloat(ZEKItemRef item, const char* text, float* value) {
  ZEK_ITEM_RESULT(DefaultTextToFloat, (RefuseUnbuilt(item, text, value), ZEKBool{}));
}
ZEKBool ZEKItemEntry_DefaultTextToFloatW(ZEKItemRef item, const char16_t* text, float* value) {
  ZEK_ITEM_RESULT(DefaultTextToFloatW, (RefuseUnbuilt(item, text, value), ZEKBool{}));
}

}  // extern "C"
