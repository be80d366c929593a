/*
 * Shows a MacMenuList through a platform popup button and turns a choice in the button into an
 * activated entry. Drawing, enabling and tracking each hold a PopupMenuBinding between the list
 * and the control while they work. The control's value is the active entry's index plus 1, with 0
 * for no entry. When the list makes an entry active it calls EntryActivated, which updates this
 * item alone or, inside a composite, the text part and the owner. Activation and setters may end
 * items, so the code takes handles beforehand and checks them before touching an item again.
 */
#include "carbon/items/MacPopupList.h"

#include <mac/Controls.h>
#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>

#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/MacMenuList.h"
#include "carbon/items/PopupMenuBinding.h"
#include "carbon/items/WindowPortDrawer.h"
#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/ItemBackground.h"
#include "carbon/windows/ItemDrawingState.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKEntry.h"

namespace {

constexpr KXErr kNoMemory = kx::FourCCErr("!MEM");
constexpr uint32_t kDialogBackground = ItemBackground::kThemeDialogBackground;
// A fixed-width popup button in the window's font.
constexpr SInt16 kPopupButtonProc =
    kControlPopupButtonProc + kControlPopupFixedWidthVariant + kControlPopupUseWFontVariant;
// The text part of a composite is its child 3.
constexpr int32_t kTextPart = 3;

}  // namespace

MacPopupList::MacPopupList(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                           uintptr_t userData, uint32_t options)
    : MacControl(dialog, id, kTypeName, bounds, initProc, userData, options) {}

MacPopupList::~MacPopupList() {
  BeginDestroy();
  if (ControlRef control = GetControl()) {
    const ZEKContext* context = ZEKContext::Get();
    const PluginResourceScope resources(context != nullptr ? context->GetPluginRef() : nullptr);
    MenuRef menu = GetControlPopupMenuHandle(control);
    // The control outlives this body, since the base class still holds it, so it must let go of
    // the menu before the menu is disposed.
    SetControlPopupMenuHandle(control, nullptr);
    if (menu != nullptr) DisposeMenu(menu);
  }
  delete list_;
  list_ = nullptr;
}

// A list that already exists is kept. It is made with this item as its owner, which is how its
// reports reach EntryActivated.
KXErr MacPopupList::DefaultInit() {
  if (list_ == nullptr) list_ = CreateMacMenuList(this);
  if (list_ == nullptr) return kNoMemory;
  return CreateControl(
      [](WindowRef window, const Rect& bounds, CFStringRef, ControlRef* control) -> OSStatus {
        // A popup button reads its menu id from the minimum's slot, so kControlPopupNoMenu there
        // creates it without a menu. NewControl returns no status: noErr is reported regardless,
        // and CreateControl recognises failure by the null control.
        static const unsigned char kEmptyTitle[] = {0};
        *control = NewControl(window, &bounds, kEmptyTitle, true, 0, kControlPopupNoMenu, 0,
                              kPopupButtonProc, 0);
        return noErr;
      });
}

ZEKList* MacPopupList::GetList() {
  return list_;
}

// The entry at index 0 gives 1, because 0 is reserved for no active entry.
int32_t MacPopupList::ActiveValue() const {
  const ZEKEntry* active = list_ != nullptr ? list_->GetActiveEntry() : nullptr;
  return active != nullptr ? active->GetIndex() + 1 : 0;
}

// Needs a control; both callers check for one first.
void MacPopupList::ShowActiveValue() {
  if (IsKnown()) {
    SetControlValueSafe(ActiveValue());
    return;
  }
  ControlRef control = GetControl();
  // A control pins its value to its limits, so they go to 0 first: with a minimum of 1, setting 0
  // would give 1 and show the first entry.
  SetControl32BitMinimum(control, 0);
  SetControl32BitMaximum(control, 0);
  SetControlValueSafe(0);
  Draw1Control(control);
}

// Falls back to the plain control drawing when there is nothing to bind. The binding lasts to the
// end of the method, so it also covers the base class's drawing.
void MacPopupList::DefaultDraw(ZEKDrawer* drawer) {
  ControlRef control = GetControl();
  if (drawer == nullptr || control == nullptr || list_ == nullptr) {
    MacControl::DefaultDraw(drawer);
    return;
  }
  const ItemDrawingState state(*this);
  // The control is hidden while its value and font are set, so that these steps do not show on
  // screen one by one. The last argument false changes the flag without drawing.
  SetControlVisibility(control, false, false);
  const PopupMenuBinding binding(*list_, control);
  drawer->SetColor(kDialogBackground);
  {
    const ItemBackground background(kDialogBackground);
    ShowActiveValue();
    if (ZEKString::HasUnicodeSuite()) ApplyControlFont(GetText());
  }
  // Visibility must be back before the base class draws, as a hidden control draws nothing.
  SetControlVisibility(control, IsVisible(), false);
  MacControl::DefaultDraw(drawer);
}

void MacPopupList::Enable(bool enable) {
  // An unchanged state returns before any clipping or drawing.
  if (enable == IsEnabled()) return;
  ControlRef control = GetControl();
  const ItemDrawingState state(*this);
  const Rect rect = ToMacRect(GetBoundsRect());
  const RegionHolder bounds;
  RectRgn(bounds.Get(), &rect);
  // Limits everything drawn below, including by the base class, to the item's rectangle.
  const ClipSaver clip(bounds.Get());
  MacControl::Enable(enable);
  // With a control and a list, the new state is drawn directly below instead of waiting for an
  // update.
  ClearNeedsUpdate();
  if (control == nullptr || list_ == nullptr) return;
  const PopupMenuBinding binding(*list_, control);
  ApplyControlFont(GetText());
  ShowActiveValue();
  Draw1Control(control);
}

// Runs the whole press inside the platform's TrackControl and compares the control's value before
// and after. With the entry at index 1 active, old is 2; picking the fourth entry gives 4, and the
// entry at index 3 is activated.
bool MacPopupList::DefaultTrack(ZEKTracker* tracker) {
  ControlRef control = GetControl();
  if (tracker == nullptr || control == nullptr || list_ == nullptr || GetWindowRef() == nullptr) {
    return false;
  }
  const PopupMenuBinding binding(*list_, control);
  const MacDrawer drawer = MakeWindowPortDrawer(*this);
  ZEKPoint point = tracker->GetPoint();
  LocalToScreenPoint(point);
  // The control lies in the window's coordinates, so the point goes from the item's to the
  // screen's and then to the dialog's.
  if (GetParentDialog() != nullptr) GetParentDialog()->ScreenToLocalPoint(point);
  const Point where = ToMacPoint(point);
  // A press beside the control ends here, before the tracker is changed or aborted.
  if (TestControl(control, where) == kControlNoPart) return false;
  int32_t old = 0;
  {
    const ItemBackground background(kDialogBackground);
    old = ActiveValue();
    // The control must start from the list's value, or the comparison after tracking would report
    // a choice nobody made.
    SetControlValueSafe(old);
  }
  // -1: the control's own action.
  const ControlPartCode part =
      TrackControl(control, where, reinterpret_cast<ControlActionUPP>(intptr_t{-1}));
  const int32_t chosen = GetControlValue(control);
  if (chosen != old) tracker->SetChanged();
  bool result = false;
  if (chosen != old) {
    // Taken before the activation, while the item certainly exists; afterwards only IsAlive can
    // tell whether Invalidate may be called.
    const ZEKSpace::CallbackTarget* handle = GetRef();
    // The entry's activation reaches the plug-in, which may end this item.
    if (ZEKEntry* entry = list_->GetEntryAtIndex(chosen - 1)) entry->Activate(true);
    if (IsAlive(this, handle)) Invalidate();
    result = true;
  } else {
    // The value also stays the same when the active entry is picked again, so the part and the
    // tracker's flag decide whether the click counts.
    result = part != kControlNoPart || tracker->IsChanged();
    // Tracking set the control to the active entry's value; the redraw lets ShowActiveValue blank
    // an unknown item again.
    if (!IsKnown()) Invalidate();
  }
  // TrackControl has already followed the mouse to its release, so the tracker has nothing left to
  // follow.
  tracker->Abort();
  return result;
}

void MacPopupList::Move(int16_t h, int16_t v) {
  MacControl::Move(h, v);
  Invalidate();
}

// The popup stores no text of its own: it is the active entry's, or empty without one.
ZEKString MacPopupList::GetText() const {
  const ZEKEntry* active = list_ != nullptr ? list_->GetActiveEntry() : nullptr;
  return active != nullptr ? active->GetText() : ZEKString();
}

// Selects the entry with this text. A text that matches no entry leaves none active, which makes
// IsKnown false.
void MacPopupList::SetText(const ZEKString& text) {
  if (list_ == nullptr) return;
  ZEKEntry* found = list_->FindEntryByText(text);
  if (found == nullptr) {
    list_->SetActiveEntry(nullptr);
    return;
  }
  const ZEKSpace::CallbackTarget* handle = GetRef();
  // The item and the entry can end independently during the activation, so each has its own
  // handle.
  const ZEKSpace::CallbackTarget* entryHandle = found->GetRef();
  found->Activate(true);
  if (!IsAlive(this, handle)) return;
  SetKnown(true);
  if (ZEKEntry::IsAlive(found, entryHandle)) found->Update();
}

// The number is also looked up as text among the entries. If no entry matches, SetText leaves none
// active; if formatting fails, the active entry stays as it was.
void MacPopupList::SetFloatValue(float value) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  MacControl::SetFloatValue(value);
  if (!IsAlive(this, handle)) return;
  ZEKString text;
  if (FormatNumberText(value, &text, false)) SetText(text);
}

// SetKnown(true) is not enough by itself: without an active entry the popup still counts as
// unknown.
bool MacPopupList::IsKnown() const {
  return MacControl::IsKnown() && list_ != nullptr && list_->GetActiveEntry() != nullptr;
}

// Without a text part the popup only updates itself. With one, plain styles pass on the text,
// while a numeric style on either side passes on a number.
void MacPopupList::EntryActivated(ZEKEntry* entry) {
  if (entry == nullptr) return;
  // Held in a local, because the entry may be gone once the setters below have run.
  ZEKString text = entry->GetText();
  ZEKItem* owner = GetParentItem();
  ZEKItem* part = owner != nullptr ? owner->GetChildItem(kTextPart) : nullptr;
  if (part == nullptr) {
    SetKnown(true);
    // Activating the same entry again needs no redraw. lastEntry_ is only compared here, not
    // dereferenced.
    if (entry != lastEntry_) Invalidate();
    lastEntry_ = entry;
    return;
  }
  if (GetItemStyle() != kNumericStyle && part->GetItemStyle() != kNumericStyle) {
    part->SetText(text);
    return;
  }
  // Each setter reaches the plug-in, which may end any of the three.
  const ZEKSpace::CallbackTarget* self = GetRef();
  const ZEKSpace::CallbackTarget* ownerHandle = owner->GetRef();
  const ZEKSpace::CallbackTarget* partHandle = part->GetRef();
  SetKnown(true);
  if (!IsAlive(this, self)) return;
  float value = 0;
  const bool parsed = ParseNumberText(text, &value);
  // Read while this item is known to be alive, since the owner's setter may end it.
  const bool known = IsKnown();
  if (IsAlive(owner, ownerHandle)) {
    // A text that parses as 12 sets 12 on both the owner and the part; one that does not parse
    // passes on only the known state. The part is checked separately, as setting the owner may
    // have ended it.
    if (parsed) {
      owner->SetFloatValue(value);
    } else {
      owner->SetKnown(known);
    }
  }
  if (IsAlive(part, partHandle)) {
    if (parsed) {
      part->SetFloatValue(value);
    } else {
      part->SetKnown(known);
    }
  }
}
