/*
 * Keeps one process-wide set of button texts in a function-local static, built on first use, and
 * falls back to an indexed string.
 */
#include "carbon/dialogs/AlertButtonTexts.h"

#include "frame/ZEKContext.h"

namespace {

constexpr int32_t kAlertStringList = -4100;

}  // namespace

AlertButtonTexts& AlertButtonOverrides() {
  static AlertButtonTexts texts;
  return texts;
}

void GetButtonTextOrDefault(ZEKString& text, const ZEKString& override, int32_t index) {
  text = override;
  if (!text.IsEmpty()) return;
  // Without a context the text stays empty.
  if (ZEKContext* context = ZEKContext::Get()) {
    context->GetIndexString(nullptr, kAlertStringList, index, text);
  }
}

void ClearAlertButtonTexts() {
  AlertButtonOverrides() = {};
}
