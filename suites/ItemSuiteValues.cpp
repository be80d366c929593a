// Item suite entries: justification, units, precision, the value with its limits and
// increments, and numeric text.
#include "handles/PluginText.h"
#include "suites/ItemSuiteEntries.h"

using namespace ZEKSpace;

extern "C" {

// Fixed values stay 16.16 words here; the item converts them (saturating, NaN to 0).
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

ZEKBool ZEKItemSuite_GetLastParseFlag(ZEKItemRef item) {
  // Written out by hand because the flag has a reader here but no setter, so the pair macros above
  // do not fit. ToBool turns the item's answer into the ZEKBool of the C interface.
  ZEK_ITEM_RESULT(GetLastParseFlag, ToBool(ItemOf(item).GetLastParseFlag()));
}

// The default conversions always leave the unit to the item's own show-units flag.
ZEKBool ZEKItemSuite_DefaultFloatToText(ZEKItemRef item, float value, char* buffer,
                                        int32_t length) {
  // The item is looked up before the buffer pointer is checked, because the object of a member
  // call is evaluated ahead of its arguments. With both bad, it is the handle that stops the call.
  // The length goes on to the item unchanged.
  ZEK_ITEM_RESULT(DefaultFloatToText, ToBool(ItemOf(item).DefaultFloatToText(
                                          value, RequirePointer(buffer), length, false)));
}
// Mirrors the 8-bit entry for a char16_t buffer. Keep the two alike, down to the closing false, or
// the same item would treat its unit differently in the two forms.
ZEKBool ZEKItemSuite_DefaultFloatToTextW(ZEKItemRef item, float value, char16_t* buffer,
                                         int32_t length) {
  ZEK_ITEM_RESULT(DefaultFloatToTextW, ToBool(ItemOf(item).DefaultFloatToTextW(
                                           value, RequirePointer(buffer), length, false)));
}
ZEKBool ZEKItemSuite_DefaultTextToFloat(ZEKItemRef item, const char* text, float* value) {
  // The PluginText temporary lasts until the item's conversion has returned, so the pointer from
  // Get is good for that call and must not be kept. Both pointer checks run before the conversion
  // starts, so a null value pointer means that nothing is parsed.
  ZEK_ITEM_RESULT(DefaultTextToFloat,
                  ToBool(ItemOf(item).DefaultTextToFloat(PluginText(RequirePointer(text)).Get(),
                                                         RequirePointer(value))));
}
// PluginText takes either character width, so only the item operation differs from the 8-bit form.
// The result comes back in two parts: the success flag as the return value and the number through
// value.
ZEKBool ZEKItemSuite_DefaultTextToFloatW(ZEKItemRef item, const char16_t* text, float* value) {
  ZEK_ITEM_RESULT(DefaultTextToFloatW,
                  ToBool(ItemOf(item).DefaultTextToFloatW(PluginText(RequirePointer(text)).Get(),
                                                          RequirePointer(value))));
}

}  // extern "C"
