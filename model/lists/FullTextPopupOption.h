#pragma once

#include <cstdint>

#include "frame/ZEKContext.h"

// The full-text popups of list and tree entries whose text is cut: on with context option
// 0x80000; the mouse must rest this far inside the text.
namespace FullTextPopup {

inline constexpr uint32_t kOption = 0x80000;
inline constexpr int32_t kTextInset = 2;

inline bool IsEnabled() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && (context->GetOptions() & kOption) != 0;
}

}  // namespace FullTextPopup
