// The active dialog's keys: default and cancel buttons, button letters, Tab; and its clicks.
#include <algorithm>
#include <array>
#include <cstring>

#include "carbon/dialogs/ButtonPress.h"
#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/MacTracker.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// These are virtual key codes, which stand for a key's place and not its character, so they hold
// for every keyboard layout. The two Enter codes are the numeric keypad's and the portable's own
// key.
constexpr uint8_t kReturnKey = 0x24;
constexpr uint8_t kEnterKey = 0x4C;
constexpr uint8_t kPortableEnterKey = 0x34;
constexpr uint8_t kEscapeKey = 0x35;
constexpr uint8_t kTabKey = 0x30;
constexpr uint32_t kFocusItemSeesReturnFirst = 0x40;
constexpr uint32_t kEnterPressesNothing = 0x8;
// Context option: default and cancel keys in every dialog, not only modal ones.
constexpr uint32_t kButtonKeysEverywhere = 0x4000;
constexpr uint32_t kTakesKeyboardFocus = 0x80000000;
constexpr const char* kMultiLineTextEdit = "ZEK Text Edit Multi Line Type";

// Focus items that take letters as text: no button letters while one of them has the focus.
constexpr std::array<const char*, 8> kTypingItems = {
    "ZEK Text Edit Type", "ZEK Text Edit Popup Type",     "ZEK Text Edit Scrolling Popup Type",
    "ZEK Spin Edit Type", "ZEK Spin Edit Popup Type",     "ZEK Spin Edit Scrolling Popup Type",
    kMultiLineTextEdit,   ZEKItemType::kPasswordTextEdit,
};

bool TakesTyping(const ZEKItem& item) {
  return std::any_of(kTypingItems.begin(), kTypingItems.end(),
                     [&item](const char* type) { return item.IsItemType(type); });
}

// Null unless the item is of the push button type and also implements ButtonPress, so a result can
// be pressed without another test.
ButtonPress* PushButtonOf(ZEKItem* item) {
  if (item == nullptr || !item->IsItemType(ZEKItemType::kTextPushButton)) return nullptr;
  return dynamic_cast<ButtonPress*>(item);
}

// Titles are compared as typed: only ASCII letters change case.
unsigned char AsciiUpper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

ZEKItem* ButtonTitledWith(ZEKDialog& dialog, unsigned char letter) {
  ZEKItemList& items = dialog.GetItemList();
  for (int32_t i = 0; i < items.Count(); ++i) {
    auto* item = static_cast<ZEKItem*>(*items.ElementAddress(i));
    if (PushButtonOf(item) == nullptr) continue;
    const ZEKString title = item->GetText();
    // The letter arrives in upper case and the title is compared as it stands: "Save" answers to s
    // and S, "save" to neither. When two titles begin alike, the first in the item list wins.
    if (static_cast<unsigned char>(title.NarrowData()[0]) == letter) return item;
  }
  return nullptr;
}

}  // namespace

bool MacDialog::HandleKeyDown(const EventRecord& event) {
  // The event's message packs both values: 0x240D gives the key 0x24 from the second byte and the
  // character 0x0D from the lowest.
  const uint8_t key = static_cast<uint8_t>((event.message >> 8) & 0xFF);
  const auto character = static_cast<unsigned char>(event.message & 0xFF);
  const bool command = (event.modifiers & cmdKey) != 0;
  const bool isReturn = key == kReturnKey;
  const bool isEnter = key == kEnterKey || key == kPortableEnterKey;
  MacTracker* tracker = GetCurrentMacTracker();

  // With this option the focus item may use up Return or Enter before a button does. If it does
  // not, the key goes through the button rules and may be tracked a second time below.
  if ((isReturn || isEnter) && (GetOptions() & kFocusItemSeesReturnFirst) != 0 &&
      tracker != nullptr && TrackKeyEvent(*tracker, this, GetFocusItem(), event)) {
    return true;
  }
  if ((DialogContext::Options() & kButtonKeysEverywhere) != 0 || IsModal()) {
    ZEKItem* focus = GetFocusItem();
    ZEKItem* button = nullptr;
    if (isReturn) {
      // Return is a line break in a multi-line text, so there it presses the default button only
      // together with Command.
      if (focus == nullptr || command || !focus->IsItemType(kMultiLineTextEdit)) {
        button = GetItem(kDefaultItemID);
      }
    } else if (isEnter) {
      if ((GetOptions() & kEnterPressesNothing) == 0) button = GetItem(kDefaultItemID);
    } else if (key == kEscapeKey || (command && character == '.')) {
      ZEKItem* cancel = GetItem(kCancelItemID);
      // Escape and Command-period fall back to the default button when the dialog has no push
      // button to cancel with, as in an alert with a single button.
      button = PushButtonOf(cancel) != nullptr ? cancel : GetItem(kDefaultItemID);
    } else if (buttonKeysEnabled_ && focus != nullptr && !TakesTyping(*focus)) {
      if (ZEKItem* lettered = ButtonTitledWith(*this, AsciiUpper(character))) {
        const ZEKSpace::CallbackTarget* handle = lettered->GetRef();
        if (!lettered->IsActive()) lettered->Activate(true);
        // The activation may end the button. The key is used up all the same, so it does not go on
        // to another item.
        if (ZEKItem::IsAlive(lettered, handle)) PushButtonOf(lettered)->SimulateClick(key);
        return true;
      }
    }
    // A missing or disabled button does not use up the key, which goes on to the tracker below.
    if (ButtonPress* press = PushButtonOf(button); press != nullptr && button->IsEnabled()) {
      const ZEKSpace::CallbackTarget* handle = button->GetRef();
      // The cancel button is pressed without being activated first, so the item with the focus
      // need not give it up before the dialog can be cancelled.
      const bool activate = !button->IsActive() && button != GetItem(kCancelItemID);
      // A nonzero result means that the activation was refused. The button is then not pressed,
      // yet the key still counts as handled.
      if ((!activate || button->Activate(true) == 0) && ZEKItem::IsAlive(button, handle)) {
        press->SimulateClick(key);
      }
      return true;
    }
  }
  if (tracker == nullptr) return false;
  const ZEKSpace::CallbackTarget* self = GetRef();
  if (TrackKeyEvent(*tracker, this, GetFocusItem(), event)) return true;
  // The track may have ended the dialog, or moved the focus.
  if (!IsAlive(self)) return false;
  ZEKItem* focus = GetFocusItem();
  if (key != kTabKey || GetDialogStyle() == kHostWindowStyle) return false;
  // In a modeless dialog Tab moves the focus only from an item that takes the keyboard; otherwise
  // the key is left to the caller. A modal dialog moves it in either case.
  if (!IsModal() && (focus == nullptr || (focus->GetMask() & kTakesKeyboardFocus) == 0)) {
    return false;
  }
  return AdvanceKeyFocus((event.modifiers & shiftKey) == 0);
}

ZEKVirtualBase* MacDialog::HandleMouseDown(ZEKTracker* tracker) {
  if (tracker == nullptr) return this;
  ZEKPoint point = tracker->GetPoint();
  ZEKItem* item = FindItemAtPoint(point);
  // Returning the dialog itself leaves the click to it: modeless dialogs and clicks outside the
  // items take this way.
  if (item == nullptr || !IsModal()) return this;
  if (!item->IsActive()) {
    const ZEKSpace::CallbackTarget* handle = item->GetRef();
    // Null means that the click is used up: the item refused the activation or, as tested next,
    // did not outlive it. Otherwise the item gets the same click and its answer is passed on.
    if (item->Activate(true) != 0) return nullptr;
    if (!ZEKItem::IsAlive(item, handle)) return nullptr;
  }
  return item->HandleMouseDown(tracker);
}
