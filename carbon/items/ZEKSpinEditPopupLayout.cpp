// Where the composite's parts lie, and making them.
#include "carbon/dialogs/DialogContext.h"
#include "carbon/items/ZEKPopupMenu.h"
#include "carbon/items/ZEKSpinEditPopup.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

using ZEKGeometry::InsetRect;
using ZEKGeometry::MakeRect;
using ZEKGeometry::RectHeight;

constexpr int32_t kArrowWidth = 15;
constexpr int32_t kPopupWidth = 15;
// A popup control in the classic look with font code 1 is wider.
constexpr int32_t kWideControlWidth = 18;
// One less than the part widths, so the text overlaps its neighbours: by one pixel from 10.0 on,
// by two in the classic look, where GetTextPartRect grows the finished rectangle by one on each
// side.
constexpr int32_t kTextBesideArrows = 14;
constexpr int32_t kTextBesidePopup = 14;
// Equals kWideControlWidth less kPopupWidth, which keeps that overlap the same beside the wide
// control; change the three together.
constexpr int32_t kWideControlExtra = 3;
constexpr int32_t kSmallFont = 1;
// From 10.0 on a text part is as high as a theme edit field: short or tall.
constexpr int32_t kTallTextFrom = 20;
constexpr int32_t kShortTextHeight = 19;
constexpr int32_t kTallTextHeight = 22;
// From 10.0 on the down arrow of a short item starts a pixel lower, except on 10.0 itself.
constexpr int32_t kShortItemHeight = 19;

constexpr const char* kPicturePushButtonType = "ZEK Picture Push Button Type";
constexpr const char* kPopupControlButtonType = "ZEK Popup Control Button Type";
constexpr int32_t kArrowStyle = 1;
constexpr int32_t kPulldownStyle = 1;

bool IsClassic() {
  return !DialogContext::IsSystem10OrLater();
}

// Whole division drops the odd pixel: a height of 21 gives 10.
int64_t Half(const ZEKRect& rect) {
  return RectHeight(rect) / 2;
}

ZEKRect SetRight(ZEKRect rect, int64_t right) {
  return MakeRect(rect.left, rect.top, right, rect.bottom);
}

}  // namespace

// The area that both DefaultInit and LayOutParts hand to the rectangle methods. From 10.0 on it
// leaves out the two bottom rows, so an item 24 high is laid out as 22. The down arrow and the
// popup reach one row below this area and still stay inside the composite.
ZEKRect ZEKSpinEditPopup::PartArea(const ZEKRect& bounds) {
  if (IsClassic()) return bounds;
  return MakeRect(bounds.left, bounds.top, bounds.right, int64_t{bounds.bottom} - 2);
}

// The two arrows share one row around the middle. In the classic look a height of 22 from top 0
// puts the up arrow at 1 to 12 and the down arrow at 11 to 21. From 10.0 on the same area gives 1
// to 12 and 11 to 23.
void ZEKSpinEditPopup::GetUpArrowRect(const ZEKRect& bounds, ZEKRect& rect) const {
  const bool classic = IsClassic();
  ZEKRect p = classic ? InsetRect(bounds, 1)
                      : MakeRect(bounds.left, int64_t{bounds.top} + 1, bounds.right, bounds.bottom);
  if (!HasSpinArrows()) {
    // Without arrows the rectangle shrinks to a strip one pixel wide at the left edge; it is never
    // left unset, as LayOutParts asks for it regardless.
    rect = SetRight(p, int64_t{p.left} + 1);
    return;
  }
  const int64_t bottom = classic ? bounds.top + Half(bounds) + 1 : p.top + Half(bounds);
  rect = MakeRect(p.left, p.top, int64_t{p.left} + kArrowWidth, bottom);
}

void ZEKSpinEditPopup::GetDownArrowRect(const ZEKRect& bounds, ZEKRect& rect) const {
  const uint32_t system = DialogContext::SystemVersion();
  const bool classic = system < DialogContext::kSystem10;
  ZEKRect p = classic ? InsetRect(bounds, 1)
                      : MakeRect(bounds.left, bounds.top, bounds.right, int64_t{bounds.bottom} + 1);
  if (!HasSpinArrows()) {
    rect = SetRight(p, int64_t{p.left} + 1);
    return;
  }
  int64_t top = bounds.top + Half(bounds);
  // An area 19 high starts the down arrow at 10 instead of 9, just where the up arrow ends, so
  // here the two meet without a shared row.
  if (system > DialogContext::kSystem10 && RectHeight(bounds) <= kShortItemHeight) ++top;
  rect = MakeRect(p.left, top, int64_t{p.left} + kArrowWidth, p.bottom);
}

// Measured from the right edge, so a change of width moves the popup as well. From 10.0 on top and
// bottom both shift down by one and the height stays that of the area. Without a popup part a
// strip one pixel wide remains.
void ZEKSpinEditPopup::GetPopupRect(const ZEKRect& bounds, ZEKRect& rect) const {
  const bool classic = IsClassic();
  const ZEKRect p = classic ? InsetRect(bounds, 1)
                            : MakeRect(bounds.left, int64_t{bounds.top} + 1, bounds.right,
                                       int64_t{bounds.bottom} + 1);
  int32_t width = 1;
  if (HasPopupPart()) {
    width =
        !UsesPopupMenu() && classic && GetFont() == kSmallFont ? kWideControlWidth : kPopupWidth;
  }
  rect = MakeRect(int64_t{p.right} - width, p.top, p.right, p.bottom);
}

// The sides depend on which neighbours exist, while the height follows the area only in the
// classic look. The conditions for the wide control must match those in GetPopupRect, or the text
// and the popup drift apart.
void ZEKSpinEditPopup::GetTextPartRect(const ZEKRect& bounds, ZEKRect& rect) const {
  const bool classic = IsClassic();
  ZEKRect p = classic ? InsetRect(bounds, 1) : bounds;
  const int64_t left = HasSpinArrows() ? int64_t{p.left} + kTextBesideArrows : p.left;
  int64_t right = int64_t{p.right} - 1;
  if (HasPopupPart()) {
    right = int64_t{p.right} - kTextBesidePopup;
    if (!UsesPopupMenu() && classic && GetFont() == kSmallFont) right -= kWideControlExtra;
  }
  int64_t bottom = p.bottom;
  if (!classic) {
    // The test is on the area, not on the item: an item 22 high has an area of 20 and gets a text
    // of 22, one of 21 has an area of 19 and gets 19.
    bottom =
        int64_t{p.top} + (RectHeight(bounds) < kTallTextFrom ? kShortTextHeight : kTallTextHeight);
  }
  p = MakeRect(left, p.top, right, bottom);
  // Growing by one undoes the inset at top and bottom, so the classic text lies over the
  // composite's frame there; TextDrawProc clips the outer pixel off so that the frame stays
  // visible.
  rect = classic ? InsetRect(p, -1) : p;
}

// The slot is filled only when the item exists, pointer and handle together. A composite without a
// dialog takes the same path as a failed creation, and the callers report both as
// kErrListOutOfMemory.
ZEKItem* ZEKSpinEditPopup::CreatePart(const char* typeName, const ZEKRect& rect, uint32_t options,
                                      Part& part) {
  ZEKDialog* dialog = GetParentDialog();
  ZEKItem* item =
      dialog != nullptr ? dialog->CreateItem(0, typeName, rect, {}, 0, options) : nullptr;
  if (item == nullptr) return nullptr;
  part = Part{item, item->GetRef()};
  return item;
}

KXErr ZEKSpinEditPopup::CreateArrows(const ZEKRect& area) {
  ZEKRect upRect{};
  ZEKRect downRect{};
  GetUpArrowRect(area, upRect);
  GetDownArrowRect(area, downRect);
  ZEKItem* up = CreatePart(kPicturePushButtonType, upRect, 0, upArrow_);
  ZEKItem* down = CreatePart(kPicturePushButtonType, downRect, 0, downArrow_);
  // Tested after both attempts, so one arrow may already sit in its slot; DefaultInit removes it
  // through DestroyParts.
  if (up == nullptr || down == nullptr) return kErrListOutOfMemory;
  struct ArrowLook {
    ZEKItem* arrow;
    int32_t picture;
    int32_t disabledPicture;
    TrackProc track;
  };
  const ArrowLook looks[] = {
      {up, kUpArrowPicture, kUpArrowDisabledPicture, TrackProc(&UpArrowTrackProc)},
      {down, kDownArrowPicture, kDownArrowDisabledPicture, TrackProc(&DownArrowTrackProc)},
  };
  for (const ArrowLook& look : looks) {
    ZEKItem& arrow = *look.arrow;
    arrow.SetItemStyle(kArrowStyle);
    // ArrowDrawProc recognizes the up arrow by this track proc, so an arrow given a different one
    // is drawn with the down pictures.
    arrow.SetTrackProc(look.track);
    // Added to the bits already set. TrackArrow acts on enter actions too, when the pointer comes
    // in with the button held.
    arrow.SetMask(arrow.GetMask() | kArrowEnterMask);
    arrow.SetNotifyProc(&ArrowNotifyProc);
    arrow.SetPictureID(PictureKind::kNormal, look.picture, nullptr);
    arrow.SetPictureID(PictureKind::kSelected, look.picture, nullptr);
    arrow.SetPictureID(PictureKind::kDisabled, look.disabledPicture, nullptr);
    arrow.SetCursorID(0, kArrowCursor);
    arrow.SetParentItem(this);
    arrow.SetDestroyProc(&PartDestroyProc);
    arrow.SetDrawProc(&ArrowDrawProc);
  }
  return kErrNone;
}

KXErr ZEKSpinEditPopup::CreatePopup(const ZEKRect& area) {
  ZEKRect rect{};
  GetPopupRect(area, rect);
  const char* type = UsesPopupMenu() ? ZEKPopupMenu::kTypeName : kPopupControlButtonType;
  ZEKItem* popup = CreatePart(type, rect, GetOptions(), popupPart_);
  if (popup == nullptr) return kErrListOutOfMemory;
  if (auto* menu = dynamic_cast<ZEKPopupMenu*>(popup); menu != nullptr && UsesPopupMenu()) {
    menu->SetItemStyle(kPulldownStyle);
    // The menu opens at the composite's left edge.
    ZEKRect downRect{};
    // With an area from 0 to 100 from 10.0 on, the popup starts at 85. Without arrows the down
    // rectangle ends at 1 and the offset is -85; with arrows it ends at 15 and the offset is -71.
    GetDownArrowRect(area, downRect);
    menu->SetMenuOffset(int32_t{downRect.right} - 1 - rect.left, 0);
  }
  popup->SetNotifyProc(&PopupNotifyProc);
  popup->SetParentItem(this);
  popup->SetDrawProc(&PopupDrawProc);
  popup->SetDestroyProc(&PartDestroyProc);
  return kErrNone;
}

KXErr ZEKSpinEditPopup::CreateTextPart(const ZEKRect& area) {
  ZEKRect rect{};
  GetTextPartRect(area, rect);
  ZEKItem* text = CreatePart(ZEKItemType::kTextEdit, rect, GetOptions(), textPart_);
  if (text == nullptr) return kErrListOutOfMemory;
  const bool plainAllowed =
      IsItemType(ZEKTextEditPopup::kTypeName) || IsItemType(ZEKTextEditScrollingPopup::kTypeName);
  // Style 0 survives only for the two text types whose own style is 0; otherwise the part is
  // numeric. The notify procs read this style to decide whether a value travels as a number or as
  // text.
  text->SetItemStyle(plainAllowed && GetItemStyle() == 0 ? 0 : kNumericStyle);
  text->SetDrawProc(&TextDrawProc);
  text->SetNotifyProc(&TextNotifyProc);
  text->SetParentItem(this);
  return kErrNone;
}

KXErr ZEKSpinEditPopup::DefaultInit() {
  if (const KXErr base = ZEKEdgeItem::DefaultInit(); base != kErrNone) return base;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const ZEKRect area = PartArea(GetBoundsRect());
  // A part's making may run plug-in code that destroys the composite.
  const auto failed = [&](KXErr result) {
    // Must come first: DestroyParts works on members, which are gone once the composite is. A dead
    // composite counts as failed even when the step itself returned kErrNone.
    if (!IsAlive(this, handle)) return true;
    if (result == kErrNone) return false;
    DestroyParts();
    return true;
  };
  if (HasSpinArrows() && failed(CreateArrows(area))) return kErrListOutOfMemory;
  if (HasPopupPart() && failed(CreatePopup(area))) return kErrListOutOfMemory;
  if (failed(CreateTextPart(area))) return kErrListOutOfMemory;
  return kErrNone;
}

void ZEKSpinEditPopup::LayOutParts(bool moveOnly) {
  const ZEKRect area = PartArea(GetBoundsRect());
  struct Placed {
    Part* part;
    ZEKRect rect;
  };
  // All four rectangles are worked out before the first part is touched, because placing a part
  // can end the composite and with it the members these pointers lead to.
  Placed placed[] = {{&textPart_, {}}, {&popupPart_, {}}, {&upArrow_, {}}, {&downArrow_, {}}};
  GetTextPartRect(area, placed[0].rect);
  GetPopupRect(area, placed[1].rect);
  GetUpArrowRect(area, placed[2].rect);
  GetDownArrowRect(area, placed[3].rect);
  for (const Placed& p : placed) {
    const ZEKRect rect = p.rect;
    const bool alive = ForEachPart({p.part}, [&](ZEKItem& part) {
      if (moveOnly) {
        part.Move(rect.left, rect.top);
      } else {
        part.SetBoundsRect(rect);
      }
    });
    if (!alive) return;
  }
}

// Move shifts the parts by their top-left corners, then Size gives them their full rectangles.
// Each call may run code that destroys the composite, hence the check after each.
void ZEKSpinEditPopup::SetBoundsRect(const ZEKRect& rect) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  ZEKEdgeItem::SetBoundsRect(rect);
  if (!IsAlive(this, handle)) return;
  Move(rect.left, rect.top);
  if (!IsAlive(this, handle)) return;
  Size(static_cast<int16_t>(ZEKGeometry::RectWidth(rect)),
       static_cast<int16_t>(ZEKGeometry::RectHeight(rect)));
}

void ZEKSpinEditPopup::Move(int16_t h, int16_t v) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  Refresh();
  const ZEKRect bounds = GetBoundsRect();
  // Width and height carry over: bounds from 10 to 110 moved to 20 end at 120. The sums are made
  // in 64 bits, so they cannot overflow before MakeRect gets them.
  ZEKEdgeItem::SetBoundsRect(
      MakeRect(h, v, int64_t{h} + ZEKGeometry::RectWidth(bounds), int64_t{v} + RectHeight(bounds)));
  if (IsAlive(this, handle)) LayOutParts(true);
}

void ZEKSpinEditPopup::Size(int16_t width, int16_t height) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  Refresh();
  const ZEKRect bounds = GetBoundsRect();
  ZEKEdgeItem::SetBoundsRect(MakeRect(bounds.left, bounds.top, int64_t{bounds.left} + width,
                                      int64_t{bounds.top} + height));
  // Parts need whole new rectangles here, since the popup hangs on the right edge and the arrows
  // divide the height.
  if (IsAlive(this, handle)) LayOutParts(false);
}
