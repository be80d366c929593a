// Selection, justification, font, bounds and hiding of the platform text edit.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <mac/Appearance.h>
#include <mac/Fonts.h>
#include <mac/Script.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/drawing/MacFonts.h"
#include "carbon/items/ItemBounds.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/items/TextEditDrawingState.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/Geometry.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

// Offsets from this value up would turn negative as int32_t, so GetEngineSelection treats them as
// no selection.
constexpr TXNOffset kFirstInvalidOffset = 0x80000000u;
constexpr int kScriptCount = 32;

// How each justification lays out on either engine; the last row serves every other value.
struct JustifyRow {
  int32_t justify;
  short recordAlignment;
  UInt32 engineJustification;
  // 1: no automatic wrap.
  UInt32 engineNoWrap;
};
constexpr JustifyRow kJustifyRows[] = {
    {0, teFlushLeft, 1, 1},
    {1, teCenter, 4, 0},
    {2, teFlushRight, 2, 0},
    {-1, teFlushLeft, 1, 1},
};

// The search leaves out the last row, so a miss ends on that row and the result can always be
// dereferenced. A justify of 5 is compared with 0, 1 and 2 and then gets the -1 row: flush left,
// no wrap.
const JustifyRow& JustifyRowOf(int32_t justify) {
  const auto* row = std::find_if(std::begin(kJustifyRows), std::end(kJustifyRows) - 1,
                                 [justify](const JustifyRow& r) { return r.justify == justify; });
  return *row;
}

Rect Shifted(Rect rect, int32_t dh) {
  // Both ends move together; a wrap past the 16-bit range comes back on the shift back.
  rect.left = static_cast<short>(rect.left + dh);
  rect.right = static_cast<short>(rect.right + dh);
  return rect;
}

// Makes a 16.16 fixed-point number: 12 becomes 0x000C0000. The shift is done unsigned because
// shifting a negative signed value is not portable.
Fixed ToFixed(int32_t size) {
  return static_cast<Fixed>(static_cast<uint32_t>(size) << 16);
}

}  // namespace

// Gives the selection in the engine's own order. On MLTE one offset out of range turns both into
// 0, so callers never see half a selection.
void MacTextEdit::GetEngineSelection(int32_t& start, int32_t& end) const {
  if (usesMLTE_) {
    TXNOffset first = 0;
    TXNOffset last = 0;
    TXNGetSelection(txnObject_, &first, &last);
    const bool valid = first < kFirstInvalidOffset && last < kFirstInvalidOffset;
    start = valid ? static_cast<int32_t>(first) : 0;
    end = valid ? static_cast<int32_t>(last) : 0;
    return;
  }
  const TERec& record = Record();
  start = record.selStart;
  end = record.selEnd;
}

// A TextEdit record holds only an ordered range, so selectionReversed_ carries the direction.
// After SetSelectionRange(8, 3) the record has 3 to 8, and the swap here gives 8 and 3 back.
void MacTextEdit::GetSelectionRange(int32_t& start, int32_t& end) const {
  GetEngineSelection(start, end);
  if (selectionReversed_) std::swap(start, end);
}

void MacTextEdit::SetSelectionRange(int32_t start, int32_t end) {
  const TextEditDrawingState state(*this);
  int32_t currentStart = 0;
  int32_t currentEnd = 0;
  GetSelectionRange(currentStart, currentEnd);
  // The comparison includes direction, so 3 to 8 and 8 to 3 count as different selections. An
  // unchanged one sends neither notifier.
  if (currentStart == start && currentEnd == end) return;
  // Taken before the notifier runs, since its callback may destroy this item; after that no member
  // may be touched until IsAlive has confirmed the item.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  SendNotify(kPreSelectionChangeNotifier);
  if (!IsAlive(this, handle)) return;
  if (usesMLTE_) {
    TXNSetSelection(txnObject_, static_cast<TXNOffset>(start), static_cast<TXNOffset>(end));
    TXNShowSelection(txnObject_, false);
  } else {
    Record();
    // TESetSelect wants the smaller offset first, so the direction has to be saved before the ends
    // are sorted.
    selectionReversed_ = start > end;
    TESetSelect(std::min(start, end), std::max(start, end), teHandle_);
  }
  SendNotify(kTextSelectionChangeNotifier);
}

void MacTextEdit::SetJustify(int32_t justify) {
  ZEKTextEdit::SetJustify(justify);
  const JustifyRow& row = JustifyRowOf(justify);
  if (usesMLTE_) {
    const ObjectControlSaver saver(txnObject_);
    const TXNControlTag tags[] = {kTXNJustificationTag, kTXNWordWrapStateTag};
    TXNControlData values[std::size(tags)];
    values[0].uValue = row.engineJustification;
    // Justify 0 is the one value that depends on the item: a multi-line type wraps, while other
    // types take the row's 1. A justify of -1 has the same row values but never wraps, even in a
    // multi-line type.
    values[1].uValue = justify == 0 && IsMultiLineType() ? 0 : row.engineNoWrap;
    // The false leaves the object's other controls as they are; only the two tags listed are
    // changed.
    ThrowIfOSStatus(TXNSetTXNObjectControls(txnObject_, false, std::size(tags), tags, values));
    return;
  }
  {
    const TextEditDrawingState state(*this);
    Record();
    TESetAlignment(row.recordAlignment, teHandle_);
  }
  // Setting the bounds to their present value runs PlaceEngineFrame again, whose TECalText lays
  // the lines out anew. The block above ends first, so its drawing state is already released.
  SetBoundsRect(GetBoundsRect());
  Invalidate();
}

void MacTextEdit::SetFont(int32_t font) {
  ZEKTextEdit::SetFont(font);
  if (usesMLTE_) {
    ApplyEngineFont();
  } else if (teHandle_ != nullptr) {
    ApplyRecordFont();
  }
}

// Resolves the item's font, then applies name, size and style to the whole text, from offset 0 to
// the end. A negative resolved size marks a theme font, and the family field is then a ThemeFontID
// rather than a font family number.
void MacTextEdit::ApplyEngineFont() {
  // The multi-line static's object is read-only; its font is the item's to set.
  const ObjectControlSaver writable(txnObject_);
  const ZEKFontRecord font = ResolveZEKFont(GetFont(), IsRomanInputForced(), GetText());
  const bool themeFont = font.size < 0;
  Str255 name{};
  SInt16 size = 0;
  Style style = 0;
  if (themeFont) {
    const auto keyboardScript = static_cast<ScriptCode>(GetScriptManagerVariable(smKeyScript));
    ThrowIfOSStatus(
        GetThemeFont(static_cast<ThemeFontID>(font.family), keyboardScript, name, &size, &style));
  } else {
    GetFontName(ZEKGeometry::ClampToShort(font.family), name);
    size = ZEKGeometry::ClampToShort(font.size);
    style = static_cast<Style>(font.style & 0xFF);
  }
  TXNTypeAttributes attributes[3]{};
  attributes[0] = {kTXNQDFontNameAttribute, sizeof(Str255), {}};
  // The name travels by pointer while size and style travel by value, so the name buffer has to
  // stay alive until TXNSetTypeAttributes returns.
  attributes[0].data.dataPtr = name;
  attributes[1] = {kTXNQDFontSizeAttribute, sizeof(Fixed), {}};
  attributes[1].data.dataValue = static_cast<UInt32>(ToFixed(size));
  attributes[2] = {kTXNQDFontStyleAttribute, sizeof(Style), {}};
  attributes[2].data.dataValue = style;
  ThrowIfOSStatus(
      TXNSetTypeAttributes(txnObject_, std::size(attributes), attributes, 0, kTXNEndOffset));
  if (!themeFont) return;
  // Text in any script falls back to the theme font's family for that script.
  TXNMacOSPreferredFontDescription defaults[kScriptCount]{};
  for (int script = 0; script < kScriptCount; ++script) {
    Str255 scriptName{};
    SInt16 scriptSize = 0;
    Style scriptStyle = 0;
    short family = 0;
    // A script without a theme font keeps the default family 0.
    if (GetThemeFont(static_cast<ThemeFontID>(font.family), static_cast<ScriptCode>(script),
                     scriptName, &scriptSize, &scriptStyle) == noErr) {
      GetFNum(scriptName, &family);
    }
    // Only the family differs from script to script. Size and style are those found above for the
    // keyboard script, so mixed text keeps one size.
    defaults[script] = {static_cast<UInt32>(family), ToFixed(size),
                        static_cast<TextEncoding>(script), style};
  }
  ThrowIfOSStatus(TXNSetFontDefaults(txnObject_, kScriptCount, defaults));
}

// Sets the font in the window's port first and then copies the port's font, face and size into the
// record. The drawer must live through the whole method, because it makes that port current for
// the setting, the reading back and the measuring.
void MacTextEdit::ApplyRecordFont() {
  MacDrawer drawer(GetWindowPortOf(GetWindowRef()), GetBoundsRect(), GetFont(),
                   IsRomanInputForced(), DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  const bool password = IsPassword() || IsItemType(ZEKItemType::kPasswordTextEdit);
  if (password) {
    // The system font, whatever the item's font code: bullets need no script's font.
    Str255 name{};
    SInt16 size = 0;
    Style style = 0;
    if (GetThemeFont(kThemeSystemFont, smRoman, name, &size, &style) == noErr) {
      short family = 0;
      GetFNum(name, &family);
      TextFont(family);
      TextSize(size);
      TextFace(style);
    }
  } else {
    drawer.ApplyFontForText(GetFont(), GetText());
  }
  TERec& record = Record();
  const GrafPtr port = CurrentPort();
  record.txFont = GetPortTextFont(port);
  record.txFace = GetPortTextFace(port);
  record.txSize = GetPortTextSize(port);
  if (password) {
    FontInfo info{};
    GetFontInfo(&info);
    // The sum is kept at 1 or more so that a font reporting no height still gives usable lines. An
    // ascent of 12, descent of 3 and leading of 1 give 16.
    record.lineHeight = static_cast<short>(std::max(1, info.ascent + info.descent + info.leading));
    record.fontAscent = info.ascent;
  } else {
    ZEKFontMetrics metrics{};
    drawer.GetFontMetrics(metrics);
    record.lineHeight = static_cast<short>(std::max(1, metrics.height + metrics.leading));
    record.fontAscent = static_cast<short>(metrics.ascent);
  }
  // Line starts computed with the old font no longer fit, so they are worked out again before the
  // redraw.
  TECalText(teHandle_);
  Invalidate();
}

void MacTextEdit::SetRomanInputExempt(bool exempt) {
  ZEKTextEdit::SetRomanInputExempt(exempt);
  // The record's font follows forced Roman input.
  if (!usesMLTE_) SetFont(GetFont());
}

void MacTextEdit::SetBoundsRect(const ZEKRect& rect) {
  // Must come before the bounds change, while the item still has its old rectangle.
  // PlaceEngineFrame comes after it, because the text rectangle is derived from the new bounds.
  InvalidateItemBounds(*this);
  // Stored directly: laying the text out again sends no bounds notifier.
  ZEKBase::SetBoundsRect(rect);
  ValidateItemBounds(*this);
  PlaceEngineFrame();
  ClearNeedsUpdate();
  Invalidate();
}

void MacTextEdit::PlaceEngineFrame() {
  Rect destination;
  Rect view;
  GetTextRect(destination, view);
  // A frame that is shifted away stays shifted when the item is moved or laid out again; only
  // ShiftFrameOffscreen changes that state.
  const int32_t shift = frameShifted_ ? kOffscreenShift : 0;
  if (usesMLTE_) {
    TXNSetFrameBounds(txnObject_, view.top, view.left + shift, view.bottom, view.right + shift,
                      txnFrameID_);
    return;
  }
  TERec& record = Record();
  RoundViewToLines(view, LineHeightOf(RecordFontMetrics()));
  record.destRect = Shifted(destination, shift);
  record.viewRect = Shifted(view, shift);
  TECalText(teHandle_);
}

bool MacTextEdit::IsFrameOnScreen() const {
  return !frameShifted_;
}

void MacTextEdit::ShiftFrameOffscreen(bool back) {
  // Goes on only when the request changes something: back needs a shifted frame, away needs an
  // unshifted one. Repeated calls therefore cannot add up shifts.
  if (frameShifted_ != back) return;
  frameShifted_ = !back;
  const int32_t shift = back ? -kOffscreenShift : kOffscreenShift;
  if (usesMLTE_) {
    Rect destination;
    Rect view;
    GetTextRect(destination, view);
    // MLTE takes absolute positions, so the present shift is added to the new one: going away
    // gives 0 + kOffscreenShift, coming back gives kOffscreenShift - kOffscreenShift = 0.
    const int32_t from = back ? kOffscreenShift : 0;
    TXNSetFrameBounds(txnObject_, view.top, view.left + from + shift, view.bottom,
                      view.right + from + shift, txnFrameID_);
    return;
  }
  TERec& record = Record();
  // Both rectangles move by the same amount instead of being computed again, which keeps the
  // scroll position, the distance between their tops. The width is unchanged, so no new line
  // breaks are needed.
  record.destRect = Shifted(record.destRect, shift);
  record.viewRect = Shifted(record.viewRect, shift);
}

void MacTextEdit::Show(bool show) {
  if (IsVisible() == show) return;
  if (!usesMLTE_) Record();
  ZEKTextEdit::Show(show);
  if (show) {
    if (!IsFrameOnScreen()) ShiftFrameOffscreen(true);
    Invalidate();
    return;
  }
  const ZEKSpace::CallbackTarget* handle = GetRef();
  Activate(false);
  // Deactivating may end with the item destroyed, so the frame is touched only if it is still
  // alive.
  if (!IsAlive(this, handle)) return;
  if (IsFrameOnScreen()) ShiftFrameOffscreen(false);
  Redraw();
}

void MacTextEdit::FitDestRectToText() {
  if (usesMLTE_ || multiLine_) return;
  TERec& record = Record();
  const TextEditDrawingState state(*this);
  const ZEKString& working = WorkingText();
  // TextWidth counts bytes in a short, so longer text is measured by its first 32767 bytes.
  const auto length = static_cast<short>(std::min<std::size_t>(working.NarrowLength(), 32767));
  // A password shows one bullet per byte.
  const std::string shown =
      IsPassword() ? std::string(static_cast<std::size_t>(length), static_cast<char>(kBullet))
                   : std::string(working.NarrowData(), static_cast<std::size_t>(length));
  const int32_t width = TextWidth(shown.data(), 0, length);
  const int32_t viewWidth = int32_t{record.viewRect.right} - record.viewRect.left;
  const int32_t margin = DialogContext::IsSystem10OrLater() ? 2 : 1;
  // With a view 100 wide and the margin at 2, text 140 wide gives a destination of 142, and text
  // 60 wide gives 100. Never going below the view's width keeps centred and right-aligned text
  // placed against the whole view.
  const int32_t right = record.destRect.left + (width < viewWidth ? viewWidth : width + margin);
  record.destRect.right = ZEKGeometry::ClampToShort(right);
}
