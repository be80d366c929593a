// The platform tracker's keys: key codes, modifier keys as presses and releases, key events.
#include <array>

#include "carbon/windows/MacRect.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/MacTrackerObjects.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"

namespace {

constexpr uint8_t kSpaceKey = 49;
constexpr uint8_t kTabKey = 48;
constexpr uint16_t kSpaceCode = 0x20;
constexpr uint16_t kTabCode = 9;
// The releases of space and tab are the negated press actions 9 and 10 of kReportedKeys, so the
// two places must change together.
constexpr int32_t kSpaceUp = -9;
constexpr int32_t kTabUp = -10;
constexpr uint16_t kKeyCount = 128;
// The platform's right-hand modifier bits.
constexpr uint16_t kRightShift = 0x2000;
constexpr uint16_t kRightOption = 0x4000;
constexpr uint16_t kRightControl = 0x8000;

// Keys whose code does not come from the keyboard layout.
struct FixedKey {
  uint8_t virtualKey;
  uint16_t code;
};
constexpr FixedKey kFixedKeys[] = {
    {36, 13},    {48, 9},     {49, 0x20},  {51, 8},     {52, 3},     {53, 0x1B},  {65, 0xEF},
    {67, 0xEB},  {69, 0xED},  {71, 0x1A},  {75, 0xEE},  {76, 3},     {78, 0xEC},  {81, 0xEA},
    {82, 0xE0},  {83, 0xE1},  {84, 0xE2},  {85, 0xE3},  {86, 0xE4},  {87, 0xE5},  {88, 0xE6},
    {89, 0xE7},  {91, 0xE8},  {92, 0xE9},  {96, 0x12},  {97, 0x13},  {98, 0x14},  {99, 0x10},
    {100, 0x15}, {101, 0x16}, {103, 0x18}, {109, 0x17}, {111, 0x19}, {114, 0x0A}, {115, 4},
    {116, 6},    {117, 0x7F}, {118, 0x11}, {119, 5},    {120, 0x0F}, {121, 7},    {122, 0x0E},
    {123, 0x1C}, {124, 0x1D}, {125, 0x1F}, {126, 0x1E},
};

// 0 marks a key that the layout decides.
constexpr std::array<uint16_t, kKeyCount> kFixedCodes = [] {
  // Keys without an entry stay 0. As this runs at compile time, an entry beyond 127 would not
  // compile.
  std::array<uint16_t, kKeyCount> codes{};
  for (const FixedKey& key : kFixedKeys)
    codes[key.virtualKey] = key.code;
  return codes;
}();

// The key code lies in bits 8 to 15 of the message and the character in the low byte: 0x3120 gives
// key 0x31, which is 49 (space), and character 0x20.
uint8_t KeyByte(const EventRecord& event) {
  return static_cast<uint8_t>((event.message >> 8) & 0xFF);
}

uint8_t CharacterByte(const EventRecord& event) {
  return static_cast<uint8_t>(event.message & 0xFF);
}

// The keys reported as presses and releases, in report order, with the platform bits of each.
struct ReportedKey {
  // 0 for space and tab, which have no bit in the event's modifiers and change through their own
  // key events instead.
  uint16_t platformBits;
  uint32_t bit;
  // The release is reported as the same number negated, such as 5 and -5 for Shift.
  int32_t pressAction;
};
constexpr std::array<ReportedKey, 6> kReportedKeys{{
    {shiftKey | kRightShift, TrackerModifier::kShift, 5},
    {cmdKey, TrackerModifier::kCommand, 6},
    {optionKey | kRightOption, TrackerModifier::kOption, 7},
    {controlKey | kRightControl, TrackerModifier::kControl, 8},
    {0, HeldKeyModifier::kSpace, 9},
    {0, HeldKeyModifier::kTab, 10},
}};
// Positions in kReportedKeys; reordering that table means changing these too.
constexpr std::size_t kSpaceIndex = 4;
constexpr std::size_t kTabIndex = 5;

struct KeyChange {
  bool press = false;
  bool release = false;
};
using KeyChanges = std::array<KeyChange, kReportedKeys.size()>;

// The last event's modifiers, against which the next event's changes are found.
uint16_t lastEventModifiers = 0;

// Space and tab change with their own key events; false when the event is none of those.
bool FindSpaceOrTabChange(const EventRecord& event, KeyChanges& changes) {
  // Auto-key events are left out, so a key held down reports one press however long it repeats.
  if (event.what != keyDown && event.what != keyUp) return false;
  const uint8_t key = KeyByte(event);
  if (key != kSpaceKey && key != kTabKey) return false;
  KeyChange& change = changes[key == kSpaceKey ? kSpaceIndex : kTabIndex];
  (event.what == keyDown ? change.press : change.release) = true;
  return true;
}

// A bit set only in now is a press, one set only in before a release. Flags already set are kept,
// because space or tab may have been marked first.
void FindModifierChanges(uint16_t now, uint16_t before, KeyChanges& changes) {
  for (std::size_t i = 0; i < kReportedKeys.size(); ++i) {
    const uint16_t bits = kReportedKeys[i].platformBits;
    changes[i].press = changes[i].press || (now & ~before & bits) != 0;
    changes[i].release = changes[i].release || (before & ~now & bits) != 0;
  }
}

// A key both pressed and released in one event reports neither; true when something is left.
bool DropContradictions(KeyChanges& changes) {
  bool any = false;
  for (KeyChange& change : changes) {
    // Left and right share an entry: going from left Shift (0x0200) straight to right Shift
    // (0x2000) marks both a press and a release, though Shift is held throughout.
    if (change.press && change.release) change = {};
    any = any || change.press || change.release;
  }
  return any;
}

}  // namespace

// Puts the tracker back as it was before a key event was handed to the focus item or dialog,
// also when a track procedure throws.
class KeyEventScope : public Tessel::NoCopy {
 public:
  explicit KeyEventScope(MacTracker& tracker)
      : tracker_(tracker),
        action_(tracker.GetAction()),
        modifiers_(tracker.GetModifiers()),
        point_(tracker.GetPoint()) {
    // The object goes into the tracker's saved slot, not into a member, and is read back from
    // there at the end. There is one slot and the destructor nulls it, so a scope nested in
    // another would make the outer one restore null.
    tracker.SetSavedObject(tracker.GetObject());
  }
  ~KeyEventScope() {
    tracker_.SetAction(action_);
    tracker_.SetModifiers(modifiers_);
    tracker_.SetPoint(point_);
    tracker_.SetObject(tracker_.GetSavedObject());
    tracker_.SetSavedObject(nullptr);
  }

 private:
  MacTracker& tracker_;
  int32_t action_;
  uint32_t modifiers_;
  ZEKPoint point_;
};

uint16_t VirtualKeyToKeyCode(uint16_t virtualKey) {
  if (virtualKey >= kKeyCount) return 0;
  // A fixed code wins over the layout, and only a key without one needs the context.
  if (kFixedCodes[virtualKey] != 0) return kFixedCodes[virtualKey];
  const ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return 0;
  const auto code = static_cast<uint16_t>(context->GetKeyTranslationTable()[virtualKey] & 0xFFFF);
  // Only a to z are folded: 0x61 becomes 0x41, while accented letters and digits pass as the
  // layout gives them.
  return code >= 'a' && code <= 'z' ? static_cast<uint16_t>(code - 'a' + 'A') : code;
}

void TrackModifierKeys(MacTracker& tracker, const EventRecord& event) {
  // Leaves before lastEventModifiers is touched, so a change seen in an update event is still
  // found by the next event.
  if (event.what == updateEvt) return;
  KeyChanges changes{};
  const bool spaceOrTab = FindSpaceOrTabChange(event, changes);
  const uint16_t now = event.modifiers;
  const uint16_t before = lastEventModifiers;
  // Space and tab need the extra flag, since pressing them alone leaves the modifiers equal.
  if (now == before && !spaceOrTab) return;
  FindModifierChanges(now, before, changes);
  // Stored before anything that can throw or return early, so a change is consumed once, even when
  // no object is tracked to hear of it.
  lastEventModifiers = now;
  tracker.TargetModalDialog(ZEKDialog::GetActiveDialog());
  tracker.SyncIdleTimerHold();
  // Read only after TargetModalDialog, which may change what is tracked.
  ZEKVirtualBase* object = tracker.GetObject();
  if (object == nullptr || !DropContradictions(changes)) return;

  const ZEKPoint screen = ToZEKPoint(event.where);
  tracker.SetPoints(LocalPointOf(*object, screen), screen);
  auto report = [&](bool press) {
    for (std::size_t i = 0; i < kReportedKeys.size(); ++i) {
      const KeyChange& change = changes[i];
      if (!(press ? change.press : change.release)) continue;
      // A track that ended the tracking, or destroyed the object, ends the reports.
      if (tracker.GetObject() != object) return false;
      const ReportedKey& key = kReportedKeys[i];
      tracker.SetAction(press ? key.pressAction : -key.pressAction);
      // Each report changes one bit of the tracker's modifiers, so a track procedure sees the keys
      // one at a time rather than the event's final state.
      tracker.SetModifiers(press ? tracker.GetModifiers() | key.bit
                                 : tracker.GetModifiers() & ~key.bit);
      tracker.Step();
    }
    return true;
  };
  // Releases go first: when Shift gives way to Command in one event, action -5 clears bit 32, then
  // action 6 sets bit 64. No press follows if the releases were cut short.
  if (report(false)) report(true);
}

bool TrackKeyEvent(MacTracker& tracker, ZEKDialog* dialog, ZEKItem* focus,
                   const EventRecord& event) {
  if (event.what != keyDown && event.what != keyUp && event.what != autoKey) return false;
  bool handled = false;
  {
    const KeyEventScope scope(tracker);
    tracker.SetModifiers(tracker.TranslateModifiers(event.modifiers));
    ZEKPoint mouse = tracker.GetPoint();
    tracker.GetMousePoint(mouse);
    tracker.SetPoint(mouse);
    const uint16_t code = VirtualKeyToKeyCode(KeyByte(event));
    tracker.PostCharacter(CharacterByte(event), code);
    // A key-up replaces the action left by PostCharacter; releases other than space and tab carry
    // no action.
    if (event.what == keyUp) {
      tracker.SetAction(code == kSpaceCode ? kSpaceUp
                        : code == kTabCode ? kTabUp
                                           : TrackerAction::kNone);
    }
    if (dialog != nullptr) {
      // A disabled focus item is passed over for the dialog. Whatever object HandleMouseDown
      // answers stands in as the tracked one until the scope ends.
      ZEKBase* taker = focus != nullptr && focus->IsEnabled() ? static_cast<ZEKBase*>(focus)
                                                              : static_cast<ZEKBase*>(dialog);
      tracker.SetObject(taker->HandleMouseDown(&tracker));
    }
    const uint32_t mask = ActionToMask(tracker.GetAction());
    // The object is asked first; the dialog gets the key only when there is no object or its mask
    // lacks the action, not when its track procedure declines.
    ZEKVirtualBase* object = tracker.GetObject();
    if (object != nullptr && (object->GetMask() & mask) != 0) {
      handled = object->Track(&tracker);
    } else if (dialog != nullptr && (dialog->GetMask() & mask) != 0) {
      // The scope puts the point back.
      tracker.LocalizePoint(*dialog);
      handled = dialog->Track(&tracker);
    }
  }
  // The scope has ended by now, so the idle timer follows the restored object and not the key's
  // temporary one.
  tracker.SyncIdleTimerHold();
  return handled;
}
