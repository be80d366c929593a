/*
 * Carries the platform-neutral behaviour of a dialog from creation to destruction: building and
 * finding items, activation, ending a modal run, placement on the screen, and the collapse and
 * expand cycle. Create lists a dialog before initialising it, and Destroy picks the window to hand
 * over to before deleting it. Notifications arrive in DefaultNotify, which routes them to the
 * handlers for closing, cycling, zooming and resizing; those handlers send further notifications
 * themselves. The active dialog, the last non-floating dialog and the focus item are shared by the
 * whole process. Plug-in code can run inside many of these calls and destroy the dialog, so a
 * Liveness made beforehand is tested before members are touched again.
 */
#include "model/dialogs/ZEKDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/KXErrException.h"
#include "frame/SuiteAccessorCore.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKHostSuites.h"
#include "frame/ZEKPlatformServices.h"
#include "handles/DialogAdapterMap.h"
#include "handles/LiveHandles.h"
#include "model/dialogs/CustomDialogResource.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/RadioGroup.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ZEKCustomItemList.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKRadioButtonProtocol.h"
#include "model/dialogs/ZEKTracker.h"

using ZEKGeometry::ClampToShort;
using ZEKGeometry::RectHeight;
using ZEKGeometry::RectWidth;

namespace {

// Plug-ins served through this adapter are kept loaded while they own a dialog.
constexpr const char* kKeepLoadedAdapter = "Brisela 2 Adapter";

// Takes the keep-loaded hold for a plug-in behind that adapter: the hold, or null when the
// plug-in has no such adapter or the host cannot tell or refuses (the dialog works either way).
KXAccessRef KeepLoadedForAdapter(KXPluginRef plugin) {
  // The host suites are process globals that may not be there, so the lookup gives up quietly
  // instead of failing the creation.
  if (plugin == nullptr || ZEKHostSuites::plugins == nullptr || ZEKHostSuites::access == nullptr) {
    return nullptr;
  }
  KXAdapterRef adapter = nullptr;
  if (ZEKHostSuites::plugins->GetPluginAdapter(plugin, &adapter) != 0 || adapter == nullptr) {
    return nullptr;
  }
  Tessel::Suite<KXAdaptersSuite3> adapters(KX_ADAPTERS_SUITE, 3);
  if (!adapters.IsAvailable()) return nullptr;
  const char* name = nullptr;
  if (adapters->GetAdapterName(adapter, &name) != 0 || name == nullptr ||
      std::strcmp(name, kKeepLoadedAdapter) != 0) {
    return nullptr;
  }
  KXAccessRef access = nullptr;
  // A hold returned here is kept in keptLoaded_ and given back with ReleaseAccess in the
  // destructor.
  if (ZEKHostSuites::access->AcquireAccess(plugin, &access) != 0) return nullptr;
  return access;
}

// Context option: dialogs without a font of their own take the system font.
constexpr uint32_t kSystemFontOption = 0x2000;
constexpr int32_t kSystemFont = 1;
constexpr int32_t kApplicationFont = 2;

// Cycle states: a group zoom passes through, a cycle runs.
constexpr uint8_t kZoomingGroup = 1;
constexpr uint8_t kCycling = 2;

// Whether the object whose handle this was still exists: a plug-in procedure called meanwhile
// may have destroyed it. Looks the handle up without reading memory behind it.
class Liveness {
 public:
  // The handle is read once, while the object still exists, so a Liveness has to be made before
  // the call that might destroy the object.
  explicit Liveness(const ZEKBase& object) : handle_(object.GetRef()) {}
  explicit operator bool() const { return ZEKSpace::LiveHandles::Contains(handle_); }

 private:
  const ZEKSpace::CallbackTarget* handle_;
};

// Answers null when the list has no slot for the index. TurnOffNeighbourRadioButtons depends on
// that to stop at both ends of the list; loops bounded by Count can use the result directly.
ZEKItem* ItemAt(ZEKItemList& items, int32_t index) {
  void** slot = items.ElementAddress(index);
  return slot != nullptr ? static_cast<ZEKItem*>(*slot) : nullptr;
}

std::optional<ZEKRect> MainScreen() {
  ZEKRect bounds;
  if (!ZEKPlatformServices::Get().GetMainScreenAvailableBounds(bounds)) return std::nullopt;
  return bounds;
}

bool CollapsesSideways(int32_t style) {
  return style == 11 || style == 12;
}

// A walk over the tab groups of a dock group meets each group once; this bounds it even when
// the palette layer's answers do not close the ring.
int32_t GroupWalkLimit() {
  // One more than the number of listed dialogs, so a full ring of groups always fits: with 5
  // dialogs the limit is 6.
  return ZEKDialogList::Global().Count() + 1;
}

}  // namespace

// The unique_ptr owns the new dialog until the last line, so an error thrown on the way deletes
// it, unless the dialog has already destroyed itself.
ZEKDialog* ZEKDialog::Create(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                             InitProc init, uintptr_t userData, uint32_t options) {
  if (factory_ == nullptr) throw Tessel::KXErrException(kErrUnimplemented);
  std::unique_ptr<ZEKDialog> dialog(
      factory_(plugin, id, style, init, userData, options & ~kClearedAtCreation));
  if (dialog == nullptr) throw Tessel::KXErrException(kErrOutOfMemory);
  // Listing comes before Init, so code run by the init procedure already finds the dialog in the
  // list. The destructor takes it out again if a later step fails.
  Tessel::ThrowIfError(ZEKDialogList::Global().Append(dialog.get()));
  dialog->keptLoaded_ = KeepLoadedForAdapter(plugin);
  dialog->name_ = name;
  dialog->groupName_ = name;
  dialog->savedGroupName_ = name;

  const Liveness alive(*dialog);
  KXErr result;
  try {
    result = dialog->Init();
  } catch (...) {
    // The dialog is already gone here; letting the unique_ptr delete it would free it a second
    // time.
    if (!alive) dialog.release();
    throw;
  }
  if (!alive) {
    // The init procedure destroyed its own dialog; the handle it would get is dead.
    dialog.release();
    // An error code from Init takes precedence; 'Parm' is thrown only when Init answered 0.
    Tessel::ThrowIfError(result);
    throw Tessel::KXErrException(kErrParameter);
  }
  Tessel::ThrowIfError(result);

  // Applied after Init, so during Init the kinds derived from the style are in force. Options
  // 0xA0000000, for example, make the dialog modal and not floating, whatever its style.
  if ((options & kExplicitKinds) != 0) {
    dialog->modalKind_ = (options & kExplicitModalKind) != 0;
    dialog->floatingKind_ = (options & kExplicitFloatingKind) != 0;
  }
  return dialog.release();
}

bool ZEKDialog::IsModalKindStyle(int32_t style) {
  return style == 0 || style == 1 || style == 8 || style == 10;
}

// No style is both modal and floating. Styles 6, 9 and 0x10000 are in neither set, so both flags
// start false for them.
bool ZEKDialog::IsFloatingKindStyle(int32_t style) {
  return (style >= 2 && style <= 5) || style == 7 || (style >= 11 && style <= 15);
}

bool ZEKDialog::IsTabbedPaletteStyle(int32_t style) {
  return style == 3 || style == 5 || style == 14 || style == 15;
}

bool ZEKDialog::IsResizablePaletteStyle(int32_t style) {
  return style == 4 || style == 5 || style == 15;
}

// The handle is made from this while the object is still under construction, so the handle factory
// and the map get a dialog whose derived part does not exist yet.
ZEKDialog::ZEKDialog(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                     uintptr_t userData, uint32_t options)
    : ZEKBase(init, userData, options),
      plugin_(plugin),
      style_(style),
      modalKind_(IsModalKindStyle(style)),
      floatingKind_(IsFloatingKindStyle(style)),
      handle_(ZEKSpace::DialogAdapterMap::Instance().Add(
          this, ZEKHandleFactory::Get().MakeDialogHandle(this))) {
  SetID(id);
  const ZEKRect bounds = GetBoundsRect();
  savedPosition_ = {bounds.top, bounds.left};
}

// Clears the process-wide pointers that may still name this dialog (tool tip dialog, active
// dialog, last non-floating dialog) before the memory goes, since they would otherwise dangle.
ZEKDialog::~ZEKDialog() {
  BeginDestroy();
  if (ZEKTracker::GetToolTipDialog() == this) {
    if (ZEKBase* owner = ToolTipOwner::GetItem()) owner->HideToolTip();
    if (ZEKTracker* tracker = GetCurrentTracker()) tracker->SetToolTipDialog(nullptr);
  }
  ZEKDialogList::Global().Remove(this);
  if (activeDialog_ == this) activeDialog_ = nullptr;
  if (lastNonFloating_ == this) lastNonFloating_ = nullptr;
  if (ZEKContext* context = ZEKContext::Get(); context != nullptr) {
    if (context->GetToolTipDialog() == this) context->SetToolTipDialog(nullptr);
  }
  if (keptLoaded_ != nullptr && ZEKHostSuites::access != nullptr) {
    ZEKHostSuites::access->ReleaseAccess(keptLoaded_);
  }
  // Each pass removes the last group, so the loop ends when the vector is empty.
  while (!radioGroups_.empty())
    RemoveRadioGroup(radioGroups_.back().get());
  ZEKSpace::DialogAdapterMap::Instance().Remove(this);
  handle_ = nullptr;
  // The items go with the item list, while the dialog is marked as being destroyed.
}

KXErr ZEKDialog::Init() {
  const Liveness alive(*this);
  const KXErr result = ZEKBase::Init();
  // The order of the tests matters: alive has to be checked before IsVisible, which reads the
  // object. Result is a local copy and can be returned even when the dialog is gone.
  if (result == 0 && alive && ZEKBase::IsVisible() && style_ != kPopupModalStyle) Show(true);
  return result;
}

void ZEKDialog::SendNotify(const char* type) {
  ZEKNotifier notifier(nullptr, this, type);
  Notify(&notifier);
}

void ZEKDialog::SetWindowRef(OpaqueWindowPtr* window) {
  window_ = window;
  for (int32_t i = 0; i < items_.Count(); ++i)
    ItemAt(items_, i)->SetWindowRef(window);
}

void ZEKDialog::SetText(const ZEKString& text) {
  ZEKBase::SetText(text);
  RetitleTab();
}

KXErr ZEKDialog::DefaultInit() {
  if (ZEKContext* context = ZEKContext::Get()) context->SetLastLoadError(0, 0);
  const Liveness alive(*this);
  const bool read = LoadDialogResource(*this, plugin_, GetID(), name_.Get(), false);
  // Checked before window_ is read below, because the resource reader may have destroyed the
  // dialog.
  if (!alive) return kErrParameter;
  KXErr result = kErrNone;
  if (!read) {
    // A reader that failed after the window was made leaves a dialog the platform resources
    // cannot be built into: a second window would be made over the first.
    result = window_ != nullptr ? kErrResourceMessageFailed : InstallEventHandlers();
  }
  windowCreated_ = true;
  return result;
}

// Answers 0 when the change went through or nothing had to change; any other value is the refusal
// of a focus item. A dialog of the popup style never becomes the active one here.
int32_t ZEKDialog::Activate(bool activate) {
  if (style_ == kPopupStyle) return 0;
  if (!activate) return IsActive() ? Deactivate() : 0;
  if (IsActive()) return 0;
  if (ZEKDialog* previous = activeDialog_) {
    // The previous dialog must let go first. If its focus item refuses, this dialog stays inactive
    // and the refusal is passed to the caller.
    if (const int32_t refused = previous->Activate(false); refused != 0) return refused;
  }
  const Liveness alive(*this);
  SendNotify(kActivateWindowNotifier);
  if (!alive) return 0;
  // Set only after the notifier has been handled, so IsActive is still false while the plug-in
  // reacts to the activation.
  activeDialog_ = this;
  if (style_ != kPopupModalStyle && style_ != kHostWindowStyle) lastNonFloating_ = this;
  return 0;
}

// Asks the focus item first, then notifies, and clears activeDialog_ last, so the dialog still
// counts as active while its deactivation notifier is handled.
int32_t ZEKDialog::Deactivate() {
  const Liveness alive(*this);
  int32_t result = 0;
  if (ZEKItem* focus = GetFocusItem(); focus != nullptr && !focus->IsDestroying()) {
    result = focus->Activate(false);
    if (!alive) return result;
  }
  // A refusing focus holder keeps the dialog active, unless a forced end is under way.
  if (result != 0 && !endForced_) return result;
  if (style_ != kHostWindowStyle) {
    SendNotify(kDeactivateWindowNotifier);
    if (!alive) return result;
  }
  // Compared again because the notifier's handler may have made another dialog active, which must
  // not be cleared.
  if (activeDialog_ == this) activeDialog_ = nullptr;
  return result;
}

void ZEKDialog::Idle() {
  if (ZEKItem* focus = GetFocusItem()) focus->Idle();
}

void ZEKDialog::Refresh() {
  Invalidate();
  Update();
}

// A font set on the dialog wins. Otherwise modal dialogs, and all dialogs when the context option
// is set, get the system font (1) and the others the application font (2).
int32_t ZEKDialog::GetFont() const {
  if (const int32_t font = ZEKBase::GetFont(); font != 0) return font;
  const ZEKContext* context = ZEKContext::Get();
  const bool systemFont = context != nullptr && (context->GetOptions() & kSystemFontOption) != 0;
  return systemFont || modalKind_ ? kSystemFont : kApplicationFont;
}

bool ZEKDialog::IsRomanInputForced() const {
  // An exemption beats both the dialog's own option bit and the answer of the base class.
  if (IsRomanInputExempt()) return false;
  if ((GetOptions() & kForcesRomanInput) != 0) return true;
  return ZEKBase::IsRomanInputForced();
}

ZEKSpace::CallbackTarget* ZEKDialog::GetRef() const {
  return handle_;
}

ZEKDialogRef ZEKDialog::GetDialogRef() const {
  return handle_ != nullptr ? ZEKSpace::HandleOf(handle_) : nullptr;
}

// Everything needed after the deletion is collected in locals first: the neighbour can only be
// found while this window still has its place in the window order.
void ZEKDialog::Destroy() {
  if (IsDestroying()) return;
  ZEKDialog* next = nullptr;
  std::function<void()> refreshBehind;
  if (modalKind_) {
    next = GetAdjacentDialog(WindowSide::kBehind, WindowReach::kNextWindowOnly);
    if (next == nullptr) {
      refreshBehind = RefresherOfWindowBehind();
    } else if (next->GetDialogStyle() == kPopupModalStyle) {
      // A neighbour of style 9 is neither activated nor refreshed: next is cleared and
      // refreshBehind stays empty.
      next = nullptr;
    }
  }
  const ZEKContext* context = ZEKContext::Get();
  if (context == nullptr || !context->IsPaletteLayoutLocked()) LeavePaletteGroup();
  ForgetResizingPalette();
  delete this;
  // What the destruction ran may have destroyed the dialog next to this one too.
  if (next != nullptr) {
    // The list is searched for the pointer before IsDestroying reads the object, so a neighbour
    // that was deleted meanwhile is not touched.
    if (ZEKDialogList::Global().Contains(next) && !next->IsDestroying()) next->Activate(true);
  } else if (refreshBehind) {
    refreshBehind();
  }
}

bool ZEKDialog::IsOffScreen(ZEKRect& screen) {
  const std::optional<ZEKRect> main = MainScreen();
  screen = main.value_or(ZEKGeometry::ZeroRect());
  if (!main) return true;
  const ZEKRect group = GetGroupBoundsRect();
  const ZEKRect common = ZEKGeometry::SectRect(group, screen);
  // At least 3 units must overlap in both directions. On a screen 1280 wide, a group whose left
  // edge is at 1278 overlaps by 2 and counts as off screen.
  if (RectWidth(common) < 3 || RectHeight(common) < 3) return true;
  const ZEKContext* context = ZEKContext::Get();
  // Once the context has started, a group that begins below the screen's top edge may hang over
  // the other edges. Before that, or with its top at or above that edge, the group must lie wholly
  // inside the screen.
  if (group.top > screen.top && context != nullptr && context->IsStarted()) return false;
  return !ZEKGeometry::RectContainsRect(screen, group);
}

ZEKItem* ZEKDialog::NewItem(const ZEKItemFactory::Arguments& arguments) {
  // The model's own kinds are tried first; the plug-ins' custom types are asked only when the
  // model factory makes nothing.
  if (ZEKItem* item = ZEKItemFactory::Model().Make(arguments)) return item;
  return ZEKCustomItemList::CreateGlobalItem(arguments);
}

ZEKItem* ZEKDialog::CreateItem(int32_t id, const char* typeName, const ZEKRect& bounds,
                               InitProc init, uintptr_t userData, uint32_t options) {
  // Both special ids are replaced before the item is built, so the item is made with its final id.
  if (id == 0 || id == kNextNegativeID) {
    id = items_.GetNextFreeID(id == kNextNegativeID);
    if (id == 0) return nullptr;
  }
  ZEKItem* item = NewItem({*this, id, typeName, bounds, init, userData, options});
  if (item == nullptr) return nullptr;
  // An item of a custom type comes from its plug-in made, listed and initialised.
  if (ContainsItem(item)) return item;
  // The item is listed before its Init, so the init procedure can already find it through the
  // dialog. When it cannot be listed it is deleted, as nothing else owns it yet.
  if (const KXErr error = items_.Append(item); error != kErrNone) {
    delete item;
    throw Tessel::KXErrException(error);
  }
  // The item's init procedure may destroy the item, or the dialog with it.
  const Liveness alive(*item);
  KXErr result;
  try {
    result = item->Init();
  } catch (...) {
    if (alive) delete item;
    throw;
  }
  // The item is gone and the dialog may be too, so nothing but the null answer is possible here.
  if (!alive) return nullptr;
  if (result != 0) {
    delete item;
    return nullptr;
  }
  // Items that the init procedure created were appended behind this one; the move makes this one
  // the last again.
  items_.MoveItem(item, items_.Count());
  item->Invalidate();
  return item;
}

void ZEKDialog::SetDefaultItemID(int32_t id) {
  // kDefaultItemID is resolved through defaultItemID_, so the same lookup finds the old item
  // before the assignment and the new one after it.
  if (ZEKItem* old = GetItem(kDefaultItemID)) old->SetDefault(false);
  defaultItemID_ = id;
  if (ZEKItem* marked = GetItem(kDefaultItemID)) marked->SetDefault(true);
}

bool ZEKDialog::ContainsItem(ZEKItem* item) {
  return item != nullptr && items_.IndexOf(item) >= 0;
}

// Walks the ring of tab groups and stops with false at the first front dialog that is not
// collapsed. The walk ends on returning to this dialog, to the front of its own tab group, or at
// the limit.
bool ZEKDialog::IsGroupCollapsed() {
  if (!IsTabbedPaletteStyle(style_) && !IsDockablePaletteStyle(style_)) return IsCollapsed();
  // From a tab behind the front the ring closes at the front of its own tab group, not at it.
  ZEKDialog* const ownFront = OwnTabGroupFront();
  ZEKDialog* dialog = this;
  for (int32_t limit = GroupWalkLimit(); dialog != nullptr && limit > 0; --limit) {
    if (!dialog->IsCollapsed()) return false;
    dialog = dialog->GetNextInGroup(true);
    if (dialog == this || dialog == ownFront) break;
  }
  return true;
}

// One step back and one forward: the step back reaches the previous group's front dialog, whose
// next group is this dialog's own.
ZEKDialog* ZEKDialog::OwnTabGroupFront() {
  ZEKDialog* previous = GetNextInGroup(false);
  return previous != nullptr ? previous->GetNextInGroup(true) : this;
}

bool ZEKDialog::EndModal(int32_t itemID, bool force) {
  // Recorded before the focus is dealt with, because Deactivate reads it to decide whether a
  // refusing focus item can keep the dialog active.
  endForced_ = force;
  if (force) {
    SetFocusItem(nullptr);
  } else if (ZEKItem* focus = GetFocusItem()) {
    const Liveness alive(*this);
    focus->Activate(false);
    // What counts is whether the focus item was really given up, not what Activate answered.
    if (!alive || GetFocusItem() != nullptr) return false;
  }
  SetModalDone();
  modalResult_ = itemID;
  return true;
}

ZEKItem* ZEKDialog::GetItem(int32_t id) {
  switch (id) {
    case kFirstItemID:
      return items_.First();
    case kLastItemID:
      return items_.Last();
    case kDefaultItemID:
      return items_.FindByID(defaultItemID_);
    case kCancelItemID:
      return items_.FindByID(cancelItemID_);
    case 0:
      return nullptr;
    default:
      return items_.FindByID(id);
  }
}

ZEKItem* ZEKDialog::GetItemAfter(ZEKItem* item) {
  return item == nullptr ? items_.First() : items_.GetItemAfter(item);
}

ZEKItem* ZEKDialog::GetItemBefore(ZEKItem* item) {
  return item == nullptr ? items_.Last() : items_.GetItemBefore(item);
}

void ZEKDialog::DestroyItemObject(ZEKItem* item) {
  if (item != nullptr) item->Destroy();
}

// The lambda holds its own copy of the point, so both passes test the original coordinates; the
// caller's point changes only when an item was found.
ZEKItem* ZEKDialog::FindItemAtPoint(ZEKPoint& point) {
  auto find = [this, point](bool skipContainers) -> ZEKItem* {
    for (int32_t i = 0; i < items_.Count(); ++i) {
      ZEKItem* item = ItemAt(items_, i);
      if (!item->IsVisible() || !ZEKGeometry::IsPointInRect(point, item->GetBoundsRect())) continue;
      if (skipContainers &&
          (item->IsItemType(ZEKItemType::kFrame) || item->IsItemType(ZEKItemType::kItemGroup))) {
        continue;
      }
      return item;
    }
    return nullptr;
  };
  // Frames and item groups enclose other items, so they are left out of the first pass; otherwise
  // one listed earlier would hide the item inside it.
  ZEKItem* found = find(true);
  if (found == nullptr) found = find(false);
  if (found != nullptr)
    ZEKGeometry::SubtractPoint(point, ZEKGeometry::TopLeft(found->GetBoundsRect()));
  return found;
}

void ZEKDialog::LoadToolTips(int32_t stringListID) {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return;
  for (int32_t i = 0; i < items_.Count(); ++i) {
    ZEKItem* item = ItemAt(items_, i);
    ZEKString tip;
    context->GetIndexString(plugin_, stringListID, item->GetID(), tip);
    item->SetTipString(tip);
  }
}

// With items text, A, B, C, text, all three in the middle radio buttons of one type and outside
// any group, turning on B clears C and stops at the last text, then clears A and stops at the
// first.
void ZEKDialog::TurnOffNeighbourRadioButtons(ZEKItem* button) {
  if (button == nullptr || !(button->IsItemType(ZEKItemType::kTextRadioButton) ||
                             button->IsItemType(ZEKItemType::kPictureRadioButton))) {
    return;
  }
  const int32_t index = items_.IndexOf(button);
  if (index < 0) return;
  const char* type = button->GetItemType();
  for (const int32_t step : {1, -1}) {
    for (int32_t i = index + step;; i += step) {
      ZEKItem* neighbour = ItemAt(items_, i);
      if (neighbour == nullptr || !neighbour->IsItemType(type)) break;
      if (const ZEKRadioButtonProtocol* radio = neighbour->GetRadioGroup();
          radio != nullptr && radio->IsInRadioGroup()) {
        break;
      }
      neighbour->SetBooleanValue(false);
    }
  }
}

RadioGroup* ZEKDialog::AddRadioGroup() {
  radioGroups_.push_back(std::unique_ptr<RadioGroup>(new RadioGroup(*this)));
  return radioGroups_.back().get();
}

bool ZEKDialog::RemoveRadioGroup(RadioGroup* group) {
  // Compares addresses only, so the given group is not read before it is known to belong to this
  // dialog.
  auto it = std::find_if(radioGroups_.begin(), radioGroups_.end(),
                         [group](const auto& owned) { return owned.get() == group; });
  if (it == radioGroups_.end()) return false;
  // Out of the list before it goes, so a member's code never finds it half deleted.
  std::unique_ptr<RadioGroup> removed = std::move(*it);
  radioGroups_.erase(it);
  return true;
}

bool ZEKDialog::HasRadioGroup(const RadioGroup* group) const {
  return std::any_of(radioGroups_.begin(), radioGroups_.end(),
                     [group](const auto& owned) { return owned.get() == group; });
}

// Works out a new position from the saved one in two ways: in a running session on an unchanged
// screen the window only has to stay reachable, otherwise (or with keepInside) the whole group is
// brought inside.
bool ZEKDialog::PlaceOnScreen(bool keepInside) {
  if (IsTabbedPaletteStyle(style_) && IsGroupedNonLeadingPalette()) return false;
  if (!forcedOnScreen_) return false;
  ZEKRect screen;
  if (!IsOffScreen(screen)) return false;
  // Nowhere to go on a screen without area.
  if (RectWidth(screen) <= 0 || RectHeight(screen) <= 0) return false;

  const ZEKRect group = GetGroupBoundsRect();
  int32_t savedV = savedPosition_.v;
  int32_t savedH = savedPosition_.h;
  int32_t v = savedV;
  int32_t h = savedH;
  const ZEKContext* context = ZEKContext::Get();
  // Leaves at least a strip of 8 units in reach. On a screen from 0 to 800, a saved top of 900
  // becomes 792. With a screen left edge of 0, a saved left of -300 and a width of 200, the left
  // becomes -192, so the right edge lies at 8.
  if (context != nullptr && context->IsStarted() && !context->HasScreenChanged() && !keepInside) {
    const int32_t width = RectWidth(GetBoundsRect());
    v = std::min(v, screen.bottom - 8);
    if (savedV < screen.top + 8) v = screen.top + 2;
    h = std::min(h, screen.right - 8);
    if (savedH + width < screen.left + 8) h = screen.left + 8 - width;
  } else {
    // A saved position of 0, 0 counts as none, and the group's present position takes its place.
    if (savedV == 0 && savedH == 0) {
      savedV = v = group.top;
      savedH = h = group.left;
    }
    const int32_t height = RectHeight(group);
    const int32_t width = RectWidth(group);
    // A group 300 high at 600 on a screen ending at 800 moves up to 498. The order decides when a
    // group does not fit: vertically the top test comes last and keeps the top edge visible,
    // horizontally the right test comes last and keeps the right edge inside.
    if (v + height > screen.bottom) v = screen.bottom - height - 2;
    if (savedV < screen.top) v = screen.top + 2;
    if (savedH < screen.left) h = screen.left + 2;
    if (h + width > screen.right) h = screen.right - width - 2;
  }
  const Liveness alive(*this);
  Move(ClampToShort(h), ClampToShort(v));
  if (!alive) return true;
  // The group's top can differ from the dialog's own, so the result is measured again and pushed
  // below the screen's top edge if needed.
  if (const ZEKRect placed = GetGroupBoundsRect(); placed.top < screen.top) {
    Move(placed.left, ClampToShort(int32_t{screen.top} + 2));
  }
  return true;
}

bool ZEKDialog::IsCollapsed() const {
  const ZEKRect local = GetLocalRect();
  return CollapsesSideways(style_) ? RectWidth(local) <= 0 : RectHeight(local) <= 0;
}

void ZEKDialog::SetHorizontalIncrement(int32_t step) {
  if (step >= 1) horizontalStep_ = step;
}

void ZEKDialog::SetVerticalIncrement(int32_t step) {
  if (step >= 1) verticalStep_ = step;
}

// Default handling of notifications.

void ZEKDialog::DefaultNotify(ZEKNotifier* notifier) {
  if (notifier == nullptr) return;
  // A change made by the user in an item is handled here and goes no further; the table below is
  // for the remaining notifiers.
  if (notifier->GetItem() != nullptr && notifier->IsNotifierType(kUserChangedNotifier)) {
    DefaultNotifyItem(*notifier->GetItem());
    return;
  }
  struct Handler {
    const char* type;
    void (ZEKDialog::*handle)();
  };
  static constexpr Handler kHandlers[] = {
      {kCloseHitNotifier, &ZEKDialog::Hide},     {kCycleNotifier, &ZEKDialog::Cycle},
      {kZoomHitNotifier, &ZEKDialog::ZoomGroup}, {kExpandNotifier, &ZEKDialog::Expand},
      {kCollapseNotifier, &ZEKDialog::Collapse},
  };
  for (const Handler& handler : kHandlers) {
    if (notifier->IsNotifierType(handler.type)) {
      (this->*handler.handle)();
      // Returns at once, because the handler may have destroyed the dialog.
      return;
    }
  }
  if (notifier->GetItem() == nullptr && notifier->IsNotifierType(kBoundsChangedNotifier)) {
    KeepSizeBoxInCorner();
  }
}

void ZEKDialog::DefaultNotifyItem(ZEKItem& item) {
  const int32_t id = item.GetID();
  // Compared with the default button id, which is separate from the default item id. The run is
  // ended with force, so the focus is dropped without asking its holder.
  if ((id == defaultButtonID_ || id == cancelItemID_) &&
      item.IsItemType(ZEKItemType::kTextPushButton)) {
    EndModal(id, true);
  }
  // While a cycle or group zoom runs, NotifySizeBox sends this same notifier after the dialog has
  // been sized; resizing again here would overwrite the saved sizes that Collapse and Expand rely
  // on.
  if (cycleState_ != 0 || id != kSizeBoxID || !item.IsItemType(ZEKItemType::kResize)) return;
  // The dialog follows the size box: its bottom-right corner is the dialog's.
  ZEKRect size = item.GetBoundsRect();
  // With the origin set to 0, a size box ending at right 300 and bottom 200 gives a dialog 300
  // wide and 200 high.
  size.top = 0;
  size.left = 0;
  const Liveness alive(*this);
  SetLocalRect(size);
  if (!alive) return;
  Invalidate();
  const ZEKRect local = GetLocalRect();
  // A size chosen by hand becomes both the size to expand to and the full size.
  collapse_.expandedWidth = collapse_.fullWidth = RectWidth(local);
  collapse_.expandedHeight = collapse_.fullHeight = RectHeight(local);
}

template <typename Body>
bool ZEKDialog::WithCycleState(uint8_t state, Body body) {
  const Liveness alive(*this);
  // The old state is kept on the stack, so nested runs, such as a group zoom started during a
  // cycle, each put back what they found.
  const uint8_t saved = cycleState_;
  cycleState_ = state;
  body();
  if (!alive) return false;
  cycleState_ = saved;
  return true;
}

bool ZEKDialog::Send(const char* type) {
  const Liveness alive(*this);
  SendNotify(type);
  return static_cast<bool>(alive);
}

bool ZEKDialog::SendDuringGroupZoom(const char* type) {
  return WithCycleState(kZoomingGroup, [this, type] { SendNotify(type); });
}

bool ZEKDialog::NotifySizeBox() {
  ZEKItem* box = GetItem(kSizeBoxID);
  // A dialog without a size box has nothing to notify and still exists, so this counts as success.
  if (box == nullptr) return true;
  const Liveness alive(*this);
  box->SendNotify(kUserChangedNotifier);
  return static_cast<bool>(alive);
}

// Sends the notifiers instead of calling Expand or Collapse directly, so the plug-in can step in;
// the default handling then arrives through DefaultNotify.
void ZEKDialog::Cycle() {
  WithCycleState(kCycling, [this] {
    const bool resizable = IsResizablePaletteStyle(style_);
    if (IsCollapsed()) {
      if (Send(kExpandNotifier) && resizable) NotifySizeBox();
      return;
    }
    if (!resizable) {
      Send(kCollapseNotifier);
      return;
    }
    const ZEKRect local = GetLocalRect();
    // The resizable styles do not collapse sideways, so at this point the height is above 0 and
    // only a width of 0 leads to the other branches.
    if (RectWidth(local) != 0 && RectHeight(local) != 0) {
      Send(kCollapseNotifier);
    } else if (minWidth_ != 0 && minHeight_ != 0 && collapse_.fullWidth != 0 &&
               collapse_.fullHeight != 0) {
      const Liveness alive(*this);
      Size(ClampToShort(collapse_.fullWidth), ClampToShort(collapse_.fullHeight));
      if (alive) NotifySizeBox();
    } else {
      Send(kExpandNotifier);
    }
  });
}

// Expands the whole group when all of it is collapsed, otherwise collapses it. Each dialog gets
// its own notifier, and the walk ends as soon as the receiver or this dialog has been destroyed.
void ZEKDialog::ZoomGroup() {
  const Liveness alive(*this);
  int32_t limit = GroupWalkLimit();
  if (IsGroupCollapsed()) {
    if (!alive) return;
    ZEKDialog* const ownFront = OwnTabGroupFront();
    // Taken before this dialog's notifier is sent, so the walk goes on from the neighbour the
    // group had at the start.
    ZEKDialog* next = GetNextInGroup(true);
    if (!SendDuringGroupZoom(kExpandNotifier)) return;
    while (next != nullptr && next != this && next != ownFront && --limit > 0) {
      if (!next->SendDuringGroupZoom(kExpandNotifier) || !alive) return;
      next = next->GetNextInGroup(true);
    }
    return;
  }
  // Goes backwards and ends on meeting the first receiver again. A dialog in no group is its own
  // neighbour, so it gets the notifier once.
  ZEKDialog* const first = GetNextInGroup(false);
  for (ZEKDialog* receiver = first; receiver != nullptr && limit-- > 0;) {
    if (!receiver->SendDuringGroupZoom(kCollapseNotifier) || !alive) return;
    receiver = receiver->GetNextInGroup(false);
    if (receiver == first) return;
  }
}

void ZEKDialog::Expand() {
  // Measured before the size changes, because the test below asks whether the group sat at the
  // bottom of the screen beforehand.
  const ZEKRect group = GetGroupBoundsRect();
  const std::optional<ZEKRect> screen = MainScreen();
  const Liveness alive(*this);
  if (IsCollapsed()) {
    const int32_t width = std::max(collapse_.expandedWidth, minWidth_);
    const int32_t height = std::max(collapse_.expandedHeight, minHeight_);
    Size(ClampToShort(width), ClampToShort(height));
    if (!alive) return;
  }
  // A group ending within 10 units of the screen's bottom stays attached to it. With the screen
  // ending at 800 and the group at 795, a group grown to a height of 300 is moved to top 500.
  if (screen && std::abs(int32_t{group.bottom} - screen->bottom) < 10) {
    const ZEKRect again = GetGroupBoundsRect();
    Move(again.left, ClampToShort(int32_t{screen->bottom} - RectHeight(again)));
    if (!alive) return;
  }
  // Only a group zoom needs this, as Cycle notifies the size box itself after sending the expand
  // notifier.
  if (IsResizablePaletteStyle(style_) && cycleState_ == kZoomingGroup && !NotifySizeBox()) return;
  PlaceOnScreen(true);
}

void ZEKDialog::Collapse() {
  if (IsCollapsed()) return;
  const ZEKRect local = GetLocalRect();
  const int32_t width = RectWidth(local);
  const int32_t height = RectHeight(local);
  const bool resizable = IsResizablePaletteStyle(style_);
  int32_t newWidth;
  int32_t newHeight;
  // The present size is saved for Expand, then one side goes to 0. With no minimums, 250 by 400
  // becomes 250 by 0, or 0 by 400 for the sideways styles.
  if (!resizable) {
    collapse_.expandedWidth = width;
    collapse_.expandedHeight = height;
    const bool sideways = CollapsesSideways(style_);
    newWidth = sideways ? 0 : (minWidth_ != 0 ? minWidth_ : collapse_.expandedWidth);
    newHeight = !sideways ? 0 : (minHeight_ != 0 ? minHeight_ : collapse_.expandedHeight);
  } else {
    collapse_.fullWidth = std::max(collapse_.fullWidth, width);
    collapse_.fullHeight = std::max(collapse_.fullHeight, height);
    newHeight = minHeight_;
    // Resizable palettes shrink in two steps. With a full size of 200 by 400 and a minimum height
    // of 100, the first collapse leaves 100 and the second 0; the saved size stays 200 by 400, so
    // Expand returns there. A group zoom goes to 0 at once and saves the size it started from.
    if (width == collapse_.fullWidth && height == collapse_.fullHeight) {
      collapse_.expandedWidth = width;
      collapse_.expandedHeight = height;
      if (cycleState_ == kZoomingGroup || minHeight_ == height) newHeight = 0;
    } else {
      newHeight = 0;
      if (cycleState_ == kZoomingGroup) {
        collapse_.expandedWidth = width;
        collapse_.expandedHeight = height;
      }
    }
    newWidth = minWidth_ != 0 ? minWidth_ : collapse_.expandedWidth;
  }

  const std::optional<ZEKRect> screen = MainScreen();
  // Measured before resizing, since the shrunken group no longer shows how near the edge it was.
  const int32_t snap = screen ? MeasureEdgeSnap(GetGroupBoundsRect(), *screen) : 0;
  const Liveness alive(*this);
  Size(ClampToShort(newWidth), ClampToShort(newHeight));
  if (!alive) return;
  // A group that was 1 to 8 units from its snapping edge is moved so that its bottom lies on the
  // screen's bottom edge after shrinking.
  if (screen && snap >= 1 && snap <= 8) {
    const ZEKRect group = GetGroupBoundsRect();
    Move(group.left, ClampToShort(int32_t{screen->bottom} - RectHeight(group)));
    if (!alive) return;
  }
  PlaceOnScreen(false);
  if (alive && resizable) NotifySizeBox();
}

// Answers a change of the dialog's bounds. In a dialog 300 wide and 200 high, with its local
// origin at 0, a box of 15 by 15 goes to left 285 and top 185.
void ZEKDialog::KeepSizeBoxInCorner() {
  ZEKItem* box = GetItem(kSizeBoxID);
  if (box == nullptr) return;
  const ZEKRect local = GetLocalRect();
  const ZEKRect bounds = box->GetBoundsRect();
  box->Move(ClampToShort(int32_t{local.right} - RectWidth(bounds)),
            ClampToShort(int32_t{local.bottom} - RectHeight(bounds)));
}
