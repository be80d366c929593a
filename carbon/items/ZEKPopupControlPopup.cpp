// The popup control's popup: its kind and size from the owner pair, its place on the screen,
// its nested run and what the run leaves behind.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "carbon/items/ZEKDial.h"
#include "carbon/items/ZEKPopupControl.h"
#include "carbon/items/ZEKSlider.h"
#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlatformServices.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

constexpr const char* kPopupDialogName = "Kelvane Popup Dialog";
constexpr int32_t kPopupDialogID = 1010;
// Owner words of the dial kinds; any other word makes a slider of style |word + 2000|.
constexpr intptr_t kFirstDialWord = -2010;
// The three dial words -2010, -2009 and -2008 become dial styles 0, 1 and 2, because LayoutFor
// subtracts the first word.
constexpr intptr_t kLastDialWord = -2008;
constexpr int64_t kSliderWordBase = 2000;
// Dials of a range wider than a turn get a taller popup.
constexpr float kOneTurn = 360.0f;

// Rectangles here run top, left, bottom, right: the plain slider dialog is 20 high and 120 wide,
// and the tall dial dialog is 10 higher than the plain one but no wider.
constexpr ZEKRect kDialDialog{0, 0, 45, 45};
constexpr ZEKRect kTallDialDialog{0, 0, 55, 45};
constexpr ZEKRect kDialRect{2, 3, 38, 39};
constexpr ZEKRect kSliderDialog{0, 0, 20, 120};
constexpr ZEKRect kModalSliderDialog{0, 0, 22, 122};

// Word 0 gives style 2000, -1995 gives 5 and -2011 gives 11, since the sign of the sum is dropped.
// A magnitude beyond int32_t becomes its largest value, so the final cast cannot wrap.
int32_t SaturatedSliderStyle(intptr_t word) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const int64_t w = word;
  // The word is compared with the maximum less 2000 before the addition, because signed overflow
  // is undefined.
  const int64_t sum = w > kMax - kSliderWordBase ? kMax : w + kSliderWordBase;
  const int64_t magnitude =
      sum < 0 ? (sum == std::numeric_limits<int64_t>::min() ? kMax : -sum) : sum;
  return static_cast<int32_t>(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max()));
}

// The screen under the first of the control's top-left, bottom-left and bottom-right corners
// that lies on one, else the main screen's available area; false without either.
bool ScreenFor(const ZEKRect& control, ZEKRect& screen) {
  ZEKPlatformServices& services = ZEKPlatformServices::Get();
  for (const ZEKPoint corner :
       {ZEKPoint{control.top, control.left}, ZEKPoint{control.bottom, control.left},
        ZEKPoint{control.bottom, control.right}}) {
    if (services.GetScreenBoundsAtPoint(corner, screen)) return true;
  }
  return services.GetMainScreenAvailableBounds(screen);
}

}  // namespace

// Whatever way the opening ends, the control no longer shows open; a popup it built and that is
// still there goes with it.
class ZEKPopupControl::OpeningScope : public Tessel::NoCopy {
 public:
  // The handle is taken while the control is alive, so that ControlAlive can later test the
  // reference before anything is called through it.
  explicit OpeningScope(ZEKPopupControl& control) : control_(control), handle_(control.GetRef()) {}
  ~OpeningScope() {
    if (!armed_) return;
    // Destructors are noexcept by default: an exception leaving End would terminate the program.
    try {
      End();
    } catch (...) {
      // Unwinding already, or nothing left to end.
    }
  }
  bool ControlAlive() const { return ZEKItem::IsAlive(&control_, handle_); }
  // The popup the opening built, freed at the end unless the run took it over.
  void Adopt(ZEKDialog* built) {
    built_.Set(built);
    adopted_ = built != nullptr;
  }
  // Tells that a popup was built, not that it still exists, so OpenPopup tests its dialog pointer
  // as well.
  bool Built() const { return adopted_; }
  void Disarm() { armed_ = false; }

 private:
  void End() {
    if (!ControlAlive()) return;
    control_.SetMenuShown(false);
    control_.SetPopupRunning(false);
    // A popup goes only if this opening built it and the control still points to it. A supplied
    // dialog is not adopted and so is left alone.
    if (built_.Get() != nullptr && control_.GetPopupDialog() == built_.Get()) {
      // The control forgets the popup before destroying it, so code that runs during the
      // destruction cannot reach it through the control.
      control_.SetPopupDialog(nullptr);
      control_.SetPopupItem(nullptr);
      built_.Get()->Destroy();
    }
    control_.Redraw();
  }

  ZEKPopupControl& control_;
  const ZEKSpace::CallbackTarget* handle_;
  WatchedDialog built_;
  bool adopted_ = false;
  bool armed_ = true;
};

ZEKPopupControl::PopupLayout ZEKPopupControl::LayoutFor(intptr_t ownerWord, bool modalKind,
                                                        float range) {
  // Word -2009 gives dial style 1. A range of exactly 360 keeps the 45-high dialog; 361 takes the
  // 55-high one.
  if (ownerWord >= kFirstDialWord && ownerWord <= kLastDialWord) {
    return {true, static_cast<int32_t>(ownerWord - kFirstDialWord),
            range > kOneTurn ? kTallDialDialog : kDialDialog, kDialRect};
  }
  const ZEKRect dialog = modalKind ? kModalSliderDialog : kSliderDialog;
  // In the plain dialog the slider covers top 4, left 1, bottom 12, right 114; in the modal one,
  // bottom 14 and right 116.
  const ZEKRect slider{static_cast<int16_t>(dialog.top + 4), static_cast<int16_t>(dialog.left + 1),
                       static_cast<int16_t>(dialog.bottom - 8),
                       static_cast<int16_t>(dialog.right - 6)};
  return {false, SaturatedSliderStyle(ownerWord), dialog, slider};
}

ZEKPoint ZEKPopupControl::PlacePopup(const ZEKRect& control, int16_t width, int16_t height,
                                     const ZEKRect& screen) {
  // Works in 64 bits, so the differences cannot overflow before MakePoint takes them.
  int64_t h = int64_t{control.right} - width;
  int64_t v = control.bottom;
  const auto popupAt = [&] { return ZEKGeometry::MakeRect(h, v, h + width, v + height); };
  if (!ZEKGeometry::RectContainsRect(screen, popupAt())) {
    // popupAt reads h and v anew, so each test sees the earlier corrections. With a 0 to 600 high
    // screen starting at left 0, a control at top 570, bottom 590, right 100 and a 120 by 20
    // popup: h is -20 and v 590, the bottom 610 is too low, so v becomes 550, and then h becomes
    // 0.
    if (popupAt().bottom > screen.bottom) v = int64_t{control.top} - height;
    if (popupAt().left < screen.left) h = screen.left;
    const ZEKRect popup = popupAt();
    // A popup from 750 to 870 on a screen ending at 800 moves left by 70, to 680. This comes after
    // the left-hand push, so a popup wider than the screen keeps its right edge visible.
    if (popup.right > screen.right) h = int64_t{popup.left} - (int64_t{popup.right} - screen.right);
  }
  return ZEKGeometry::MakePoint(h, v);
}

bool ZEKPopupControl::BuildPopup() {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return false;
  const ZEKDialog* own = GetParentDialog();
  const PopupLayout layout =
      LayoutFor(static_cast<intptr_t>(GetOwnerFirst()), own != nullptr && own->IsModal(),
                GetFloatMax() - GetFloatMin());
  ZEKDialog* dialog = ZEKDialog::Create(context->GetPluginRef(), kPopupDialogName, kPopupDialogID,
                                        ZEKDialog::kPopupModalStyle, {}, 0, 0);
  if (dialog == nullptr) return false;
  // Recorded before the item is made: if that fails, OpenPopup still finds the dialog here, adopts
  // it and lets the scope destroy it.
  SetPopupDialog(dialog);
  dialog->SetBoundsRect(layout.dialogRect);
  const char* type = layout.dial ? ZEKDial::kTypeName : ZEKSlider::kTypeName;
  dialog->CreateItem(0, type, layout.itemRect, {}, 0, 0);
  ZEKItem* item = dialog->GetItem(ZEKDialog::kFirstItemID);
  if (item == nullptr) return false;
  SetPopupItem(item);
  item->SetItemStyle(layout.itemStyle);
  dialog->SetNotifyProc(&PopupNotifyProc);
  item->SetMask(item->GetMask() | ActionToMask(TrackerAction::kCharacter));
  item->SetTrackProc(&PopupItemTrackProc);
  item->SetParentItem(this);
  return true;
}

void ZEKPopupControl::PlaceAndPrime(ZEKDialog& dialog, ZEKItem* item) {
  ZEKRect control = GetLocalRect();
  LocalToScreenRect(control);
  const ZEKRect bounds = dialog.GetBoundsRect();
  const int16_t width = ZEKGeometry::ClampToShort(ZEKGeometry::RectWidth(bounds));
  const int16_t height = ZEKGeometry::ClampToShort(ZEKGeometry::RectHeight(bounds));
  // This first position below the control stands when no screen can be found.
  dialog.Move(ZEKGeometry::ClampToShort(int64_t{control.right} - width), control.bottom);
  ZEKRect screen{};
  if (ScreenFor(control, screen)) {
    const ZEKPoint place = PlacePopup(control, width, height, screen);
    dialog.Move(place.h, place.v);
  }
  // A supplied dialog may have no first item; it is still placed and run, but receives no range or
  // value.
  if (item == nullptr) return;
  item->SetFloatMin(GetFloatMin());
  item->SetFloatMax(GetFloatMax());
  item->SetSmallIncrement(GetEffectiveSmallIncrement());
  item->SetLargeIncrement(GetEffectiveLargeIncrement());
  item->SetFloatValue(GetFloatValue());
}

int32_t ZEKPopupControl::OpenPopup() {
  if (IsPopupRunning()) return 0;
  // Made only after the running test. A second call during the nested loop must not create a
  // scope, whose end would clear the first opening's state and free its popup.
  OpeningScope scope(*this);
  if (GetOwnerSecond() == nullptr) {
    // Stale pointers are cleared first, so that Adopt can receive nothing but the dialog made by
    // this call.
    SetPopupDialog(nullptr);
    SetPopupItem(nullptr);
    const bool made = BuildPopup();
    scope.Adopt(GetPopupDialog());
    if (!made) return 0;
  } else {
    // A supplied dialog stays remembered between openings and is looked up again only when the
    // pointer is null; its item is fetched anew for every run.
    if (GetPopupDialog() == nullptr) SetPopupDialog(SuppliedDialog());
    ZEKDialog* dialog = GetPopupDialog();
    if (dialog == nullptr) return 0;
    SetPopupItem(dialog->GetItem(ZEKDialog::kFirstItemID));
  }
  ZEKDialog& dialog = *GetPopupDialog();
  PlaceAndPrime(dialog, LivePopupItem());

  SetPopupRunning(true);
  const float start = GetFloatValue();
  // Blocks until the popup's loop ends. Other code runs meanwhile, so the start value is held in a
  // local and the control is tested before any member is used again.
  const int32_t result = dialog.RunEventLoop(0, 0);
  // The run may have destroyed the control: then the close hit's timer frees a built popup.
  if (!scope.ControlAlive()) return 0;
  SyncAfterPopup(start, result != 0);
  // Restoring the value or sending the notifier can also lead to the control's destruction, hence
  // the second test.
  if (!scope.ControlAlive()) return 0;
  // From here the normal path does the cleanup itself; an armed scope would repeat it on return.
  scope.Disarm();
  SetMenuShown(false);
  SetPopupRunning(false);
  if (ZEKDialog* own = GetParentDialog()) own->Invalidate();
  ZEKDialog* popup = GetPopupDialog();
  if (scope.Built() && popup != nullptr) {
    SetPopupDialog(nullptr);
    SetPopupItem(nullptr);
    popup->EndModal(0, false);
    popup->Destroy();
  }
  return 0;
}

// The change is judged before the restore. If the popup's item went from 5 to 8 and Escape ended
// the run, both values return to 5 and the notifier is still sent. Without a live item no change
// is reported, though the control's value is still restored. With a supplied dialog nothing is
// done.
void ZEKPopupControl::SyncAfterPopup(float startValue, bool keep) {
  ZEKItem* item = LivePopupItem();
  const bool changed = item != nullptr && startValue != item->GetFloatValue();
  if (GetOwnerSecond() != nullptr) return;
  if (!keep) {
    SetFloatValue(startValue);
    if (item != nullptr) item->SetFloatValue(startValue);
  }
  if (changed) SendNotify(kUserChangedNotifier);
}
