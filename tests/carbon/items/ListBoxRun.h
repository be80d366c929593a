// What the list box tests in modal runs share: the box they make, its rows, the run's timing and
// dialog option, and the entry notifiers the list's notify procedure heard.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <mac/MacTypes.h>
#include <zek/zek_types.h>

#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"

namespace ListBoxRun {

// 102 high: a 100-high frame inside, a 98-high list area.
inline constexpr ZEKRect kBoxBounds{10, 10, 112, 150};
inline constexpr int32_t kBoxID = 5;
inline constexpr int32_t kRowHeight = 20;
// Input is handled a step after it is queued: checks wait this long.
inline constexpr UInt32 kSettle = 50;
// The dialog option that hands Return to the focus item before the default button.
inline constexpr uint32_t kFocusSeesReturnFirst = 0x40;

// The notifier types heard, each with the id of the entry that heard it.
inline std::vector<std::pair<std::string, int32_t>> heard;

inline void Hear(ZEKNotifierRef handle, int32_t entryID) {
  char type[ZEKNotifier::kTypeSize];
  ZEKSpace::VerifyNotifierRef(handle)->GetNotifierType(type, sizeof type);
  heard.emplace_back(type, entryID);
}

}  // namespace ListBoxRun
