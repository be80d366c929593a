#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "model/dialogs/ZEKBase.h"

// What the platform tracker's parts share: the held-key bits the model leaves to the platform,
// and the object whose rectangle, mask, state and coordinates rule a tracked object.
namespace HeldKeyModifier {
inline constexpr uint32_t kSpace = 512;
inline constexpr uint32_t kTab = 1024;
inline constexpr uint32_t kCapsLock = 4096;
}  // namespace HeldKeyModifier

// The object's item, else its dialog.
inline ZEKBase* EdgeOf(ZEKVirtualBase& object) {
  const auto [item, dialog] = GetItemAndDialogOf(object);
  return item != nullptr ? item : dialog;
}

inline ZEKPoint ScreenPointOf(ZEKVirtualBase& object, ZEKPoint local) {
  if (ZEKBase* edge = EdgeOf(object)) edge->LocalToScreenPoint(local);
  return local;
}

// The tracked object's point is its item's (or dialog's) local one, as ScreenPointOf reads it:
// a list entry is handed points in its list item's coordinates on every action, not only on the
// press.
inline ZEKPoint LocalPointOf(ZEKVirtualBase& object, ZEKPoint screen) {
  if (ZEKBase* edge = EdgeOf(object)) {
    edge->ScreenToLocalPoint(screen);
  } else {
    object.ScreenToLocalPoint(screen);
  }
  return screen;
}
