// Every handle the sequence has seen: returned by a call, written to an out-parameter or given to
// one of the client's procedures. Handles stay after they are destroyed, so later calls get
// retired ones too, and any handle can be drawn for a parameter of another kind.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include <ryx/ryx_types.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/zek_types.h>

#include "InputReader.h"

struct OpaqueWindowPtr;

// Every opaque handle type of zek/zek_types.h and ryx/ryx_types.h has a kind, so a suite that takes
// one joins the pool by itself.
enum class HandleKind : uint8_t {
  kNone,
  kDialog,
  kItem,
  kNotifier,
  kTracker,
  kDrawer,
  kList,
  kEntry,
  kHierarchyList,
  kListEntry,
  kIcon,
  kImage,
  kRadioGroup,
  kWindow,
  // A timer's owner: a dialog or an item.
  kOwner,
  kToolkitVisualObject,
  kToolkitItem,
  kToolkitWindow,
  kToolkitPane,
  kToolkitPushButton,
  kToolkitCheckBox,
  kToolkitEvent,
  kToolkitIdentifier,
  kToolkitImage,
  kToolkitVersion,
  kResourceFormat,
  kResourceStream,
};

template <typename T>
constexpr HandleKind kKindOf = HandleKind::kNone;
template <>
constexpr HandleKind kKindOf<ZEKDialogRef> = HandleKind::kDialog;
template <>
constexpr HandleKind kKindOf<ZEKItemRef> = HandleKind::kItem;
template <>
constexpr HandleKind kKindOf<ZEKNotifierRef> = HandleKind::kNotifier;
template <>
constexpr HandleKind kKindOf<ZEKTrackerRef> = HandleKind::kTracker;
template <>
constexpr HandleKind kKindOf<ZEKDrawerRef> = HandleKind::kDrawer;
template <>
constexpr HandleKind kKindOf<ZEKListRef> = HandleKind::kList;
template <>
constexpr HandleKind kKindOf<ZEKEntryRef> = HandleKind::kEntry;
template <>
constexpr HandleKind kKindOf<ZEKHierarchyListRef> = HandleKind::kHierarchyList;
template <>
constexpr HandleKind kKindOf<ZEKListEntryRef> = HandleKind::kListEntry;
template <>
constexpr HandleKind kKindOf<ZEKIconRef> = HandleKind::kIcon;
template <>
constexpr HandleKind kKindOf<ZEKImageRef> = HandleKind::kImage;
template <>
constexpr HandleKind kKindOf<ZEKRadioGroupRef> = HandleKind::kRadioGroup;
template <>
constexpr HandleKind kKindOf<OpaqueWindowPtr*> = HandleKind::kWindow;
template <>
constexpr HandleKind kKindOf<void*> = HandleKind::kOwner;
template <>
constexpr HandleKind kKindOf<RYXVisualObjectRef> = HandleKind::kToolkitVisualObject;
template <>
constexpr HandleKind kKindOf<RYXItemRef> = HandleKind::kToolkitItem;
template <>
constexpr HandleKind kKindOf<RYXWindowRef> = HandleKind::kToolkitWindow;
template <>
constexpr HandleKind kKindOf<RYXPaneRef> = HandleKind::kToolkitPane;
template <>
constexpr HandleKind kKindOf<RYXPushButtonRef> = HandleKind::kToolkitPushButton;
template <>
constexpr HandleKind kKindOf<RYXCheckBoxRef> = HandleKind::kToolkitCheckBox;
template <>
constexpr HandleKind kKindOf<RYXEventRef> = HandleKind::kToolkitEvent;
template <>
constexpr HandleKind kKindOf<const RYXIdentifier*> = HandleKind::kToolkitIdentifier;
template <>
constexpr HandleKind kKindOf<RYXImageRef> = HandleKind::kToolkitImage;
template <>
constexpr HandleKind kKindOf<RYXVersionRef> = HandleKind::kToolkitVersion;
template <>
constexpr HandleKind kKindOf<ZEKResourceFormatRef> = HandleKind::kResourceFormat;
template <>
constexpr HandleKind kKindOf<ZEKResourceStream> = HandleKind::kResourceStream;

// The system's own handle types, which it verifies; platform references are drawn live only.
template <typename T>
constexpr bool kIsSystemHandle = kKindOf<T> != HandleKind::kNone&& kKindOf<T> !=
                                 HandleKind::kWindow&& kKindOf<T> != HandleKind::kOwner;

class HandlePool {
 public:
  struct Handle {
    void* address;
    HandleKind kind;
    bool operator==(const Handle&) const = default;
  };

  void Keep(void* address, HandleKind kind) {
    if (address == nullptr || kind == HandleKind::kNone) return;
    const Handle handle{address, kind};
    std::erase(handles_, handle);
    if (handles_.size() == kCapacity) handles_.erase(handles_.begin());
    handles_.push_back(handle);
  }
  template <typename T>
  void KeepTyped(T value) {
    // Identifier handles are pointers to const.
    if constexpr (kKindOf<T> != HandleKind::kNone) {
      Keep(const_cast<void*>(static_cast<const void*>(value)), kKindOf<T>);
    }
  }

  // Null, a foreign address, a handle of any kind, or (most often) one of the kind asked for;
  // recent handles come first.
  void* Draw(InputReader& input, HandleKind kind) {
    switch (input.Choose(8)) {
      case 0:
        return nullptr;
      case 1:
        return Foreign(input);
      case 2:
        return Recent(input, HandleKind::kNone);
      default:
        return Recent(input, kind);
    }
  }
  template <typename T>
  T DrawTyped(InputReader& input) {
    return static_cast<T>(Draw(input, kKindOf<T>));
  }

  // A handle of the kind (of any kind for kNone), counted back from the newest; null when there
  // is none.
  void* Recent(InputReader& input, HandleKind kind) const {
    std::vector<void*> found;
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) {
      if (kind == HandleKind::kNone || it->kind == kind) found.push_back(it->address);
    }
    const std::size_t choice = input.Choose(found.size());
    return found.empty() ? nullptr : found[choice];
  }
  // The newest handle of the kind, or null.
  void* Latest(HandleKind kind) const {
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) {
      if (it->kind == kind) return it->address;
    }
    return nullptr;
  }

  // An address that never was a handle: inside the fuzzer's own memory, misaligned, or nowhere.
  static void* Foreign(InputReader& input) {
    alignas(16) static std::array<void*, 8> block{};
    switch (input.Choose(4)) {
      case 0:
        return block.data();
      case 1:
        return reinterpret_cast<uint8_t*>(block.data()) + 3;
      case 2:
        return reinterpret_cast<void*>(uintptr_t{0x10});
      default:
        return reinterpret_cast<void*>(~uintptr_t{0} - 7);
    }
  }

 private:
  static constexpr std::size_t kCapacity = 64;

  std::vector<Handle> handles_;
};
