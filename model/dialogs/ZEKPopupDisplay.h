#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "handles/CallbackTarget.h"
#include "model/dialogs/WatchedDialog.h"
#include "model/dialogs/ZEKVirtualBase.h"

class ZEKDialog;

// A small borderless window that shows one text (the full text of a list entry that does not
// fit its column). It is no item: it speaks ZEKVirtualBase as object kind 3 and owns its own
// timers. Behind it stands a hidden object-model dialog ("PopupDisplay", 1010, style 6) with one
// text static, item 1; the display destroys that dialog when it goes.
class ZEKPopupDisplay : public ZEKSpace::CallbackTarget, public ZEKVirtualBase {
 public:
  static constexpr int32_t kDialogID = 1010;
  static constexpr int32_t kTextItemID = 1;

  ZEKPopupDisplay(const ZEKString& text, const ZEKRect& bounds, uintptr_t ownerWord);
  ~ZEKPopupDisplay() override;

  // ZEKSpace::CallbackTarget: timers of a display run with user data and plug-in reference 0.
  uintptr_t GetCallbackUserData() const override { return 0; }
  KXPluginRef GetCallbackPluginRef() const override { return 0; }
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override;

  // ZEKVirtualBase.
  ObjectKind GetObjectKind() const override { return kPopupDisplay; }
  KXErr Init() override { return DefaultInit(); }
  void SetDrawProc(DrawProc) override {}
  DrawProc GetDrawProc() const override { return {}; }
  void Draw(ZEKDrawer*) override {}
  void Redraw() override {}
  void SetTrackProc(TrackProc) override {}
  TrackProc GetTrackProc() const override { return {}; }
  bool Track(ZEKTracker*) override { return false; }
  ZEKVirtualBase* HandleMouseDown(ZEKTracker*) override { return nullptr; }
  void SetMask(uint32_t) override {}
  uint32_t GetMask() const override { return 0; }
  ZEKBase* GetItem() override { return nullptr; }
  ZEKBase* GetDialog() override { return nullptr; }
  void SetNotifyProc(NotifyProc) override {}
  NotifyProc GetNotifyProc() const override { return {}; }
  void Notify(ZEKNotifier*) override {}
  void SendNotify(const char*) override {}
  void SetNotifierData(uintptr_t) override {}
  uintptr_t GetNotifierData() const override { return 0; }
  // A timer owned by the display itself.
  uint32_t CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                       ZEKTimerAbortProc abortProc) override;
  void AbortTimer(uint32_t id) override;
  void SetDestroyProc(DestroyProc) override {}
  DestroyProc GetDestroyProc() const override { return {}; }
  void BeginDestroy() override {}
  void SetUserData(uintptr_t) override {}
  uintptr_t GetUserData() const override { return 0; }
  // The popup dialog's window.
  OpaqueWindowPtr* GetWindowRef() const override;
  void SetWindowRef(OpaqueWindowPtr*) override {}
  KXPluginRef GetPluginRef() const override { return 0; }
  ZEKRect GetLocalRect() const override { return {}; }
  ZEKRect GetBoundsRect() const override { return bounds_; }
  // The point conversions do nothing here; the entry display converts.
  void LocalToScreenPoint(ZEKPoint&) const override {}
  void ScreenToLocalPoint(ZEKPoint&) const override {}
  void LocalToScreenRect(ZEKRect& rect) const override;
  void ScreenToLocalRect(ZEKRect& rect) const override;
  void Invalidate() override {}
  void InvalidateRect(const ZEKRect&) override {}
  void Update() override {}
  // Stores the text and shows it in the text static.
  void SetText(const ZEKString& text) override;
  ZEKString GetText() const override { return text_; }
  void UpdateCursor() override {}
  void ResetCursor() override {}
  void Enable(bool enable) override { enabled_ = enable; }
  void Disable() override { Enable(false); }
  bool IsEnabled() const override { return enabled_; }
  // Makes the hidden dialog with its text static; 0, or the code of a dialog that could not be
  // made (the display then has none).
  KXErr DefaultInit() override;
  void DefaultDraw(ZEKDrawer*) override {}
  bool DefaultTrack(ZEKTracker*) override { return false; }
  void DefaultNotify(ZEKNotifier*) override {}

  void SetBoundsRect(const ZEKRect& rect) { bounds_ = rect; }
  // The dialog while it lives.
  ZEKDialog* GetPopupDialog() const { return dialog_.Get(); }
  void SetPopupDialog(ZEKDialog* dialog) { dialog_.Set(dialog); }
  int32_t GetFontCode() const { return font_; }
  void SetFontCode(int32_t font) { font_ = font; }
  uintptr_t GetOwnerWord() const { return ownerWord_; }
  // The second popup-look flag of the text static while shown; none here.
  virtual bool GetSelectedLook() const { return false; }

  // The dialog's draw procedure: its own drawing framed in colour 12.
  static void FramedDraw(ZEKDialogRef dialog, ZEKDrawerRef drawer);

 private:
  ZEKString text_;
  bool enabled_ = true;
  ZEKRect bounds_{};
  uintptr_t ownerWord_;
  WatchedDialog dialog_;
  int32_t font_ = -1;
};
