/*
 * Copies the state of a text object, and of the library as a whole, into plain values that can be
 * inspected apart from the live records. A reference that fails verification gives a default-made
 * result.
 */
#include "sim/TextObjects.h"

#include "encodings/Encodings.h"
#include "mlte/MLTEState.h"
#include "mlte/TextEditing.h"

namespace sim {

namespace {

// Reduces an undo or redo step to its key; a missing step stays nullopt, so it cannot be mistaken
// for an action.
template <class Step>
std::optional<TXNActionKey> KeyOf(const std::optional<Step>& step) {
  return step ? std::optional<TXNActionKey>(step->key) : std::nullopt;
}

}  // namespace

TextensionInfo Textension() {
  const mlte::MLTEState& state = mlte::State();
  return {state.initialized, state.defaultFonts};
}

TextObjectInfo TextObject(TXNObject reference) {
  const OpaqueTXNObject* object = mlte::VerifyObject(reference, "sim::TextObject");
  if (object == nullptr) return {};
  TextObjectInfo info;
  info.utf16 = mlte::ToString(object->text);
  // Encoded from the utf16 copy, so that one has to be filled first.
  info.utf8 = encodings::Encode(info.utf16, encodings::kUTF8).bytes;
  info.selStart = object->selStart;
  info.selEnd = object->selEnd;
  info.frameOptions = object->options;
  info.controls = object->controls;
  if (object->background) info.background = object->background->bg.color;
  info.runs = object->runs;
  info.fontDefaults = object->fontDefaults;
  info.focused = object->focused;
  info.active = object->active;
  // Derived from the input handler alone; focused and active are copied separately and have no
  // part in it.
  info.takesTyping = object->inputHandler != nullptr;
  info.frame = object->frame;
  info.scrollV = object->scrollV;
  info.scrollH = object->scrollH;
  info.changeCount = object->changeCount;
  info.undoKey = KeyOf(object->undo);
  info.redoKey = KeyOf(object->redo);
  info.drawCount = object->draws;
  return info;
}

}  // namespace sim
