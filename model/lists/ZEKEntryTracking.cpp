// An entry's default answers to clicks and keys: selection rules, arrows, type-ahead, Return.
#include <algorithm>
#include <climits>
#include <string_view>

#include "frame/Geometry.h"
#include "handles/RefTargets.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKTypeAheadBuffer.h"

namespace {

// Targets that are no index: "no move, the key is done" and "not this list's key". Any other
// target outside the list refuses the key too.
constexpr int32_t kKeyHandled = INT32_MIN;
constexpr int32_t kKeyRefused = INT32_MIN + 1;

}  // namespace

// Sends no notification. Callers that owe one, such as TrackKeyboard and ShowTextPopup, send it
// themselves.
void ZEKEntry::SelectOnly() {
  list_->DeselectAllExcept(this);
  Select(true);
  Activate(true);
}

// True means the event was used. Command is tested before Shift, so a click with both held in a
// multi-select list toggles one entry and extends no range.
bool ZEKEntry::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  if (tracker->TestAction(TrackerAction::kCharacter)) return TrackKeyboard(tracker);
  if (!tracker->TestAction(TrackerAction::kMouseDown)) return false;
  if (list_->IsMultiSelect() && tracker->TestModifiers(TrackerModifier::kCommand)) {
    const bool select = !IsSelected();
    Select(select);
    Activate(select);
    return true;
  }
  if (list_->IsMultiSelect() && tracker->TestModifiers(TrackerModifier::kShift)) {
    // The entry is itself the anchor, so there is no range to extend.
    if (IsActive()) return false;
    // The anchor and both indices are read before Activate, which can change the list's active
    // entry. Without an anchor the range starts at row 0.
    const ZEKEntry* anchor = list_->GetActiveEntry();
    const int32_t i = GetIndex();
    const int32_t j = anchor != nullptr ? anchor->GetIndex() : 0;
    Activate(true);
    const ZEKList::BulkChange bulk(*list_);
    // The range runs in either direction and includes both ends: with the anchor at 6, a click on
    // 2 selects rows 2 to 6. Rows outside it keep their state, as nothing is deselected here.
    for (int32_t k = std::min(i, j); k <= std::max(i, j); ++k) {
      if (ZEKEntry* entry = list_->GetEntryAtIndex(k)) entry->Select(true);
    }
    return true;
  }
  // A plain click on a selected entry leaves a multiple selection as it is.
  if (!IsSelected()) SelectOnly();
  return true;
}

bool ZEKEntry::TrackKeyboard(ZEKTracker* tracker) {
  if (tracker == nullptr || tracker->TestModifiers(TrackerModifier::kCommand)) return false;
  const uint16_t key = tracker->GetVirtualKey();
  const int32_t count = list_->CountEntries();
  // In an empty list this is -1 and count is 0, so both Home (target 0) and End (target -1) fail
  // the range test below and are refused.
  const int32_t last = count - 1;
  const int32_t columns = list_->GetColumns();
  // Arrows start from a lone selected entry. With none or several selected this is null: Up and
  // Down then go to row 0, while Left and Right are refused.
  ZEKEntry* selected =
      list_->CountSelectedEntries() == 1 ? list_->GetSelectedEntryAtIndex(0) : nullptr;
  const int32_t i = selected != nullptr ? selected->GetIndex() : -1;
  int32_t target = kKeyRefused;
  switch (key) {
    case TrackerKey::kEnter:
    case TrackerKey::kReturn:
    case TrackerKey::kEscape: {
      list_->SetNotifyPending(false);
      // Copied to a local together with the handle, because neither may be fetched from the entry
      // once Notify has run.
      ZEKList* list = list_;
      const ZEKSpace::CallbackTarget* handle = GetRef();
      Notify(nullptr);
      // The notify procedure may have destroyed the entry, or more.
      if (!IsAlive(this, handle)) return true;
      ZEKItem* owner = list->GetOwnerItem();
      const ZEKDialog* dialog = owner != nullptr ? owner->GetParentDialog() : nullptr;
      // In a modal dialog the key is reported as unused although the notification was sent, so
      // that the caller can still act on it.
      if (dialog != nullptr && dialog->IsModal()) return false;
      if (owner != nullptr) owner->Activate(false);
      return true;
    }
    case TrackerKey::kHome:
      target = 0;
      break;
    case TrackerKey::kEnd:
      target = last;
      break;
    case TrackerKey::kLeft:
      if (columns > 1 && selected != nullptr && i > 0) target = i - 1;
      break;
    case TrackerKey::kRight:
      if (columns > 1 && selected != nullptr && i < last) target = i + 1;
      break;
    case TrackerKey::kUp:
      if (selected == nullptr) {
        target = 0;
      } else if (i > 0) {
        // Up moves one line of columns and stops at the first entry: with 3 columns, entry 1 gives
        // max(0, -2) = 0. From entry 0 the key is refused.
        target = std::max(0, i - columns);
      }
      break;
    case TrackerKey::kDown:
      if (selected == nullptr) {
        target = 0;
      } else if (i < last) {
        // Down stops at the last entry: with 8 entries in 3 columns, entry 6 gives min(7, 9) = 7.
        // The sum is made in 64 bits so that a large column count can't overflow it.
        target = static_cast<int32_t>(std::min<int64_t>(last, int64_t{i} + columns));
      }
      break;
    default:
      // Key code 0 is let through to the character search, while other codes below the space that
      // have no case above stay refused.
      if (key == 0 || key >= TrackerKey::kSpace) target = CharacterTarget(tracker->GetCharacter());
      break;
  }
  // This test must come before the range test, because kKeyHandled is negative too and would
  // otherwise be refused.
  if (target == kKeyHandled) return true;
  if (target < 0 || target >= count) return false;
  ZEKEntry* entry = list_->GetEntryAtIndex(target);
  entry->SelectOnly();
  list_->ScrollToIndex(target);
  // Sent last, because the procedure may destroy the entry or the list; nothing of either is read
  // after it.
  entry->SendNotify(kIntermediateChangedNotifier);
  return true;
}

// Answers an index or kKeyHandled, never kKeyRefused, so a character that matches no entry is
// still used up.
int32_t ZEKEntry::CharacterTarget(uint16_t character) {
  if (character == 0) return kKeyHandled;
  // The entry after the active one, when it starts with the character, wins without a search.
  const ZEKEntry* active = list_->GetActiveEntry();
  if (active != nullptr && character <= 0xFF) {
    // Repeating a letter steps through neighbours that share it: with entry 3 active and entry 4
    // starting with "b", typing "B" answers 4, and TypeAheadKey never receives the character. Past
    // the last entry the text is empty and the search decides.
    const int32_t next = active->GetIndex() + 1;
    const ZEKEntry* following = list_->GetEntryAtIndex(next);
    const std::string_view text =
        following != nullptr ? following->Text().MemoCString() : std::string_view();
    if (!text.empty() &&
        ZEKTypeAhead::FoldByte(text[0]) == ZEKTypeAhead::FoldByte(static_cast<char>(character))) {
      return next;
    }
  }
  const ZEKEntry* found = list_->TypeAheadKey(character, nullptr);
  return found != nullptr ? found->GetIndex() : kKeyHandled;
}

// Answers what the track procedure or the default tracking answered. Crossing the edge, handing
// the event to the item and updating the popup all end in false.
bool ZEKEntry::Track(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  if (tracker->TestAction(TrackerAction::kCharacter)) {
    return list_->GetTrackProc() ? CallTrack(*tracker) : TrackKeyboard(tracker);
  }
  // Kept because the procedure gets the point in entry coordinates; the tracker must have its own
  // point back afterwards.
  const ZEKPoint saved = tracker->GetPoint();
  ZEKPoint point = saved;
  ZEKItem* item = list_->GetItem();
  if (item != nullptr) item->LocalToScreenPoint(point);
  ScreenToLocalPoint(point);
  const bool inRow = ZEKGeometry::IsPointInRect(point, GetLocalRect());
  const ZEKSpace::CallbackTarget* handle = GetRef();

  // The button held across the row's edge: one leave or enter step.
  if (tracker->IsButtonHeld() && !tracker->GetHoldFlag()) {
    // The tracker remembers on which side the mouse was, so a step is made only when that changes
    // and not at each move.
    if (tracker->IsInsideEntry() != inRow) {
      tracker->SetEntryInside(inRow);
      tracker->StepOnceAs(inRow ? TrackerAction::kEnter : TrackerAction::kLeave);
    }
    if (tracker->IsAborted()) {
      tracker->EndTracking();
      return false;
    }
    // A procedure run by the step may have destroyed the entry.
    if (!IsAlive(this, handle)) return false;
  }

  // The event is this entry's in three cases: the button is down without the hold flag, even
  // outside the row; the action is a leave; or the point lies in the row.
  const bool mine = (!tracker->IsButtonReleased() && !tracker->GetHoldFlag()) ||
                    tracker->TestAction(TrackerAction::kLeave) || inRow;
  // An action the mask leaves out reaches no procedure and falls through to the popup update at
  // the end.
  if (mine && (GetMask() & ActionToMask(tracker->GetAction())) != 0) {
    tracker->SetPoint(point);
    if (tracker->TestAction(TrackerAction::kMouseDown)) {
      if (ZEKItem* owner = OwnerItem()) owner->ActivateWith(tracker, true);
    }
    const bool result = CallTrack(*tracker);
    // Only the tracker and locals are used after the call, which may have destroyed the entry.
    tracker->SetPoint(saved);
    return result;
  }
  if (!mine && item != nullptr) {
    // The mouse is over another part of the list: its item tracks it from here.
    // Ending this entry's tracking may end the entry: nothing of it is read after.
    const int32_t previous = tracker->GetAction();
    // Fetched before the tracker steps, while the entry can still be asked.
    ZEKItem* owner = OwnerItem();
    tracker->RecordEvent(item, TrackerAction::kEnter, saved, tracker->GetModifiers(),
                         tracker->GetTime());
    tracker->SetEntryInside(true);
    if (previous == TrackerAction::kMouseDown && owner != nullptr) {
      owner->ActivateWith(tracker, true);
    }
    tracker->Step();
    // The item gets the enter first and then the action that was interrupted, so a mouse-down
    // arrives as enter followed by mouse-down. If the enter step aborts, the second step is left
    // out.
    if (!tracker->IsAborted()) {
      tracker->PutBackAction(previous);
      tracker->Step();
    }
    if (tracker->IsAborted()) tracker->EndTracking();
  }
  // The hand-over may have ended the entry.
  if (IsAlive(this, handle)) TrackTextPopup(tracker);
  return false;
}
