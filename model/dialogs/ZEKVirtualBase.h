#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "frame/NoCopy.h"
#include "frame/Verifiable.h"
#include "frame/ZEKString.h"
#include "model/dialogs/PluginProc.h"

class ZEKBase;
class ZEKDrawer;
class ZEKNotifier;
class ZEKTracker;
struct OpaqueWindowPtr;

namespace ZEKSpace {
class CallbackTarget;
}

// The interface of every object of the object model that plug-ins reach through a handle:
// dialogs and items (through ZEKBase), list entries and popup displays.
//
// Slot numbers of the interface and the operations that fill them:
//   0-2 destructors, IsSelf     3 GetObjectKind        4 Init              5-8 draw, Redraw
//   9-11 track                  12 HandleMouseDown     13-14 mask          15-16 GetItem, GetDialog
//   17-20 notify, SendNotify    21-22 notifier data    23-24 timers        25-27 destroy
//   28-29 user data             30-32 window, plug-in  33-38 geometry      39-41 invalidation
//   42-43 text                  44-45 cursor           46-48 enabling      49-52 defaults
class ZEKVirtualBase : public Tessel::Verifiable, public Tessel::NoCopy {
 public:
  // Procedures of the plug-in; the first argument of each is the object's handle (GetRef).
  using InitProc = PluginProc<KXErr()>;  // 0 = success
  using DrawProc = PluginProc<void(ZEKDrawerRef)>;
  using TrackProc = PluginProc<unsigned char(ZEKTrackerRef)>;  // non-zero = changed
  using NotifyProc = PluginProc<void(ZEKNotifierRef)>;
  using DestroyProc = PluginProc<void()>;

  enum ObjectKind : int32_t { kDialog = 0, kItem = 1, kListEntry = 2, kPopupDisplay = 3 };

  virtual ObjectKind GetObjectKind() const = 0;
  virtual KXErr Init() = 0;
  virtual void SetDrawProc(DrawProc proc) = 0;
  virtual DrawProc GetDrawProc() const = 0;
  virtual void Draw(ZEKDrawer* drawer) = 0;
  virtual void Redraw() = 0;
  virtual void SetTrackProc(TrackProc proc) = 0;
  virtual TrackProc GetTrackProc() const = 0;
  virtual bool Track(ZEKTracker* tracker) = 0;
  // The object that tracks a press at the tracker's point.
  virtual ZEKVirtualBase* HandleMouseDown(ZEKTracker* tracker) = 0;
  virtual void SetMask(uint32_t mask) = 0;
  virtual uint32_t GetMask() const = 0;
  // The item and the dialog the object belongs to (an item is its own item, a dialog its own
  // dialog); null when there is none.
  virtual ZEKBase* GetItem() = 0;
  virtual ZEKBase* GetDialog() = 0;
  virtual void SetNotifyProc(NotifyProc proc) = 0;
  virtual NotifyProc GetNotifyProc() const = 0;
  virtual void Notify(ZEKNotifier* notifier) = 0;
  // Builds a notifier of the type (null: "ZEK User Changed Notifier") and delivers it to Notify.
  virtual void SendNotify(const char* type) = 0;
  virtual void SetNotifierData(uintptr_t data) = 0;
  virtual uintptr_t GetNotifierData() const = 0;
  virtual uint32_t CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) = 0;
  virtual void AbortTimer(uint32_t id) = 0;
  virtual void SetDestroyProc(DestroyProc proc) = 0;
  virtual DestroyProc GetDestroyProc() const = 0;
  virtual void BeginDestroy() = 0;
  virtual void SetUserData(uintptr_t data) = 0;
  virtual uintptr_t GetUserData() const = 0;
  virtual OpaqueWindowPtr* GetWindowRef() const = 0;
  virtual void SetWindowRef(OpaqueWindowPtr* window) = 0;
  virtual KXPluginRef GetPluginRef() const = 0;
  virtual ZEKRect GetLocalRect() const = 0;
  virtual ZEKRect GetBoundsRect() const = 0;
  virtual void LocalToScreenPoint(ZEKPoint& point) const = 0;
  virtual void ScreenToLocalPoint(ZEKPoint& point) const = 0;
  virtual void LocalToScreenRect(ZEKRect& rect) const = 0;
  virtual void ScreenToLocalRect(ZEKRect& rect) const = 0;
  virtual void Invalidate() = 0;
  virtual void InvalidateRect(const ZEKRect& rect) = 0;
  virtual void Update() = 0;
  virtual void SetText(const ZEKString& text) = 0;
  // By value: a text engine makes the text on every call.
  virtual ZEKString GetText() const = 0;
  virtual void UpdateCursor() = 0;
  virtual void ResetCursor() = 0;
  virtual void Enable(bool enable) = 0;
  virtual void Disable() = 0;
  virtual bool IsEnabled() const = 0;
  virtual KXErr DefaultInit() = 0;
  virtual void DefaultDraw(ZEKDrawer* drawer) = 0;
  virtual bool DefaultTrack(ZEKTracker* tracker) = 0;
  virtual void DefaultNotify(ZEKNotifier* notifier) = 0;

 protected:
  ZEKVirtualBase() = default;
};
