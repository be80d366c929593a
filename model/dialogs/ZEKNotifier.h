#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/NoCopy.h"
#include "frame/Verifiable.h"

class ZEKItem;
class ZEKDialog;

namespace ZEKSpace {
class NotifierRefTarget;
}

// Notifier types the system sends.
inline constexpr const char* kUserChangedNotifier = "ZEK User Changed Notifier";
inline constexpr const char* kIntermediateChangedNotifier = "ZEK Intermediate Changed Notifier";
inline constexpr const char* kEntryTextChangedNotifier = "ZEK Entry Text Changed Notifier";
inline constexpr const char* kBoundsChangedNotifier = "ZEK Bounds Changed Notifier";
inline constexpr const char* kActivateWindowNotifier = "ZEK Activate Window Notifier";
inline constexpr const char* kDeactivateWindowNotifier = "ZEK Deactivate Window Notifier";
inline constexpr const char* kCloseHitNotifier = "ZEK Close Hit Notifier";
inline constexpr const char* kZoomHitNotifier = "ZEK Zoom Hit Notifier";
inline constexpr const char* kCycleNotifier = "ZEK Cycle Notifier";
inline constexpr const char* kExpandNotifier = "ZEK Expand Notifier";
inline constexpr const char* kCollapseNotifier = "ZEK Collapse Notifier";
inline constexpr const char* kShowGroupNotifier = "ZEK Show Group Notifier";
inline constexpr const char* kHideGroupNotifier = "ZEK Hide Group Notifier";
inline constexpr const char* kNumberOutOfBoundsNotifier = "ZEK Number Out Of Bounds Notifier";
inline constexpr const char* kContextMenuChangedNotifier = "ZEK Context Menu Changed Notifier";
inline constexpr const char* kPreClipboardCutNotifier = "ZEK Pre Clipboard Cut Notifier";
inline constexpr const char* kPostClipboardCutNotifier = "ZEK Post Clipboard Cut Notifier";
inline constexpr const char* kPreClipboardCopyNotifier = "ZEK Pre Clipboard Copy Notifier";
inline constexpr const char* kPostClipboardCopyNotifier = "ZEK Post Clipboard Copy Notifier";
inline constexpr const char* kPreClipboardPasteNotifier = "ZEK Pre Clipboard Paste Notifier";
inline constexpr const char* kPostClipboardPasteNotifier = "ZEK Post Clipboard Paste Notifier";
inline constexpr const char* kPreClipboardClearNotifier = "ZEK Pre Clipboard Clear Notifier";
inline constexpr const char* kPostClipboardClearNotifier = "ZEK Post Clipboard Clear Notifier";

// A notification about an item or a dialog, built for one delivery: an object's SendNotify makes
// one on the stack, hands it to its Notify and lets it go. While it lives it has a handle in the
// notifier registry; once it is gone that handle fails verification.
class ZEKNotifier : public Tessel::Verifiable, public Tessel::NoCopy {
 public:
  static constexpr uint32_t kTypeSize = 256;
  static constexpr std::size_t kMaxTypeLength = kTypeSize - 1;

  // Either object may be null. A null type is "ZEK User Changed Notifier"; longer types are cut
  // to 255 characters.
  ZEKNotifier(ZEKItem* item, ZEKDialog* dialog, const char* type);
  ~ZEKNotifier() override;

  ZEKItem* GetItem() const { return item_; }
  ZEKDialog* GetDialog() const { return dialog_; }
  ZEKSpace::NotifierRefTarget* GetHandle() const { return handle_; }
  const char* GetType() const { return type_; }

  // At most size - 1 characters and a terminator; nothing for a null buffer or size 0.
  void GetNotifierType(char* buffer, uint32_t size) const;
  // Exact, case-sensitive comparison with the stored type; false for null.
  bool IsNotifierType(const char* type) const;

 private:
  ZEKItem* item_;
  ZEKDialog* dialog_;
  char type_[kTypeSize];
  ZEKSpace::NotifierRefTarget* handle_;
};
