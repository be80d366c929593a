// Bounds-checked readers of the resource alerts' data. All numbers are big-endian.
//   'ALRT'  bounds (top, left, bottom, right as i16), the item list's ID (i16), the stages (u16).
//   'DITL'  the count minus one (i16), then per item: reserved u32, bounds, the kind's byte
//           (bit 7 = disabled), the data's length byte, the data, a pad byte after odd data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "mac/MacTypes.h"

namespace dialogs {

struct AlertTemplate {
  Rect bounds;
  SInt16 itemListID;
};
// Nothing when the data is shorter than the 12 bytes.
std::optional<AlertTemplate> ReadAlertTemplate(std::span<const uint8_t> bytes);

inline constexpr uint8_t kButtonItem = 4;
inline constexpr uint8_t kStaticTextItem = 8;

struct AlertItem {
  uint8_t kind;  // without the disabled bit
  std::span<const uint8_t> data;
};
// The items in order; the list ends at the first item the data cuts, or at the claimed count.
std::vector<AlertItem> ReadAlertItems(std::span<const uint8_t> bytes);

}  // namespace dialogs
