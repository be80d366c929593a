/*
 * Keeps a dialog item and the platform control that shows it in step. A subclass hands
 * CreateControl a maker, and the resulting control_ lives until the destructor; without one, the
 * setters still update the item. Most changes are made under an ItemDrawingState, and the value
 * setters store in ZEKEdgeItem first and then pass the result to the control. A mouse press runs
 * through DefaultTrack, with LiveAction called back while the button is down, and SimulateClick
 * imitates a press from the keyboard; both end in ApplyClick and a notifier.
 */
#include "carbon/items/MacControl.h"

#include <cstdint>
#include <optional>

#include <mac/CoreFoundation.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/drawing/MacFonts.h"
#include "carbon/items/ItemBounds.h"
#include "carbon/windows/ItemBackground.h"
#include "carbon/windows/ItemDrawingState.h"
#include "carbon/windows/KeyState.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKString.h"
#include "frame/ZEKStringCF.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr KXErr kNoControl = kx::FourCCErr("!MEM");
constexpr uint32_t kMouseDownMask = 1u << TrackerAction::kMouseDown;
constexpr uint32_t kDialogBackground = ItemBackground::kThemeDialogBackground;

// The platform's update of the dialog's window draws every control after the items.
bool PlatformDrawsControls(const ZEKItem& item) {
  const auto* dialog = dynamic_cast<const MacDialog*>(item.GetParentDialog());
  return dialog != nullptr && dialog->IsDrawingContent();
}

// Controls hold 16 bits; larger values wrap as the platform's 16-bit calls do.
SInt16 To16Bits(int32_t value) {
  // 70000 becomes 4464 and 40000 becomes -25536.
  return static_cast<SInt16>(static_cast<uint16_t>(static_cast<uint32_t>(value)));
}

// A CFString of the text, released when the block ends.
class TitleString : public Tessel::NoCopy {
 public:
  explicit TitleString(const ZEKString& text) : string_(ZEKStringCF::Create(text)) {}
  ~TitleString() {
    // CFRelease must not be given null, which a failed creation would leave here.
    if (string_ != nullptr) CFRelease(string_);
  }
  CFStringRef Get() const { return string_; }

 private:
  CFStringRef string_;
};

// The drawer that makes the window's port current for a press, with the item's font.
MacDrawer WindowDrawer(const ZEKItem& item) {
  Rect bounds{};
  GetWindowPortBounds(item.GetWindowRef(), &bounds);
  return MacDrawer(GetWindowPort(item.GetWindowRef()), ToZEKRect(bounds), item.GetFont(),
                   item.IsRomanInputForced(), DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
}

}  // namespace

MacControl::MacControl(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
                       InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, typeName, bounds, initProc, userData, options) {
  // The press is enough, because TrackControl in DefaultTrack follows the mouse itself until the
  // button is released.
  SetMask(kMouseDownMask);
}

MacControl::~MacControl() {
  BeginDestroy();
  if (control_ != nullptr) DisposeControl(control_);
  control_ = nullptr;
}

KXErr MacControl::CreateControl(const ControlMaker& make) {
  WindowRef window = GetParentDialog() != nullptr ? GetParentDialog()->GetWindowRef() : nullptr;
  if (window == nullptr) return kErrToolkitParameter;
  const ZEKContext* context = ZEKContext::Get();
  // The plug-in's resource file is current while the maker runs, so resources the control needs
  // are looked up there.
  const PluginResourceScope resources(context != nullptr ? context->GetPluginRef() : nullptr);
  const TitleString title(GetText());
  ControlRef control = nullptr;
  const OSStatus status = make(window, ToMacRect(GetBoundsRect()), title.Get(), &control);
  // Stored before the status is checked: when the control was made but titling it failed, the
  // destructor still disposes it.
  if (control != nullptr) control_ = control;
  ThrowIfOSStatus(status);
  if (control == nullptr) return kNoControl;
  return 0;
}

OSStatus MacControl::TitleCreatedControl(OSStatus created, ControlRef control, CFStringRef title) {
  // A creation error is passed on unchanged, and the title is not tried.
  if (created != noErr || control == nullptr) return created;
  return SetControlTitleWithCFString(control, title);
}

void MacControl::UseSmallSizeForSmallFont() {
  constexpr uint32_t kSystem10_0 = 0x1000;
  constexpr int32_t kSmallFont = 2;
  const ZEKContext* context = ZEKContext::Get();
  // The dialog's font decides here, not the item's own.
  if (control_ == nullptr || context == nullptr || context->GetSystemVersion() < kSystem10_0 ||
      GetParentDialog() == nullptr || GetParentDialog()->GetFont() != kSmallFont) {
    return;
  }
  const ControlSize small = kControlSizeSmall;
  SetControlData(control_, kControlNoPart, kControlSizeTag, sizeof small, &small);
}

void MacControl::SetText(const ZEKString& text) {
  // Does nothing for an unchanged text. Otherwise the item's text is stored first, and the control
  // is touched just when its own title differs from it.
  if (!(text != GetText())) return;
  const ShownItemDrawingState state(*this);
  ZEKEdgeItem::SetText(text);
  if (control_ == nullptr) return;
  ZEKString title;
  GetControlTitle(title);
  if (!(title != GetText())) return;
  // The font is resolved for the text it will show, so it is set before the new title appears.
  ApplyControlFont(GetText());
  SetControlTitle(GetText());
}

void MacControl::SetFont(int32_t font) {
  ZEKEdgeItem::SetFont(font);
  const ItemDrawingState state(*this);
  const ZEKString text = GetText();
  ApplyControlFont(text);
}

void MacControl::ApplyControlFont(const ZEKString& text) {
  if (control_ == nullptr) return;
  int32_t code = GetFont();
  // Font code 0 means the item has no font of its own and takes the dialog's.
  if (code == 0 && GetParentDialog() != nullptr) code = GetParentDialog()->GetFont();
  const ZEKFontRecord font = ResolveZEKFont(code, IsRomanInputForced(), text);
  ControlFontStyleRec style{};
  // A negative size marks a theme font: family is then the theme's font id, and size and face are
  // left to the theme. Otherwise family, size and face are all set explicitly.
  if (font.size < 0) {
    style.flags = kControlUseThemeFontIDMask;
    style.font = static_cast<SInt16>(font.family);
  } else {
    style.flags = kControlUseFontMask | kControlUseFaceMask | kControlUseSizeMask;
    style.font = static_cast<SInt16>(font.family);
    style.size = static_cast<SInt16>(font.size);
    style.style = static_cast<SInt16>(font.style);
  }
  SetControlFontStyle(control_, &style);
}

void MacControl::SetControlValueSafe(int32_t value) {
  if (control_ != nullptr) SetControlValue(control_, To16Bits(value));
}

void MacControl::SetFloatValue(float value) {
  if (value == GetFloatValue()) return;
  const ItemDrawingState state(*this);
  ZEKEdgeItem::SetFloatValue(value);
  if (control_ != nullptr) {
    const ItemBackground background(kDialogBackground);
    // Read back from the item, so the control gets the integer form of what the base class stored.
    SetControlValueSafe(GetIntValue());
  }
  Invalidate();
}

void MacControl::SetFloatMin(float value) {
  if (value == GetFloatMin()) return;
  const ItemDrawingState state(*this);
  ZEKEdgeItem::SetFloatMin(value);
  // The call takes 32 bits, but the limit is cut to 16 first so that it wraps the same way as the
  // value.
  if (control_ != nullptr) SetControl32BitMinimum(control_, To16Bits(GetIntMin()));
}

void MacControl::SetFloatMax(float value) {
  if (value == GetFloatMax()) return;
  const ItemDrawingState state(*this);
  ZEKEdgeItem::SetFloatMax(value);
  if (control_ != nullptr) SetControl32BitMaximum(control_, To16Bits(GetIntMax()));
}

void MacControl::Show(bool show) {
  if (show == IsVisible()) return;
  const ItemDrawingState state(*this);
  if (!show) {
    // The focus goes before the control disappears; the item's hiding then erases its area.
    Activate(false);
    if (control_ != nullptr) SetControlVisibility(control_, false, true);
    ZEKEdgeItem::SetVisible(false);
    return;
  }
  if (control_ != nullptr) SetControlVisibility(control_, true, true);
  ZEKEdgeItem::SetVisible(true);
  ClearNeedsUpdate();
  Invalidate();
}

// The item's own enabling gives up the focus and invalidates.
void MacControl::Enable(bool enable) {
  if (enable == IsEnabled()) return;
  const ItemDrawingState state(*this);
  const ItemBackground background(kDialogBackground);
  // The focus goes while the control is still active. The item's own state changes last, so the
  // redraw it asks for finds the control already in its new look.
  if (!enable) Activate(false);
  if (control_ != nullptr) {
    if (enable) {
      ActivateControl(control_);
    } else {
      DeactivateControl(control_);
    }
  }
  ZEKEdgeItem::Enable(enable);
}

void MacControl::PlaceControl(const ZEKRect& bounds) {
  const ItemDrawingState state(*this);
  // Both helpers read the item's current bounds, so their places around the store matter: this
  // call marks the old area for erasing, the later one validates the new area. Swapping them with
  // the store would leave the old picture behind.
  InvalidateItemBounds(*this);
  // Stored directly: moving a control sends no bounds notifier.
  ZEKBase::SetBoundsRect(bounds);
  ValidateItemBounds(*this);
  if (control_ == nullptr) return;
  const int16_t width = static_cast<int16_t>(ZEKGeometry::RectWidth(bounds));
  const int16_t height = static_cast<int16_t>(ZEKGeometry::RectHeight(bounds));
  // The optional keeps the background in force until the end of the method, covering both the move
  // and the resize, but just for controls that ask for it.
  std::optional<ItemBackground> background;
  if (PlacesOnBackground()) background.emplace(kDialogBackground);
  MoveControl(control_, bounds.left, bounds.top);
  SizeControl(control_, width, height);
}

void MacControl::Move(int16_t h, int16_t v) {
  const ZEKRect old = GetBoundsRect();
  // The size is kept: an 80 by 16 item moved to h 30, v 40 gets right 110 and bottom 56.
  PlaceControl(ZEKGeometry::MakeRect(h, v, h + ZEKGeometry::RectWidth(old),
                                     v + ZEKGeometry::RectHeight(old)));
}

void MacControl::Size(int16_t width, int16_t height) {
  const ZEKRect old = GetBoundsRect();
  PlaceControl(ZEKGeometry::MakeRect(old.left, old.top, old.left + width, old.top + height));
}

void MacControl::SetBoundsRect(const ZEKRect& rect) {
  // Runs PlaceControl twice: first the new position with the old size, then the new size at the
  // left and top that Move has just stored.
  Move(rect.left, rect.top);
  Size(static_cast<int16_t>(ZEKGeometry::RectWidth(rect)),
       static_cast<int16_t>(ZEKGeometry::RectHeight(rect)));
}

void MacControl::DefaultDraw(ZEKDrawer* target) {
  if (target == nullptr) throw Tessel::KXErrException(kErrParameter);
  if (!IsVisible()) {
    // A hidden item clears the whole area of the drawer it is given.
    target->ClearRect(target->GetBoundsRect());
    return;
  }
  target->SetColor(kDialogBackground);
  if (control_ == nullptr) return;
  // While the window's content is being drawn the platform draws the controls afterwards, so
  // drawing here too would do it twice.
  if (PlatformDrawsControls(*this)) return;
  const ItemDrawingState state(*this);
  const ItemBackground background(kDialogBackground);
  Draw1Control(control_);
}

Rect MacControl::GetStructureBounds() const {
  Rect bounds = ToMacRect(GetBoundsRect());
  if (control_ == nullptr) return bounds;
  // The function is weakly linked and its address is null on systems without it. There, or when
  // the call fails, the control's plain bounds are used.
  if (GetControlRegion != nullptr) {
    const RegionHolder region;
    if (GetControlRegion(control_, kControlStructureMetaPart, region.Get()) == noErr) {
      GetRegionBounds(region.Get(), &bounds);
      return bounds;
    }
  }
  GetControlBounds(control_, &bounds);
  return bounds;
}

// TrackControl calls this repeatedly while the button is down. It finds the item through the
// control's reference, which DefaultTrack sets for the length of the tracking; without an item or
// a current tracker it does nothing.
void MacControl::LiveAction(ControlRef control, ControlPartCode) {
  auto* item = reinterpret_cast<MacControl*>(GetControlReference(control));
  ZEKTracker* tracker = GetCurrentTracker();
  if (item == nullptr || tracker == nullptr) return;
  // The call stands on the left so that it runs each time; the other way round, the first reported
  // change would stop further calls.
  item->liveChanged_ = item->HandleControlClick(tracker) || item->liveChanged_;
}

// Tracks a press on the control from start to end. A press that hits no part of it returns before
// anything is installed on the control.
bool MacControl::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || control_ == nullptr || GetWindowRef() == nullptr) return false;
  const MacDrawer drawer = WindowDrawer(*this);
  ZEKPoint point = tracker->GetPoint();
  // The tracker's point goes by way of the screen into the dialog's coordinates, which the
  // control's bounds use.
  LocalToScreenPoint(point);
  if (GetParentDialog() != nullptr) GetParentDialog()->ScreenToLocalPoint(point);
  const Point where = ToMacPoint(point);
  if (TestControl(control_, where) == kControlNoPart) return false;
  RGBColor background{};
  GetZEKColorRGB(background, kDialogBackground);
  RGBBackColor(&background);
  const ControlActionUPP action = NewControlActionUPP(&MacControl::LiveAction);
  SetControlAction(control_, action);
  SetControlReference(control_, reinterpret_cast<SRefCon>(this));
  liveChanged_ = false;
  // -1: the control's own action, which calls the one installed.
  const ControlPartCode part =
      TrackControl(control_, where, reinterpret_cast<ControlActionUPP>(intptr_t{-1}));
  // Releasing outside the control gives no part, yet changes made on the way still count, whether
  // the tracker was marked or a live action reported one.
  const bool applied = part != kControlNoPart || tracker->IsChanged() || liveChanged_;
  ApplyClick(applied);
  // The reference and action come off before the tracker ends, while the item and its control
  // surely still exist.
  SetControlReference(control_, 0);
  SetControlAction(control_, nullptr);
  // Must come before Abort, which sends the notifier on the strength of this mark.
  if (applied) tracker->SetChanged();
  // The tracking's end sends the notifier, whose procedure may destroy this item: nothing of the
  // item is touched from here on.
  tracker->Abort();
  DisposeControlActionUPP(action);
  return false;
}

void MacControl::SimulateClick(uint16_t virtualKey) {
  if (control_ == nullptr || GetWindowRef() == nullptr) return;
  {
    // The inner block ends the drawer before ApplyClick and the notifier run, so neither works
    // inside its port setup.
    const MacDrawer drawer = WindowDrawer(*this);
    HiliteControl(control_, kControlButtonPart);
    // The control stays highlighted for as long as the key is held, as it would under the mouse.
    WaitForKeyUp(virtualKey);
    HiliteControl(control_, kControlNoPart);
  }
  ApplyClick(true);
  ZEKNotifier notifier(this, GetParentDialog(), nullptr);
  // Comes last, since the notifier's procedure may destroy the item.
  Notify(&notifier);
}

void MacControl::SetControlTitle(const ZEKString& title) {
  if (control_ == nullptr) return;
  const TitleString string(title);
  SetControlTitleWithCFString(control_, string.Get());
}

void MacControl::GetControlTitle(ZEKString& title) const {
  // Without a control or a readable title the argument keeps its former content, so the caller
  // must give it a sensible starting value.
  if (control_ == nullptr) return;
  CFStringRef string = nullptr;
  if (CopyControlTitleAsCFString(control_, &string) != noErr || string == nullptr) return;
  ZEKStringCF::Assign(title, string);
  // The copied title belongs to this method and is released once its text has been assigned.
  CFRelease(string);
}
