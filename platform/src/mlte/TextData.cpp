// An object's text and selection read and written by the program, and its undo and redo steps.
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "core/Arguments.h"
#include "mac/MacErrors.h"
#include "mac/MacMemory.h"
#include "mlte/TextCoding.h"
#include "mlte/TextEditing.h"

namespace {

// Puts one step's content back and keeps what it replaced as the other step.
void Swap(OpaqueTXNObject& object, std::optional<mlte::Step>& from, std::optional<mlte::Step>& to) {
  // The present content is saved before the lines below overwrite it. The key goes along, so the
  // action undone is the one offered for redo.
  to = mlte::Step{from->key, object.Snapshot()};
  object.text = std::move(from->content.text);
  object.selStart = from->content.selStart;
  object.selEnd = from->content.selEnd;
  object.runs = std::move(from->content.runs);
  // The step's content has been moved out, so it must go; each direction holds one step at most.
  from.reset();
  // Typing after an undo or redo must open a step of its own instead of extending an old one.
  object.typingOpen = false;
  // An undo counts as one more change: the count goes up and does not return to its earlier value.
  ++object.changeCount;
}

// The key is written only when there is a step, so a caller's variable stays as it was on false.
Boolean Can(const std::optional<mlte::Step>& step, TXNActionKey* key) {
  if (!step) return false;
  if (key != nullptr) *key = step->key;
  return true;
}

}  // namespace

// Replaces a range of the text by the given data and leaves the caret after it. The offsets are
// resolved by Replace, so they may come in either order or lie past the end.
OSStatus TXNSetData(TXNObject iTXNObject, TXNDataType iDataType, const void* iDataPtr,
                    ByteCount iDataSize, TXNOffset iStartOffset, TXNOffset iEndOffset) {
  constexpr const char* kApi = "TXNSetData";
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr) return paramErr;
  // A null pointer is accepted with size 0, which simply deletes the range.
  if (iDataSize > 0 && !core::Given(iDataPtr, kApi)) return paramErr;
  if (mlte::ReadOnly(*object)) return paramErr;
  // Decoding comes before RecordUndo, so an unknown type leaves the text and both steps alone.
  const std::optional<mlte::Units> units =
      mlte::DecodeText(iDataType, {static_cast<const char*>(iDataPtr), iDataSize});
  if (!units) return paramErr;
  // Undoable like typing; a client that must not undo its own text keeps the change count.
  mlte::RecordUndo(*object, kTXNTypingAction);
  // RecordUndo has left typingOpen false, so keys typed next open a new step although this one
  // carries the same typing key.
  mlte::Replace(*object, iStartOffset, iEndOffset, *units);
  return noErr;
}

// Copies a range into a new handle that is passed to the caller; the object keeps no reference to
// it. The output is written only on success.
OSStatus TXNGetDataEncoded(TXNObject iTXNObject, TXNOffset iStartOffset, TXNOffset iEndOffset,
                           Handle* oDataHandle, TXNDataType iEncoding) {
  constexpr const char* kApi = "TXNGetDataEncoded";
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr || !core::Given(oDataHandle, kApi)) return paramErr;
  const auto [start, end] = mlte::ResolveRange(iStartOffset, iEndOffset, object->text.size());
  const std::optional<std::string> bytes = mlte::EncodeText(
      iEncoding, std::span<const UniChar>(object->text).subspan(start, end - start));
  if (!bytes) return paramErr;
  Handle handle = NewHandle(static_cast<Size>(bytes->size()));
  if (handle == nullptr) return memFullErr;
  // An empty range still gives a handle, of size 0, with nothing to copy.
  if (!bytes->empty()) std::memcpy(*handle, bytes->data(), bytes->size());
  *oDataHandle = handle;
  return noErr;
}

ByteCount TXNDataSize(TXNObject iTXNObject) {
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNDataSize");
  // The size is in bytes, whereas offsets count units: three units give 6.
  return object == nullptr ? 0 : object->text.size() * sizeof(UniChar);
}

ItemCount TXNGetChangeCount(TXNObject iTXNObject) {
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNGetChangeCount");
  return object == nullptr ? 0 : object->changeCount;
}

// Either output may be null. For a reference that fails the check both are left unwritten, so
// callers should set them beforehand.
void TXNGetSelection(TXNObject iTXNObject, TXNOffset* oStartOffset, TXNOffset* oEndOffset) {
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNGetSelection");
  if (object == nullptr) return;
  if (oStartOffset != nullptr) *oStartOffset = object->selStart;
  if (oEndOffset != nullptr) *oEndOffset = object->selEnd;
}

OSStatus TXNSetSelection(TXNObject iTXNObject, TXNOffset iStartOffset, TXNOffset iEndOffset) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNSetSelection");
  if (object == nullptr) return paramErr;
  // Select also closes the open typing step, so text typed afterwards is undone separately.
  mlte::Select(*object, iStartOffset, iEndOffset);
  return noErr;
}

Boolean TXNIsSelectionEmpty(TXNObject iTXNObject) {
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNIsSelectionEmpty");
  // An invalid object counts as having an empty selection.
  return object == nullptr || object->selStart == object->selEnd;
}

Boolean TXNCanUndo(TXNObject iTXNObject, TXNActionKey* oTXNActionKey) {
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNCanUndo");
  return object != nullptr && Can(object->undo, oTXNActionKey);
}

Boolean TXNCanRedo(TXNObject iTXNObject, TXNActionKey* oTXNActionKey) {
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNCanRedo");
  return object != nullptr && Can(object->redo, oTXNActionKey);
}

void TXNUndo(TXNObject iTXNObject) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNUndo");
  // Undo and redo are the same exchange with the two steps swapped, so calling them in turn goes
  // back and forth between two contents.
  if (object != nullptr && object->undo) Swap(*object, object->undo, object->redo);
}

void TXNRedo(TXNObject iTXNObject) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNRedo");
  if (object != nullptr && object->redo) Swap(*object, object->redo, object->undo);
}
