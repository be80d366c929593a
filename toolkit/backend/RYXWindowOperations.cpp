// The toolkit dialog handle's operations over its window, its items and the back end's
// registries; what the toolkit does not offer changes nothing and answers a fixed value.
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "frame/ErrorCodes.h"
#include "handles/RefTargets.h"
#include "toolkit/backend/AdapterTimerTable.h"
#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXItemAdapter.h"
#include "toolkit/backend/RYXItemFactory.h"
#include "toolkit/backend/RYXItemOrderRegistry.h"
#include "toolkit/backend/RYXNarrowText.h"
#include "toolkit/backend/RYXNotifierAdapter.h"
#include "toolkit/backend/RYXRectangles.h"
#include "toolkit/backend/RYXWindowAdapter.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace ZEKSpace {
namespace {

// A string_view, so SendNotify compares the characters of the type and not its address.
constexpr std::string_view kCloseHit = "ZEK Close Hit Notifier";

// GetText, GetTextW and GetTextLength all read the title through this helper, under the same key
// that SetText and SetTextW write.
RYX::WideString TitleOf(const RYX::Window& window) {
  RYX::WideString title;
  window.GetText(RYX::Keys::TextVisualObjectTitle(), title);
  return title;
}

Rect ContentBounds(const RYX::Window& window) {
  Rect bounds{};
  window.GetRect(RYX::Keys::RectWindowContentBounds(), bounds);
  return bounds;
}

// The first or last item of the chain that has a handle.
template <typename Iterator>
ZEKItemRef FirstWithHandle(Iterator begin, Iterator end) {
  // The predicate turns the found adapter pointer into true or false, so items without a handle
  // are passed over. The iterator direction decides whether this yields the first or the last
  // item; a chain with no handles gives null.
  const auto found =
      std::find_if(begin, end, [](const RYX::Item* item) { return FindItemAdapter(item); });
  return found != end ? ItemHandleOf(*found) : nullptr;
}

}  // namespace

uintptr_t RYXWindowAdapter::WindowProperty(const RYX::ID& key) const {
  // A missing property and a stored 0 give the same answer, so callers cannot tell them apart.
  return RYX::TryGetPropertyWord(Object(), key).value_or(0);
}

// Goes from id to handle to toolkit item, starting at the content pane. Without a pane or a
// matching item the result is null, which the button setters pass on to the window.
RYX::Item* RYXWindowAdapter::ToolkitItemWithID(int32_t itemID) {
  RYX::Pane* content = Object().GetContentPane();
  RYXItemAdapter* item = content != nullptr ? FindItemAdapterWithID(*content, itemID) : nullptr;
  return item != nullptr ? item->GetToolkitItem() : nullptr;
}

ZEKItemRef RYXWindowAdapter::CreateItemGroupFromResource(KXPluginRef, const void*, int32_t,
                                                         ZEKUserData, ZEKUserData, uint32_t) {
  return nullptr;
}

void RYXWindowAdapter::DefaultDraw(ZEKDrawer&) {}

bool RYXWindowAdapter::DefaultTrack(ZEKTracker*) {
  return false;
}

// Only a toolkit notifier has a toolkit event; another back end's does nothing here.
void RYXWindowAdapter::DefaultNotify(NotifierRefTarget& notifier) {
  auto* own = dynamic_cast<RYXNotifierAdapter*>(&notifier);
  if (own == nullptr) return;
  RYXItemAdapter* item = FindItemAdapter(own->GetToolkitItem());
  if (item == nullptr) return;
  const int32_t id = item->GetID();
  // The same two ids that end a run in ApplyDefaultCancelRule, so a notify procedure that calls
  // DefaultNotify gets the behaviour of a dialog without one.
  if (id != defaultButtonID_ && id != cancelItemID_) return;
  // Stored before the window hides, so whatever reacts to the hiding already finds the result.
  SetModalResult(id);
  Show(false);
  // Undoes the true that WindowNotifyCallbackEventHandler set before it called the notify
  // procedure.
  own->GetEvent().SetHandled(false);
}

void RYXWindowAdapter::SetDrawProc(ZEKDialogDrawProc) {}

ZEKDialogDrawProc RYXWindowAdapter::GetDrawProc() {
  return nullptr;
}

void RYXWindowAdapter::SetTrackProc(ZEKDialogTrackProc) {}

ZEKDialogTrackProc RYXWindowAdapter::GetTrackProc() {
  return nullptr;
}

void RYXWindowAdapter::SetMask(uint32_t) {}

uint32_t RYXWindowAdapter::GetMask() {
  return 0;
}

void RYXWindowAdapter::SetNotifyProc(ZEKDialogNotifyProc proc) {
  // Null is a valid value: action events then fall back to the default and cancel rule of the
  // event handler.
  notifyProc_ = proc;
}

ZEKDialogNotifyProc RYXWindowAdapter::GetNotifyProc() {
  return notifyProc_;
}

void RYXWindowAdapter::SetNotifierData(uintptr_t data) {
  // The value is kept as a property of the window, not in a field of the handle.
  Object().SetProperty(RYX::Keys::DialogNotifierData(), data);
}

uintptr_t RYXWindowAdapter::GetNotifierData() {
  return WindowProperty(RYX::Keys::DialogNotifierData());
}

uint32_t RYXWindowAdapter::CreateTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                                       ZEKTimerAbortProc abortProc) {
  // This handle is registered as the timer's owner; that is how ToolkitAdapter finds and drops the
  // timer when the handle is retired or deleted.
  return AdapterTimerTable::CreateTimer(this, delayMs, abortMask, proc, abortProc);
}

void RYXWindowAdapter::AbortTimer(uint32_t timer) {
  AdapterTimerTable::AbortTimer(timer);
}

void RYXWindowAdapter::SetDestroyProc(ZEKDialogDestroyProc proc) {
  // Only stored here; the call comes when the window's own destroy event reaches
  // WindowAdapterDestroyHandler.
  destroyProc_ = proc;
}

ZEKDialogDestroyProc RYXWindowAdapter::GetDestroyProc() {
  return destroyProc_;
}

void RYXWindowAdapter::SetUserData(uintptr_t data) {
  Object().SetProperty(RYX::Keys::DialogUserData(), data);
}

uintptr_t RYXWindowAdapter::GetUserData() {
  return GetCallbackUserData();
}

int32_t RYXWindowAdapter::GetID() {
  return 0;
}

ZEKBase* RYXWindowAdapter::GetModelObject() {
  return nullptr;
}

void RYXWindowAdapter::Show(bool show) {
  Object().SetVisible(show);
}

bool RYXWindowAdapter::IsVisible() {
  return Object().IsVisible();
}

void RYXWindowAdapter::Enable(bool) {}

bool RYXWindowAdapter::IsEnabled() {
  return false;
}

int32_t RYXWindowAdapter::Activate(bool) {
  return kErrUnimplemented;
}

bool RYXWindowAdapter::IsActive() {
  return false;
}

// rect is local: it moves with the content's top-left corner.
void RYXWindowAdapter::SetLocalRect(const ZEKRect& rect) {
  RYX::Window& window = Object();
  const Rect bounds = ContentBounds(window);
  // With the content's corner at left 100, top 50, a local rect starting at left 10, top 5 puts
  // the content at left 110, top 55. A rect starting at 0, 0 therefore keeps the corner and
  // changes only the size.
  window.SetRect(RYX::Keys::RectWindowContentBounds(), OffsetRect(rect, bounds.left, bounds.top));
}

ZEKRect RYXWindowAdapter::GetLocalRect() {
  return LocalRectOf(ContentBounds(Object()));
}

void RYXWindowAdapter::SetBoundsRect(const ZEKRect& rect) {
  Object().SetRect(RYX::Keys::RectWindowContentBounds(), ToMacRect(rect));
}

ZEKRect RYXWindowAdapter::GetBoundsRect() {
  return ToZEKRect(ContentBounds(Object()));
}

void RYXWindowAdapter::Move(int16_t, int16_t) {}

void RYXWindowAdapter::Size(int16_t width, int16_t height) {
  RYX::Window& window = Object();
  window.SetRect(RYX::Keys::RectWindowContentBounds(),
                 SizedRect(ContentBounds(window), width, height));
}

void RYXWindowAdapter::LocalToScreenPoint(ZEKPoint& point) {
  // Both point types are filled vertical first. Exchanging the two members would still compile,
  // but would swap the axes.
  Point local{point.v, point.h};
  Object().LocalToGlobal(local);
  point = {local.v, local.h};
}

void RYXWindowAdapter::ScreenToLocalPoint(ZEKPoint& point) {
  Point global{point.v, point.h};
  Object().GlobalToLocal(global);
  point = {global.v, global.h};
}

void RYXWindowAdapter::LocalToScreenRect(ZEKRect&) {}

void RYXWindowAdapter::ScreenToLocalRect(ZEKRect&) {}

void RYXWindowAdapter::Invalidate() {
  Object().Invalidate();
}

void RYXWindowAdapter::InvalidateRect(const ZEKRect& rect) {
  Object().InvalidateRect(ToMacRect(rect));
}

void RYXWindowAdapter::Update() {
  Object().Redraw();
}

bool RYXWindowAdapter::SetCursorID(uintptr_t, int32_t) {
  return true;
}

void RYXWindowAdapter::GetCursorID(uintptr_t&, int32_t&) {}

void RYXWindowAdapter::SetText(const char* text) {
  RYX::Window& window = Object();
  window.SetText(RYX::Keys::TextVisualObjectTitle(), NarrowToWide(text));
}

void RYXWindowAdapter::SetTextW(const char16_t* text) {
  RYX::WideString title;
  // Converted to the toolkit's wide string first, so both text setters end in the same title
  // property.
  RYX::UniCharsToWideString(title, text);
  Object().SetText(RYX::Keys::TextVisualObjectTitle(), title);
}

void RYXWindowAdapter::GetText(char* buffer, int32_t length) {
  CopyWideToNarrow(TitleOf(Object()), buffer, length);
}

void RYXWindowAdapter::GetTextW(char16_t* buffer, int32_t length) {
  CopyWideToUTF16(TitleOf(Object()), buffer, length);
}

int32_t RYXWindowAdapter::GetTextLength() {
  // Counts elements of the wide title, not bytes of the narrow text. The cap at INT32_MAX keeps
  // the cast from turning a huge size negative.
  return static_cast<int32_t>(std::min<std::size_t>(TitleOf(Object()).size(), INT32_MAX));
}

int32_t RYXWindowAdapter::GetFont() {
  return -1;
}

void RYXWindowAdapter::SetFont(int32_t) {}

// A close hit is a click of the cancel button, when there is one that can take the focus.
void RYXWindowAdapter::SendNotify(const char* type) {
  // A missing type is an error of the caller and throws, whereas an unknown but non-empty type is
  // ignored below.
  if (type == nullptr || *type == '\0') {
    throw std::runtime_error(
        "A NULL or empty notifierType was passed to RYXWindowAdapter::SendNotify");
  }
  // Reached before the type is compared, so a retired handle raises its error for an unknown type
  // too.
  RYX::Window& window = Object();
  if (type != kCloseHit) return;
  RYX::Item* cancel = window.GetCancelButton();
  if (cancel == nullptr || !cancel->CanTakeFocus()) return;
  // Comes before the click, so the focused field is back at its last valid text when the cancel
  // action runs.
  window.RevertFocusedInput();
  // Sent as an ordinary action event on the button, so it is handled like a real press. With no
  // notify procedure and the cancel button's id still 2, the dialog gets result 2 and hides.
  RYX::Event click(RYX::Kind::Action, cancel);
  cancel->Dispatch(click);
}

KXPluginRef RYXWindowAdapter::GetPluginRef() {
  return GetCallbackPluginRef();
}

OpaqueWindowPtr* RYXWindowAdapter::GetWindowRef() {
  return Object().GetWindowRef();
}

void RYXWindowAdapter::SetMinWidth(int32_t width) {
  Object().SetMinimumWidth(width);
}

int32_t RYXWindowAdapter::GetMinWidth() {
  return Object().GetMinimumWidth();
}

void RYXWindowAdapter::SetMinHeight(int32_t height) {
  Object().SetMinimumHeight(height);
}

int32_t RYXWindowAdapter::GetMinHeight() {
  return Object().GetMinimumHeight();
}

void RYXWindowAdapter::SetMaxWidth(int32_t) {}

int32_t RYXWindowAdapter::GetMaxWidth() {
  return 0;
}

void RYXWindowAdapter::SetMaxHeight(int32_t) {}

int32_t RYXWindowAdapter::GetMaxHeight() {
  return 0;
}

void RYXWindowAdapter::SetHorizontalIncrement(int32_t) {}

int32_t RYXWindowAdapter::GetHorizontalIncrement() {
  return 0;
}

void RYXWindowAdapter::SetVerticalIncrement(int32_t) {}

int32_t RYXWindowAdapter::GetVerticalIncrement() {
  return 0;
}

void RYXWindowAdapter::SetUpdateEnabled(bool) {}

bool RYXWindowAdapter::IsUpdateEnabled() {
  return true;
}

void RYXWindowAdapter::SetDialogName(const char*) {}

const char* RYXWindowAdapter::GetDialogName() {
  return "";
}

void RYXWindowAdapter::SetDialogStyle(int32_t style) {
  dialogStyle_ = style;
}

int32_t RYXWindowAdapter::GetDialogStyle() {
  return dialogStyle_;
}

ZEKItemRef RYXWindowAdapter::GetItem(int32_t itemID) {
  RYX::Pane* content = Object().GetContentPane();
  // The search covers the content pane; an id that is not found there, or a window without a pane,
  // gives null.
  return content != nullptr ? FindItemAdapterByID(*content, itemID) : nullptr;
}

ZEKItemRef RYXWindowAdapter::CreateItem(int32_t itemID, const char* type, const ZEKRect& bounds,
                                        ZEKItemInitProc, uintptr_t userData, uint32_t options) {
  // The null stands for no enclosing group; CreateItemInGroup makes the same call with the group's
  // address.
  return CreateToolkitItem(*this, nullptr, type, bounds, itemID, userData, options);
}

void RYXWindowAdapter::DestroyItem(ItemRefTarget& item) {
  item.Destroy();
}

ZEKItemRef RYXWindowAdapter::GetNextItem(ItemRefTarget*) {
  return nullptr;
}

ZEKItemRef RYXWindowAdapter::GetPreviousItem(ItemRefTarget*) {
  return nullptr;
}

void RYXWindowAdapter::SetDefaultItemID(int32_t itemID) {
  defaultItemID_ = itemID;
  // Setting the default item also moves the default button, but not the reverse. After
  // SetDefaultItemID(5) and then SetDefaultButtonID(7), GetDefaultItemID still answers 5, while a
  // hit on item 7 ends the run.
  SetDefaultButtonID(itemID);
}

int32_t RYXWindowAdapter::GetDefaultItemID() {
  return defaultItemID_;
}

void RYXWindowAdapter::SetCancelItemID(int32_t itemID) {
  // Fetched before the field is written: on a retired handle this raises an error and the old id
  // stays in place.
  RYX::Window& window = Object();
  cancelItemID_ = itemID;
  // The item is looked up once, at this call, so it should exist by then. If it does not, the
  // window gets a null cancel button, but the id is kept and still counts in the comparisons that
  // end a run.
  window.SetCancelButton(ToolkitItemWithID(itemID));
}

int32_t RYXWindowAdapter::GetCancelItemID() {
  return cancelItemID_;
}

void RYXWindowAdapter::SetDefaultButtonID(int32_t itemID) {
  // As in SetCancelItemID, a retired handle fails here before the id changes.
  RYX::Window& window = Object();
  defaultButtonID_ = itemID;
  // Null when no such item exists yet; defaultButtonID_ still holds the id, and GetModalEndItemID
  // reports it.
  window.SetDefaultButton(ToolkitItemWithID(itemID));
}

// Forced, the focused input goes back to its last valid text first, so the window can hide.
bool RYXWindowAdapter::EndModal(int32_t itemID, bool force) {
  RYX::Window& window = Object();
  // Written before the attempt to hide, so it stays set even when the window remains visible and
  // the method returns false.
  modalResult_ = itemID;
  if (force) window.RevertFocusedInput();
  window.SetVisible(false);
  // Asks the window again instead of assuming success, since hiding can be refused, for example
  // while the focused input is not valid and force is false.
  return !window.IsVisible();
}

void RYXWindowAdapter::LoadToolTips(int32_t) {}

bool RYXWindowAdapter::IsCollapsed() {
  return false;
}

bool RYXWindowAdapter::IsTemporarilyHidden() {
  return false;
}

void RYXWindowAdapter::SetForcedOnScreen(bool) {}

bool RYXWindowAdapter::IsForcedOnScreen() {
  return false;
}

int32_t RYXWindowAdapter::ProcessEvents() {
  return 0;
}

KXErr RYXWindowAdapter::SetItemIndex(ItemRefTarget&, int32_t) {
  return kErrUnimplemented;
}

ZEKItemRef RYXWindowAdapter::CreateItemInGroup(ItemRefTarget& group, int32_t itemID,
                                               const char* type, const ZEKRect& bounds,
                                               ZEKItemInitProc, uintptr_t userData,
                                               uint32_t options) {
  return CreateToolkitItem(*this, &group, type, bounds, itemID, userData, options);
}

void RYXWindowAdapter::ApplyTabOrder() {
  // The order itself is held by the shared registry; the dialog only supplies the window to apply
  // it to.
  RYXItemOrderRegistry::Instance().Apply(Object());
}

void RYXWindowAdapter::ClearTabOrder() {
  RYXItemOrderRegistry::Instance().Clear();
}

// The chain starts with the content pane, which has no handle.
ZEKItemRef RYXWindowAdapter::GetFirstItem() {
  RYX::FocusChain& chain = Object().GetFocusChain(true);
  return FirstWithHandle(chain.Begin(), chain.End());
}

ZEKItemRef RYXWindowAdapter::GetLastItem() {
  RYX::FocusChain& chain = Object().GetFocusChain(true);
  // A reverse iterator made from End() refers to the last element, so the search walks the chain
  // backwards and stops at the last item with a handle.
  return FirstWithHandle(std::make_reverse_iterator(chain.End()),
                         std::make_reverse_iterator(chain.Begin()));
}

void RYXWindowAdapter::SetOptions(uint32_t) {}

uint32_t RYXWindowAdapter::GetOptions() {
  return 0;
}

// Toolkit radio groups come with the toolkit's radio-group adapter.
ZEKRadioGroupRef RYXWindowAdapter::CreateRadioGroup() {
  // Reported by exception, so the caller never receives a null group that looks like a normal
  // answer.
  throw Tessel::KXErrException(kErrUnimplemented);
}

void RYXWindowAdapter::DestroyRadioGroup(RadioGroupRefTarget&) {
  throw Tessel::KXErrException(kErrUnimplemented);
}

// Toolkit windows take no part in palette groups: no names, no code.
void RYXWindowAdapter::SetSavedGroupName(const char*) {}

const char* RYXWindowAdapter::GetSavedGroupName() {
  return nullptr;
}

void RYXWindowAdapter::SetGroupName(const char*) {}

const char* RYXWindowAdapter::GetGroupName() {
  return nullptr;
}

int32_t RYXWindowAdapter::GetGroupPositionCode() {
  return -1;
}

KXErr RYXWindowAdapter::GetDialogGroupInfo(const char*& name, int32_t& code) {
  // Both outputs are set although the call fails, to the same values GetGroupName and
  // GetGroupPositionCode return, so a caller that ignores the error reads no stale data.
  name = nullptr;
  code = -1;
  return kErrUnimplemented;
}

KXErr RYXWindowAdapter::SetDialogGroupInfo(const char*, int32_t) {
  return kErrUnimplemented;
}

KXErr RYXWindowAdapter::DockWithDialog(const char*, bool) {
  return kErrUnimplemented;
}

int32_t RYXWindowAdapter::PopupMenuList(ListRefTarget&, ZEKPoint) {
  return kErrUnimplemented;
}

}  // namespace ZEKSpace
