#pragma once

#include <cstdint>
#include <optional>

#include "handles/RefTargets.h"

namespace RYX {
class Event;
class Item;
class Window;
}  // namespace RYX

namespace ZEKSpace {

// The notifier handle of the toolkit back end: made for one toolkit event, handed to one notify
// procedure and deleted right after, so a kept handle fails verification.
class RYXNotifierAdapter final : public NotifierRefTarget {
 public:
  // Makes the notifier of the event's kind in slot, which the caller keeps on its stack for the
  // one notify call; false, the slot left empty, for kinds without one and while notifiers are
  // suppressed. item and window may be null.
  static bool CreateForEvent(std::optional<RYXNotifierAdapter>& slot, RYX::Item* item,
                             RYX::Window* window, RYX::Event& event);
  // The notifier type of an event kind, or null.
  static const char* NotifierTypeOf(uint32_t kind) noexcept;

  // Programmatic changes are bracketed so, and plug-ins hear nothing of them.
  static void SuppressToolkitNotifiers() noexcept;
  static void ResumeToolkitNotifiers() noexcept;

  // Only CreateForEvent can make the key.
  class Key {
    friend class RYXNotifierAdapter;
    Key() = default;
  };
  RYXNotifierAdapter(Key, RYX::Item* item, RYX::Window* window, const char* type,
                     RYX::Event& event);
  ~RYXNotifierAdapter() override;

  ZEKItemRef GetItem() const override;
  ZEKDialogRef GetDialog() const override;
  void GetNotifierType(char* buffer, uint32_t size) const override;
  bool IsNotifierType(const char* type) const override;
  // Default handling lives in the dialog and item handles.
  void DefaultNotifyDialog(ZEKBase&) override {}
  void DefaultNotifyItem(ZEKBase&) override {}
  void DefaultNotifyEntry(ZEKEntry&) override {}
  void DefaultNotifyListEntry(ZEKListEntry&) override {}

  RYX::Item* GetToolkitItem() const noexcept { return item_; }
  RYX::Event& GetEvent() const noexcept { return *event_; }

 private:
  RYX::Item* item_;
  RYX::Window* window_;
  const char* type_;
  RYX::Event* event_;
};

}  // namespace ZEKSpace
