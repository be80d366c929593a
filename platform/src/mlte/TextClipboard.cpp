// Cut, copy, paste and clear. Cut and copy fill MLTE's private scrap; TXNConvertToPublicScrap puts
// it on the clipboard as 'utxt' and 'TEXT', and paste reads the clipboard, 'utxt' first.
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "core/World.h"
#include "encodings/Encodings.h"
#include "mac/MacErrors.h"
#include "mac/Scrap.h"
#include "mlte/MLTEState.h"
#include "mlte/TextEditing.h"

namespace {

int32_t SystemScript() {
  return core::TheWorld().Config().systemScript;
}

std::span<const UniChar> Selection(const OpaqueTXNObject& object) {
  return std::span<const UniChar>(object.text)
      .subspan(object.selStart, object.selEnd - object.selStart);
}

std::optional<std::string> FlavorBytes(ScrapRef scrap, ScrapFlavorType type) {
  Size size = 0;
  if (GetScrapFlavorSize(scrap, type, &size) != noErr || size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (GetScrapFlavorData(scrap, type, &size, bytes.data()) != noErr) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

// The clipboard's text: 'utxt' (an odd last byte dropped), else 'TEXT' in the system script.
std::optional<mlte::Units> ClipboardText() {
  ScrapRef scrap = nullptr;
  if (GetCurrentScrap(&scrap) != noErr) return std::nullopt;
  if (const std::optional<std::string> bytes = FlavorBytes(scrap, kScrapFlavorTypeUnicode)) {
    mlte::Units units(bytes->size() / sizeof(UniChar));
    if (!units.empty()) std::memcpy(units.data(), bytes->data(), units.size() * sizeof(UniChar));
    return units;
  }
  if (const std::optional<std::string> bytes = FlavorBytes(scrap, kScrapFlavorTypeText)) {
    return mlte::ToUnits(encodings::Decode(*bytes, SystemScript()).text);
  }
  return std::nullopt;
}

// The object behind a reference when the user may edit it.
OpaqueTXNObject* Editable(TXNObject reference, const char* api) {
  OpaqueTXNObject* object = mlte::VerifyObject(reference, api);
  return object == nullptr || mlte::ReadOnly(*object) ? nullptr : object;
}

// Removes the selection as one undo step under the key.
void RemoveSelection(OpaqueTXNObject& object, TXNActionKey key) {
  mlte::RecordUndo(object, key);
  mlte::Replace(object, object.selStart, object.selEnd, {});
}

}  // namespace

OSStatus TXNCut(TXNObject iTXNObject) {
  OpaqueTXNObject* object = Editable(iTXNObject, "TXNCut");
  if (object == nullptr) return paramErr;
  if (object->selStart == object->selEnd) return noErr;
  mlte::State().privateScrap = mlte::ToString(Selection(*object));
  RemoveSelection(*object, kTXNCutAction);
  return noErr;
}

OSStatus TXNCopy(TXNObject iTXNObject) {
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNCopy");
  if (object == nullptr) return paramErr;
  if (object->selStart != object->selEnd) {
    mlte::State().privateScrap = mlte::ToString(Selection(*object));
  }
  return noErr;
}

OSStatus TXNPaste(TXNObject iTXNObject) {
  OpaqueTXNObject* object = Editable(iTXNObject, "TXNPaste");
  if (object == nullptr) return paramErr;
  const std::optional<mlte::Units> units = ClipboardText();
  if (!units) return noTypeErr;
  mlte::RecordUndo(*object, kTXNPasteAction);
  mlte::Replace(*object, object->selStart, object->selEnd, *units);
  return noErr;
}

OSStatus TXNClear(TXNObject iTXNObject) {
  OpaqueTXNObject* object = Editable(iTXNObject, "TXNClear");
  if (object == nullptr) return paramErr;
  if (object->selStart != object->selEnd) RemoveSelection(*object, kTXNClearAction);
  return noErr;
}

OSStatus TXNConvertToPublicScrap() {
  const std::optional<std::u16string>& text = mlte::State().privateScrap;
  if (!text) return noErr;
  if (const OSStatus cleared = ClearCurrentScrap(); cleared != noErr) return cleared;
  ScrapRef scrap = nullptr;
  if (const OSStatus got = GetCurrentScrap(&scrap); got != noErr) return got;
  const std::string bytes = encodings::Encode(*text, SystemScript()).bytes;
  if (const OSStatus put =
          PutScrapFlavor(scrap, kScrapFlavorTypeUnicode, kScrapFlavorMaskNone,
                         static_cast<Size>(text->size() * sizeof(char16_t)), text->data());
      put != noErr) {
    return put;
  }
  return PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone,
                        static_cast<Size>(bytes.size()), bytes.data());
}

Boolean TXNIsScrapPastable() {
  ScrapRef scrap = nullptr;
  if (GetCurrentScrap(&scrap) != noErr) return false;
  Size size = 0;
  return GetScrapFlavorSize(scrap, kScrapFlavorTypeUnicode, &size) == noErr ||
         GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size) == noErr;
}
