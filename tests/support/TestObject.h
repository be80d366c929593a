// Test doubles of the dialog and the item (the real ones build on ZEKBase later): each records
// what it is asked in its log, owns a handle object in a registry of its own and converts points
// by its bounds, an item relative to its dialog.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "handles/AdapterRegistry.h"
#include "handles/RefTargets.h"
#include "handles/RefusingDialogTarget.h"
#include "handles/RefusingItemTarget.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ZEKBase.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "handles/ModelAdapter.h"

// The handle object of a test object: what the timer table asks its owner goes to the object.
template <typename Interface, typename Model>
class TestHandle final : public ZEKSpace::ModelAdapter<Interface, Model> {
 public:
  using ZEKSpace::ModelAdapter<Interface, Model>::ModelAdapter;

  uintptr_t GetCallbackUserData() const override { return this->Object().GetUserData(); }
  KXPluginRef GetCallbackPluginRef() const override { return this->Object().GetPluginRef(); }
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override {
    return this->Object().CreateTimer(delayMs, abortMask, proc, abortProc);
  }
};

template <typename Interface>
class TestObject : public ZEKBase {
 public:
  using HandleObject = TestHandle<Interface, TestObject>;
  using Registry = ZEKSpace::AdapterRegistry<TestObject, HandleObject>;

  TestObject(KXPluginRef plugin, const ZEKRect& bounds, InitProc init)
      : ZEKBase(init, 0, 0),
        plugin_(plugin),
        handle_(Registry::Instance().Add(this, std::make_unique<HandleObject>(this))) {
    SetBoundsRect(bounds);
  }
  // Final classes run BeginDestroy first, while they are whole.
  ~TestObject() override { Registry::Instance().Remove(this); }

  typename Interface::Handle GetHandle() const { return ZEKSpace::HandleOf(handle_); }
  ZEKSpace::CallbackTarget* GetRef() const override { return handle_; }
  KXPluginRef GetPluginRef() const override { return plugin_; }

  void SendNotify(const char* type) override {
    Record(std::string("SendNotify ") + (type != nullptr ? type : "null"));
    ZEKNotifier notifier(nullptr, nullptr, type);
    Notify(&notifier);
  }
  void DefaultNotify(ZEKNotifier* notifier) override {
    Record(std::string("DefaultNotify ") + (notifier != nullptr ? notifier->GetType() : "null"));
  }
  KXErr DefaultInit() override { return defaultInit_; }
  void SetDefaultInit(KXErr result) { defaultInit_ = result; }
  void Redraw() override { Record("Redraw"); }
  void Invalidate() override { Record("Invalidate"); }
  void InvalidateRect(const ZEKRect&) override { Record("InvalidateRect"); }
  void Update() override { Record("Update"); }
  void Refresh() override { Record("Refresh"); }
  int32_t Activate(bool activate) override {
    Record(activate ? "Activate 1" : "Activate 0");
    return 0;
  }
  OpaqueWindowPtr* GetWindowRef() const override { return window_; }
  void SetWindowRef(OpaqueWindowPtr* window) override { window_ = window; }

  // The log, oldest first; Take empties it.
  const std::vector<std::string>& Log() const { return log_; }
  std::vector<std::string> Take() { return std::exchange(log_, {}); }
  long Count(const std::string& entry) const { return std::count(log_.begin(), log_.end(), entry); }

 protected:
  void ApplyCursor(uintptr_t plugin, int32_t id) override {
    Record("Cursor " + std::to_string(plugin) + " " + std::to_string(id));
  }
  void Record(std::string entry) { log_.push_back(std::move(entry)); }
  void OffsetByBounds(ZEKPoint& point, int sign) const {
    const ZEKRect bounds = GetBoundsRect();
    point.v = static_cast<int16_t>(point.v + sign * bounds.top);
    point.h = static_cast<int16_t>(point.h + sign * bounds.left);
  }

 private:
  KXPluginRef plugin_;
  HandleObject* handle_;
  OpaqueWindowPtr* window_ = nullptr;
  KXErr defaultInit_ = 0;
  std::vector<std::string> log_;
};

// A dialog: its bounds are in screen coordinates.
class TestDialog final : public TestObject<ZEKSpace::RefusingDialogTarget> {
 public:
  TestDialog(KXPluginRef plugin, const ZEKRect& bounds, InitProc init = {})
      : TestObject(plugin, bounds, init) {}
  ~TestDialog() override { BeginDestroy(); }

  ObjectKind GetObjectKind() const override { return kDialog; }
  ZEKBase* GetDialog() override { return this; }
  bool IsModal() const override { return modal_; }
  void SetModal(bool modal) { modal_ = modal; }
  void LocalToScreenPoint(ZEKPoint& point) const override { OffsetByBounds(point, 1); }
  void ScreenToLocalPoint(ZEKPoint& point) const override { OffsetByBounds(point, -1); }

 private:
  bool modal_ = false;
};

// An item of a dialog, of the dialog's plug-in: its bounds are local to the dialog. Showing its
// tool tip makes it the tip's owner and its dialog the tool-tip dialog, as items do.
class TestItem final : public TestObject<ZEKSpace::RefusingItemTarget> {
 public:
  TestItem(TestDialog& dialog, const ZEKRect& bounds, InitProc init = {})
      : TestObject(dialog.GetPluginRef(), bounds, init), dialog_(&dialog) {}
  ~TestItem() override { BeginDestroy(); }

  ObjectKind GetObjectKind() const override { return kItem; }
  ZEKBase* GetItem() override { return this; }
  ZEKBase* GetDialog() override { return dialog_; }
  void LocalToScreenPoint(ZEKPoint& point) const override {
    OffsetByBounds(point, 1);
    dialog_->LocalToScreenPoint(point);
  }
  void ScreenToLocalPoint(ZEKPoint& point) const override {
    dialog_->ScreenToLocalPoint(point);
    OffsetByBounds(point, -1);
  }

  void SetRollover(bool on) override { Record(on ? "Rollover 1" : "Rollover 0"); }
  bool IsRolloverTracking() const override { return rolloverTracking_; }
  void SetRolloverTracking(bool on) { rolloverTracking_ = on; }
  bool IsToolTipActive() const override { return toolTipActive_; }
  void SetToolTipActive(bool on) { toolTipActive_ = on; }
  void ShowToolTip(const ZEKPoint*, bool) override {
    if (ZEKBase* owner = ToolTipOwner::GetItem(); owner != nullptr && owner != this) {
      owner->HideToolTip();
    }
    Record("ShowToolTip");
    if (ZEKTracker* tracker = GetCurrentTracker()) tracker->SetToolTipDialog(dialog_);
    ToolTipOwner::SetItem(this);
  }
  void HideToolTip() override {
    if (ToolTipOwner::GetItem() != this) return;
    Record("HideToolTip");
    ToolTipOwner::SetItem(nullptr);
  }

 private:
  TestDialog* dialog_;
  bool rolloverTracking_ = false;
  bool toolTipActive_ = false;
};
