/*
 * Carries out the operations controls share on one Carbon control and turns its platform events
 * into toolkit events. A subclass makes the control and passes it to AttachControl, which stores
 * this object's address in a control property, embeds the control and installs four handlers.
 * Carbon then enters through Proc, which runs the member handler under the object's lifetime. Hits
 * and focus changes go on to the owner item, while accessibility queries are answered from a
 * stored list or left to the platform. Carbon keeps the bounds in window coordinates, so
 * parent-relative rectangles are shifted by the embedder's origin.
 */
#include "toolkit/core/ryx_MacItem.h"

#include <algorithm>
#include <stdexcept>

#include <mac/Appearance.h>

#include "toolkit/core/ryx_DestroyEvent.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventParameter.h"
#include "toolkit/core/ryx_EventRefHolder.h"
#include "toolkit/core/ryx_FocusRoles.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_MacError.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_PointerProperty.h"
#include "toolkit/core/ryx_PortSaver.h"
#include "toolkit/core/ryx_RectMath.h"
#include "toolkit/core/ryx_Window.h"

namespace RYX {

namespace {

// Creator and tag together name the property. AttachControl, FromControl and the destructor must
// agree on both, or a control no longer leads back to its item.
constexpr OSType kPropertyCreator = FourCC("RYX ");
constexpr OSType kPropertyTag = FourCC("Item");

constexpr EventTypeSpec kHitEvents[] = {{kEventClassControl, kEventControlHit}};
constexpr EventTypeSpec kClickEvents[] = {{kEventClassControl, kEventControlClick}};
constexpr EventTypeSpec kFocusEvents[] = {{kEventClassControl, kEventControlSetFocusPart}};
// One handler serves these four kinds, and HandleAccessibility treats a kind it does not name as
// the set request, so a kind added here needs a case there.
constexpr EventTypeSpec kAxEvents[] = {
    {kEventClassAccessibility, kEventAccessibleGetAllAttributeNames},
    {kEventClassAccessibility, kEventAccessibleGetNamedAttribute},
    {kEventClassAccessibility, kEventAccessibleIsNamedAttributeSettable},
    {kEventClassAccessibility, kEventAccessibleSetNamedAttribute}};

// Null is tested before CFGetTypeID and the type before the cast, because the values of a platform
// array are untyped. With options 0 the comparison is exact: "AXTitle" and "axtitle" differ.
bool SameString(CFTypeRef value, CFStringRef name) {
  return value != nullptr && CFGetTypeID(value) == CFStringGetTypeID() &&
         CFStringCompare(static_cast<CFStringRef>(value), name, 0) == kCFCompareEqualTo;
}

bool ArrayHolds(CFArrayRef array, CFStringRef name) {
  for (CFIndex i = 0, count = CFArrayGetCount(array); i < count; ++i) {
    if (SameString(CFArrayGetValueAtIndex(array, i), name)) return true;
  }
  return false;
}

// Parts 1 to 128 and 130 to 253 are focus parts the control took; 0 is a refusal.
bool IsFocusedPart(ControlPartCode part) {
  // Part 5 passes the first range and 200 the second; 129, 254 and 255 pass neither and raise no
  // focus event, just like 0.
  return (part >= 1 && part <= 128) || (part >= 130 && part <= 253);
}

}  // namespace

// The parent's control is read once, here, so the parent must have attached its own before. With a
// null embedder the item is not embedded and its parent coordinates equal window coordinates.
MacItem::MacItem(MacItem* parent, bool visible)
    : embedder_(parent == nullptr ? nullptr : parent->control_), visible_(visible) {}

// Property and handlers go before the control, so that its disposal cannot lead back into this
// half-destroyed object. This also runs when a subclass constructor throws after the base is
// built, hence the tests for what was reached.
MacItem::~MacItem() {
  if (control_ == nullptr) return;
  if (propertySet_) RemoveControlProperty(control_, kPropertyCreator, kPropertyTag);
  hitHandler_.Remove();
  clickHandler_.Remove();
  focusHandler_.Remove();
  axHandler_.Remove();
  axAttributes_.clear();
  DisposeControl(control_);
}

MacItem* MacItem::FromControl(ControlRef control) {
  if (!IsValidControlHandle(control)) return nullptr;
  return ReadPointerProperty<MacItem>([control](UInt32 capacity, UInt32* size, void* buffer) {
    return GetControlProperty(control, kPropertyCreator, kPropertyTag, capacity, size, buffer);
  });
}

void MacItem::AttachControl(ControlRef control) {
  // Ownership is taken before the first call that can throw, so the destructor disposes the
  // control even when attaching fails halfway.
  control_ = control;
  MacItem* const self = this;
  // The property's value is the pointer itself, not the object, so the platform is given the
  // address of a local that holds it.
  CheckMacError(SetControlProperty(control, kPropertyCreator, kPropertyTag, sizeof self, &self));
  propertySet_ = true;
  if (embedder_ != nullptr) CheckMacError(EmbedControl(control, embedder_));
  if (WindowShows()) Draw1Control(control);
  InstallHandlers();
}

// The member to run is a template argument, which gives each handler a plain function of its own,
// as a C callback needs; the object arrives as the handler's user data.
template <OSStatus (MacItem::*Handle)(EventHandlerCallRef, EventRef)>
OSStatus MacItem::Proc(EventHandlerCallRef call, EventRef event, void* item) {
  auto* self = static_cast<MacItem*>(item);
  return RunToolkitHandler(self->lifetime_, eventNotHandledErr,
                           [&] { return (self->*Handle)(call, event); });
}

void MacItem::InstallHandlers() {
  const EventTargetRef target = GetControlEventTarget(control_);
  hitHandler_.Install(target, &Proc<&MacItem::HandleControlHit>, kHitEvents, this);
  clickHandler_.Install(target, &Proc<&MacItem::HandleControlClick>, kClickEvents, this);
  focusHandler_.Install(target, &Proc<&MacItem::HandleFocusPart>, kFocusEvents, this);
  axHandler_.Install(target, &Proc<&MacItem::HandleAccessibility>, kAxEvents, this);
}

// GetImpOwner is pure virtual in this class, so ~MacItem would be too late to call it. The
// subclass destructor must raise the event while its override still applies.
void MacItem::RaiseDestroyEvent() noexcept {
  if (Item* owner = GetImpOwner()) DispatchDestroyEvent(*owner, GetOwnerItem());
}

// This is the item that raised events are built with. DispatchToOwner still sends them through
// GetImpOwner, so SetOwnerItem changes the item an event names, not its route.
Item* MacItem::GetOwnerItem() const {
  return ownerCache_ != nullptr ? ownerCache_ : GetImpOwner();
}

bool MacItem::DispatchToOwner(Event& event) {
  Item* owner = GetImpOwner();
  return owner != nullptr && owner->Dispatch(event);
}

// Works for events built with a platform call and event, such as the hit; the focus event of
// HandleSetFocusPart carries neither. An unhandled answer from the next handler is no error here.
void MacItem::HandleDefault(Event& event) {
  CheckMacError(CallNextEventHandler(event.GetMacCallRef(), event.GetMacEventRef()));
}

WindowRef MacItem::GetWindowRef() const {
  return GetControlOwner(control_);
}

WindowRef MacItem::GetParentWindowRef() const {
  return GetControlOwner(embedder_ != nullptr ? embedder_ : control_);
}

bool MacItem::WindowShows() const {
  return IsWindowVisible(GetWindowRef());
}

// Point holds v before h, so top comes before left.
Point MacItem::ControlOrigin() const {
  Rect bounds;
  GetControlBounds(control_, &bounds);
  return {bounds.top, bounds.left};
}

Point MacItem::EmbedderOrigin() const {
  if (embedder_ == nullptr) return {0, 0};
  Rect bounds;
  GetControlBounds(embedder_, &bounds);
  return {bounds.top, bounds.left};
}

// With the embedder at top 20, left 10, a parent rectangle {5, 5, 25, 105} becomes {25, 15, 45,
// 115} in the window. WindowToParentRect reverses this.
Rect MacItem::ParentToWindowRect(const Rect& rect) const {
  const Point origin = EmbedderOrigin();
  return RectMath::Shifted(rect, origin.v, origin.h);
}

Rect MacItem::WindowToParentRect(const Rect& rect) const {
  const Point origin = EmbedderOrigin();
  return RectMath::Shifted(rect, -int32_t{origin.v}, -int32_t{origin.h});
}

bool MacItem::HasRect(ID key) const {
  return key == Keys::RectItemBoundsInParent() || key == Keys::RectItemBoundsInWindow();
}

void MacItem::GetRect(ID key, Rect& rect) const {
  if (!HasRect(key)) throw InvalidID(key);
  Rect bounds;
  GetControlBounds(control_, &bounds);
  rect = key == Keys::RectItemBoundsInParent() ? WindowToParentRect(bounds) : bounds;
}

void MacItem::SetRect(ID key, const Rect& rect) {
  if (!HasRect(key)) throw InvalidID(key);
  Rect current;
  GetRect(key, current);
  // Both rectangles are in the key's own coordinates at this point. An unchanged one costs no
  // hiding and showing.
  if (RectMath::Equal(current, rect)) return;
  const Rect bounds = key == Keys::RectItemBoundsInParent() ? ParentToWindowRect(rect) : rect;
  if (!visible_) {
    SetControlBounds(control_, &bounds);
    return;
  }
  // Hiding before the move and showing after it gets both the place left and the place reached
  // repainted. A hidden control needs neither.
  SetVisible(false);
  SetControlBounds(control_, &bounds);
  SetVisible(true);
}

bool MacItem::HasText(ID key) const {
  return key == Keys::TextVisualObjectTitle();
}

void MacItem::SetText(ID key, const WideString& text) {
  if (!HasText(key)) throw InvalidID(key);
  const CFStringHolder title(text);
  CheckMacError(SetControlTitleWithCFString(control_, title.Get()));
  if (WindowShows()) Draw1Control(control_);
}

void MacItem::GetText(ID key, WideString& text) const {
  if (!HasText(key)) throw InvalidID(key);
  CFStringRef copy = nullptr;
  CheckMacError(CopyControlTitleAsCFString(control_, &copy));
  CFStringHolder title;
  // The Copy call gives the caller a reference to release, so the holder adopts it.
  title.Adopt(copy);
  title.ToWideString(text);
}

void MacItem::SetFontStyle(uint32_t /*index*/) {
  ControlFontStyleRec style{};
  // The flag has the font field read as a theme font ID. The other fields are not flagged, so
  // their zeros change nothing.
  style.flags = kControlUseThemeFontIDMask;
  style.font = kThemeSmallSystemFont;
  CheckMacError(SetControlFontStyle(control_, &style));
}

uint8_t MacItem::SetActive(bool active) {
  CheckMacError(active ? ActivateControl(control_) : DeactivateControl(control_));
  // Recorded after the platform call, so a call that throws leaves the old state in place.
  // SetVisible keeps the same order.
  active_ = active;
  return 0;
}

// visible_ is this control's own setting: it can be true while the window is hidden. In that case
// the control is marked visible without being drawn.
uint8_t MacItem::SetVisible(bool visible) {
  if (visible == visible_) return 0;
  CheckMacError(SetControlVisibility(control_, visible, WindowShows()));
  visible_ = visible;
  return 0;
}

uint8_t MacItem::SetFocus(bool focus) {
  const WindowRef window = GetWindowRef();
  if (focus) {
    ControlRef focused = nullptr;
    // Asking a control that has the focus for its next part could move the focus within it, so
    // that case ends here.
    if (GetKeyboardFocus(window, &focused) == noErr && focused == control_) return 0;
  }
  const OSStatus status =
      SetKeyboardFocus(window, control_, focus ? kControlFocusNextPart : kControlFocusNoPart);
  // A refusal is an ordinary outcome, told to the caller as 2; other failures throw.
  if (status == errCouldntSetFocus) return 2;
  CheckMacError(status);
  return 0;
}

MacItem& MacItem::PeerOf(Item* parent) {
  MacItem* peer = parent == nullptr ? nullptr : parent->GetPeer();
  if (peer == nullptr) throw std::invalid_argument("the parent item has no platform control");
  return *peer;
}

void MacItem::ChangeParent(Item* newParent) {
  const MacItem& parent = PeerOf(newParent);
  Rect kept;
  // Must be read before embedder_ changes, since the conversion to parent coordinates uses the old
  // embedder's origin.
  GetRect(Keys::RectItemBoundsInParent(), kept);
  const bool wasVisible = visible_;
  SetVisible(false);
  // The status is kept and checked only after the visibility is restored, so a failed move does
  // not leave the control hidden; embedder_ then still names the old parent.
  const OSStatus embedded = EmbedControl(control_, parent.control_);
  if (embedded == noErr) embedder_ = parent.control_;
  SetVisible(wasVisible);
  CheckMacError(embedded);
  // Converts the kept rectangle with the new embedder's origin: top 5 in a parent whose top was 20
  // was window top 25, and in one at 100 it becomes 105.
  SetRect(Keys::RectItemBoundsInParent(), kept);
}

// Goes from control to window by adding the origin, then from window to screen through the current
// port, which must be the window's. GlobalToLocal undoes the two steps in reverse order.
void MacItem::LocalToGlobal(Point& point) const {
  const Point origin = ControlOrigin();
  point = RectMath::Shifted(point, origin.v, origin.h);
  const PortSaver port(GetWindowRef());
  ::LocalToGlobal(&point);
}

void MacItem::GlobalToLocal(Point& point) const {
  {
    const PortSaver port(GetWindowRef());
    ::GlobalToLocal(&point);
  }
  const Point origin = ControlOrigin();
  point = RectMath::Shifted(point, -int32_t{origin.v}, -int32_t{origin.h});
}

bool MacItem::ContainsGlobalPoint(Point global) const {
  if (!visible_) return false;
  Rect content;
  CheckMacError(GetWindowBounds(GetWindowRef(), kWindowContentRgn, &content));
  Rect bounds;
  GetControlBounds(control_, &bounds);
  // With the content at top 100, left 200 and the control at {10, 10, 30, 90}, the global point v
  // 115, h 220 becomes 15, 20 and is inside; v 130 becomes 30, the excluded bottom edge.
  return RectMath::Contains(
      bounds, RectMath::Shifted(global, -int32_t{content.top}, -int32_t{content.left}));
}

bool MacItem::IsEventInside(EventRef event) const {
  return ContainsGlobalPoint(
      EventParameter::Get<Point>(event, kEventParamMouseLocation, typeQDPoint));
}

void MacItem::Invalidate() {
  Rect bounds;
  GetControlBounds(control_, &bounds);
  InvalWindowRect(GetWindowRef(), &bounds);
}

// A cancel press first drops the pending input, so invalid text cannot block it; an item that is
// both cancel and default button is treated as cancel. Answering eventNotHandledErr lets the hit
// travel on towards the window's handler.
OSStatus MacItem::HandleControlHit(EventHandlerCallRef call, EventRef event) {
  Item* owner = GetImpOwner();
  if (Window* window = owner == nullptr ? nullptr : owner->GetWindow()) {
    if (owner == window->GetCancelButton()) {
      window->RevertFocusedInput();
    } else if (owner == window->GetDefaultButton() && window->FocusHasInvalidInput()) {
      return noErr;  // the press is swallowed while the focused input is invalid
    }
  }
  Event hit(Kind::Action, GetOwnerItem(), call, event);
  return DispatchToOwner(hit) ? noErr : eventNotHandledErr;
}

OSStatus MacItem::HandleControlClick(EventHandlerCallRef /*call*/, EventRef event) {
  if (EventParameter::GetFlag(event, kEventParamRYXClickExamined)) return eventNotHandledErr;
  // The same click event can climb to the embedding controls, whose items have this handler too.
  // The mark makes the first one decide alone, so text is not committed twice.
  EventParameter::SetFlag(event, kEventParamRYXClickExamined, true);
  Item* owner = GetImpOwner();
  Window* window = owner == nullptr ? nullptr : owner->GetWindow();
  if (window == nullptr || dynamic_cast<Pane*>(owner) != nullptr ||
      owner == window->GetCancelButton()) {
    return eventNotHandledErr;
  }
  Item* focused = window->GetFocusChain(false).GetCurrentItem();
  auto* text = dynamic_cast<TextCommitRole*>(focused);
  // A click on the focused item itself commits nothing, so the user can go on editing there.
  if (focused == owner || text == nullptr) return eventNotHandledErr;
  // Invalid text keeps the focus, and the click goes nowhere.
  return text->CommitText() ? eventNotHandledErr : noErr;
}

OSStatus MacItem::HandleFocusPart(EventHandlerCallRef call, EventRef event) {
  // The control must act first: the part is read back afterwards to see whether it really took the
  // focus.
  const OSStatus next = CallNextEventHandler(call, event);
  if (!EventParameter::Succeeded(next)) return next;
  const auto part =
      EventParameter::Get<ControlPartCode>(event, kEventParamControlPart, typeControlPartCode);
  if (IsFocusedPart(part)) HandleSetFocusPart();
  return next;
}

void MacItem::HandleSetFocusPart() {
  Item* owner = GetOwnerItem();
  if (owner == nullptr) return;
  Event focus(Kind::FocusAcquired, owner);
  const LifeGuard alive(lifetime_);
  DispatchToOwner(focus);
  // A handler of the event may have destroyed this control, after which neither the members nor
  // the owner may be used.
  if (!alive.IsAlive()) return;
  if (Window* window = owner->GetWindow()) window->GetFocusChain(true).SetCurrentItem(owner);
}

OSStatus MacItem::HandleAccessibility(EventHandlerCallRef call, EventRef event) {
  switch (GetEventKind(event)) {
    case kEventAccessibleGetAllAttributeNames:
      return HandleAxGetAllAttributeNames(call, event);
    case kEventAccessibleGetNamedAttribute:
      return HandleAxGetNamedAttribute(call, event);
    case kEventAccessibleIsNamedAttributeSettable:
      return HandleAxIsAttributeSettable(call, event);
    default:
      return HandleAxSetNamedAttribute(call, event);
  }
}

OSStatus MacItem::HandleAxGetAllAttributeNames(EventHandlerCallRef call, EventRef event) {
  // The platform's names go in first, so a stored "AXTitle" that it already lists is not added a
  // second time.
  CheckMacError(CallNextEventHandler(call, event));
  const auto names = EventParameter::Get<CFMutableArrayRef>(
      event, kEventParamAccessibleAttributeNames, typeCFMutableArrayRef);
  // The array keeps its own reference to what goes in.
  for (const AxAttribute& attribute : axAttributes_) {
    if (!ArrayHolds(names, attribute.name.Get())) CFArrayAppendValue(names, attribute.name.Get());
  }
  return noErr;
}

OSStatus MacItem::HandleAxIsAttributeSettable(EventHandlerCallRef call, EventRef event) {
  const auto name =
      EventParameter::Get<CFStringRef>(event, kEventParamAccessibleAttributeName, typeCFStringRef);
  if (FindAxAttribute(name) == nullptr) return CallNextEventHandler(call, event);
  // Stored attributes are read-only to accessibility clients; the settable answer for other names
  // is the platform's.
  EventParameter::SetFlag(event, kEventParamAccessibleAttributeSettable, false);
  return noErr;
}

// A stored value takes precedence over the platform's own for the same name.
OSStatus MacItem::HandleAxGetNamedAttribute(EventHandlerCallRef call, EventRef event) {
  const auto name =
      EventParameter::Get<CFStringRef>(event, kEventParamAccessibleAttributeName, typeCFStringRef);
  const AxAttribute* attribute = FindAxAttribute(name);
  if (attribute == nullptr) return CallNextEventHandler(call, event);
  // The parameter keeps its own reference.
  EventParameter::Set(event, kEventParamAccessibleAttributeValue, typeCFTypeRef,
                      CFTypeRef{attribute->value.Get()});
  return noErr;
}

OSStatus MacItem::HandleAxSetNamedAttribute(EventHandlerCallRef call, EventRef event) {
  return CallNextEventHandler(call, event);
}

CFStringRef MacItem::GetAxAttributeTag(uint8_t kind) {
  switch (kind) {
    case 0:
      return CFSTR("AXTitle");
    case 1:
      return CFSTR("AXValue");
    default:
      throw std::runtime_error("MacItem::GetAxAttributeTag error - Unknown accessibility kind");
  }
}

// The pointer leads into the vector, so it holds only until the next store or removal.
const MacItem::AxAttribute* MacItem::FindAxAttribute(CFStringRef name) const {
  const auto found = std::find_if(
      axAttributes_.begin(), axAttributes_.end(),
      [name](const AxAttribute& attribute) { return SameString(attribute.name.Get(), name); });
  return found == axAttributes_.end() ? nullptr : &*found;
}

// Replacing in place keeps names unique, so the first match is also the sole one.
void MacItem::StoreAxAttribute(CFStringRef name, CFStringRef value) {
  for (AxAttribute& attribute : axAttributes_) {
    if (SameString(attribute.name.Get(), name)) {
      attribute.value.Assign(value);
      return;
    }
  }
  axAttributes_.push_back({CFStringHolder(name), CFStringHolder(value)});
}

void MacItem::SetAxAttribute(const WideString& name, const WideString& value) {
  // The temporary holders end with this statement, so the list has to keep references of its own.
  StoreAxAttribute(CFStringHolder(name).Get(), CFStringHolder(value).Get());
}

void MacItem::SetAxAttributeText(uint8_t kind, const WideString& text) {
  StoreAxAttribute(GetAxAttributeTag(kind), CFStringHolder(text).Get());
}

// Afterwards queries for the name go to the platform again. Removing a name that was not stored
// does nothing, but an unknown kind throws.
void MacItem::RemoveAxAttribute(uint8_t kind) {
  const CFStringRef name = GetAxAttributeTag(kind);
  std::erase_if(axAttributes_, [name](const AxAttribute& attribute) {
    return SameString(attribute.name.Get(), name);
  });
}

}  // namespace RYX
