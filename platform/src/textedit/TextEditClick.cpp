// TEClick's tracking loop and the conversions between points and offsets. The loop samples the
// script's mouse one polling call (one tick) at a time while the button is held and calls the
// record's click loop between samples; a click loop answering false ends the click.
#include <cstdlib>
#include <string_view>

#include "core/Upp.h"
#include "events/Waits.h"
#include "mac/Events.h"
#include "qd/Ports.h"
#include "textedit/TextEditDrawing.h"
#include "textedit/TextEditRecord.h"
#include "textedit/TextEditState.h"
#include "textedit/TextLayout.h"

namespace textedit {

namespace {

using ClickLoopUpp = core::Upp<sim::ObjectKind::TEClickLoopUPP, TEClickLoopProcPtr>;

constexpr int kClickSlop = 4;  // pixels a second click may stray and still count as double

bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 'a' && byte <= 'z');
}

// The word at or just before the offset; any other character on its own.
Selection WordAt(std::string_view text, std::size_t at) {
  if (at < text.size() && !IsWordByte(text[at]) && (at == 0 || !IsWordByte(text[at - 1])))
    return {at, at + 1};
  std::size_t from = at;
  std::size_t to = at;
  while (from > 0 && IsWordByte(text[from - 1]))
    --from;
  while (to < text.size() && IsWordByte(text[to]))
    ++to;
  return {from, to};
}

bool StillLive(TEHandle hTE) {
  const auto& records = core::TheWorld().textEdit.records;
  const auto found = records.find(hTE);
  return found != records.end() && found->second->header.state == core::State::kLive;
}

// The click loop's answer; no loop goes on, a disposed one is misuse and stops the click.
bool ContinueClick(TEHandle hTE) {
  TEClickLoopUPP loop = (*hTE)->clickLoop;
  if (loop == nullptr) return true;
  ClickLoopUpp* upp = ClickLoopUpp::Verify(loop, "TEClick");
  return upp != nullptr && upp->proc()(*hTE) != 0;
}

// Selects from the anchor to the offset, by words after a double click.
void Extend(TextEditRecord& record, Selection anchor, std::size_t at, bool byWords) {
  TERec& te = **record.handle;
  const Selection reach = byWords ? WordAt(TextOf(te), at) : Selection{at, at};
  const Selection before = SelectionOf(te);
  Select(te, std::min(anchor.from, reach.from), std::max(anchor.to, reach.to));
  const Selection after = SelectionOf(te);
  if (after.from != before.from || after.to != before.to) Redraw(record, "TEClick");
}

}  // namespace

}  // namespace textedit

void TEClick(Point pt, Boolean fExtend, TEHandle h) {
  textedit::TextEditRecord* record = textedit::VerifyRecord(h, "TEClick");
  if (record == nullptr) return;
  TERec& te = **h;
  const std::string_view text = textedit::TextOf(te);
  const std::size_t at = textedit::OffsetAt(te, text, pt);
  const UInt32 now = TickCount();
  const bool twice = !fExtend && te.clickLoc >= 0 && now - te.clickTime <= GetDblTime() &&
                     std::abs(pt.h - record->lastClick.h) <= textedit::kClickSlop &&
                     std::abs(pt.v - record->lastClick.v) <= textedit::kClickSlop;
  textedit::Selection anchor{at, at};
  if (fExtend) {
    const textedit::Selection sel = textedit::SelectionOf(te);
    const std::size_t fixed = at >= sel.from ? sel.from : sel.to;
    anchor = {fixed, fixed};
  } else if (twice) {
    anchor = textedit::WordAt(text, at);
  }
  te.clickTime = now;
  te.clickLoc = static_cast<short>(at);
  record->lastClick = pt;
  textedit::Extend(*record, anchor, at, twice);

  for (;;) {
    Point global{};
    const bool down = events::WaitMouseUpAt(global);
    if (!textedit::StillLive(h)) return;
    OpaqueGrafPtr* port = qd::VerifyPort((*h)->inPort, "TEClick");
    if (port == nullptr) return;
    const Rect& bounds = port->state->bounds;
    const Point local{static_cast<short>(global.v - port->globalOrigin.v + bounds.top),
                      static_cast<short>(global.h - port->globalOrigin.h + bounds.left)};
    textedit::Extend(*record, anchor, textedit::OffsetAt(**h, textedit::TextOf(**h), local), twice);
    if (!down || !textedit::ContinueClick(h) || !textedit::StillLive(h)) return;
  }
}

void TESetClickLoop(TEClickLoopUPP clikProc, TEHandle hTE) {
  if (textedit::VerifyRecord(hTE, "TESetClickLoop") != nullptr) (*hTE)->clickLoop = clikProc;
}

TEClickLoopUPP NewTEClickLoopUPP(TEClickLoopProcPtr userRoutine) {
  return reinterpret_cast<TEClickLoopUPP>(
      textedit::ClickLoopUpp::New(userRoutine, "NewTEClickLoopUPP"));
}

void DisposeTEClickLoopUPP(TEClickLoopUPP userUPP) {
  textedit::ClickLoopUpp::DisposeReference(userUPP, "DisposeTEClickLoopUPP");
}

Point TEGetPoint(short offset, TEHandle hTE) {
  if (textedit::VerifyRecord(hTE, "TEGetPoint") == nullptr) return {0, 0};
  const std::string_view text = textedit::TextOf(**hTE);
  return textedit::PointOf(
      **hTE, text, std::min(static_cast<std::size_t>(std::max<short>(offset, 0)), text.size()));
}

short TEGetOffset(Point pt, TEHandle hTE) {
  if (textedit::VerifyRecord(hTE, "TEGetOffset") == nullptr) return 0;
  return static_cast<short>(textedit::OffsetAt(**hTE, textedit::TextOf(**hTE), pt));
}
