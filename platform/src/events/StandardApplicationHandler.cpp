// The application's standard handler: a raw key down or repeat becomes the 'text' 2 event that
// text input handlers answer, carrying the raw event and its characters as UTF-16.
#include <string>

#include "core/World.h"
#include "encodings/Encodings.h"
#include "events/CarbonEvent.h"
#include "events/Routing.h"

namespace events {

namespace {

std::string CharacterBytes(EventRef event) {
  UInt32 size = 0;
  if (GetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, nullptr, 0, &size, nullptr) !=
      noErr) {
    return {};
  }
  std::string bytes(size, '\0');
  GetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, nullptr, size, nullptr,
                    bytes.data());
  return bytes;
}

int32_t KeyboardEncoding() {
  const core::World& world = core::TheWorld();
  return world.script.keyboardScript.value_or(world.Config().keyboardScript);
}

OSStatus SendText(EventRef rawKey) {
  ScopedEvent text(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
  text.Set(kEventParamTextInputSendKeyboardEvent, typeEventRef, rawKey);
  const std::u16string units = encodings::Decode(CharacterBytes(rawKey), KeyboardEncoding()).text;
  SetEventParameter(text.get(), kEventParamTextInputSendText, typeUnicodeText,
                    static_cast<UInt32>(units.size() * sizeof(char16_t)), units.data());
  return SendToUserFocus(text.get());
}

}  // namespace

OSStatus StandardApplicationBehaviour(void* /*owner*/, EventHandlerCallRef /*call*/,
                                      EventRef event) {
  const UInt32 kind = GetEventKind(event);
  if (GetEventClass(event) == kEventClassKeyboard &&
      (kind == kEventRawKeyDown || kind == kEventRawKeyRepeat)) {
    return SendText(event);
  }
  return eventNotHandledErr;
}

}  // namespace events
