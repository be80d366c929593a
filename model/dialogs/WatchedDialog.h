#pragma once

class ZEKDialog;

namespace ZEKSpace {
class CallbackTarget;
}

// A dialog held by address together with its handle. It answers the dialog only while the dialog
// list still holds it under that handle, so one destroyed meanwhile (or another made at its
// address) reads as none.
class WatchedDialog {
 public:
  WatchedDialog() = default;
  explicit WatchedDialog(ZEKDialog* dialog) { Set(dialog); }

  void Set(ZEKDialog* dialog);
  ZEKDialog* Get() const;

 private:
  ZEKDialog* dialog_ = nullptr;
  const ZEKSpace::CallbackTarget* handle_ = nullptr;
};
