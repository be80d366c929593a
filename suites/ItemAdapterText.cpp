// The object-model item handle: the item's text and tool tip in both forms, and numeric text.
#include "frame/ScriptUtilities.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/ItemAdapter.h"
#include "suites/TextCopyOut.h"

namespace ZEKSpace {
namespace {

// A tip of null text is no tip.
template <typename Char>
ZEKString TipOf(const Char* text) {
  return text != nullptr ? ZEKString(text) : ZEKString();
}

// The item's text of the value, copied out as the text is.
template <typename Char>
bool FloatToTextInto(ZEKItem& item, float value, Char* buffer, int32_t length, bool showUnits) {
  ZEKString text;
  const bool result = item.FloatToText(value, &text, showUnits);
  CopyTextOut(text, buffer, length);
  return result;
}

}  // namespace

// 8-bit text is Roman where the item forces Roman input, else in the system script.
void ItemAdapter::SetText(const char* text) {
  ZEKItem& item = Object();
  item.SetText(ZEKString(text, item.IsRomanInputForced() ? int16_t{0} : GetSystemScript()));
}

void ItemAdapter::SetTextW(const char16_t* text) {
  Object().SetText(ZEKString(text));
}

void ItemAdapter::GetText(char* buffer, int32_t length) {
  CopyTextOut(Object().GetText(), buffer, length);
}

void ItemAdapter::GetTextW(char16_t* buffer, int32_t length) {
  CopyTextOut(Object().GetText(), buffer, length);
}

int32_t ItemAdapter::GetTextLength() {
  return TextLengthOf(Object().GetText());
}

bool ItemAdapter::DefaultFloatToText(float value, char* buffer, int32_t length, bool showUnits) {
  return FloatToTextInto(Object(), value, buffer, length, showUnits);
}

bool ItemAdapter::DefaultFloatToTextW(float value, char16_t* buffer, int32_t length,
                                      bool showUnits) {
  return FloatToTextInto(Object(), value, buffer, length, showUnits);
}

bool ItemAdapter::DefaultTextToFloat(const char* text, float* value) {
  return Object().TextToFloat(ZEKString(text), value);
}

bool ItemAdapter::DefaultTextToFloatW(const char16_t* text, float* value) {
  return Object().TextToFloat(ZEKString(text), value);
}

void ItemAdapter::SetTipString(const char* text) {
  Object().SetTipString(TipOf(text));
}

void ItemAdapter::SetTipStringW(const char16_t* text) {
  Object().SetTipString(TipOf(text));
}

void ItemAdapter::GetTipString(char* buffer, int32_t length) {
  CopyTextOut(Object().GetTipString(), buffer, length);
}

void ItemAdapter::GetTipStringW(char16_t* buffer, int32_t length) {
  CopyTextOut(Object().GetTipString(), buffer, length);
}

int32_t ItemAdapter::GetTipStringLength() {
  return TextLengthOf(Object().GetTipString());
}

}  // namespace ZEKSpace
