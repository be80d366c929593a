// Cut, copy, paste and clear. Cut and copy fill MLTE's private scrap; TXNConvertToPublicScrap puts
// it on the clipboard as 'utxt' and 'TEXT', and paste reads the clipboard, 'utxt' first.
#include <optional>
#include <span>
#include <string>

#include "mac/MacErrors.h"
#include "mac/Scrap.h"
#include "mlte/MLTEState.h"
#include "mlte/TextCoding.h"
#include "mlte/TextEditing.h"

namespace {

// The span looks into the object's own text, so it holds only until that text changes; TXNCut
// copies it out before removing the selection. It relies on selStart not exceeding selEnd, an
// order Select and Replace keep.
std::span<const UniChar> Selection(const OpaqueTXNObject& object) {
  return std::span<const UniChar>(object.text)
      .subspan(object.selStart, object.selEnd - object.selStart);
}

mlte::Units CopyOf(std::span<const UniChar> units) {
  return {units.begin(), units.end()};
}

// Asks for the size first, then fills a buffer of that size. A flavor that is there but empty
// gives an empty string, which callers must tell apart from nullopt.
std::optional<std::string> FlavorBytes(ScrapRef scrap, ScrapFlavorType type) {
  Size size = 0;
  if (GetScrapFlavorSize(scrap, type, &size) != noErr || size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (GetScrapFlavorData(scrap, type, &size, bytes.data()) != noErr) return std::nullopt;
  // The second call gets the size by pointer too, so the string is cut to what that call reports.
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

// The clipboard's text: 'utxt' (an odd last byte dropped), else 'TEXT' in the system script.
std::optional<mlte::Units> ClipboardText() {
  ScrapRef scrap = nullptr;
  if (GetCurrentScrap(&scrap) != noErr) return std::nullopt;
  // The first flavor that can be read wins, even an empty one; 'TEXT' is tried only when reading
  // 'utxt' failed.
  for (const ScrapFlavorType type : {kScrapFlavorTypeUnicode, kScrapFlavorTypeText}) {
    if (const std::optional<std::string> bytes = FlavorBytes(scrap, type)) {
      return mlte::DecodeText(type, *bytes);
    }
  }
  return std::nullopt;
}

// The object behind a reference when the user may edit it.
OpaqueTXNObject* Editable(TXNObject reference, const char* api) {
  OpaqueTXNObject* object = mlte::VerifyObject(reference, api);
  // A reference that fails the check and a read-only object both give null, so cut, paste and
  // clear answer paramErr for either.
  return object == nullptr || mlte::ReadOnly(*object) ? nullptr : object;
}

// Removes the selection as one undo step under the key.
void RemoveSelection(OpaqueTXNObject& object, TXNActionKey key) {
  // The snapshot has to come before Replace, or undo would bring back the text already shortened.
  mlte::RecordUndo(object, key);
  mlte::Replace(object, object.selStart, object.selEnd, {});
}

}  // namespace

OSStatus TXNCut(TXNObject iTXNObject) {
  OpaqueTXNObject* object = Editable(iTXNObject, "TXNCut");
  if (object == nullptr) return paramErr;
  // With nothing selected the private scrap keeps its earlier content and no undo step is
  // recorded.
  if (object->selStart == object->selEnd) return noErr;
  mlte::State().privateScrap = CopyOf(Selection(*object));
  RemoveSelection(*object, kTXNCutAction);
  return noErr;
}

OSStatus TXNCopy(TXNObject iTXNObject) {
  // Copying changes nothing in the object, so a read-only one is accepted here, unlike in TXNCut.
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNCopy");
  if (object == nullptr) return paramErr;
  if (object->selStart != object->selEnd) {
    mlte::State().privateScrap = CopyOf(Selection(*object));
  }
  return noErr;
}

OSStatus TXNPaste(TXNObject iTXNObject) {
  OpaqueTXNObject* object = Editable(iTXNObject, "TXNPaste");
  if (object == nullptr) return paramErr;
  // Paste reads the clipboard and not the private scrap: text just cut can be pasted only after
  // TXNConvertToPublicScrap.
  const std::optional<mlte::Units> units = ClipboardText();
  // Leaving before RecordUndo keeps the present undo and redo steps when there is nothing to
  // paste.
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
  const std::optional<mlte::Units>& text = mlte::State().privateScrap;
  // Without a cut or copy so far, the clipboard keeps what it holds.
  if (!text) return noErr;
  // Clearing comes before GetCurrentScrap because it makes earlier scrap references stale; the
  // flavors must go to the new scrap.
  if (const OSStatus cleared = ClearCurrentScrap(); cleared != noErr) return cleared;
  ScrapRef scrap = nullptr;
  if (const OSStatus got = GetCurrentScrap(&scrap); got != noErr) return got;
  for (const ScrapFlavorType type : {kScrapFlavorTypeUnicode, kScrapFlavorTypeText}) {
    // The optional can be dereferenced unchecked because EncodeText knows both types in this list.
    const std::string bytes = *mlte::EncodeText(type, *text);
    if (const OSStatus put = PutScrapFlavor(scrap, type, kScrapFlavorMaskNone,
                                            static_cast<Size>(bytes.size()), bytes.data());
        put != noErr) {
      return put;
    }
  }
  return noErr;
}

// Asks only for sizes, so no data is copied. The private scrap does not count, in line with what
// TXNPaste reads.
Boolean TXNIsScrapPastable() {
  ScrapRef scrap = nullptr;
  if (GetCurrentScrap(&scrap) != noErr) return false;
  Size size = 0;
  return GetScrapFlavorSize(scrap, kScrapFlavorTypeUnicode, &size) == noErr ||
         GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size) == noErr;
}
