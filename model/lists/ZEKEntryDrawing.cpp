// An entry's default row: background, highlight, separator line, picture and text.
#include "frame/Geometry.h"
#include "model/dialogs/ZEKItem.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/RowIcon.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"

namespace {

// Colour codes of the drawer.
constexpr uint32_t kHighlight = 2;
constexpr uint32_t kHighlightText = 3;
constexpr uint32_t kDialogBackground = 5;
constexpr uint32_t kGray = 7;
constexpr uint32_t kWhite = 13;
constexpr uint32_t kBlack = 15;
// Font codes.
constexpr int32_t kLargePlainFont = 1;
constexpr int32_t kSmallPlainFont = 2;
constexpr int32_t kRegularBoldFont = 5;
constexpr int32_t kSmallBoldFont = 6;

}  // namespace

// Paints from back to front: frame, background, then either the separator line or picture and
// text. It also stores results: the list gets the text rectangle moved past a picture, and the
// entry records where its text went and whether it was too wide. A separator returns before that
// and keeps its old values.
void ZEKEntry::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  ZEKRect row = drawer->GetBoundsRect();
  const ZEKItem* item = list_->GetItem();
  const bool itemOn = item != nullptr && item->IsEnabled();
  const bool on = IsEnabled() && !IsSeparator();
  const bool highlighted = itemOn && on && IsSelected();
  if (list_->IsDivided()) {
    drawer->SetColor(itemOn ? kBlack : kGray);
    // A row of 100 by 16 at the origin becomes 99 by 15; the two frames then run along its edge
    // and one pixel outside it.
    row = ZEKGeometry::MakeRect(row.left, row.top, int64_t{row.right} - 1, int64_t{row.bottom} - 1);
    drawer->DrawRect(ZEKGeometry::InsetRect(row, -1));
    drawer->DrawRect(row);
  } else {
    // An undivided row grows by one pixel at the bottom, which also counts in the heights used
    // below.
    row = ZEKGeometry::MakeRect(row.left, row.top, row.right, int64_t{row.bottom} + 1);
  }
  if (!itemOn) {
    drawer->SetColor(kDialogBackground);
  } else if (highlighted) {
    drawer->SetColor(kWhite);
    drawer->DrawRect(row);
    drawer->SetColor(kHighlight);
  } else {
    drawer->SetColor(kWhite);
  }
  drawer->FillRect(row);
  if (IsSeparator()) {
    // For a row 17 high at top 0 the line runs from 8 to 9.
    const int64_t middle = int64_t{row.top} + ZEKGeometry::RectHeight(row) / 2;
    drawer->SetColor(kGray);
    drawer->DrawRect(ZEKGeometry::MakeRect(row.left, middle, row.right, middle + 1));
    return;
  }
  // The picture square: the row inset by 1 across, as wide as it is high, inset by 1 and moved
  // 1 right.
  const int64_t height = ZEKGeometry::RectHeight(row);
  // With left and top 0 and a height of 17 this gives 3 to 18 across and 1 to 16 down, a square of
  // 15.
  const ZEKRect square =
      ZEKGeometry::MakeRect(int64_t{row.left} + 3, int64_t{row.top} + 1,
                            int64_t{row.left} + height + 1, int64_t{row.bottom} - 1);
  const ZEKItem* owner = OwnerItem();
  const RowIcon shown =
      RowIcon::Choose(picture_, selectedPicture_, disabledPicture_, on, IsSelected(),
                      GetPluginRef(), owner != nullptr ? owner->GetPluginRef() : nullptr);
  ZEKRect textRect = list_->GetEntryTextRect();
  if (shown.icon != nullptr) {
    drawer->DrawIconCentered(shown.icon, square, shown.state);
    if (ZEKGeometry::RectsIntersect(textRect, square)) {
      // A square ending at 18 moves the text to 20. Storing this in the list lines up the text of
      // rows drawn later, even those without a picture.
      textRect.left = ZEKGeometry::ClampToShort(int64_t{square.right} + 2);
      list_->SetEntryTextRect(textRect);
    }
  }
  if (highlighted) {
    drawer->SetColor(kHighlightText);
    if (list_->IsDivided()) {
      drawer->ApplyFontForText(
          drawer->GetFont() == kSmallPlainFont ? kSmallBoldFont : kRegularBoldFont, text_);
    }
    if (shown.icon != nullptr && drawer->GetFont() == kLargePlainFont) {
      textRect = ZEKGeometry::OffsetRect(textRect, ZEKPoint{0, 1});
    }
  } else {
    drawer->SetColor(itemOn && on ? kBlack : kGray);
  }
  drawer->DrawTextLeft(text_, textRect);
  cachedRect_ = textRect;
  const int64_t room = int64_t{ZEKGeometry::RectWidth(drawer->GetBoundsRect())} - textRect.left;
  // Text exactly as wide as the room counts as truncated: with 200 pixels and the text starting at
  // 20, a width of 180 does and 179 does not.
  truncated_ = drawer->GetTextWidth(text_) >= room;
}
