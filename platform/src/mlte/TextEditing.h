// The edits every way into an object shares: reading offsets, replacing a range, recording the
// undo step and counting changes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "mlte/TextObject.h"

namespace mlte {

// Between the encodings' UTF-16 strings and the object's units.
Units ToUnits(std::u16string_view text);
std::u16string ToString(std::span<const UniChar> units);

// kTXNEndOffset and anything past the text mean its end; 0x80000000 and up mean 0.
TXNOffset ResolveOffset(TXNOffset offset, std::size_t length);

// The undo step becomes the object as it is now, under the key; the redo step goes.
void RecordUndo(OpaqueTXNObject& object, TXNActionKey key);
// Drops both steps: after a programmatic change no earlier step may bring back stale text.
void ForgetUndo(OpaqueTXNObject& object);

// Replaces [start, end) (resolved and ordered) by the units and puts the caret after them; the
// change count rises. Callers record or forget the undo step first.
void Replace(OpaqueTXNObject& object, TXNOffset start, TXNOffset end,
             std::span<const UniChar> units);

// The selection as given, resolved and ordered.
void Select(OpaqueTXNObject& object, TXNOffset start, TXNOffset end);

bool ReadOnly(const OpaqueTXNObject& object);

}  // namespace mlte
