// The edits every way into an object shares: reading offsets, replacing a range, recording the
// undo step and counting changes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mlte/TextObject.h"

namespace mlte {

// Between the encodings' UTF-16 strings and the object's units.
Units ToUnits(std::u16string_view text);
std::u16string ToString(std::span<const UniChar> units);

// kTXNEndOffset and anything past the text mean its end; 0x80000000 and up mean 0.
TXNOffset ResolveOffset(TXNOffset offset, std::size_t length);

// Both offsets resolved, in order.
std::pair<TXNOffset, TXNOffset> ResolveRange(TXNOffset start, TXNOffset end, std::size_t length);

// The undo step becomes the object as it is now, under the key; the redo step goes.
void RecordUndo(OpaqueTXNObject& object, TXNActionKey key);

// Replaces [start, end) (resolved and ordered) by the units and puts the caret after them; the
// change count rises. Style runs follow the text: a run that ends or starts at the edit takes in
// the new units, as typing continues the style before it. Callers record the undo step first.
void Replace(OpaqueTXNObject& object, TXNOffset start, TXNOffset end,
             std::span<const UniChar> units);

// Gives [start, end) one attribute: runs of the same tag lose that range, so a style set again
// over the same text leaves the runs as they were.
void SetRun(std::vector<AttributeRun>& runs, AttributeRun run);

// The selection as given, resolved and ordered.
void Select(OpaqueTXNObject& object, TXNOffset start, TXNOffset end);

bool ReadOnly(const OpaqueTXNObject& object);

}  // namespace mlte
