/*
 * Wraps one toolkit event as the notifier that a plug-in's notify procedure receives. The event's
 * kind is mapped to a type name, and several kinds can share one name. A single suppression count,
 * shared by all dialogs, keeps notifiers from being made while it is above zero.
 */
#include "toolkit/backend/RYXNotifierAdapter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "frame/CStrings.h"
#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventKind.h"

namespace ZEKSpace {
namespace {

// This is a depth, not a flag: after two suppressing calls and one resuming call it is 1, and
// notifiers stay off.
int32_t gSuppressed = 0;

// Counted as a user change, though no toolkit class raises it.
constexpr RYX::EventKind kUnraisedChange = 6;

}  // namespace

// The names are string literals, so a notifier can keep the pointer without owning it.
const char* RYXNotifierAdapter::NotifierTypeOf(uint32_t kind) noexcept {
  switch (kind) {
    case RYX::Kind::Action:
    case kUnraisedChange:
    case RYX::Kind::UserChanged:
    case RYX::Kind::SelectionChanged:
    case RYX::Kind::RowActivated:
      return "ZEK User Changed Notifier";
    case RYX::Kind::TextChanged:
    case RYX::Kind::ValueTracking:
    case RYX::Kind::PicturePressed:
      return "ZEK Intermediate Changed Notifier";
    case RYX::Kind::WindowClose:
      return "ZEK Close Hit Notifier";
    case RYX::Kind::WindowResized:
      return "ZEK Bounds Changed Notifier";
    case RYX::Kind::WindowMoved:
      return "ZEK Window Moved By Drag";
    case RYX::Kind::RowExpanded:
      return "ZEK List Item Expand Notifier";
    case RYX::Kind::RowCollapsed:
      return "ZEK List Item Collapse Notifier";
    case RYX::Kind::RowRemoved:
      return "ZEK List Item Deleted Notifier";
    default:
      return nullptr;
  }
}

bool RYXNotifierAdapter::CreateForEvent(std::optional<RYXNotifierAdapter>& slot, RYX::Item* item,
                                        RYX::Window* window, RYX::Event& event) {
  const char* type = NotifierTypeOf(event.GetKind());
  if (type == nullptr || gSuppressed != 0) return false;
  // The notifier is built in the caller's optional, without a heap allocation. The constructor has
  // to be public for emplace, and the key argument keeps others from using it.
  slot.emplace(Key(), item, window, type, event);
  return true;
}

void RYXNotifierAdapter::SuppressToolkitNotifiers() noexcept {
  ++gSuppressed;
}

void RYXNotifierAdapter::ResumeToolkitNotifiers() noexcept {
  // An unmatched resume is ignored. A count below zero would suppress notifiers too, because
  // CreateForEvent tests for any value other than zero.
  if (gSuppressed > 0) --gSuppressed;
}

RYXNotifierAdapter::RYXNotifierAdapter(Key, RYX::Item* item, RYX::Window* window, const char* type,
                                       RYX::Event& event)
    : item_(item), window_(window), type_(type), event_(&event) {}

RYXNotifierAdapter::~RYXNotifierAdapter() {
  item_ = nullptr;
  window_ = nullptr;
}

ZEKItemRef RYXNotifierAdapter::GetItem() const {
  return ItemHandleOf(item_);
}

ZEKDialogRef RYXNotifierAdapter::GetDialog() const {
  return DialogHandleOf(window_);
}

void RYXNotifierAdapter::GetNotifierType(char* buffer, uint32_t size) const {
  if (buffer == nullptr || size == 0) return;
  // The size is capped because the copy takes a signed 32-bit bound, and 0x80000000 would turn
  // negative in the cast.
  CopyCStringBounded(buffer, type_, static_cast<int32_t>(std::min<uint32_t>(size, INT32_MAX)), -1);
}

bool RYXNotifierAdapter::IsNotifierType(const char* type) const {
  // The text is compared, not the pointer, since a plug-in passes its own copy of the name.
  return type != nullptr && std::strcmp(type, type_) == 0;
}

}  // namespace ZEKSpace
