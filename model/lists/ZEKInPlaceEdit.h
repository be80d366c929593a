#pragma once

class ZEKItem;

namespace ZEKSpace {
class CallbackTarget;
}

// The text edit that edits an entry's text in place: one at a time in the process. It is known
// by its handle too, so an edit that died (with its dialog, say) or was hidden no longer counts
// as in use and editing can start again elsewhere.
class ZEKInPlaceEdit {
 public:
  // Null when no edit runs, or the edit in use died or is hidden.
  static ZEKItem* GetItemInUse();
  static void SetItemInUse(ZEKItem* edit);
  // No edit runs any more.
  static void Clear();

 private:
  static inline ZEKItem* item_ = nullptr;
  static inline const ZEKSpace::CallbackTarget* handle_ = nullptr;
};
