/*
 * Gives dialogs and items their shared behaviour: drawing, tracking and notifying go to the
 * plug-in's procedure when one is set and to the Default method otherwise, while Init runs both.
 * CallProc is the one way into a plug-in, and it reads nothing of the object once the procedure
 * has run. Move, Size and SetLocalRect all end in the virtual SetBoundsRect, so a subclass can
 * follow every one of them there. Destruction has two steps: BeginDestroy calls the plug-in, then
 * the destructor clears the pointers kept elsewhere.
 */
#include "model/dialogs/ZEKBase.h"

#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlatformServices.h"
#include "handles/NotifierRegistry.h"
#include "handles/RefTargets.h"
#include "model/dialogs/HostContextScope.h"
#include "model/dialogs/RectCorners.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

// Leaves the context held for the press after the release's track, also when the track throws.
class PressEnd : public Tessel::NoCopy {
 public:
  PressEnd(bool item, const ZEKTracker& tracker) : item_(item), tracker_(tracker) {}
  // The item flag was stored before the procedure ran, because the object itself may be gone by
  // now.
  ~PressEnd() {
    if (item_ && tracker_.TestAction(TrackerAction::kMouseUp)) {
      HostContextScope::ReleaseTracking();
    }
  }

 private:
  bool item_;
  const ZEKTracker& tracker_;
};

}  // namespace

ZEKBase::ZEKBase(InitProc initProc, uintptr_t userData, uint32_t options)
    : initProc_(initProc), userData_(userData), options_(options) {}

ZEKBase::~ZEKBase() {
  // These hold plain pointers to objects and would dangle. The cursor on screen is left alone,
  // since ApplyCursor is pure virtual and the subclass part is already destroyed.
  ZEKTracker::ForgetObject(this);
  ToolTipOwner::Forget(this);
  if (cursorOwner_ == this) cursorOwner_ = nullptr;
}

template <typename Proc, typename... Args>
auto ZEKBase::CallProc(const Proc& proc, Args... args) {
  // Copied, so that the procedure may replace itself or destroy this object while it runs.
  const Proc call = proc;
  void* handle = static_cast<void*>(GetRef());
  return HostContextScope::Run(GetPluginRef(), [&] { return call(handle, args...); });
}

KXErr ZEKBase::Init() {
  KXErr result = DefaultInit();
  // The procedure runs only after a default init of 0, and its result then becomes the answer.
  if (result == 0 && initProc_) result = CallProc(initProc_);
  return result;
}

void ZEKBase::Draw(ZEKDrawer* drawer) {
  if (!drawProc_) {
    DefaultDraw(drawer);
    return;
  }
  CallProc(drawProc_, drawer != nullptr ? drawer->GetRef() : nullptr);
}

bool ZEKBase::Track(ZEKTracker* tracker) {
  if (!trackProc_ || tracker == nullptr) return DefaultTrack(tracker);
  // An object that is its own dialog does not count as an item and holds no context between press
  // and release.
  const bool item = GetDialog() != this;
  if (item && tracker->TestAction(TrackerAction::kMouseDown)) {
    HostContextScope::HoldForTracking(GetPluginRef());
  }
  PressEnd pressEnd(item, *tracker);
  return CallProc(trackProc_, ZEKSpace::HandleOf(tracker)) != 0;
}

ZEKVirtualBase* ZEKBase::HandleMouseDown(ZEKTracker*) {
  return this;
}

void ZEKBase::Notify(ZEKNotifier* notifier) {
  if (!notifyProc_) {
    DefaultNotify(notifier);
    return;
  }
  ZEKSpace::NotifierRefTarget* handle =
      notifier != nullptr ? ZEKSpace::NotifierRegistry::Instance().Find(notifier) : nullptr;
  ZEKDrawingStateGuard drawingState;
  // A notifier without a registered handle still reaches the procedure, as null.
  CallProc(notifyProc_, handle != nullptr ? ZEKSpace::HandleOf(handle) : nullptr);
}

uint32_t ZEKBase::CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                              ZEKTimerAbortProc abortProc) {
  return TimerTable::CreateTimer(GetRef(), delayMs, abortMask, OwnerTimerProcs{proc, abortProc});
}

void ZEKBase::AbortTimer(uint32_t id) {
  TimerTable::AbortTimer(id);
}

void ZEKBase::BeginDestroy() {
  if (destroying_) return;
  // Set before the call, so a destroy procedure that leads back here does not run twice.
  destroying_ = true;
  if (destroyProc_) {
    try {
      CallProc(destroyProc_);
    } catch (...) {
      // The plug-in's failure must not stop the destruction.
    }
  }
  ZEKTracker::DetachObject(this);
}

ZEKRect ZEKBase::GetLocalRect() const {
  const ZEKRect bounds = GetBoundsRect();
  return ZEKGeometry::MakeRect(0, 0, ZEKGeometry::RectWidth(bounds),
                               ZEKGeometry::RectHeight(bounds));
}

void ZEKBase::LocalToScreenRect(ZEKRect& rect) const {
  ZEKGeometry::ConvertCorners(rect, [this](ZEKPoint& point) { LocalToScreenPoint(point); });
}

void ZEKBase::ScreenToLocalRect(ZEKRect& rect) const {
  ZEKGeometry::ConvertCorners(rect, [this](ZEKPoint& point) { ScreenToLocalPoint(point); });
}

void ZEKBase::SetText(const ZEKString& text) {
  text_ = text;
  text_.SetUnicodeFlag(ZEKString::HasUnicodeSuite() && text_.IsLocalizationKey());
  // Without a context the text stays as given.
  if (ZEKContext* context = ZEKContext::Get()) context->LocalizeString(GetPluginRef(), text_);
}

void ZEKBase::UpdateCursor() {
  cursorOwner_ = this;
  ApplyCursor(cursorPlugin_, cursorID_);
}

void ZEKBase::ResetCursor() {
  cursorOwner_ = nullptr;
  ApplyCursor(0, kArrowCursor);
}

void ZEKBase::Enable(bool enable) {
  if (enabled_ != enable) {
    // Runs while enabled_ still has its old value, so an override of Activate sees the object as
    // enabled.
    if (!enable) Activate(false);
    Invalidate();
  }
  enabled_ = enable;
  // The hand cursor shows enabled and disabled forms.
  if (enable && cursorID_ == kCursorDisabledHand) SetCursorID(0, kCursorEnabledHand);
  // Checked even when the state did not change: a disabled object given cursor -6 gets -5 at the
  // next Enable(false).
  if (!enable && cursorID_ == kCursorEnabledHand) SetCursorID(0, kCursorDisabledHand);
}

void ZEKBase::SetVisible(bool visible) {
  if (visible_ == visible) return;
  if (!visible) {
    // A tip must not outlast the dialog it belongs to, and clearing the tool tip dialog brings the
    // show delay back for later tips.
    if (ZEKTracker::GetToolTipDialog() == this) {
      if (ZEKBase* owner = ToolTipOwner::GetItem()) owner->HideToolTip();
      if (ZEKTracker* tracker = GetCurrentTracker()) tracker->SetToolTipDialog(nullptr);
    }
    Activate(false);
    Refresh();
  }
  visible_ = visible;
  Refresh();
  // Refresh redraws only a visible object, and visible_ is already false here, so hiding needs its
  // own redraw.
  if (!visible) Redraw();
}

namespace {

// A rectangle of the size at the corner (left, top).
ZEKRect SizedAt(int64_t left, int64_t top, const ZEKRect& size) {
  return ZEKGeometry::MakeRect(left, top, left + ZEKGeometry::RectWidth(size),
                               top + ZEKGeometry::RectHeight(size));
}

}  // namespace

void ZEKBase::SetLocalRect(const ZEKRect& rect) {
  const ZEKRect bounds = GetBoundsRect();
  // The sums are made in 64 bits so they cannot overflow before MakeRect gets them. With bounds at
  // left 100, top 50, a local rectangle of left 10, top 5, right 40, bottom 25 gives left 110, top
  // 55, right 140, bottom 75.
  SetBoundsRect(SizedAt(int64_t{bounds.left} + rect.left, int64_t{bounds.top} + rect.top, rect));
}

void ZEKBase::Move(int16_t h, int16_t v) {
  SetBoundsRect(SizedAt(h, v, GetBoundsRect()));
}

void ZEKBase::Size(int16_t width, int16_t height) {
  // The order is top, left, bottom, right; a local corner of 0, 0 keeps the object where it is.
  SetLocalRect({0, 0, height, width});
}

bool ZEKBase::SetCursorID(uintptr_t plugin, int32_t id) {
  if (id < kLowestCursor) return false;
  cursorPlugin_ = id < 0 ? 0 : plugin;
  cursorID_ = id;
  // The owner's cursor changes on screen at once; for other objects the id waits for UpdateCursor.
  if (cursorOwner_ == this) UpdateCursor();
  return true;
}

void ZEKBase::GetCursorID(uintptr_t& plugin, int32_t& id) const {
  plugin = cursorPlugin_;
  id = cursorID_;
}

void ZEKBase::SetFont(int32_t font) {
  font_ = font;
  Invalidate();
}

bool ZEKBase::IsRomanInputForced() const {
  // The exemption wins over the script's setting, and without a context nothing is forced.
  if (IsRomanInputExempt()) return false;
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && context->IsRomanInputForcedForScript();
}
