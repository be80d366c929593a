// The platform static text: a TextEdit record drawn before 10.0, the theme text box from 10.0 on,
// with the text cut at the end or in the middle to fit.
#include "carbon/items/MacTextStatic.h"

#include <optional>

#include <mac/Appearance.h>
#include <mac/CoreFoundation.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/drawing/MacFonts.h"
#include "carbon/items/LabelClick.h"
#include "carbon/items/WindowPortDrawer.h"
#include "carbon/windows/ItemBackground.h"
#include "carbon/windows/MacRect.h"
#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ZEKStringCF.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawerSavers.h"

namespace {

// The tracker action mask of the mouse-down action alone.
constexpr uint32_t kMouseDownMask = 4;
// This value is compared with the whole style, while kNoTruncationBit, also 1, is tested as a bit.
// Style 5 (1 + 4) therefore turns truncation off but does not count as the never-wrap style.
constexpr int32_t kNeverWrapStyle = 1;
constexpr int32_t kNoTruncationBit = 1;
constexpr int32_t kTruncateEndBit = 4;
constexpr int32_t kTruncateMiddleBit = 8;
constexpr int32_t kNeverWrapReach = 1000;
constexpr int16_t kGreyTextMode = 49;
constexpr uint32_t kDialogBackground = 5;
constexpr uint32_t kPopupBackground = 2;
constexpr uint32_t kPopupAltBackground = 11;
constexpr uint32_t kDisabledText = 7;
// The classic record shows at most this many bytes.
constexpr int32_t kClassicTextBytes = 256;

// The routine's address is tested as well as the system version, since a weakly linked routine is
// null where the system library lacks it.
bool HasThemeTextBox() {
  return DrawThemeTextBox != nullptr && DialogContext::IsSystem10OrLater();
}

// Where the style asks for the text to be cut; nothing when it is not cut.
enum class Truncation { kNone, kEnd, kMiddle };

// The order of the tests settles mixed styles: bit 1 beats both cuts, and the end beats the
// middle. Style 12 (4 + 8) cuts at the end, style 13 not at all.
Truncation TruncationOf(int32_t style) {
  if ((style & kNoTruncationBit) != 0) return Truncation::kNone;
  if ((style & kTruncateEndBit) != 0) return Truncation::kEnd;
  if ((style & kTruncateMiddleBit) != 0) return Truncation::kMiddle;
  return Truncation::kNone;
}

// The theme text box's justification for the item's.
SInt16 ThemeJustification(int32_t justify) {
  switch (justify) {
    case 0:
      return teFlushLeft;
    case 1:
      return teCenter;
    case 2:
      return teFlushRight;
    default:
      return teFlushDefault;
  }
}

// A mutable copy of the text as a platform string, released when the block ends.
class MutableTextCopy : public Tessel::NoCopy {
 public:
  // If the platform string cannot be made, copy_ stays null, so users must test Get() first. The
  // source string is released as soon as it is copied; the length limit 0 means the copy may grow
  // freely.
  explicit MutableTextCopy(const ZEKString& text) {
    CFStringRef string = ZEKStringCF::Create(text);
    if (string == nullptr) return;
    copy_ = CFStringCreateMutableCopy(nullptr, 0, string);
    CFRelease(string);
  }
  ~MutableTextCopy() {
    if (copy_ != nullptr) CFRelease(copy_);
  }
  CFMutableStringRef Get() const { return copy_; }

 private:
  CFMutableStringRef copy_ = nullptr;
};

}  // namespace

MacTextStatic::MacTextStatic(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                             InitProc initProc, uintptr_t userData, uint32_t options)
    : MacTextEdit(dialog, id, bounds, initProc, userData, options) {
  SetMask(kMouseDownMask);
  SetCursorID(0, kArrowCursor);
  SetItemType(kTypeName);
}

MacTextStatic::~MacTextStatic() {
  BeginDestroy();
}

KXErr MacTextStatic::DefaultInit() {
  const KXErr result = MacTextEdit::DefaultInit();
  if (result == 0) {
    // Deactivating the record hides its caret and selection, and automatic scrolling is turned off
    // so that TextEdit does not move the text within the view. Both need the record, hence only
    // after the base has succeeded.
    TEDeactivate(GetTEHandle());
    TEAutoView(false, GetTEHandle());
  }
  return result;
}

// Calls ZEKEdgeItem directly, so the MacTextEdit level is passed over. InvalidateTextRect takes
// the same path, which makes a text change invalidate as the whole item does.
void MacTextStatic::Invalidate() {
  ZEKEdgeItem::Invalidate();
}

void MacTextStatic::InvalidateTextRect() {
  ZEKEdgeItem::Invalidate();
}

// Setting the state it already has does nothing; a real change goes straight to ZEKBase.
void MacTextStatic::Enable(bool enable) {
  if (enable != IsEnabled()) ZEKBase::Enable(enable);
}

void MacTextStatic::GetTextRect(Rect& destination, Rect& view) const {
  Rect rect = ToMacRect(GetBoundsRect());
  // The right edge moves 1000 pixels out, so TextEdit breaks lines only far beyond the item: a
  // right edge of 200 becomes 1200. Destination and view get the same rectangle.
  if (GetItemStyle() == kNeverWrapStyle) rect.right += kNeverWrapReach;
  destination = rect;
  view = rect;
}

void MacTextStatic::SetItemStyle(int32_t style) {
  // The style must be stored first, because GetTextRect reads it back to choose the width. The
  // record's line breaks depend on that width, so TECalText works them out again once the
  // rectangles are set.
  ZEKItem::SetItemStyle(style);
  TERec& record = Record();
  GetTextRect(record.destRect, record.viewRect);
  TECalText(GetTEHandle());
}

// From 10.0 on the working text is the one to read, since SetText no longer passes the text to
// MacTextEdit there.
ZEKString MacTextStatic::GetText() const {
  return DialogContext::IsSystem10OrLater() ? WorkingText() : MacTextEdit::GetText();
}

void MacTextStatic::SetText(const ZEKString& text) {
  if (!DialogContext::IsSystem10OrLater()) MacTextEdit::SetText(text);
  // The comparison uses the stored form of the text, the same form WorkingText holds, so setting
  // an equal text again ends here without a redraw.
  const ZEKString copy = StoredTextOf(text);
  if (!(copy != WorkingText())) return;
  WorkingText() = copy;
  // The ZEKTextEdit level is called by name in order to skip MacTextEdit::SetText, which has its
  // turn above, before 10.0 only.
  ZEKTextEdit::SetText(copy);
  if (ZEKString::HasUnicodeSuite()) SetFont(GetFont());
  if (IsEnabled() && IsVisible()) InvalidateTextRect();
}

// The height is that of one line, font height plus leading, and the width that of the whole text.
// The font has to be in use before the port measures. The height is summed in 64 bits and both
// results are clamped to the 16-bit range of a point.
void MacTextStatic::GetBestSize(ZEKPoint& size) {
  MacDrawer port = MakeWindowPortDrawer(*this);
  const ZEKString text = GetText();
  UseZEKFont(GetFont(), IsRomanInputForced(), text);
  ZEKFontMetrics metrics{};
  port.GetFontMetrics(metrics);
  size.v = ZEKGeometry::ClampToShort(int64_t{metrics.height} + metrics.leading);
  size.h = ZEKGeometry::ClampToShort(port.GetTextWidth(text));
}

bool MacTextStatic::DefaultTrack(ZEKTracker* tracker) {
  return LabelClick::Track(tracker);
}

void MacTextStatic::DefaultNotify(ZEKNotifier* notifier) {
  LabelClick::Notify(*this, notifier);
}

// Clears the area, picks the background colour code and hands over to one of the two drawing
// methods. The saver puts the drawer's state back on return, so those methods may change colours
// freely.
void MacTextStatic::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const ZEKDrawerStateSaver saved(*drawer);
  const ZEKString text = GetText();
  if (ZEKString::HasUnicodeSuite()) drawer->ApplyFontForText(GetFont(), text);
  const ZEKRect area = drawer->GetBoundsRect();
  drawer->ClearRect(area);
  uint32_t background = kDialogBackground;
  // Without the flag the dialog background 5 stays; with it, ReturnZeroB chooses between 2 and 11.
  if (GetTextItemFlag()) background = ReturnZeroB() ? kPopupBackground : kPopupAltBackground;
  if (HasThemeTextBox()) {
    DrawThemeText(*drawer, text, background);
  } else {
    DrawClassicText(*drawer, text, background);
  }
}

void MacTextStatic::DrawClassicText(ZEKDrawer& drawer, const ZEKString& text, uint32_t background) {
  char bytes[kClassicTextBytes];
  // The text is cut to the buffer's size first; the script is passed on with the bytes so that the
  // rebuilt string keeps its encoding.
  text.CopyNarrow(bytes, kClassicTextBytes);
  ZEKString shown(bytes, text.GetScript());
  const Truncation truncation = TruncationOf(GetItemStyle());
  if (truncation != Truncation::kNone) {
    ZEKPoint best{};
    GetBestSize(best);
    const int32_t width = int32_t{GetBoundsRect().right} - GetBoundsRect().left;
    // Only a text wider than the item is shortened: with a width of 100, a best width of 120 is
    // cut and one of 100 is left whole.
    if (width < best.h) {
      MacDrawer port = MakeWindowPortDrawer(*this);
      UseZEKFont(GetFont(), IsRomanInputForced(), shown);
      ZEKString shortened;
      // The last argument is 1 for a cut at the end and 0 for the middle. When the call fails, the
      // uncut text is kept.
      if (port.TruncateTextToWidth(shown, width, shortened,
                                   truncation == Truncation::kEnd ? 1 : 0)) {
        shown = shortened;
      }
    }
  }
  // From 10.0 on the record does not follow SetText: the shown text is set here in any case.
  TESetText(shown.NarrowData(), static_cast<long>(shown.NarrowLength()), GetTEHandle());
  // A hidden item stops only here, after its record has been given the current text.
  if (!IsVisible()) return;
  if (!IsEnabled()) drawer.SetColor(kDisabledText);
  // This object has to live until TEUpdate has drawn, so it is a named local and not a temporary.
  const ItemBackground back(background);
  const Rect bounds = ToMacRect(GetBoundsRect());
  TEUpdate(&bounds, GetTEHandle());
}

void MacTextStatic::DrawThemeText(ZEKDrawer& drawer, const ZEKString& text, uint32_t background) {
  if (!IsEnabled()) TextMode(kGreyTextMode);
  const ThemeFontID font = ThemeFontOf(ResolveZEKFont(GetFont(), IsRomanInputForced(), text));
  if (!IsVisible()) return;
  const MutableTextCopy copy(text);
  // Without a copy no text is drawn; the area has already been cleared by DefaultDraw.
  if (copy.Get() == nullptr) return;
  const ThemeDrawState state = IsEnabled() ? kThemeStateActive : kThemeStateInactive;
  const Rect bounds = ToMacRect(GetBoundsRect());
  const Truncation truncation = TruncationOf(GetItemStyle());
  // TruncateThemeText shortens the string in place, which is why a mutable copy is made. Where the
  // routine is missing, the text is drawn uncut.
  if (truncation != Truncation::kNone && TruncateThemeText != nullptr) {
    TruncateThemeText(copy.Get(), font, state, static_cast<SInt16>(bounds.right - bounds.left),
                      truncation == Truncation::kEnd ? truncEnd : truncMiddle, nullptr);
  }
  // Held outside the branch so that the background, when one is set, is still in force while the
  // text box is drawn. Items with the flag fill their area themselves instead and leave this
  // empty.
  std::optional<ItemBackground> back;
  if (GetTextItemFlag()) {
    ZEKRGBColor fill{};
    if (ZEKColorToRGB(background, fill)) drawer.SetRGBColor(fill);
    drawer.FillRect(drawer.GetBoundsRect());
  } else {
    back.emplace(background);
  }
  // The true argument asks for wrapping at the width of the box.
  DrawThemeTextBox(copy.Get(), font, state, true, &bounds, ThemeJustification(GetJustify()),
                   nullptr);
}

MacTextStaticMultiLine::MacTextStaticMultiLine(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                               InitProc initProc, uintptr_t userData,
                                               uint32_t options)
    : MacTextEditMultiLine(dialog, id, bounds, initProc, userData,
                           options | ZEKTextEdit::kReadOnlyOption) {
  SetItemType(kTypeName);
  SetCursorID(0, kArrowCursor);
  SetBackColor(kDialogBackground);
}

MacTextStaticMultiLine::~MacTextStaticMultiLine() {
  BeginDestroy();
}

void MacTextStaticMultiLine::AdjustFrameOptions(TXNFrameOptions& options) const {
  // The base fills in its options first; the two masks are then added to them and replace none.
  MacTextEditMultiLine::AdjustFrameOptions(options);
  options |= kTXNReadOnlyMask | kTXNNoSelectionMask;
}

// Without MLTE, or without a tracker, nothing is handled. With it, only mouse-down and character
// actions go on, and they go to MacTextEdit, past the multi-line class's own level.
bool MacTextStaticMultiLine::DefaultTrack(ZEKTracker* tracker) {
  if (!UsesMLTE() || tracker == nullptr) return false;
  if (!tracker->TestAction(TrackerAction::kMouseDown) &&
      !tracker->TestAction(TrackerAction::kCharacter)) {
    return false;
  }
  return MacTextEdit::DefaultTrack(tracker);
}

void MacTextStaticMultiLine::TrackTextSelection(ZEKPoint point, bool extend) {
  // MLTE does its own click handling and wants a platform point; otherwise the inherited selection
  // tracking runs.
  if (UsesMLTE()) {
    MacTextEdit::DoTextClick(ToMacPoint(point), extend);
    return;
  }
  MacTextEdit::TrackTextSelection(point, extend);
}
