#pragma once

#include <cstddef>
#include <cstdint>

namespace ZEKSpace {

// What a handle given to plug-ins stands for; the live-handle table records one per address.
enum class HandleKind : uint8_t {
  Dialog,
  Item,
  List,
  HierarchyList,
  Entry,
  ListEntry,
  Notifier,
  RadioGroup,
  Tracker,
  Drawer,
  Icon,
  Image,
};

inline constexpr std::size_t kHandleKindCount = static_cast<std::size_t>(HandleKind::Image) + 1;

}  // namespace ZEKSpace
