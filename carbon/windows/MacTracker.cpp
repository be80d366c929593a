// The platform tracker's record keeping, its modifiers and its start-up object.
#include "carbon/windows/MacTracker.h"

#include <array>
#include <memory>

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/IdleTimer.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/MacTrackerObjects.h"
#include "carbon/windows/PortSaver.h"
#include "frame/Initializer.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

// The keys an event record reports as well; TranslateKeyModifiers takes them from the event and
// not from the key map.
constexpr uint32_t kPressedKeys = TrackerModifier::kShift | TrackerModifier::kCommand |
                                  TrackerModifier::kOption | TrackerModifier::kControl;

// The modifier keys, space and tab as the key map reports them.
struct HeldKey {
  uint8_t virtualKey;
  uint32_t bit;
};
constexpr std::array<HeldKey, 7> kHeldKeys{{{55, TrackerModifier::kCommand},
                                            {56, TrackerModifier::kShift},
                                            {57, HeldKeyModifier::kCapsLock},
                                            {58, TrackerModifier::kOption},
                                            {59, TrackerModifier::kControl},
                                            {49, HeldKeyModifier::kSpace},
                                            {48, HeldKeyModifier::kTab}}};

// Modifier bits of an event record and the tracker's bit for each.
struct EventModifier {
  uint16_t platform;
  uint32_t bit;
};
constexpr std::array<EventModifier, 4> kEventModifiers{{{cmdKey, TrackerModifier::kCommand},
                                                        {shiftKey, TrackerModifier::kShift},
                                                        {optionKey, TrackerModifier::kOption},
                                                        {controlKey, TrackerModifier::kControl}}};

bool IsKeyDown(const KeyMap map, uint16_t key) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(map);
  // Eight keys share a byte, lowest bit first: key 49 is byte 6, bit 1.
  return (bytes[key >> 3] & (1u << (key & 7))) != 0;
}

// The held-key bits of the key map, without the button; none while a letter, digit, function or
// keypad key is down (keys 0 to 31 and 64 to 126).
uint32_t HeldKeyModifiers() {
  KeyMap map{};
  GetKeys(map);
  // The skipped range 32 to 63 holds every code of kHeldKeys, 48 to 59, so those keys do not count
  // as typing. Shift alone gives kShift; shift with key 0 down gives 0.
  for (uint16_t key = 0; key < 127; ++key) {
    if ((key < 32 || key >= 64) && IsKeyDown(map, key)) return 0;
  }
  uint32_t bits = 0;
  for (const HeldKey& held : kHeldKeys) {
    if (IsKeyDown(map, held.virtualKey)) bits |= held.bit;
  }
  return bits;
}

uint32_t ButtonModifier() {
  return Button() ? TrackerModifier::kButton : 0;
}

// A dialog without a window matches only when there is no front window either.
bool IsFrontWindow(const ZEKBase& dialog) {
  return dialog.GetWindowRef() == FrontWindow();
}

// Made at start-up, gone at shutdown.
class CreateMacTracker : public Tessel::Initializer {
 public:
  CreateMacTracker() : Initializer(0) {}

  void Startup() override {
    // A repeated start-up keeps the existing tracker and whatever it is tracking.
    if (tracker_ == nullptr) tracker_ = std::make_unique<MacTracker>();
  }
  void Shutdown() override { tracker_.reset(); }

 private:
  std::unique_ptr<MacTracker> tracker_;
};

CreateMacTracker gCreateMacTracker;

}  // namespace

// Gives back a hold left by tracking that never ended, so retains and releases of the idle timer
// stay paired.
MacTracker::~MacTracker() {
  if (holdsIdleTimer_) ReleaseIdleTimer();
}

// Each early return leaves point as the caller passed it.
void MacTracker::GetMousePoint(ZEKPoint& point) {
  ZEKVirtualBase* object = GetObject();
  if (object == nullptr || object->GetWindowRef() == nullptr) return;
  const CGrafPtr port = GetWindowPort(object->GetWindowRef());
  if (port == nullptr) return;
  Point mouse{};
  {
    // GetMouse and LocalToGlobal both work in the current port, so they must run under the same
    // one. The inner block ends before the object converts the point.
    const PortSaver saver(port);
    GetMouse(&mouse);
    LocalToGlobal(&mouse);
  }
  ZEKPoint local = ToZEKPoint(mouse);
  object->ScreenToLocalPoint(local);
  point = local;
}

// Leaves the object tracked before, stores the event, then lets the new object decide who is
// tracked. HandleMouseDown runs after the action, modifiers, time and points are set, so it can
// read them from the tracker. Its answer, which may be null or another object, becomes the tracked
// one.
void MacTracker::RecordEvent(ZEKVirtualBase* object, int32_t action, ZEKPoint point,
                             uint32_t modifiers, uint32_t time) {
  if (object == nullptr) return;
  // Keeps the timer through the hand-over from the object tracked before.
  const IdleTimerUse handOver;
  // The last argument is false when the same object gets another event, and true when the event
  // goes to a different one.
  if (GetObject() != nullptr) LeaveObject(point, modifiers, time, GetObject() != object);
  SetAction(action);
  SetModifiers(modifiers);
  SetTime(time);
  SetPoints(point, ScreenPointOf(*object, point));
  SetObject(object->HandleMouseDown(this));
  // Must follow SetObject, because the hold is decided by whether an object is tracked now.
  SyncIdleTimerHold();
  ZEKVirtualBase* tracked = GetObject();
  if (tracked == nullptr) return;
  const ZEKBase* dialog = tracked->GetDialog();
  // A modal dialog behind another window does not get to change the cursor.
  if (dialog != nullptr && dialog->IsModal() && !IsFrontWindow(*dialog)) return;
  tracked->UpdateCursor();
}

void MacTracker::EndTracking() {
  ZEKVirtualBase* object = GetObject();
  // The object and the changed flag are read before Reset, which would lose them. The notification
  // goes last, so whoever receives it finds the tracker already reset.
  const bool changed = IsChanged();
  Reset();
  SyncIdleTimerHold();
  if (changed && object != nullptr) object->SendNotify(kUserChangedNotifier);
}

uint32_t MacTracker::TranslateModifiers(uint32_t platformModifiers) {
  return TranslateKeyModifiers(platformModifiers) | ButtonModifier();
}

// Shift, command, option and control come from the event, caps lock, space and tab from the key
// map. An event with cmdKey gives kCommand even if the key has been released since, and a shift
// pressed after the event is not added.
uint32_t MacTracker::TranslateKeyModifiers(uint32_t platformModifiers) {
  uint32_t bits = HeldKeyModifiers() & ~kPressedKeys;
  for (const EventModifier& modifier : kEventModifiers) {
    if ((platformModifiers & modifier.platform) != 0) bits |= modifier.bit;
  }
  return bits;
}

// Compares the wanted hold with the one it has, so a run of events on tracked objects retains the
// timer once and the end of tracking releases it once.
void MacTracker::SyncIdleTimerHold() {
  const bool wanted = GetObject() != nullptr;
  if (wanted == holdsIdleTimer_) return;
  holdsIdleTimer_ = wanted;
  if (wanted) {
    RetainIdleTimer();
  } else {
    ReleaseIdleTimer();
  }
}

// Null when there is no current tracker or when it is of another class.
MacTracker* GetCurrentMacTracker() {
  return dynamic_cast<MacTracker*>(GetCurrentTracker());
}

// Everything here is read live, so the answer can differ from the modifiers of an event that was
// queued earlier.
uint32_t GetCurrentModifiers() {
  return HeldKeyModifiers() | ButtonModifier();
}

Point GetGlobalMouse() {
  Point mouse{};
  // The mouse comes in the current port's coordinates and is converted with the same port, so the
  // result does not depend on which port that is.
  GetMouse(&mouse);
  LocalToGlobal(&mouse);
  return mouse;
}
