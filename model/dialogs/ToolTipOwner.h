#pragma once

class ZEKBase;

// The item whose tool tip is showing and the dialog that shows tool tips, one at a time for the
// process. Items set them when they show and hide their tips; objects that go are forgotten.
class ToolTipOwner {
 public:
  static ZEKBase* GetItem() { return item_; }
  static void SetItem(ZEKBase* item) { item_ = item; }
  static ZEKBase* GetWindow() { return window_; }
  static void SetWindow(ZEKBase* window) { window_ = window; }

  static void Forget(const ZEKBase* object) {
    if (item_ == object) item_ = nullptr;
    if (window_ == object) window_ = nullptr;
  }

 private:
  static inline ZEKBase* item_ = nullptr;
  static inline ZEKBase* window_ = nullptr;
};
