// Creation, the engine choice and the text of the platform text edit.
#include "carbon/items/MacTextEdit.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <mac/MacMemory.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/MacMenuList.h"
#include "carbon/items/RomanKeyboardLock.h"
#include "carbon/items/TextEditDrawingState.h"
#include "carbon/items/TextItemProcessState.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/GestaltValue.h"
#include "frame/KXErrException.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

// InitMLTE compares this with the system's 'cbon' Gestalt answer; a lower answer leaves every text
// edit on the TextEdit record.
constexpr int32_t kMinimumMLTEVersion = 0x110;
// GetTextRect and CreateTextObject both inset the bounds by this, so the two engines start with
// the same margin.
constexpr int32_t kTextInset = 3;
// A Fixed number has 16 fraction bits, so 0x000C0000 is 12.0 points.
constexpr Fixed kDefaultFontSize = 0x000C0000;
// The record's teLength is 16 bits wide.
constexpr int32_t kMaxRecordLength = 32767;

// A type missing here gets the single-line mask in AdjustFrameOptions.
constexpr const char* kMultiLineTypes[] = {
    "ZEK Text Edit Multi Line Type",
    "ZEK Text Edit Multi Line Read-only Type",
    "ZEK Text Static Multi Line Type",
};

// Set on every new object, in this order.
constexpr TXNControlTag kObjectControlTags[] = {
    kTXNInlineStateTag,           kTXNKeyboardSyncStateTag,
    kTXNUseFontFallBackTag,       kTXNWordWrapStateTag,
    kTXNDrawCaretWhenInactiveTag, kTXNDrawSelectionWhenInactiveTag,
    kTXNSelectionStateTag,        kTXNNoUserIOTag,
};

// The whole text as UTF-16; empty for an empty text.
std::u16string UnicodeTextOf(const ZEKString& text) {
  if (text.IsEmpty()) return {};
  // Converted 8-bit text has at most one unit per byte.
  std::vector<char16_t> buffer(text.Length() + 1);
  // The count includes the place for the closing zero.
  const auto n = static_cast<int32_t>(buffer.size());
  if (text.IsNarrow()) {
    text.GetUnicode(buffer.data(), n);
  } else {
    text.CopyUnicode(buffer.data(), n);
  }
  // Building from the pointer ends the string at the first zero unit and so drops the spare places
  // of the buffer.
  return std::u16string(buffer.data());
}

// The text as 8-bit text in the default script.
ZEKString NarrowTextOf(const ZEKString& text) {
  // Text that is already 8-bit keeps its own script; only converted UTF-16 gets the default one.
  if (text.IsNarrow()) return text;
  // A double-byte script needs up to two bytes per unit.
  std::vector<char> buffer(2 * text.Length() + 1);
  // Three units get a buffer of 7 bytes: two for each and one for the closing zero.
  text.GetCString(buffer.data(), static_cast<int32_t>(buffer.size()));
  return ZEKString(buffer.data(), ZEKString::DefaultScript());
}

// Without a context every option counts as off.
bool HasContextOption(uint32_t option) {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && (context->GetOptions() & option) != 0;
}

}  // namespace

MacTextEdit::MacTextEdit(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                         uintptr_t userData, uint32_t options)
    : ZEKTextEdit(dialog, id, bounds, initProc, userData, options), script_(GetSystemScript()) {
  SetMask(GetMask() | ActionToMask(TrackerAction::kCharacter));
  // Either option is enough to ask for MLTE. The answer is provisional: it stays false when MLTE
  // could not be started, and DefaultInit may still turn it off for the item's type.
  if ((options & kMLTEOption) != 0 || HasContextOption(kContextMLTEOption)) {
    InitMLTE();
    usesMLTE_ = TextItems().mlteInitialized;
  }
}

MacTextEdit::~MacTextEdit() {
  TextItemProcessState& shared = TextItems();
  // The process-wide state outlives this item and would be left with a dangling pointer.
  if (shared.rememberedFocusEdit == this) shared.rememberedFocusEdit = nullptr;
  BeginDestroy();
  editCommandList_.reset();
  if (!usesMLTE_) {
    RomanKeyboardLock::Release();
    if (teHandle_ != nullptr) TEDispose(teHandle_);
  } else {
    // The handler goes before the object it works on and before the UPP it is called through, so
    // no event can arrive in between.
    if (commandHandler_ != nullptr) RemoveEventHandler(commandHandler_);
    if (txnObject_ != nullptr) TXNDeleteObject(txnObject_);
    if (commandHandlerUPP_ != nullptr) DisposeEventHandlerUPP(commandHandlerUPP_);
  }
  // The working text holds a password's real characters, while the record had only bullets.
  if (IsPassword()) WorkingText().Wipe();
}

void MacTextEdit::InitMLTE() {
  TextItemProcessState& shared = TextItems();
  // A failed start leaves the flag false, so the next item that asks for MLTE tries again.
  if (shared.mlteInitialized) return;
  if (GetGestaltValue(kx::FourCC("cbon")) < kMinimumMLTEVersion) return;
  const TXNMacOSPreferredFontDescription font{0, kDefaultFontSize, CreateTextEncoding(0, 0, 0), 0};
  const OSStatus status = TXNInitTextension(&font, 1, 0);
  // An earlier start elsewhere in the process serves just as well.
  shared.mlteInitialized = status == noErr || status == kTXNAlreadyInitializedErr;
}

// Existing items keep their own usesMLTE_, so MLTE edits must be gone before this runs. A later
// edit that asks for MLTE starts it again.
void MacTextEdit::TerminateMLTE() {
  TextItemProcessState& shared = TextItems();
  if (!shared.mlteInitialized) return;
  TXNTerminateTextension();
  shared.mlteInitialized = false;
}

bool MacTextEdit::IsMultiLineType() const {
  return std::any_of(std::begin(kMultiLineTypes), std::end(kMultiLineTypes),
                     [this](const char* type) { return IsItemType(type); });
}

// Bits are only added, so an override can call this and keep what it set itself.
void MacTextEdit::AdjustFrameOptions(TXNFrameOptions& options) const {
  options |= kOutputTextInUnicodeEncodingMask;
  if (!IsMultiLineType()) options |= kTXNSingleLineOnlyMask;
}

void MacTextEdit::ApplyObjectControls(TXNFrameOptions options) {
  const bool wrapsAtView = (options & kTXNAlwaysWrapAtViewEdgeMask) != 0;
  // The values pair with kObjectControlTags by position, and the assertion below checks only the
  // count, not the order. For the word wrap tag 0 means wrapping and 1 none; for the last tag 1
  // makes the object read-only.
  const UInt32 values[] = {0, 1, 1, wrapsAtView ? 0u : 1u, 0, 0, 0, IsReadOnly() ? 1u : 0u};
  static_assert(std::size(values) == std::size(kObjectControlTags));
  TXNControlData data[std::size(values)];
  for (std::size_t i = 0; i < std::size(values); ++i)
    data[i].uValue = values[i];
  SetObjectControlsSeparately(txnObject_, false, std::size(data), kObjectControlTags, data);
  // Read last, so that changes counted up to here lie at the baseline and CanUndo does not offer
  // them.
  undoBaseline_ = TXNGetChangeCount(txnObject_);
}

// Both rectangles start out equal; CreateRecord afterwards rounds only the view.
void MacTextEdit::GetTextRect(Rect& destination, Rect& view) const {
  destination = ToMacRect(ZEKGeometry::InsetRect(GetBoundsRect(), kTextInset));
  view = destination;
}

KXErr MacTextEdit::DefaultInit() {
  Rect destination;
  Rect view;
  GetTextRect(destination, view);
  // The engine is settled here, before either one is made, and MLTE can only be dropped, not
  // gained. A password needs the record because its bullets depend on the working text beside it.
  usesMLTE_ = usesMLTE_ && !IsPassword() && !IsItemType(ZEKItemType::kTextStatic);
  return usesMLTE_ ? CreateTextObject() : CreateRecord(destination, view);
}

KXErr MacTextEdit::CreateTextObject() {
  // A repeated call keeps the existing object and runs only the base initialisation.
  if (txnObject_ != nullptr) return ZEKBase::DefaultInit();
  TXNFrameOptions options = 0;
  AdjustFrameOptions(options);
  const Rect frame = ToMacRect(ZEKGeometry::InsetRect(GetBoundsRect(), kTextInset));
  ThrowIfOSStatus(TXNNewObject(nullptr, GetWindowRef(), &frame, options, kTXNTextEditStyleFrameType,
                               kTXNTextensionFile, kTXNUnicodeEncoding, &txnObject_, &txnFrameID_,
                               nullptr));
  if (txnObject_ == nullptr) return kErrListOutOfMemory;
  SetEngineBackground(GetBackColor());
  enabledBackgroundSet_ = true;
  disabledBackgroundSet_ = false;
  const KXErr result = ZEKBase::DefaultInit();
  // This follows the base initialisation, whatever its result, so changes made to the object there
  // also fall under the undo baseline.
  ApplyObjectControls(options);
  return result;
}

ZEKFontMetrics MacTextEdit::RecordFontMetrics() const {
  ZEKFontMetrics metrics{};
  MacDrawer drawer(GetWindowPortOf(GetWindowRef()), GetBoundsRect(), GetFont(),
                   IsRomanInputForced(), DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  drawer.GetFontMetrics(metrics);
  return metrics;
}

int32_t MacTextEdit::LineHeightOf(const ZEKFontMetrics& metrics) {
  // At least 1, since RoundViewToLines divides by it.
  return std::max(1, metrics.height + metrics.leading);
}

void MacTextEdit::RoundViewToLines(Rect& view, int32_t lineHeight) {
  // With top 10, bottom 50 and a line height of 15, 40 / 15 gives 2 lines and the bottom becomes
  // 40. A view lower than one line grows to a whole line.
  const int32_t lines = std::max(1, (int32_t{view.bottom} - view.top) / lineHeight);
  view.bottom = ZEKGeometry::ClampToShort(int32_t{view.top} + lineHeight * lines);
}

KXErr MacTextEdit::CreateRecord(const Rect& destination, Rect& view) {
  const ZEKFontMetrics metrics = RecordFontMetrics();
  const int32_t lineHeight = LineHeightOf(metrics);
  RoundViewToLines(view, lineHeight);
  {
    // The record takes the port's font when it is made.
    MacDrawer drawer(GetWindowPortOf(GetWindowRef()), GetBoundsRect(), GetFont(),
                     IsRomanInputForced(), DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
    teHandle_ = TENew(&destination, &view);
  }
  if (teHandle_ == nullptr) return kErrListOutOfMemory;
  // Where a line with its leading does not fit, the leading is dropped: with height 12 and leading
  // 3, a destination 14 high is below 15, so the record's line height becomes 12.
  if (int32_t{destination.bottom} - destination.top < lineHeight) {
    Record().lineHeight = static_cast<short>(std::max(1, metrics.height));
  }
  const TextEditDrawingState state(*this);
  // The line starts are computed again now that the line height may have changed.
  TECalText(teHandle_);
  // Lets TextEdit scroll the selection into view by itself.
  TEAutoView(true, teHandle_);
  ShowWorkingText();
  SetJustify(GetJustify());
  return ZEKBase::DefaultInit();
}

ZEKString MacTextEdit::StoredTextOf(const ZEKString& text) const {
  ZEKString copy = text;
  if (ZEKContext* context = ZEKContext::Get(); context != nullptr) {
    // Localising comes before the cut, because it can change the length.
    context->LocalizeString(GetPluginRef(), copy);
  }
  // A maximum of 40000 stays as it is on MLTE but becomes 32767 on the record.
  const int32_t maximum =
      usesMLTE_ ? GetMaxTextLength() : std::min(GetMaxTextLength(), kMaxRecordLength);
  // Cut before the engine and the working text see it, so both hold what was stored.
  if (maximum >= 0 && copy.Length() > static_cast<std::size_t>(maximum)) copy.Truncate(maximum);
  return copy;
}

void MacTextEdit::SetText(const ZEKString& text) {
  const ZEKString copy = StoredTextOf(text);
  if (usesMLTE_) {
    SetEngineText(copy);
  } else {
    SetRecordText(copy);
  }
}

void MacTextEdit::SetEngineText(const ZEKString& copy) {
  const std::u16string units = UnicodeTextOf(copy);
  {
    // A read-only object (the multi-line static's) takes its text from the item all the same.
    const ObjectControlSaver writable(txnObject_);
    // The range from 0 to the end offset replaces the whole text. The size is in bytes, so 5 units
    // are passed as 10.
    ThrowIfOSStatus(TXNSetData(txnObject_, kTXNUnicodeTextData, units.data(),
                               units.size() * sizeof(char16_t), 0, kTXNEndOffset));
  }
  // The notifier this may send reads the new text.
  ZEKTextEdit::SetText(copy);
  if (ZEKString::HasUnicodeSuite()) SetFont(GetFont());
  // An item that is not in use keeps no selection, only a caret at the start.
  if (!IsEnabled() || !IsVisible() || !IsActive()) SetSelectionRange(0, 0);
  // Far more than any text needs, so MLTE stops at the top left and a long text shows its
  // beginning. TXNScroll writes the distance actually moved back into these variables.
  SInt32 vertical = -32000;
  SInt32 horizontal = -32000;
  TXNScroll(txnObject_, kTXNScrollUnitsInViewRects, kTXNScrollUnitsInViewRects, &vertical,
            &horizontal);
  // Text set by the program is not undone.
  undoBaseline_ = TXNGetChangeCount(txnObject_);
}

void MacTextEdit::SetRecordText(const ZEKString& copy) {
  // Called for its exception: without a record, nothing has been changed yet.
  Record();
  // Equal text ends here, with no notifier, redraw or change of selection.
  if (!(copy != WorkingText())) return;
  // The working text is set first because ShowWorkingText fills the record from it.
  WorkingText() = NarrowTextOf(copy);
  FitDestRectToText();
  {
    const TextEditDrawingState state(*this);
    ShowWorkingText();
  }
  // The notifier this may send reads the new text.
  ZEKTextEdit::SetText(copy);
  if (ZEKString::HasUnicodeSuite()) SetFont(GetFont());
  if (IsEnabled() && IsVisible()) {
    InvalidateTextRect();
    if (IsActive()) SelectAll();
  }
}

void MacTextEdit::ShowWorkingText() {
  const ZEKString& working = WorkingText();
  // The record's bytes carry no script, so GetRecordText labels them with this one.
  script_ = working.GetScript();
  if (IsPassword()) {
    // One bullet for each byte, not each character, keeps the record's offsets equal to those of
    // the working text: two double-byte characters show four bullets.
    const std::string bullets(working.NarrowLength(), static_cast<char>(kBullet));
    TESetText(bullets.data(), static_cast<long>(bullets.size()), teHandle_);
  } else {
    TESetText(working.NarrowData(), static_cast<long>(working.NarrowLength()), teHandle_);
  }
  TESetSelect(0, 0, teHandle_);
}

ZEKString MacTextEdit::GetText() const {
  return usesMLTE_ ? GetEngineText() : GetRecordText();
}

ZEKString MacTextEdit::GetRecordText() const {
  const TERec& record = Record();
  // An empty text still carries its script.
  if (record.teLength <= 0) return ZEKString("", static_cast<int16_t>(script_));
  if (IsPassword()) return WorkingText();
  std::string bytes;
  // This handle belongs to the record and must not be disposed, unlike the one in GetEngineText.
  const Handle text = TEGetText(teHandle_);
  if (text != nullptr && *text != nullptr) {
    // The smaller of the two lengths keeps the copy inside the block.
    const auto length = std::min<std::size_t>(static_cast<std::size_t>(record.teLength),
                                              static_cast<std::size_t>(GetHandleSize(text)));
    bytes.assign(*text, length);
  }
  const auto script = static_cast<int16_t>(script_);
  // A first byte without its second is no character yet.
  if (!bytes.empty() && GetCharByteKind(bytes.c_str(), static_cast<int32_t>(bytes.size()) - 1,
                                        script) == kFirstByte) {
    // In a Japanese script the bytes 41 83 come back as 41 alone, since 83 opens a two-byte
    // character.
    bytes.pop_back();
  }
  return ZEKString(bytes.c_str(), script);
}

ZEKString MacTextEdit::GetEngineText() const {
  const ByteCount size = TXNDataSize(txnObject_);
  Handle data = nullptr;
  // A failure does not throw; the result simply stays empty.
  const OSStatus status =
      TXNGetDataEncoded(txnObject_, 0, kTXNEndOffset, &data, kTXNUnicodeTextData);
  ZEKString result;
  if (status == noErr && data != nullptr && size != 0 && *data != nullptr) {
    const auto count = static_cast<std::size_t>(GetHandleSize(data)) / sizeof(char16_t);
    std::u16string units(count, u'\0');
    // The handle's data has no closing zero, which the string supplies for the constructor below.
    std::memcpy(units.data(), *data, count * sizeof(char16_t));
    result = ZEKString(units.c_str());
  }
  // MLTE hands this copy over to the caller, so it is disposed whether or not it was used.
  if (data != nullptr) DisposeHandle(data);
  return result;
}

void MacTextEdit::SetMaxTextLength(int32_t length) {
  // The same ceiling as in StoredTextOf, so Paste on the record also measures against at most
  // 32767.
  ZEKItem::SetMaxTextLength(usesMLTE_ ? length : std::min(length, kMaxRecordLength));
}

// The reference points into a relocatable block: do not keep it across a call that can move or
// resize memory.
TERec& MacTextEdit::Record() const {
  if (teHandle_ == nullptr || *teHandle_ == nullptr) {
    throw Tessel::KXErrException(kErrParameter);
  }
  return **teHandle_;
}

void MacTextEdit::SetEngineBackground(int32_t colorCode) {
  TXNBackground background{};
  background.bgType = kTXNBackgroundTypeRGB;
  GetZEKColorRGB(background.bg.color, static_cast<uint32_t>(colorCode));
  ThrowIfOSStatus(TXNSetBackground(txnObject_, &background));
}
