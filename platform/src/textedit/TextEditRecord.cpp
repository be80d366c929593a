// Making, reading and disposing TextEdit records. A record is a real handle to a TERec whose text
// is another handle; the world object beside it is what CheckClean counts.
#include "textedit/TextEditRecord.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "font/TextPainter.h"
#include "mac/MacMemory.h"
#include "memory/Memory.h"
#include "qd/Ports.h"
#include "textedit/TextEditState.h"
#include "textedit/TextLayout.h"

namespace textedit {

namespace {

constexpr std::size_t kMaxLength = 32767;  // teLength is a short

TextEditState& State() {
  return core::TheWorld().textEdit;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string TextEditRecord::Summary() const {
  return handle != nullptr ? std::to_string((*handle)->teLength) + " bytes" : std::string();
}

TextEditRecord* VerifyRecord(TEHandle hTE, const char* api) {
  const auto found = State().records.find(hTE);
  if (found == State().records.end()) {
    // Names the misuse: null, unknown, or a handle that holds no record.
    const sim::ObjectKind kinds[] = {TextEditRecord::kKind};
    core::Verify(hTE, kinds, api);
    return nullptr;
  }
  // Disposed records are found only while tombstones are kept; otherwise TEDispose has erased the
  // entry and the handle counts as unknown above.
  if (found->second->header.state != core::State::kLive) {
    core::ReportAbout(api, core::kUseAfterDispose, *found->second);
    return nullptr;
  }
  return found->second;
}

std::string_view TextOf(const TERec& te) {
  // hText is a public field, so it is verified at each read. The view answered borrows the block's
  // bytes and must not be used after the block is reassigned.
  const memory::HandleBlock* block = memory::VerifyHandle(te.hText, "TextEdit");
  if (block == nullptr || block->IsEmpty() || te.teLength <= 0) return {};
  const std::span<const uint8_t> bytes = block->Bytes();
  return {reinterpret_cast<const char*>(bytes.data()),
          std::min(bytes.size(), static_cast<std::size_t>(te.teLength))};
}

std::size_t Replace(TERec& te, std::size_t from, std::size_t to, std::string_view insertion) {
  const std::string_view old = TextOf(te);
  to = std::min(to, old.size());
  // Clamping the end before the start keeps the range ordered and inside the text: with 5 bytes, 8
  // to 20 becomes 5 to 5, an append.
  from = std::min(from, to);
  const std::size_t kept = old.size() - (to - from);
  // With 32760 bytes kept, only 7 of a 10-byte insertion go in; the text after the range is kept
  // whole. The inner min keeps the unsigned subtraction from wrapping.
  const std::size_t inserted = std::min(insertion.size(), kMaxLength - std::min(kept, kMaxLength));
  // Built apart from the block, since old still views the bytes that Assign replaces.
  std::string text;
  text.reserve(kept + inserted);
  text.append(old.substr(0, from)).append(insertion.substr(0, inserted)).append(old.substr(to));
  if (memory::HandleBlock* block = memory::VerifyHandle(te.hText, "TextEdit"))
    block->Assign(AsBytes(text));
  te.teLength = static_cast<short>(text.size());
  LayOut(te, text);
  return inserted;
}

}  // namespace textedit

TEHandle TENew(const Rect* destRect, const Rect* viewRect) {
  // Checked before anything is allocated, so a null answer leaves no blocks behind.
  if (!core::Given(destRect, "TENew") || !core::Given(viewRect, "TENew") ||
      core::InjectedFailure(sim::Api::TENew))
    return nullptr;
  memory::HandleBlock& record = memory::NewHandleBlock();
  record.Allocate(sizeof(TERec), 0);
  memory::HandleBlock& text = memory::NewHandleBlock();
  text.Allocate(0, 0);
  auto hTE = reinterpret_cast<TEHandle>(record.AsHandle());
  TERec& te = **hTE;

  // The font is copied from the port that is current now; a later font change in the port doesn't
  // reach this record, which goes on drawing into the same port.
  OpaqueGrafPtr& port = qd::CurrentPort();
  const font::FontSpec spec = font::FontOfPort(*port.state);
  const font::Metrics metrics = font::MetricsOf(spec);
  te.destRect = *destRect;
  te.viewRect = *viewRect;
  te.lineHeight = static_cast<short>(metrics.ascent + metrics.descent + metrics.leading);
  te.fontAscent = static_cast<short>(metrics.ascent);
  te.just = teFlushDefault;
  te.hText = text.AsHandle();
  // TEClick takes a negative clickLoc as no click yet, so a first click can't count as double.
  te.clickLoc = -1;
  te.txFont = spec.family;
  te.txFace = spec.face;
  te.txSize = spec.size;
  te.txMode = port.state->textMode;
  te.inPort = &port;
  textedit::LayOut(te, {});

  textedit::TextEditRecord* object =
      core::AddRecord(std::make_unique<textedit::TextEditRecord>(hTE));
  textedit::State().records[hTE] = object;
  return hTE;
}

void TEDispose(TEHandle hTE) {
  textedit::TextEditRecord* record = textedit::VerifyRecord(hTE, "TEDispose");
  if (record == nullptr) return;
  // The text handle is reached through the record's, so it has to go first.
  DisposeHandle((*hTE)->hText);
  DisposeHandle(reinterpret_cast<Handle>(hTE));
  // Without tombstones the record is forgotten, and so is its handle.
  if (!core::TheWorld().Config().keepTombstones) textedit::State().records.erase(hTE);
  core::DisposeRecord(*record);
}

void TESetText(const void* text, long length, TEHandle hTE) {
  textedit::TextEditRecord* record = textedit::VerifyRecord(hTE, "TESetText");
  // A length of 0 is accepted even with null text and empties the record.
  if (record == nullptr || length < 0 || (length > 0 && !core::Given(text, "TESetText"))) return;
  TERec& te = **hTE;
  const std::size_t inserted =
      textedit::Replace(te, 0, textedit::TextOf(te).size(),
                        {static_cast<const char*>(text), static_cast<std::size_t>(length)});
  // The caret ends up after the text; nothing is scrolled or redrawn here.
  te.selStart = te.selEnd = static_cast<short>(inserted);
}

// Hands out the record's own text handle, not a copy; TEDispose disposes it.
CharsHandle TEGetText(TEHandle hTE) {
  return textedit::VerifyRecord(hTE, "TEGetText") != nullptr ? (*hTE)->hText : nullptr;
}

// Recomputes the line starts from the record's present text, destination and font, without
// redrawing.
void TECalText(TEHandle hTE) {
  if (textedit::VerifyRecord(hTE, "TECalText") == nullptr) return;
  TERec& te = **hTE;
  textedit::LayOut(te, textedit::TextOf(te));
}

namespace textedit {

Selection SelectionOf(const TERec& te) {
  const auto length = static_cast<long>(TextOf(te).size());
  // Stored ends of 9 and -2 over 5 bytes clamp to 5 and 0, then come out ordered as 0 to 5.
  const long a = std::clamp<long>(te.selStart, 0, length);
  const long b = std::clamp<long>(te.selEnd, 0, length);
  return {static_cast<std::size_t>(std::min(a, b)), static_cast<std::size_t>(std::max(a, b))};
}

// Orders the ends but doesn't clamp them to the text; callers pass offsets that lie within it.
void Select(TERec& te, std::size_t from, std::size_t to) {
  te.selStart = static_cast<short>(std::min(from, to));
  te.selEnd = static_cast<short>(std::max(from, to));
}

}  // namespace textedit
