// The composite's frame and the looks of its parts: theme pictures from 10.0 on, the parts' own
// drawing before.
#include "carbon/dialogs/DialogContext.h"
#include "carbon/items/ZEKPopupMenu.h"
#include "carbon/items/ZEKSpinEditPopup.h"
#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "handles/ItemRefTarget.h"
#include "handles/Verify.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/drawing/ZEKDrawerSavers.h"
#include "model/lists/ZEKThemePictures.h"

namespace {

using ZEKGeometry::InsetRect;
using ZEKGeometry::MakeRect;
using ZEKGeometry::RectHeight;

constexpr uint32_t kHiddenColor = 5;
constexpr uint32_t kControlLineColor = 14;
constexpr int32_t kSmallFont = 1;

bool IsClassic() {
  return !DialogContext::IsSystem10OrLater();
}

// Theme picture indexes of a part's normal, pressed and disabled looks, small then large.
struct ThemeLooks {
  int32_t normal;
  int32_t pressed;
  int32_t disabled;
};
struct PartLooks {
  ThemeLooks small;
  ThemeLooks large;
};
constexpr PartLooks kUpArrowLooks{{1, 2, 5}, {10, 11, 14}};
constexpr PartLooks kDownArrowLooks{{3, 4, 6}, {12, 13, 15}};
constexpr PartLooks kPopupArrowLooks{{30, 31, 32}, {16, 17, 18}};
constexpr PartLooks kPopupControlLooks{{7, 8, 9}, {19, 20, 21}};
// Drawer heights above which the large pictures show.
constexpr int32_t kUpArrowLargeAbove = 8;
constexpr int32_t kDownArrowLargeAbove = 10;
constexpr int32_t kPopupLargeAbove = 19;

// Clears the part's rectangle and draws the look at the drawer's top-left; nothing for a hidden
// part, no picture for one without a dialog.
void DrawThemedPart(ZEKItem& part, ZEKDrawer& drawer, const PartLooks& looks, int32_t largeAbove,
                    bool pressed) {
  if (!part.IsVisible()) return;
  drawer.ClearRect(part.GetLocalRect());
  ZEKContext* context = ZEKContext::Get();
  if (part.GetParentDialog() == nullptr || context == nullptr) return;
  const ZEKRect bounds = drawer.GetBoundsRect();
  const ThemeLooks& size = RectHeight(bounds) > largeAbove ? looks.large : looks.small;
  const int32_t index = !part.IsEnabled() ? size.disabled : pressed ? size.pressed : size.normal;
  drawer.DrawIcon(GetThemePicture(*context, index), {bounds.top, bounds.left}, 0);
}

}  // namespace

void ZEKSpinEditPopup::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const ZEKRect bounds = drawer->GetBoundsRect();
  if (!IsClassic()) {
    if (!IsVisible()) drawer->ClearRect(bounds);
    return;
  }
  if (!IsVisible()) {
    drawer->SetColor(kHiddenColor);
    drawer->FillRect(bounds);
    return;
  }
  drawer->DrawSunkenRect(bounds);
  if (UsesPopupMenu() || !HasPopupPart()) return;
  const ZEKRect inner = InsetRect(bounds, 1);
  drawer->SetColor(kControlLineColor);
  drawer->DrawLine({inner.top, inner.left}, {inner.top, static_cast<int16_t>(inner.right - 2)});
}

template <typename Paint>
void ZEKSpinEditPopup::DrawPart(ZEKItemRef partRef, ZEKDrawerRef drawerRef, Paint paint) {
  try {
    ZEKItem* part = OwnerOf(partRef).part;
    if (part == nullptr) return;
    ZEKDrawer* drawer = ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawerRef);
    if (IsClassic()) {
      part->DefaultDraw(drawer);
      return;
    }
    paint(*part, *drawer);
  } catch (...) {
    // A drawing that fails leaves the part as far as it got.
  }
}

void ZEKSpinEditPopup::ArrowDrawProc(ZEKItemRef arrowRef, ZEKDrawerRef drawerRef) {
  DrawPart(arrowRef, drawerRef, [](ZEKItem& arrow, ZEKDrawer& drawer) {
    const bool up = arrow.GetTrackProc().Get<ZEKItemRef>() == &UpArrowTrackProc;
    DrawThemedPart(arrow, drawer, up ? kUpArrowLooks : kDownArrowLooks,
                   up ? kUpArrowLargeAbove : kDownArrowLargeAbove, arrow.GetBooleanValue());
  });
}

void ZEKSpinEditPopup::PopupDrawProc(ZEKItemRef popupRef, ZEKDrawerRef drawerRef) {
  DrawPart(popupRef, drawerRef, [](ZEKItem& popup, ZEKDrawer& drawer) {
    const auto* menu = dynamic_cast<const ZEKPopupMenu*>(&popup);
    const bool control = popup.IsItemType(ZEKPopupEditControl::kTypeName);
    DrawThemedPart(popup, drawer, control ? kPopupControlLooks : kPopupArrowLooks, kPopupLargeAbove,
                   menu != nullptr && menu->IsMenuShown());
  });
}

void ZEKSpinEditPopup::TextDrawProc(ZEKItemRef textRef, ZEKDrawerRef drawerRef) {
  try {
    ZEKItem* text = OwnerOf(textRef).part;
    if (text == nullptr) return;
    ZEKDrawer* drawer = ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawerRef);
    const ZEKRect bounds = drawer->GetBoundsRect();
    // From 10.0 on the theme field's bottom row belongs to the composite's frame.
    const ZEKRect clip =
        !IsClassic() && text->GetFont() != kSmallFont
            ? MakeRect(bounds.left, bounds.top, bounds.right, int64_t{bounds.bottom} - 1)
            : InsetRect(bounds, 1);
    const ZEKDrawerClipSaver clipped(*drawer, clip);
    text->DefaultDraw(drawer);
  } catch (...) {
    // A drawing that fails leaves the text as far as it got.
  }
}

void ZEKSpinEditPopup::PartDestroyProc(ZEKItemRef partRef) {
  try {
    ZEKSpace::VerifyItemRef(partRef)->BeginDestroy();
  } catch (...) {
    // A part that is gone already has nothing left to begin.
  }
}
