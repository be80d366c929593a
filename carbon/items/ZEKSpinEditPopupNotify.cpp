// What the parts hear reaches the plug-in as notifiers of the composite.
#include <cstring>

#include "carbon/items/SpinEditProcessState.h"
#include "carbon/items/ZEKPopupControl.h"
#include "carbon/items/ZEKSpinEditPopup.h"
#include "carbon/items/ZEKTextEdit.h"
#include "handles/RefTargets.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

// What a text edit handles itself: its clipboard, undo and selection news never reach the
// composite.
constexpr const char* kTextOwnNotifiers[] = {
    kContextMenuChangedNotifier,
    kIntermediateChangedNotifier,
    kNumberOutOfBoundsNotifier,
    kPreClipboardCutNotifier,
    kPostClipboardCutNotifier,
    kPreClipboardCopyNotifier,
    kPostClipboardCopyNotifier,
    kPreClipboardPasteNotifier,
    kPostClipboardPasteNotifier,
    kPreClipboardClearNotifier,
    kPostClipboardClearNotifier,
    "ZEK Pre Selection Change Notification",
    "ZEK Text Selection Change Notification",
    "ZEK Pre Clipboard Redo Notifier",
    "ZEK Post Clipboard Redo Notifier",
    "ZEK Pre Clipboard Undo Notifier",
    "ZEK Post Clipboard Undo Notifier",
};

// A copy of the type text that stays usable on its own while the procs change values and send
// notifiers. The buffer starts zeroed, and Is compares exactly, case included.
struct NotifierType {
  char text[ZEKNotifier::kTypeSize] = {};
  bool Is(const char* type) const { return std::strcmp(text, type) == 0; }
};

NotifierType TypeOf(ZEKSpace::NotifierRefTarget& notifier) {
  NotifierType type;
  notifier.GetNotifierType(type.text, sizeof type.text);
  return type;
}

// Tests a single bit, so other style bits may be set beside it.
bool IsNumericText(const ZEKItem& text) {
  return (text.GetItemStyle() & ZEKTextEdit::kNumericStyle) != 0;
}

}  // namespace

// Passes on the arrow's notifier type alone; the value is changed by the tracking code, not here.
void ZEKSpinEditPopup::ArrowNotifyProc(ZEKItemRef arrowRef, ZEKNotifierRef notifierRef) {
  try {
    ZEKSpinEditPopup* composite = OwnerOf(arrowRef).composite;
    if (composite == nullptr) return;
    composite->SendNotify(TypeOf(*ZEKSpace::VerifyNotifierRef(notifierRef)).text);
  } catch (...) {
    // A notification that fails is not passed on.
  }
}

void ZEKSpinEditPopup::TextNotifyProc(ZEKItemRef textRef, ZEKNotifierRef notifierRef) {
  try {
    const PartOwner owner = OwnerOf(textRef);
    if (owner.part == nullptr) return;
    ZEKSpace::NotifierRefTarget* notifier = ZEKSpace::VerifyNotifierRef(notifierRef);
    const NotifierType type = TypeOf(*notifier);
    for (const char* own : kTextOwnNotifiers) {
      // Handled before the composite is looked at, so a text whose composite is gone still gets
      // its own notifiers.
      if (type.Is(own)) {
        notifier->DefaultNotifyItem(*owner.part);
        return;
      }
    }
    ZEKSpinEditPopup* composite = owner.composite;
    if (composite == nullptr) return;
    // Taken before the value is copied, because setting it may run code that destroys the
    // composite.
    const ZEKSpace::CallbackTarget* handle = composite->GetRef();
    ZEKItem& text = *owner.part;
    // While the text's value is unknown, nothing is copied and the composite keeps its value, but
    // the notifier still goes out.
    if (text.IsKnown()) {
      if (IsNumericText(text)) {
        composite->SetFloatValue(text.GetFloatValue());
      } else {
        composite->SetText(text.GetText());
      }
    }
    if (IsAlive(composite, handle)) composite->SendNotify(type.text);
  } catch (...) {
    // A notification that fails is not passed on.
  }
}

// The popup's choice is stored in the composite first and reported after, so a plug-in that reads
// the composite in its handler finds the new value.
void ZEKSpinEditPopup::PopupNotifyProc(ZEKItemRef popupRef, ZEKNotifierRef notifierRef) {
  try {
    const PartOwner owner = OwnerOf(popupRef);
    ZEKSpinEditPopup* composite = owner.composite;
    if (composite == nullptr) return;
    const NotifierType type = TypeOf(*ZEKSpace::VerifyNotifierRef(notifierRef));
    const ZEKSpace::CallbackTarget* handle = composite->GetRef();
    SpinEditProcessState& relay = SpinEdits();
    if (!relay.relayStarted) {
      // The first popup notifier seeds the shared state with the composite's value before the
      // choice overwrites it, which gives the later comparison an old value to work with.
      relay.relayStarted = true;
      relay.lastReportedValue = composite->GetFloatValue();
    }
    ZEKItem& popup = *owner.part;
    ZEKItem* text = composite->TextPart();
    if (text == nullptr) {
      // Without a text part the popup's number is the value, and the report is a user change
      // whatever type came in.
      composite->SetFloatValue(popup.GetFloatValue());
      if (IsAlive(composite, handle)) composite->SendNotify(kUserChangedNotifier);
      return;
    }
    if (!IsNumericText(*text)) {
      composite->SetText(popup.GetText());
      if (IsAlive(composite, handle)) composite->SendNotify(type.text);
      return;
    }
    const float chosen = popup.GetFloatValue();
    composite->SetFloatValue(chosen);
    if (!IsAlive(composite, handle)) return;
    // Fetched anew from the composite, since SetFloatValue may have destroyed the popup that sent
    // this. A part that is not a ZEKPopupControl has its type passed on unchanged.
    auto* control = dynamic_cast<ZEKPopupControl*>(composite->PopupPart());
    if (control == nullptr) {
      composite->SendNotify(type.text);
      return;
    }
    // A popup control reports the end of a gesture once, and only when the value moved.
    if (!type.Is(kUserChangedNotifier)) {
      composite->SendNotify(kIntermediateChangedNotifier);
    } else if ((chosen != relay.lastReportedValue && relay.lastComposite == composite) ||
               relay.lastReportedValue != control->GetValueAtOpen()) {
      // With 10 reported last and 10 at opening, a choice of 12 on the same composite is sent.
      // Both then become 12, so a second end of the gesture with 12 sends nothing.
      const ZEKSpace::CallbackTarget* controlHandle = control->GetRef();
      composite->SendNotify(kUserChangedNotifier);
      if (!IsAlive(composite, handle)) return;
      // Read back instead of using the chosen value, as the plug-in may have set another one while
      // handling the notifier.
      relay.lastReportedValue = composite->GetFloatValue();
      if (IsAlive(control, controlHandle)) control->SetValueAtOpen(relay.lastReportedValue);
    }
    if (!IsAlive(composite, handle)) return;
    // The state is shared by all composites. When another one takes over, its value becomes the
    // base for its next comparison.
    if (relay.lastComposite != composite) {
      relay.lastComposite = composite;
      relay.lastReportedValue = composite->GetFloatValue();
    }
  } catch (...) {
    // A notification that fails is not passed on.
  }
}
