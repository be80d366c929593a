// The toolkit item handle: the operations every toolkit item serves; what the toolkit does not
// offer changes nothing and answers a fixed value.
#include "toolkit/backend/RYXItemAdapter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/RefTargets.h"
#include "model/dialogs/NumberConversions.h"
#include "toolkit/backend/AdapterTimerTable.h"
#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXHandleRetirement.h"
#include "toolkit/backend/RYXItemColors.h"
#include "toolkit/backend/RYXItemHandlers.h"
#include "toolkit/backend/RYXItemOrderRegistry.h"
#include "toolkit/backend/RYXNarrowText.h"
#include "toolkit/backend/RYXNotifierAdapter.h"
#include "toolkit/backend/RYXRectangles.h"
#include "toolkit/backend/RYXWindowAdapter.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_FontStyleTable.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Window.h"

namespace ZEKSpace {
namespace {

// Throws the toolkit's parameter error for tab-order requests that cannot be served: mixing with
// object-model items, a move across windows, or a move after an item outside the chain. Being
// noreturn, it lets MoveAfterModel end without returning a KXErr.
[[noreturn]] void RefuseModelHalf() {
  throw Tessel::KXErrException(kErrToolkitParameter);
}

// The font styles of the font codes 0 to 12: large, small, bold, italic, monospace.
enum FontKeys : uint8_t { L = 1, S = 2, B = 4, I = 8, M = 16 };
// The position is the font code, so the order of the entries matters: code 5 is L | B, large and
// bold, and code 8 is S | B | I, small, bold and italic. Code 0 has no bits and so yields no
// styles.
constexpr std::array<uint8_t, 13> kFontCodeKeys{
    0,         L,         S,     L | I,     S | I,     L | B,        S | B,
    L | B | I, S | B | I, L | M, L | I | M, L | B | M, L | B | I | M};

// Codes compare unsigned: negative ones have no styles.
std::vector<RYX::ID> FontKeysOf(int32_t code) {
  std::vector<RYX::ID> keys;
  const auto index = static_cast<uint32_t>(code);
  // Code -1 has become 4294967295 by now and 13 is one past the table; both leave here with an
  // empty list, the same result code 0 reaches below.
  if (index >= kFontCodeKeys.size()) return keys;
  const uint8_t bits = kFontCodeKeys[index];
  if (bits & L) keys.push_back(RYX::Keys::StyleLargeFont());
  if (bits & S) keys.push_back(RYX::Keys::StyleSmallFont());
  if (bits & B) keys.push_back(RYX::Keys::StyleBoldFont());
  if (bits & I) keys.push_back(RYX::Keys::StyleItalicFont());
  if (bits & M) keys.push_back(RYX::Keys::StyleMonospaceFont());
  return keys;
}

void SetFontKeys(RYX::Item& item, const std::vector<RYX::ID>& keys) {
  // Set to 0 first, so SetFontStyle gets a defined index even if the lookup leaves it alone.
  uint32_t index = 0;
  RYX::GetFontStyleIndex(keys, index);
  item.SetFontStyle(index);
}

RYX::WideString TextOf(const RYX::Item& item) {
  RYX::WideString text;
  // An item without a title reads as an empty string, and SetTextOf drops the text given to it, so
  // the handle's text calls need no check of their own.
  if (item.HasText(RYX::Keys::TextVisualObjectTitle())) {
    item.GetText(RYX::Keys::TextVisualObjectTitle(), text);
  }
  return text;
}

void SetTextOf(RYX::Item& item, const RYX::WideString& text) {
  if (item.HasText(RYX::Keys::TextVisualObjectTitle())) {
    item.SetText(RYX::Keys::TextVisualObjectTitle(), text);
  }
}

Rect BoundsOf(const RYX::Item& item) {
  Rect bounds{};
  item.GetRect(RYX::Keys::RectItemBoundsInWindow(), bounds);
  return bounds;
}

// The rectangle moved by the change of its top-left corner under convert.
template <typename Convert>
void ConvertRect(ZEKRect& rect, Convert convert) {
  // Only the corner is converted, so width and height stay as they were. If a corner at left 10,
  // top 20 converts to left 110, top 220, the whole rectangle moves by 100 across and 200 down.
  Point corner{rect.top, rect.left};
  convert(corner);
  rect = ToZEKRect(OffsetRect(rect, corner.h - rect.left, corner.v - rect.top));
}

template <typename Convert>
void ConvertPoint(ZEKPoint& point, Convert convert) {
  // Both point types list v before h, so the values are passed vertical first; swapping them would
  // still compile.
  Point converted{point.v, point.h};
  convert(converted);
  point = {converted.v, converted.h};
}

// The window's chain, first made hand-edited, so the next rebuild keeps the edit.
RYX::FocusChain& HandEditedChain(RYX::Window& window) {
  window.SetAutomaticFocusChain(false);
  return window.GetFocusChain(false);
}

}  // namespace

RYXItemAdapter::RYXItemAdapter(RYX::Item* item) : ToolkitAdapter(item) {
  item->AddHandler(RYX::Kind::Destroy, ItemAdapterDestroyHandler(item, this));
}

RYXItemAdapter::~RYXItemAdapter() = default;

void RYXItemAdapter::ApplyDefaultFont(RYX::Item& item) {
  SetFontKeys(item, {RYX::Keys::StyleLargeFont()});
}

uintptr_t RYXItemAdapter::ItemProperty(const RYX::ID& key) const {
  // A stored 0 and a missing word give the same answer, so callers cannot tell "never set" from
  // "set to 0".
  return RYX::TryGetPropertyWord(Item(), key).value_or(0);
}

uintptr_t RYXItemAdapter::GetCallbackUserData() const {
  return ItemProperty(RYX::Keys::ItemUserData());
}

KXPluginRef RYXItemAdapter::GetCallbackPluginRef() const {
  // The item keeps no plugin of its own. It is looked up through the window's handle on each call,
  // so the answer is null while the window has no registered handle.
  RYXWindowAdapter* dialog = FindWindowAdapter(Item().GetWindow());
  return dialog != nullptr ? dialog->GetCallbackPluginRef() : nullptr;
}

uint32_t RYXItemAdapter::CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask,
                                             ZEKTimerProc proc, ZEKTimerAbortProc abortProc) {
  return CreateTimer(delayMs, abortMask, proc, abortProc);
}

void RYXItemAdapter::Destroy() {
  // Fetched before anything is retired: Item() throws once this handle is retired, so the toolkit
  // item's Destroy below has to go through this reference.
  RYX::Item& item = Item();
  // Once dispatch is disabled no destruction event retires the handles: a later call with one
  // would reach the deleted item.
  if (!RYX::EventDispatcher::IsDispatchEnabled() && !item.IsBeingDestroyed())
    RetireItemTreeHandles(item);
  item.Destroy();
}

void RYXItemAdapter::AddItem(ItemRefTarget&) {}

void RYXItemAdapter::RemoveItem(ItemRefTarget&) {}

void RYXItemAdapter::DefaultDraw(ZEKDrawer&) {}

bool RYXItemAdapter::DefaultTrack(ZEKTracker*) {
  return false;
}

// The dialog's procedure hears of the item's notification, else the dialog's default handling.
void RYXItemAdapter::DefaultNotify(NotifierRefTarget& notifier) {
  // The notification ends in one of three ways. Without a dialog handle it is dropped; without a
  // dialog procedure the dialog's default handling runs; with a procedure only that is called, and
  // only for a RYXNotifierAdapter, so a notifier of another class reaches neither.
  RYXWindowAdapter* dialog = FindWindowAdapter(Item().GetWindow());
  if (dialog == nullptr) return;
  const ZEKDialogNotifyProc proc = dialog->GetNotifyProc();
  if (proc == nullptr) {
    dialog->DefaultNotify(notifier);
  } else if (dynamic_cast<RYXNotifierAdapter*>(&notifier) != nullptr) {
    proc(HandleOf(dialog), HandleOf(&notifier));
  }
}

void RYXItemAdapter::SetDrawProc(ZEKItemDrawProc) {}

ZEKItemDrawProc RYXItemAdapter::GetDrawProc() {
  return nullptr;
}

void RYXItemAdapter::SetTrackProc(ZEKItemTrackProc) {}

ZEKItemTrackProc RYXItemAdapter::GetTrackProc() {
  return nullptr;
}

void RYXItemAdapter::SetMask(uint32_t) {}

uint32_t RYXItemAdapter::GetMask() {
  return 0;
}

void RYXItemAdapter::RemoveNotifyHandlers(RYX::Item& item) noexcept {
  // A token of 0 marks a free slot. Clearing each one after removal makes a second call harmless
  // and keeps an old token from being removed twice.
  for (uint32_t& token : notifyTokens_) {
    if (token != 0) item.RemoveHandler(token);
    token = 0;
  }
}

void RYXItemAdapter::SetNotifyProc(ZEKItemNotifyProc proc) {
  RYX::Item& item = Item();
  notifyProc_ = proc;
  // The old handlers go before new ones are added, else replacing a procedure would leave the
  // previous one being called too. A null procedure stops after this step, which is how
  // notification is switched off.
  RemoveNotifyHandlers(item);
  if (proc == nullptr) return;
  const ItemNotifyCallbackEventHandler handler(proc);
  // Each token is stored as soon as its handler is registered. Should the second registration
  // throw, the first handler can still be removed by the next SetNotifyProc.
  notifyTokens_[0] = item.AddHandler(RYX::Kind::Action, handler);
  notifyTokens_[1] = item.AddHandler(RYX::Kind::ValueTracking, handler);
}

ZEKItemNotifyProc RYXItemAdapter::GetNotifyProc() {
  return notifyProc_;
}

void RYXItemAdapter::SetNotifierData(uintptr_t data) {
  Item().SetProperty(RYX::Keys::ItemNotifierData(), data);
}

uintptr_t RYXItemAdapter::GetNotifierData() {
  return ItemProperty(RYX::Keys::ItemNotifierData());
}

uint32_t RYXItemAdapter::CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                                     ZEKTimerAbortProc abortProc) {
  return AdapterTimerTable::CreateTimer(this, delayMs, abortMask, proc, abortProc);
}

void RYXItemAdapter::AbortTimer(uint32_t timer) {
  AdapterTimerTable::AbortTimer(timer);
}

void RYXItemAdapter::SetDestroyProc(ZEKItemDestroyProc proc) {
  destroyProc_ = proc;
}

ZEKItemDestroyProc RYXItemAdapter::GetDestroyProc() {
  return destroyProc_;
}

void RYXItemAdapter::SetUserData(uintptr_t data) {
  Item().SetProperty(RYX::Keys::ItemUserData(), data);
}

uintptr_t RYXItemAdapter::GetUserData() {
  return GetCallbackUserData();
}

int32_t RYXItemAdapter::GetID() {
  return ItemIDOf(Item());
}

ZEKBase* RYXItemAdapter::GetModelObject() {
  return nullptr;
}

ZEKDialogRef RYXItemAdapter::GetDialog() {
  return DialogHandleOf(Item().GetWindow());
}

ZEKListRef RYXItemAdapter::GetList() {
  return nullptr;
}

ZEKHierarchyListRef RYXItemAdapter::GetHierarchyList() {
  return nullptr;
}

void RYXItemAdapter::Show(bool show) {
  Item().SetVisible(show);
}

bool RYXItemAdapter::IsVisible() {
  return Item().IsVisible();
}

// An enabled item is an active toolkit item.
void RYXItemAdapter::Enable(bool enable) {
  Item().SetActive(enable);
}

bool RYXItemAdapter::IsEnabled() {
  return Item().IsActive();
}

void RYXItemAdapter::Activate(bool activate) {
  // The words cross over here: activating a handle sets the toolkit item's focus, while the
  // toolkit's active state belongs to Enable and IsEnabled.
  Item().SetFocus(activate);
}

bool RYXItemAdapter::IsActive() {
  return false;
}

void RYXItemAdapter::SetLocalRect(const ZEKRect& rect) {
  RYX::Item& item = Item();
  // The rectangle is relative to the item's present top-left corner. For an item at left 50, top
  // 30, a local rectangle of 0, 0 to right 80, bottom 20 becomes left 50, top 30, right 130,
  // bottom 50; a local left of 5 would also shift the item's left edge to 55.
  const Rect bounds = BoundsOf(item);
  item.SetRect(RYX::Keys::RectItemBoundsInWindow(), OffsetRect(rect, bounds.left, bounds.top));
}

ZEKRect RYXItemAdapter::GetLocalRect() {
  return LocalRectOf(BoundsOf(Item()));
}

void RYXItemAdapter::SetBoundsRect(const ZEKRect& rect) {
  Item().SetRect(RYX::Keys::RectItemBoundsInWindow(), ToMacRect(rect));
}

ZEKRect RYXItemAdapter::GetBoundsRect() {
  return ToZEKRect(BoundsOf(Item()));
}

void RYXItemAdapter::Move(int16_t h, int16_t v) {
  RYX::Item& item = Item();
  // h and v are the new corner in the window, not a distance. The local rectangle drops the old
  // position and keeps the size: an 80 by 20 item at left 50, top 30 moved to 10, 15 ends at right
  // 90, bottom 35.
  const Rect bounds = BoundsOf(item);
  item.SetRect(RYX::Keys::RectItemBoundsInWindow(), OffsetRect(LocalRectOf(bounds), h, v));
}

void RYXItemAdapter::Size(int16_t, int16_t) {}

void RYXItemAdapter::LocalToScreenPoint(ZEKPoint& point) {
  const RYX::Item& item = Item();
  ConvertPoint(point, [&](Point& p) { item.LocalToGlobal(p); });
}

void RYXItemAdapter::ScreenToLocalPoint(ZEKPoint& point) {
  const RYX::Item& item = Item();
  ConvertPoint(point, [&](Point& p) { item.GlobalToLocal(p); });
}

void RYXItemAdapter::LocalToScreenRect(ZEKRect& rect) {
  const RYX::Item& item = Item();
  ConvertRect(rect, [&](Point& p) { item.LocalToGlobal(p); });
}

void RYXItemAdapter::ScreenToLocalRect(ZEKRect& rect) {
  const RYX::Item& item = Item();
  ConvertRect(rect, [&](Point& p) { item.GlobalToLocal(p); });
}

void RYXItemAdapter::Invalidate() {
  Item().Invalidate();
}

void RYXItemAdapter::InvalidateRect(const ZEKRect&) {}

void RYXItemAdapter::Update() {
  RYX::Item& item = Item();
  // Hands the item's whole window rectangle to the toolkit, unlike the handle's own
  // InvalidateRect, which ignores its argument and does nothing.
  item.InvalidateRect(BoundsOf(item));
}

bool RYXItemAdapter::SetCursorID(uintptr_t, int32_t) {
  return false;
}

// The outputs stay as the caller left them, so set them before the call if they are read
// afterwards. The same goes for GetBestSize, GetSelectionRange and the buffers of the tip string
// getters.
void RYXItemAdapter::GetCursorID(uintptr_t&, int32_t&) {}

void RYXItemAdapter::SetText(const char* text) {
  SetTextOf(Item(), NarrowToWide(text));
}

void RYXItemAdapter::SetTextW(const char16_t* text) {
  RYX::WideString wide;
  RYX::UniCharsToWideString(wide, text);
  SetTextOf(Item(), wide);
}

void RYXItemAdapter::GetText(char* buffer, int32_t length) {
  CopyWideToNarrow(TextOf(Item()), buffer, length);
}

void RYXItemAdapter::GetTextW(char16_t* buffer, int32_t length) {
  CopyWideToUTF16(TextOf(Item()), buffer, length);
}

int32_t RYXItemAdapter::GetTextLength() {
  // Counts the elements of the toolkit's wide string before any conversion, so the narrow text
  // GetText produces may need a different length. The clamp keeps the cast from turning a huge
  // size negative.
  return static_cast<int32_t>(std::min<std::size_t>(TextOf(Item()).size(), INT32_MAX));
}

int32_t RYXItemAdapter::GetFont() {
  return fontCode_;
}

void RYXItemAdapter::SetFont(int32_t font) {
  // The code is recorded last, so if the toolkit throws, GetFont still answers the previous one.
  // It is kept as given, even out of range: after SetFont(40) the item has no styles from the
  // table, yet GetFont answers 40.
  SetFontKeys(Item(), FontKeysOf(font));
  fontCode_ = font;
}

void RYXItemAdapter::SendNotify(const char*) {}

KXPluginRef RYXItemAdapter::GetPluginRef() {
  return GetCallbackPluginRef();
}

OpaqueWindowPtr* RYXItemAdapter::GetWindowRef() {
  return Item().GetWindowRef();
}

void RYXItemAdapter::GetBestSize(ZEKPoint&) {}

// Pictures come with the picture item types.
#define RYX_ITEM_PICTURE_SLOTS(Prefix)                                   \
  void RYXItemAdapter::Set##Prefix##PictureID(int32_t, const char*) {}   \
  void RYXItemAdapter::Get##Prefix##PictureID(int32_t&, const char*&) {} \
  void RYXItemAdapter::Set##Prefix##Picture(ZEKIconRef) {}               \
  ZEKIconRef RYXItemAdapter::Get##Prefix##Picture() {                    \
    return nullptr;                                                      \
  }
// The empty prefix makes the plain slots, SetPictureID and GetPicture among them; the next three
// make names such as SetSelectedPictureID. The ID getters leave both their outputs untouched.
RYX_ITEM_PICTURE_SLOTS()
RYX_ITEM_PICTURE_SLOTS(Selected)
RYX_ITEM_PICTURE_SLOTS(Disabled)
RYX_ITEM_PICTURE_SLOTS(Rollover)
#undef RYX_ITEM_PICTURE_SLOTS

void RYXItemAdapter::SetMaxTextLength(int32_t) {}

int32_t RYXItemAdapter::GetMaxTextLength() {
  return 0;
}

void RYXItemAdapter::SelectAll() {}

void RYXItemAdapter::SetSelectionRange(int32_t, int32_t) {}

void RYXItemAdapter::GetSelectionRange(int32_t&, int32_t&) {}

void RYXItemAdapter::SetJustify(int32_t) {}

int32_t RYXItemAdapter::GetJustify() {
  return -1;
}

void RYXItemAdapter::SetUnits(int32_t) {}

int32_t RYXItemAdapter::GetUnits() {
  return -1;
}

void RYXItemAdapter::SetAllowUnits(bool) {}

bool RYXItemAdapter::GetAllowUnits() {
  return false;
}

void RYXItemAdapter::SetAllowMath(bool) {}

bool RYXItemAdapter::GetAllowMath() {
  return false;
}

void RYXItemAdapter::SetShowUnits(bool) {}

bool RYXItemAdapter::GetShowUnits() {
  return false;
}

void RYXItemAdapter::SetFloatToTextProc(ZEKItemFloatToTextProc) {}

ZEKItemFloatToTextProc RYXItemAdapter::GetFloatToTextProc() {
  return nullptr;
}

bool RYXItemAdapter::DefaultFloatToText(float, char*, int32_t, bool) {
  return false;
}

bool RYXItemAdapter::DefaultFloatToTextW(float, char16_t*, int32_t, bool) {
  return false;
}

void RYXItemAdapter::SetTextToFloatProc(ZEKItemTextToFloatProc) {}

ZEKItemTextToFloatProc RYXItemAdapter::GetTextToFloatProc() {
  return nullptr;
}

bool RYXItemAdapter::DefaultTextToFloat(const char*, float*) {
  return false;
}

bool RYXItemAdapter::DefaultTextToFloatW(const char16_t*, float*) {
  return false;
}

bool RYXItemAdapter::GetLastParseFlag() {
  return false;
}

void RYXItemAdapter::SetPluginRef(KXPluginRef) {}

void RYXItemAdapter::SetItemType(const char*) {}

const char* RYXItemAdapter::GetItemType() {
  return "";
}

void RYXItemAdapter::SetItemStyle(int32_t style) {
  Item().SetItemStyle(static_cast<uint32_t>(style));
}

int32_t RYXItemAdapter::GetItemStyle() {
  return 0;
}

ZEKItemRef RYXItemAdapter::GetChildItem(int32_t) {
  return nullptr;
}

// The value slots from here on are neutral defaults: setters drop what they are given and getters
// answer false or 0. A typed adapter overrides those its control can serve, as CheckBoxAdapter
// does for the boolean pair and TextCheckBoxAdapter for the known state.
void RYXItemAdapter::SetKnown(bool) {}

bool RYXItemAdapter::IsKnown() {
  return false;
}

void RYXItemAdapter::SetPrecision(int32_t) {}

int32_t RYXItemAdapter::GetPrecision() {
  return 0;
}

void RYXItemAdapter::SetBooleanValue(bool) {}

bool RYXItemAdapter::GetBooleanValue() {
  return false;
}

void RYXItemAdapter::SetIntValue(int32_t) {}

int32_t RYXItemAdapter::GetIntValue() {
  return 0;
}

void RYXItemAdapter::SetFixedValue(ZEKFixed) {}

ZEKFixed RYXItemAdapter::GetFixedValue() {
  return 0;
}

void RYXItemAdapter::SetFloatValue(float) {}

float RYXItemAdapter::GetFloatValue() {
  return 0.0f;
}

// The fixed and float forms of a limit go through its integer form, saturated.
#define RYX_ITEM_LIMIT_SLOTS(What)                      \
  void RYXItemAdapter::SetInt##What(int32_t) {}         \
  int32_t RYXItemAdapter::GetInt##What() {              \
    return 0;                                           \
  }                                                     \
  void RYXItemAdapter::SetFixed##What(ZEKFixed value) { \
    SetInt##What(value / 65536);                        \
  }                                                     \
  ZEKFixed RYXItemAdapter::GetFixed##What() {           \
    return ZEKNumbers::IntToFixed(GetInt##What());      \
  }                                                     \
  void RYXItemAdapter::SetFloat##What(float value) {    \
    SetInt##What(ZEKNumbers::TruncToInt(value));        \
  }                                                     \
  float RYXItemAdapter::GetFloat##What() {              \
    return static_cast<float>(GetInt##What());          \
  }
// The integer slots are virtual, so a typed adapter that overrides just SetIntMin and GetIntMin
// gets the fixed and float forms too. Fractions are lost on the way: a fixed 163840, which is 2.5,
// divides by 65536 to 2. Division rounds towards zero, so -98304, or -1.5, gives -1, where a right
// shift would give -2.
RYX_ITEM_LIMIT_SLOTS(Min)
RYX_ITEM_LIMIT_SLOTS(Max)
#undef RYX_ITEM_LIMIT_SLOTS

void RYXItemAdapter::SetSmallIncrement(float) {}

float RYXItemAdapter::GetSmallIncrement() {
  return 0.0f;
}

void RYXItemAdapter::SetLargeIncrement(float) {}

float RYXItemAdapter::GetLargeIncrement() {
  return 0.0f;
}

void RYXItemAdapter::SetTipString(const char*) {}

void RYXItemAdapter::SetTipStringW(const char16_t*) {}

void RYXItemAdapter::GetTipString(char*, int32_t) {}

void RYXItemAdapter::GetTipStringW(char16_t*, int32_t) {}

int32_t RYXItemAdapter::GetTipStringLength() {
  return 0;
}

void RYXItemAdapter::SetTipEnabled(bool) {}

bool RYXItemAdapter::IsTipEnabled() {
  return false;
}

void RYXItemAdapter::ShowToolTip(const ZEKPoint*, bool) {}

void RYXItemAdapter::HideToolTip() {}

bool RYXItemAdapter::IsRomanInputForced() {
  return false;
}

void RYXItemAdapter::SetRomanInputExempt(bool) {}

void RYXItemAdapter::SetTextOptionFlag(bool) {}

void RYXItemAdapter::SetOwnerDialog(uintptr_t, DialogRefTarget*) {}

ZEKDialogRef RYXItemAdapter::GetOwnerDialog() {
  return nullptr;
}

void RYXItemAdapter::SetRollover(bool) {}

bool RYXItemAdapter::IsRollover() {
  return false;
}

void RYXItemAdapter::SetRolloverTracking(bool) {}

bool RYXItemAdapter::IsRolloverTracking() {
  return false;
}

bool RYXItemAdapter::GetEditFlag() {
  return false;
}

void RYXItemAdapter::SetEditFlag(bool) {}

// The next item links itself after this one through its own back end.
void RYXItemAdapter::SetNextItem(ItemRefTarget* next) {
  // The roles swap in this call: for A.SetNextItem(B), B's handle receives A's toolkit item and
  // registers the pair A, B. A null next does nothing; it does not undo an earlier link.
  if (next != nullptr) next->LinkNextItemToolkit(Item());
}

void RYXItemAdapter::SetAsFirstItem() {
  // Goes into the registry's pending order, whereas MoveAfter edits the window's focus chain
  // directly.
  RYXItemOrderRegistry::Instance().SetFirst(&Item());
}

// With no other item this one goes to the front of its window's order; else the other item
// places it after itself through its own back end.
KXErr RYXItemAdapter::MoveAfter(ItemRefTarget* other) {
  RYX::Item& item = Item();
  // The other item becomes the anchor and does the work, since only its own class knows whether it
  // is a toolkit item. For A.MoveAfter(C), this calls C's MoveAfterToolkit with A's item.
  if (other != nullptr) return other->MoveAfterToolkit(item);
  RYX::Window* window = item.GetWindow();
  // An item outside a window has no chain to reorder; that counts as success, not as an error.
  if (window == nullptr) return kErrNone;
  RYX::FocusChain& chain = HandEditedChain(*window);
  // Taken out first, so the prepend moves the item instead of listing it a second time.
  chain.RemoveItem(&item);
  chain.PrependItem(&item);
  return kErrNone;
}

// Only items of this item's window, and only after an item of its chain.
KXErr RYXItemAdapter::MoveAfterToolkit(RYX::Item& moved) {
  RYX::Item& anchor = Item();
  RYX::Window* window = anchor.GetWindow();
  // Moving an item after itself has to stop here: the removal below would take the anchor out of
  // the chain just before InsertItem needs it.
  if (window == nullptr || &moved == &anchor) return kErrNone;
  // The window is known to be non-null here, so an item that is in no window at all is refused as
  // well.
  if (moved.GetWindow() != window) RefuseModelHalf();
  RYX::FocusChain& chain = HandEditedChain(*window);
  // Checked before anything is removed, so a refusal leaves the order of the chain as it was. With
  // A B C D and A moved after C, the removal gives B C D and the insertion B C A D.
  if (!chain.Contains(&anchor)) RefuseModelHalf();
  chain.RemoveItem(&moved);
  chain.InsertItem(&anchor, &moved);
  return kErrNone;
}

void RYXItemAdapter::LinkNextItemToolkit(RYX::Item& previous) {
  // The receiving end of SetNextItem: this item is the one that follows, so it goes second in the
  // pair.
  RYXItemOrderRegistry::Instance().Add(&previous, &Item());
}

void RYXItemAdapter::LinkNextItemModel(ZEKItem&) {
  // The toolkit's order holds toolkit items only, so linking or moving an object-model item after
  // this one is refused with an exception, not with a returned code.
  RefuseModelHalf();
}

KXErr RYXItemAdapter::MoveAfterModel(ZEKItem&) {
  RefuseModelHalf();
}

RYX::Item* RYXItemAdapter::GetToolkitItem() {
  return &Item();
}

// Only text controls keep colours; the others throw the toolkit's error.
void RYXItemAdapter::SetForeColor(int32_t colour) {
  // Packed colours with a red of 0x80 or more are negative as int32_t; the cast to unsigned keeps
  // them above the small colour codes and makes the channel shifts well defined.
  Item().SetForeColor(ZEKItemColorToRGBColor(static_cast<uint32_t>(colour)));
}

int32_t RYXItemAdapter::GetForeColor() {
  // Zeroed, so the conversion below has defined input. The answer is a packed colour even after a
  // code was set: code 1, white, comes back as 0xFFFFFFFF, that is -1.
  RGBColor colour{};
  Item().GetForeColor(colour);
  return static_cast<int32_t>(RGBColorToZEKItemColor(colour));
}

void RYXItemAdapter::SetBackColor(int32_t colour) {
  Item().SetBackColor(ZEKItemColorToRGBColor(static_cast<uint32_t>(colour)));
}

int32_t RYXItemAdapter::GetBackColor() {
  RGBColor colour{};
  Item().GetBackColor(colour);
  return static_cast<int32_t>(RGBColorToZEKItemColor(colour));
}

// Object-model dialogs and groups hold no toolkit item.
void RYXItemAdapter::AttachToGroup(ZEKItem&) {}

void RYXItemAdapter::DetachFromGroup(ZEKItem&) {}

void RYXItemAdapter::DestroyThroughDialog(ZEKDialog&) {}

ZEKItem* RYXItemAdapter::GetNextItemInDialog(ZEKDialog&) {
  return nullptr;
}

ZEKItem* RYXItemAdapter::GetPreviousItemInDialog(ZEKDialog&) {
  return nullptr;
}

KXErr RYXItemAdapter::MoveToIndexInDialog(ZEKDialog&, int32_t) {
  // This slot can return its error, while GetRadioGroup has to throw the same one because its
  // result is a handle.
  return kErrUnimplemented;
}

void RYXItemAdapter::ForwardToObject(ZEKItem&) {}

ZEKItem* RYXItemAdapter::GetAttachedHandle() {
  return nullptr;
}

ZEKItem* RYXItemAdapter::GetModelItem() {
  return nullptr;
}

void RYXItemAdapter::SetSkipClipboardDefault(bool) {}

void RYXItemAdapter::BeginDestroy() {}

void RYXItemAdapter::SetTextItemFlag(bool) {}

int32_t ItemIDOf(const RYX::Item& item) {
  // Undoes the widening in InitializeItemAdapter. An id of -2 is stored sign-extended, as a word
  // with all bits but the lowest set, and cutting it to 32 bits gives -2 again.
  return static_cast<int32_t>(RYX::TryGetPropertyWord(item, RYX::Keys::ItemItemID()).value_or(0));
}

void InitializeItemAdapter(RYXItemAdapter& adapter, RYX::Item& item, int32_t itemID,
                           uintptr_t userData) {
  // A step after construction because ApplyDefaultFont is virtual: called from the base
  // constructor, it would reach the base version and skip a typed adapter's override.
  adapter.ApplyDefaultFont(item);
  adapter.SetUserData(userData);
  // For 0 and -7 nothing is written, so ItemIDOf answers 0 for a new item, and an adopted item
  // keeps the id it already carries.
  if (itemID != 0 && itemID != -7) {
    item.SetProperty(RYX::Keys::ItemItemID(),
                     static_cast<uintptr_t>(static_cast<intptr_t>(itemID)));
  }
}

// Toolkit radio groups come with the toolkit's radio-group adapter.
ZEKRadioGroupRef RYXItemAdapter::GetRadioGroup() {
  throw Tessel::KXErrException(kErrUnimplemented);
}

}  // namespace ZEKSpace
