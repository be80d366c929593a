/*
 * Holds the primitives that the calls for typing, data and clipboard build on. An edit first
 * records the undo step, which copies the whole content, and then replaces a range, which moves
 * the style runs, the text and the caret together. Offsets from outside pass through one resolver,
 * so ranges are ordered and lie within the text.
 */
#include "mlte/TextEditing.h"

#include <algorithm>
#include <utility>

namespace mlte {

Units ToUnits(std::u16string_view text) {
  return Units(text.begin(), text.end());
}

std::u16string ToString(std::span<const UniChar> units) {
  return std::u16string(units.begin(), units.end());
}

TXNOffset ResolveOffset(TXNOffset offset, std::size_t length) {
  if (offset >= 0x80000000u) return 0;
  return static_cast<TXNOffset>(std::min<std::size_t>(offset, length));
}

std::pair<TXNOffset, TXNOffset> ResolveRange(TXNOffset start, TXNOffset end, std::size_t length) {
  // The braces matter: this form of minmax returns values, while the two-argument form would
  // return references to temporaries.
  return std::minmax({ResolveOffset(start, length), ResolveOffset(end, length)});
}

void RecordUndo(OpaqueTXNObject& object, TXNActionKey key) {
  object.undo = Step{key, object.Snapshot()};
  // A new edit makes the redo step meaningless, as it was taken from content that no longer
  // follows.
  object.redo.reset();
  object.typingOpen = false;
}

void Replace(OpaqueTXNObject& object, TXNOffset start, TXNOffset end,
             std::span<const UniChar> units) {
  // Named copies: lambdas may not capture structured bindings everywhere.
  const auto [rangeFrom, rangeTo] = ResolveRange(start, end, object.text.size());
  const TXNOffset from = rangeFrom;
  const TXNOffset to = rangeTo;
  const auto inserted = static_cast<TXNOffset>(units.size());
  for (AttributeRun& run : object.runs) {
    const auto moved = [&](TXNOffset at, bool isEnd) {
      // Example: replacing 4 to 7 by two units keeps 3, pulls 5 back to 4 and takes 9 to 6, then
      // 8. At exactly 4 an end moves on to 6 but a start stays, so the run covers the new units.
      const TXNOffset kept = at <= from ? at : at >= to ? at - (to - from) : from;
      return kept > from || (isEnd && kept == from) ? kept + inserted : kept;
    };
    run.start = moved(run.start, false);
    run.end = moved(run.end, true);
  }
  // The units must not point into object.text, because the erase and insert shift or reallocate
  // it.
  object.text.erase(object.text.begin() + from, object.text.begin() + to);
  object.text.insert(object.text.begin() + from, units.begin(), units.end());
  object.selStart = object.selEnd = from + static_cast<TXNOffset>(units.size());
  ++object.changeCount;
}

void SetRun(std::vector<AttributeRun>& runs, AttributeRun run) {
  std::vector<AttributeRun> kept;
  for (const AttributeRun& old : runs) {
    // Kept whole are runs of other tags, runs apart from the range and non-empty runs that only
    // touch it. An empty run at either edge is dropped.
    if (old.tag != run.tag || old.end < run.start || old.start > run.end ||
        (old.end == run.start && old.start < old.end) ||
        (old.start == run.end && old.start < old.end)) {
      kept.push_back(old);
      continue;
    }
    // What sticks out on either side survives: setting 3 to 6 inside a run 0 to 10 leaves 0 to 3
    // and 6 to 10.
    if (old.start < run.start)
      kept.push_back({old.start, run.start, old.tag, old.color, old.fontName, old.size, old.face});
    if (old.end > run.end)
      kept.push_back({run.end, old.end, old.tag, old.color, old.fontName, old.size, old.face});
  }
  // The new run goes last, and TextColor in the drawing code lets the last color run win.
  kept.push_back(std::move(run));
  runs = std::move(kept);
}

void Select(OpaqueTXNObject& object, TXNOffset start, TXNOffset end) {
  const auto [from, to] = ResolveRange(start, end, object.text.size());
  object.selStart = from;
  object.selEnd = to;
  // Moving the caret ends the typing step, so what is typed next can be undone by itself.
  object.typingOpen = false;
}

bool ReadOnly(const OpaqueTXNObject& object) {
  return object.Control(kTXNIOPrivilegesTag) == 1;
}

}  // namespace mlte
