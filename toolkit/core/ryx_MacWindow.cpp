/*
 * Runs one Carbon window for its toolkit owner and turns the platform's window events into toolkit
 * events. Construction sets up the standard handling, then seven handlers and a window property
 * that leads back to this object; destruction takes the property and those handlers away before it
 * hides and releases the window. Proc runs the member handlers under the object's lifetime, since
 * a toolkit event may destroy the window. Showing a modal window stays inside SetVisible until
 * Hide ends its loop. While the window is without the user focus, savedFocusItem_ remembers which
 * item gets it back.
 */
#include "toolkit/core/ryx_MacWindow.h"

#include <iterator>
#include <span>
#include <utility>

#include <mac/Appearance.h>
#include <mac/Controls.h>
#include <mac/Events.h>

#include "toolkit/core/ryx_CFStringHolder.h"
#include "toolkit/core/ryx_DestroyEvent.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventParameter.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_MacError.h"
#include "toolkit/core/ryx_MacItem.h"
#include "toolkit/core/ryx_PlatformTests.h"
#include "toolkit/core/ryx_PointerProperty.h"
#include "toolkit/core/ryx_PortSaver.h"
#include "toolkit/core/ryx_Window.h"

namespace RYX {

namespace {

constexpr OSType kPropertyCreator = FourCC("RYXW");
constexpr OSType kPropertyTag = FourCC("WObj");
// Top, left, bottom, right: a content area 302 high and 496 wide, used until a caller sets a
// rectangle.
constexpr Rect kInitialContent{48, 4, 350, 500};
constexpr UInt32 kBoundsChangeUserResize = 2;
constexpr UInt32 kBoundsChangeSizeChanged = 4;
constexpr EventModifiers kRightShiftKey = 0x2000;

// The key is held as a function rather than an ID, which lets the table be a compile-time
// constant; the ID is fetched when StyleOf compares.
struct Style {
  const ID& (*key)();
  WindowClass windowClass;
  WindowAttributes attributes;
};

constexpr Style kStyles[] = {
    {&Keys::StyleModalWindow, kMovableModalWindowClass, kWindowNoAttributes},
    {&Keys::StyleFloatingWindow, kFloatingWindowClass,
     kWindowCloseBoxAttribute | kWindowCollapseBoxAttribute},
    {&Keys::StyleDocumentWindow, kDocumentWindowClass,
     kWindowCloseBoxAttribute | kWindowFullZoomAttribute | kWindowCollapseBoxAttribute |
         kWindowResizableAttribute},
};

const Style& StyleOf(ID key) {
  for (const Style& style : kStyles) {
    if (style.key() == key) return style;
  }
  throw InvalidID(key);
}

// The resizable argument decides the resize attribute for every style; no close box removes it.
WindowAttributes AttributesOf(const Style& style, bool resizable, bool closeBox) {
  // A floating window asked for as resizable without a close box ends up with the collapse box and
  // resizing; a document window asked for as not resizable loses its resize attribute.
  WindowAttributes attributes = style.attributes;
  if (resizable) {
    attributes |= kWindowResizableAttribute;
  } else {
    attributes &= ~kWindowResizableAttribute;
  }
  if (!closeBox) attributes &= ~kWindowCloseBoxAttribute;
  return attributes;
}

WindowRef CreateWindow(ID styleKey, bool resizable, bool closeBox) {
  const Style& style = StyleOf(styleKey);
  WindowRef window = nullptr;
  CheckMacError(CreateNewWindow(style.windowClass, AttributesOf(style, resizable, closeBox),
                                &kInitialContent, &window));
  return window;
}

// A null item, or one without a platform part, gives a null control, with which SetDefaultButton
// and SetCancelButton clear the window's button.
ControlRef ControlOf(const Item* item) {
  const MacItem* peer = item == nullptr ? nullptr : item->GetPeer();
  return peer == nullptr ? nullptr : peer->GetControl();
}

constexpr EventTypeSpec kHitEvents[] = {{kEventClassControl, kEventControlHit}};
constexpr EventTypeSpec kDragEvents[] = {{kEventClassWindow, kEventWindowDragCompleted}};
constexpr EventTypeSpec kBoundsEvents[] = {{kEventClassWindow, kEventWindowBoundsChanged}};
constexpr EventTypeSpec kCloseEvents[] = {{kEventClassWindow, kEventWindowClose}};
constexpr EventTypeSpec kTextEvents[] = {{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}};
constexpr EventTypeSpec kFocusEvents[] = {{kEventClassWindow, kEventWindowFocusRelinquish},
                                          {kEventClassWindow, kEventWindowFocusAcquired}};
constexpr EventTypeSpec kCursorEvents[] = {{kEventClassWindow, kEventWindowCursorChange}};

}  // namespace

MacWindow* MacWindow::FromWindowRef(WindowRef window) {
  if (!IsValidWindowPtr(window)) return nullptr;
  return ReadPointerProperty<MacWindow>([window](UInt32 capacity, UInt32* size, void* buffer) {
    return GetWindowProperty(window, kPropertyCreator, kPropertyTag, capacity, size, buffer);
  });
}

MacWindow::MacWindow(ID style, bool resizable, bool closeBox)
    : window_(CreateWindow(style, resizable, closeBox)), class_(StyleOf(style).windowClass) {
  CheckMacError(
      SetThemeWindowBackground(window_.get(), kThemeBrushModelessDialogBackgroundActive, false));
  // Installed before this object's handlers because Carbon calls the latest handler first: ours
  // see an event before the standard one and pass it on by answering eventNotHandledErr.
  CheckMacError(InstallStandardEventHandler(GetWindowEventTarget(window_.get())));
  // Controls can be embedded in one another only in a window that has a root control.
  if (IsSystemOlderThan10()) {
    ControlRef root = nullptr;
    CheckMacError(CreateRootControl(window_.get(), &root));
  }
  InstallHandlers();
  MacWindow* const self = this;
  CheckMacError(
      SetWindowProperty(window_.get(), kPropertyCreator, kPropertyTag, sizeof self, &self));
}

MacWindow::~MacWindow() {
  RemoveWindowProperty(window_.get(), kPropertyCreator, kPropertyTag);
  // Handlers go before the hiding, so the events it causes no longer reach an object under
  // destruction.
  for (CarbonHandler& handler : handlers_)
    handler.Remove();
  // Also ends a modal loop that is still running further up the stack; SetVisible then finds the
  // object gone and returns.
  Hide();
  window_.reset();
}

// The neutral status is a template argument too, because it differs by handler: noErr for closing,
// eventNotHandledErr for the rest.
template <OSStatus (MacWindow::*Handle)(EventHandlerCallRef, EventRef), OSStatus kNeutral>
OSStatus MacWindow::Proc(EventHandlerCallRef call, EventRef event, void* window) {
  auto* self = static_cast<MacWindow*>(window);
  return RunToolkitHandler(self->lifetime_, kNeutral, [&] { return (self->*Handle)(call, event); });
}

void MacWindow::InstallHandlers() {
  struct Row {
    Handler slot;
    EventHandlerProcPtr proc;
    std::span<const EventTypeSpec> kinds;
  };
  // The close handler answers noErr whatever happens: the platform never closes the window.
  const Row rows[] = {
      {kHit, &Proc<&MacWindow::HandleControlHit, eventNotHandledErr>, kHitEvents},
      {kDragCompleted, &Proc<&MacWindow::HandleDragCompleted, eventNotHandledErr>, kDragEvents},
      {kBoundsChanged, &Proc<&MacWindow::HandleBoundsChanged, eventNotHandledErr>, kBoundsEvents},
      {kClose, &Proc<&MacWindow::HandleClose, noErr>, kCloseEvents},
      {kTextInput, &Proc<&MacWindow::HandleTextInput, eventNotHandledErr>, kTextEvents},
      {kFocus, &Proc<&MacWindow::HandleFocusChange, eventNotHandledErr>, kFocusEvents},
      {kCursor, &Proc<&MacWindow::HandleCursorChange, eventNotHandledErr>, kCursorEvents},
  };
  // Compares the counts alone; that no slot appears twice is for the table to keep.
  static_assert(std::size(rows) == std::tuple_size_v<decltype(handlers_)>);
  const EventTargetRef target = GetWindowEventTarget(window_.get());
  for (const Row& row : rows)
    handlers_[row.slot].Install(target, row.proc, row.kinds, this);
}

// Throws for other keys, so SetRect and GetRect need no check of their own. The region tells the
// platform whether the rectangle includes the title bar and frame.
WindowRegionCode MacWindow::RegionOf(ID key) const {
  if (key == Keys::RectWindowContentBounds()) return kWindowContentRgn;
  if (key == Keys::RectWindowFrameBounds()) return kWindowStructureRgn;
  throw InvalidID(key);
}

bool MacWindow::HasRect(ID key) const {
  return key == Keys::RectWindowContentBounds() || key == Keys::RectWindowFrameBounds();
}

void MacWindow::SetRect(ID key, const Rect& rect) {
  CheckMacError(SetWindowBounds(window_.get(), RegionOf(key), &rect));
}

void MacWindow::GetRect(ID key, Rect& rect) const {
  CheckMacError(GetWindowBounds(window_.get(), RegionOf(key), &rect));
}

// A latently visible window is off screen for the moment, for instance while the application is
// hidden, and comes back by itself, so it counts as visible.
bool MacWindow::IsVisible() const {
  return IsWindowVisible(window_.get()) || IsWindowLatentVisible(window_.get(), nullptr);
}

bool MacWindow::HasText(ID key) const {
  return key == Keys::TextVisualObjectTitle();
}

void MacWindow::SetText(ID key, const WideString& text) {
  if (!HasText(key)) throw InvalidID(key);
  SetTitle(text);
}

void MacWindow::GetText(ID key, WideString& text) const {
  if (!HasText(key)) throw InvalidID(key);
  CFStringRef copy = nullptr;
  CheckMacError(CopyWindowTitleAsCFString(window_.get(), &copy));
  CFStringHolder title;
  title.Adopt(copy);
  title.ToWideString(text);
}

void MacWindow::SetTitle(const WideString& title) {
  CheckMacError(SetWindowTitleWithCFString(window_.get(), CFStringHolder(title).Get()));
}

void MacWindow::SetDefaultButton(Item* item) {
  CheckMacError(SetWindowDefaultButton(window_.get(), ControlOf(item)));
}

void MacWindow::SetCancelButton(Item* item) {
  CheckMacError(SetWindowCancelButton(window_.get(), ControlOf(item)));
}

void MacWindow::Hide() {
  HideWindow(window_.get());
  // Hiding alone would leave the modal loop running and SetVisible blocked in it. With no run
  // counted there is no loop to quit.
  if (modalRuns_ > 0) QuitAppModalLoopForWindow(window_.get());
}

// For a modal window the call with true returns only after the loop has ended, so code after it
// runs once the dialog is done.
uint8_t MacWindow::SetVisible(bool visible) {
  if (!visible) {
    Hide();
    return 0;
  }
  ShowWindow(window_.get());
  // Showing a floating window does not by itself direct the keyboard to it, so the focus is asked
  // for.
  if (class_ == kFloatingWindowClass) CheckMacError(SetUserFocusWindow(window_.get()));
  if (class_ != kMovableModalWindowClass) return 0;
  // The loop runs until something hides the window, which may also destroy it.
  const LifeGuard alive(lifetime_);
  // A count rather than a flag: if the window is shown again from within its loop, the end of the
  // inner run must not hide that the outer one still runs.
  ++modalRuns_;
  OSStatus status = noErr;
  try {
    status = RunAppModalLoopForWindow(window_.get());
  } catch (...) {
    // The loop is over however it ended: hiding later must not quit it again.
    if (alive.IsAlive()) --modalRuns_;
    throw;
  }
  // When the window was destroyed in its loop no member may be touched, not even the count, and
  // the status is dropped.
  if (!alive.IsAlive()) return 0;
  // Lowered before the status check, which may throw.
  --modalRuns_;
  CheckMacError(status);
  return 0;
}

void MacWindow::SendDestroyEvent() noexcept {
  if (Window* owner = GetOwner()) DispatchDestroyEvent(*owner, owner);
}

void MacWindow::LocalToGlobal(Point& point) const {
  const PortSaver port(window_.get());
  ::LocalToGlobal(&point);
}

void MacWindow::GlobalToLocal(Point& point) const {
  const PortSaver port(window_.get());
  ::GlobalToLocal(&point);
}

// The base class stores the value first, because ApplyMinimumSize reads both dimensions back and
// the platform takes them together.
void MacWindow::SetMinimumHeight(int32_t height) {
  WindowImp::SetMinimumHeight(height);
  ApplyMinimumSize();
}

void MacWindow::SetMinimumWidth(int32_t width) {
  WindowImp::SetMinimumWidth(width);
  ApplyMinimumSize();
}

void MacWindow::ApplyMinimumSize() {
  const HISize minimum{static_cast<CGFloat>(GetMinimumWidth()),
                       static_cast<CGFloat>(GetMinimumHeight())};
  // The null maximum leaves the upper limit as it is.
  CheckMacError(SetWindowResizeLimits(window_.get(), &minimum, nullptr));
}

void MacWindow::Invalidate() {
  Rect content;
  GetWindowPortBounds(window_.get(), &content);
  CheckMacError(InvalWindowRect(window_.get(), &content));
}

// Draws nothing at once: the content is marked and repainted with the next update event.
void MacWindow::Redraw() {
  Invalidate();
}

void MacWindow::InvalidateRect(const Rect& rect) {
  CheckMacError(InvalWindowRect(window_.get(), &rect));
}

// savedFocusItem_ does not own its item, so one that goes away while the window is without focus
// must be forgotten here, or regaining the focus would use a dead pointer.
void MacWindow::ForgetItem(const Item* item) noexcept {
  if (savedFocusItem_ == item) savedFocusItem_ = nullptr;
}

bool MacWindow::RaiseWindowEvent(uint32_t kind, EventHandlerCallRef call, EventRef event) {
  Event raised(kind, GetOwner(), call, event);
  return DispatchEvent(raised);
}

OSStatus MacWindow::HandleControlHit(EventHandlerCallRef call, EventRef event) {
  const auto control =
      EventParameter::Get<ControlRef>(event, kEventParamDirectObject, typeControlRef);
  const MacItem* item = MacItem::FromControl(control);
  // A control without our property belongs to no toolkit item, so its hit is left to the platform.
  if (item == nullptr) return eventNotHandledErr;
  // A hit the control's own handler dispatched is marked seen and goes no further.
  Event hit(Kind::Action, item->GetOwnerItem(), call, event);
  return DispatchEvent(hit) ? noErr : eventNotHandledErr;
}

OSStatus MacWindow::HandleDragCompleted(EventHandlerCallRef, EventRef event) {
  return RaiseWindowEvent(Kind::WindowMoved, nullptr, event) ? noErr : eventNotHandledErr;
}

OSStatus MacWindow::HandleBoundsChanged(EventHandlerCallRef call, EventRef event) {
  // The standard handling runs first, so the content pane is fitted to a window that has settled.
  // Its status is the answer, whatever the toolkit handlers do.
  const OSStatus next = CallNextEventHandler(call, event);
  Window* owner = GetOwner();
  if (!EventParameter::Succeeded(next) || owner == nullptr) return next;
  const auto attributes = EventParameter::Get<UInt32>(event, kEventParamAttributes, typeUInt32);
  // Either bit is enough: attributes 4 or 6 refit the content pane, while 1 or 8 alone, with
  // neither bit, do not.
  if ((attributes & (kBoundsChangeUserResize | kBoundsChangeSizeChanged)) != 0) {
    owner->UpdateContentPaneBounds();
    RaiseWindowEvent(Kind::WindowResized, call, event);
  }
  return next;
}

OSStatus MacWindow::HandleClose(EventHandlerCallRef, EventRef event) {
  Window* owner = GetOwner();
  // With no owner there is nobody to ask or to tell, so the window is just hidden.
  if (owner == nullptr) {
    Hide();
    return noErr;
  }
  // Invalid focused input keeps the window open.
  if (owner->SetVisible(false) != 0) return noErr;
  // Raised once the owner has accepted the hiding. The window is not released here, so it can be
  // shown again.
  RaiseWindowEvent(Kind::WindowClose, nullptr, event);
  return noErr;
}

OSStatus MacWindow::HandleTextInput(EventHandlerCallRef, EventRef event) {
  // The text event wraps the key event it came from, and the character and modifiers are read from
  // that inner one.
  const auto keyboard =
      EventParameter::Get<EventRef>(event, kEventParamTextInputSendKeyboardEvent, typeEventRef);
  char character = 0;
  CheckMacError(GetEventParameter(keyboard, kEventParamKeyMacCharCodes, typeChar, nullptr,
                                  sizeof character, nullptr, &character));
  // Other characters are left unhandled, so they reach the focused control as ordinary typing.
  if (character != '\t') return eventNotHandledErr;
  Window* owner = GetOwner();
  if (owner == nullptr) return noErr;
  const auto modifiers = EventParameter::Get<UInt32>(keyboard, kEventParamKeyModifiers, typeUInt32);
  // Either shift key counts: modifiers 0x2000 alone make backward true, and MoveFocus receives
  // false.
  const bool backward = (modifiers & (shiftKey | kRightShiftKey)) != 0;
  const LifeGuard alive(lifetime_);
  const uint8_t moved = owner->MoveFocus(!backward);
  // Moving the focus can run handlers that destroy the window, so the guard is tested before
  // window_ is used.
  if (alive.IsAlive() && moved == 2) CheckMacError(SetUserFocusWindow(window_.get()));
  return noErr;  // Tab is always consumed
}

OSStatus MacWindow::HandleFocusChange(EventHandlerCallRef, EventRef event) {
  Window* owner = GetOwner();
  if (owner == nullptr) return eventNotHandledErr;
  FocusChain& chain = owner->GetFocusChain(false);
  if (GetEventKind(event) == kEventWindowFocusRelinquish) {
    Item* current = chain.GetCurrentItem();
    // The first loss of focus decides: a second one before the focus returns does not overwrite
    // the saved item.
    if (savedFocusItem_ == nullptr && current != nullptr && current->GetPeer() != nullptr) {
      savedFocusItem_ = current;
      current->GetPeer()->WindowFocusRelinquished();
    }
    return eventNotHandledErr;
  }
  // Emptied before the item is refocused, so a focus loss during that call can save an item
  // afresh.
  Item* saved = std::exchange(savedFocusItem_, nullptr);
  // The item may have left the chain in the meantime, in which case nothing is refocused.
  if (saved != nullptr && chain.Contains(saved)) {
    // Guards the item rather than the window, since the item is what gets used after its focus
    // handlers have run.
    const LifeGuard itemAlive(saved->GetLifetime());
    saved->DoSetFocus(true);
    if (itemAlive.IsAlive()) saved->GetPeer()->WindowFocusAcquired();
  }
  return eventNotHandledErr;  // the standard handling still runs
}

OSStatus MacWindow::HandleCursorChange(EventHandlerCallRef, EventRef event) {
  Point where = EventParameter::Get<Point>(event, kEventParamMouseLocation, typeQDPoint);
  // The mouse location is global, while FindControl and HandleControlSetCursor expect window
  // coordinates.
  GlobalToLocal(where);
  ControlRef control = nullptr;
  FindControl(where, window_.get(), &control);
  Boolean cursorSet = false;
  if (control != nullptr) {
    const auto modifiers = EventParameter::Get<UInt32>(event, kEventParamKeyModifiers, typeUInt32);
    CheckMacError(
        HandleControlSetCursor(control, where, static_cast<EventModifiers>(modifiers), &cursorSet));
  }
  // Brings back the arrow when there is no control under the mouse or it set no cursor, so the
  // cursor of a control just left does not stay.
  if (!cursorSet) InitCursor();
  return noErr;
}

std::unique_ptr<WindowImp> WindowImp::Create(ID style, bool resizable, bool closeBox) {
  return std::make_unique<MacWindow>(style, resizable, closeBox);
}

}  // namespace RYX
