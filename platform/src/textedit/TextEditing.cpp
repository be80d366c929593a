// Editing a TextEdit record: keys, the selection, and the private scrap traded with the
// clipboard's 'TEXT'. Every edit lays the text out again, keeps the selection in view and redraws.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/Arguments.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "mac/Scrap.h"
#include "textedit/TextEditDrawing.h"
#include "textedit/TextEditRecord.h"
#include "textedit/TextEditState.h"
#include "textedit/TextLayout.h"

namespace textedit {

namespace {

constexpr CharParameter kBackspace = 8;
constexpr CharParameter kTab = 9;
constexpr CharParameter kReturn = 13;
constexpr CharParameter kLeftArrow = 28;
constexpr CharParameter kRightArrow = 29;
constexpr CharParameter kUpArrow = 30;
constexpr CharParameter kDownArrow = 31;
constexpr CharParameter kDelete = 0x7F;

std::string& Scrap() {
  return core::TheWorld().textEdit.scrap;
}

void CopySelection(const TERec& te) {
  const Selection sel = SelectionOf(te);
  Scrap() = std::string(TextOf(te).substr(sel.from, sel.to - sel.from));
}

void Changed(TextEditRecord& record, const char* api) {
  ShowSelection(**record.handle);
  Redraw(record, api);
}

void ReplaceSelection(TextEditRecord& record, std::string_view insertion, const char* api) {
  TERec& te = **record.handle;
  const Selection sel = SelectionOf(te);
  const std::size_t at = sel.from + Replace(te, sel.from, sel.to, insertion);
  Select(te, at, at);
  Changed(record, api);
}

// Where a vertical arrow takes the caret: the same left edge one line up or down.
std::size_t LineAway(const TERec& te, std::string_view text, std::size_t from, int lines) {
  const Point at = PointOf(te, text, from);
  return OffsetAt(te, text,
                  {static_cast<short>(at.v - te.lineHeight / 2 + lines * te.lineHeight), at.h});
}

void Arrow(TextEditRecord& record, CharParameter key) {
  TERec& te = **record.handle;
  const std::string_view text = TextOf(te);
  const Selection sel = SelectionOf(te);
  std::size_t to = 0;
  switch (key) {
    case kLeftArrow:
      to = sel.from != sel.to ? sel.from : PreviousBoundary(te, text, sel.from);
      break;
    case kRightArrow:
      to = sel.from != sel.to ? sel.to : NextBoundary(te, text, sel.to);
      break;
    case kUpArrow:
      to = LineOf(te, sel.from) == 0 ? 0 : LineAway(te, text, sel.from, -1);
      break;
    default:
      to = LineOf(te, sel.to) + 1 >= te.nLines ? text.size() : LineAway(te, text, sel.to, 1);
      break;
  }
  Select(te, to, to);
  Changed(record, "TEKey");
}

// Runs the edit on the record behind the handle; misuse of api otherwise.
template <class Edit>
void OnRecord(TEHandle hTE, const char* api, Edit edit) {
  if (TextEditRecord* record = VerifyRecord(hTE, api)) edit(*record);
}

}  // namespace

}  // namespace textedit

void TESetSelect(long selStart, long selEnd, TEHandle hTE) {
  textedit::OnRecord(hTE, "TESetSelect", [&](textedit::TextEditRecord& record) {
    TERec& te = **hTE;
    const auto length = static_cast<long>(textedit::TextOf(te).size());
    textedit::Select(te, static_cast<std::size_t>(std::clamp(selStart, 0L, length)),
                     static_cast<std::size_t>(std::clamp(selEnd, 0L, length)));
    // Only an active record shows its selection; an inactive one redraws only when it scrolled.
    const short top = te.destRect.top;
    textedit::ShowSelection(te);
    if (te.active != 0 || te.destRect.top != top) textedit::Redraw(record, "TESetSelect");
  });
}

void TEKey(CharParameter key, TEHandle hTE) {
  textedit::OnRecord(hTE, "TEKey", [&](textedit::TextEditRecord& record) {
    const auto byte = static_cast<CharParameter>(key & 0xFF);
    TERec& te = **hTE;
    if (byte == textedit::kBackspace) {
      const textedit::Selection sel = textedit::SelectionOf(te);
      if (sel.from == sel.to) {
        textedit::Select(te, textedit::PreviousBoundary(te, textedit::TextOf(te), sel.from),
                         sel.to);
      }
      textedit::ReplaceSelection(record, {}, "TEKey");
    } else if (byte >= textedit::kLeftArrow && byte <= textedit::kDownArrow) {
      textedit::Arrow(record, byte);
    } else if (byte == textedit::kTab || byte == textedit::kReturn ||
               (byte >= 0x20 && byte != textedit::kDelete)) {
      const char typed = static_cast<char>(byte);
      textedit::ReplaceSelection(record, {&typed, 1}, "TEKey");
    }
  });
}

void TEInsert(const void* text, long length, TEHandle hTE) {
  textedit::OnRecord(hTE, "TEInsert", [&](textedit::TextEditRecord& record) {
    if (length <= 0 || !core::Given(text, "TEInsert")) return;
    TERec& te = **hTE;
    const textedit::Selection sel = textedit::SelectionOf(te);
    // The text goes in before the selection, which moves along with what follows it.
    const std::size_t inserted = textedit::Replace(
        te, sel.from, sel.from, {static_cast<const char*>(text), static_cast<std::size_t>(length)});
    textedit::Select(te, sel.from + inserted, sel.to + inserted);
    textedit::Changed(record, "TEInsert");
  });
}

void TEDelete(TEHandle hTE) {
  textedit::OnRecord(hTE, "TEDelete", [](textedit::TextEditRecord& record) {
    textedit::ReplaceSelection(record, {}, "TEDelete");
  });
}

void TECopy(TEHandle hTE) {
  textedit::OnRecord(hTE, "TECopy",
                     [&](textedit::TextEditRecord&) { textedit::CopySelection(**hTE); });
}

void TECut(TEHandle hTE) {
  textedit::OnRecord(hTE, "TECut", [&](textedit::TextEditRecord& record) {
    textedit::CopySelection(**hTE);
    textedit::ReplaceSelection(record, {}, "TECut");
  });
}

void TEPaste(TEHandle hTE) {
  textedit::OnRecord(hTE, "TEPaste", [](textedit::TextEditRecord& record) {
    const std::string pasted = textedit::Scrap();
    textedit::ReplaceSelection(record, pasted, "TEPaste");
  });
}

// The clipboard's 'TEXT' becomes the private scrap; without one the private scrap is kept.
OSErr TEFromScrap() {
  ScrapRef scrap = nullptr;
  GetCurrentScrap(&scrap);
  Size size = 0;
  if (const OSStatus status = GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size);
      status != noErr)
    return static_cast<OSErr>(status);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  GetScrapFlavorData(scrap, kScrapFlavorTypeText, &size, bytes.data());
  textedit::Scrap() = std::move(bytes);
  return noErr;
}

// Puts the private scrap on the clipboard as 'TEXT'; the caller clears the clipboard first.
OSErr TEToScrap() {
  ScrapRef scrap = nullptr;
  GetCurrentScrap(&scrap);
  const std::string& bytes = textedit::Scrap();
  return static_cast<OSErr>(PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone,
                                           static_cast<Size>(bytes.size()), bytes.data()));
}
