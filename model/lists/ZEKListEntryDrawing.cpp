// A tree row draws itself: the attached item's place, the open branch below the row, and the
// default look of the row (background, highlight, expand arrow, frame lines, row tail, picture,
// text, separator).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/HostContextScope.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/RowIcon.h"
#include "model/lists/RowImages.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"
#include "model/lists/ZEKThemePictures.h"

namespace {

// Colour codes of the drawer.
constexpr uint32_t kHighlight = 2;
constexpr uint32_t kHighlightText = 3;
constexpr uint32_t kDialogBackground = 5;
constexpr uint32_t kFrameLine = 6;
constexpr uint32_t kGray = 7;
constexpr uint32_t kListBackground = 13;
constexpr uint32_t kBlack = 15;
// Font codes.
constexpr int32_t kSmallPlainFont = 2;
constexpr int32_t kRegularBoldFont = 5;
constexpr int32_t kSmallBoldFont = 6;
// The attached item sits this far below the row's top and this far from its right edge.
constexpr int32_t kAttachedItemTop = 5;
constexpr int32_t kAttachedItemRight = 10;
constexpr ZEKIconState kArrowState = 0;

using ZEKGeometry::ClampRect;
using ZEKGeometry::MakeRect;

// Subtracts in 64 bits, so callers can add to the result before clamping without overflow.
int64_t Width(const ZEKRect& rect) {
  return int64_t{rect.right} - rect.left;
}

// A one-pixel line across from left to right at top.
void DrawLine(ZEKDrawer& drawer, int64_t left, int64_t top, int64_t right) {
  drawer.FillRect(MakeRect(left, top, right, top + 1));
}

// The theme's open or closed arrow of a branch, centred in the arrow area.
void DrawExpandArrow(ZEKDrawer& drawer, const ZEKRect& area, bool expanded) {
  // Without a context or a theme picture the arrow is skipped and the arrow area keeps its
  // background.
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return;
  ZEKIcon* arrow = GetThemePicture(
      *context, expanded ? ZEKThemePicture::kExpandedArrow : ZEKThemePicture::kCollapsedArrow);
  if (arrow != nullptr) drawer.DrawIconCentered(arrow, area, kArrowState);
}

// The dialog-local offset of global coordinates.
Point32 DialogOffset(const ZEKItem* item) {
  // Converts the global origin to dialog coordinates, so the result is what must be added to a
  // global point. With no item or no dialog it stays {0, 0} and shifts nothing.
  ZEKPoint origin{0, 0};
  if (const ZEKDialog* dialog = item != nullptr ? item->GetParentDialog() : nullptr) {
    dialog->ScreenToLocalPoint(origin);
  }
  return ZEKGeometry::ToPoint32(origin);
}

}  // namespace

// A detached entry gets a rectangle of -1s, which has zero width and height.
ZEKRect ZEKListEntry::GetTextRect() const {
  const ZEKHierarchyList* level = GetList();
  if (level == nullptr) return ZEKRect{-1, -1, -1, -1};
  return GetChildList() != nullptr ? level->GetBranchTextRect() : level->GetEntryTextRect();
}

bool ZEKListEntry::IsBufferedDrawing() const {
  const ZEKHierarchyList* level = GetList();
  const ZEKItem* owner = level != nullptr ? level->GetOwnerItem() : nullptr;
  return owner != nullptr && (owner->GetItemStyle() & ZEKHierarchyList::kStyleBuffered) != 0;
}

// Moves the attached item first, then draws. A leaf goes straight to DrawRow with the drawer's
// bounds as they are; a branch sets the bounds for its own row, then for the child level's area.
// Those bounds are how the row learns its place, since DrawRow and DefaultDraw read them back.
void ZEKListEntry::Draw(ZEKDrawer* drawer) {
  ZEKHierarchyList* level = GetList();
  if (drawer == nullptr || level == nullptr) return;
  // Taken before a draw procedure can run, because IsAlive needs a handle from the entry's
  // lifetime and may then be asked without touching a deleted entry.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const int32_t rowHeight = level->GetEntryHeight();

  if (ZEKItem* item = GetAttachedItem(); item != nullptr && GetPeerData() != nullptr) {
    Rect32 place = *GetPeerData();
    // The item starts right of the text column, or just past the indentation when the row has no
    // text.
    place.left = ZEKGeometry::Saturate32(
        int64_t{place.left} +
        (Text().IsEmpty() ? level->GetIndentationWidth() : Width(level->GetEntryTextRect())));
    const int32_t height = ZEKGeometry::RectHeight(item->GetBoundsRect());
    // An item at least two pixels shorter than the row keeps its own height and moves down by 5.
    // With a row of 30 and an item of 20, top grows by 5 and bottom becomes the new top plus 20.
    // An item of 29 takes the peer rectangle's top and bottom instead.
    if (int64_t{height} + 1 < rowHeight) {
      place.top = ZEKGeometry::Saturate32(int64_t{place.top} + kAttachedItemTop);
      place.bottom = ZEKGeometry::Saturate32(int64_t{place.top} + height);
    }
    place.right = ZEKGeometry::Saturate32(int64_t{place.right} - kAttachedItemRight);
    EntryToWindowRect(place);
    ZEKRect bounds = ClampRect(place);
    if (const ZEKDialog* dialog = item->GetParentDialog()) dialog->ScreenToLocalRect(bounds);
    item->SetBoundsRect(bounds);
    // Hides the item once its row is scrolled out of view, as it is an item of the dialog and not
    // part of the row's drawing.
    item->Show(IsInView());
  }

  ZEKHierarchyList* child = GetChildList();
  if (child == nullptr) {
    DrawRow(drawer);
    return;
  }
  level->PassOverridesTo(*child);
  const Rect32 extent = GetRectInRoot();
  // The branch's size as a rectangle at the entry's own origin, {0, 0, height, width}.
  // EntryToWindowRect and the dialog offset then bring it into dialog coordinates.
  Rect32 area{0, 0, extent.bottom - extent.top, extent.right - extent.left};
  EntryToWindowRect(area);
  const Point32 offset = DialogOffset(level->GetGeometryItem());
  ZEKGeometry::OffsetRect32(area, offset.v, offset.h);
  if (!IsRowHidden()) {
    Rect32 row = area;
    row.bottom = ZEKGeometry::Saturate32(int64_t{row.top} + rowHeight);
    // The row is skipped when it ends at or above the dialog's top, or when the branch begins
    // above the root's top.
    if (row.bottom > 0 && extent.top >= 0) {
      drawer->SetBoundsRect(ClampRect(row));
      DrawRow(drawer);
      // The draw procedure may have ended the entry or changed its tree.
      if (!IsAlive(this, handle) || GetList() != level || GetChildList() != child) return;
    }
    // Runs for a skipped row too, so the children keep their place below it. For a row-hidden
    // entry area.top is left alone and the children start where the row would have been.
    area.top = row.bottom;
  }
  drawer->SetBoundsRect(ClampRect(area));
  if (IsExpanded()) {
    child->DrawArea(drawer, area);
    // Drawing the children runs their draw procedures, which may end this entry as well. The child
    // level is not used again, so it needs no check here.
    if (!IsAlive(this, handle) || GetList() != level) return;
    if (ZEKItem* item = GetAttachedItem()) item->Show(true);
  }
  drawer->SetBoundsRect(ClampRect(extent));
}

void ZEKListEntry::DrawRow(ZEKDrawer* drawer) {
  ZEKHierarchyList* level = GetList();
  if (drawer == nullptr || level == nullptr || !IsBufferedDrawing()) {
    CallDrawProc(drawer);
    return;
  }
  const ZEKRect row = drawer->GetBoundsRect();
  // Take moves the image out of the level, so this call owns it and it outlives the level if the
  // draw procedure ends that.
  std::unique_ptr<ZEKImage> image = level->OffscreenImage().Take();
  // A row of a new size draws straight this time and leaves an image of its size for the next.
  if (!RowImages::Fits(image.get(), row)) {
    level->OffscreenImage().Set(RowImages::Make(row));
    CallDrawProc(drawer);
    return;
  }
  const ZEKSpace::CallbackTarget* levelHandle = level->GetRef();
  // The owner item can't be null here: IsBufferedDrawing returned true, which requires one.
  const bool framed =
      (level->GetOwnerItem()->GetItemStyle() & ZEKHierarchyList::kStyleFramedRows) != 0;
  RowImages::DrawRow(*image, *drawer, row, framed, [this](ZEKDrawer* d) { CallDrawProc(d); });
  // The draw procedure may have ended the level; the image then goes with this call.
  if (ZEKHierarchyList::IsAlive(level, levelHandle)) level->OffscreenImage().Set(std::move(image));
}

void ZEKListEntry::CallDrawProc(ZEKDrawer* drawer) {
  const ZEKHierarchyList* level = GetList();
  if (level == nullptr) return;
  // Copied, so that the procedure may replace itself or destroy the entry while it runs.
  const DrawProc proc = level->GetDrawProc();
  if (!proc) {
    DefaultDraw(drawer);
    return;
  }
  // The procedure gets references instead of object pointers. Nothing after the call reads the
  // entry, so it may be gone when the procedure returns.
  void* handle = static_cast<void*>(GetRef());
  ZEKDrawerRef drawerRef = drawer != nullptr ? drawer->GetRef() : nullptr;
  HostContextScope::Run(GetPluginRef(), [&] { proc(handle, drawerRef); });
}

// Paints from back to front within the drawer's bounds. The text rectangle is narrowed on the way,
// first by the arrow area and then by the picture, so the text must come after both.
void ZEKListEntry::DefaultDraw(ZEKDrawer* drawer) {
  const ZEKHierarchyList* level = GetList();
  if (drawer == nullptr || level == nullptr || IsRowHidden()) return;
  const ZEKItem* rootItem = level->GetRootItem();
  const bool itemOn = rootItem != nullptr && rootItem->IsEnabled();
  // A separator counts as disabled whatever its enabled flag says, so it gets no highlight and,
  // unless it has its own text colour, grey text.
  const bool rowOn = IsEnabled() && !IsSeparator();
  const bool highlighted = itemOn && rowOn && IsSelected();
  const uint32_t flags = level->GetFlags();
  const bool textHighlight = (flags & ZEKHierarchyList::kFlagTextHighlight) != 0;
  const bool noBranches = (flags & ZEKHierarchyList::kFlagNoBranches) != 0;
  const bool dialogBackground = level->GetUseDialogBackground();

  ZEKRect row = drawer->GetBoundsRect();
  const int64_t indentation = level->GetTotalIndentation();
  // Moves the left edge inwards only: with an indentation of 24, a left of 0 becomes 24 and a left
  // of 30 stays.
  if (row.left < indentation) row.left = ZEKGeometry::ClampToShort(indentation);
  const ZEKRect arrow = ClampRect(GetExpandArrowRect());
  ZEKRect text = GetTextRect();
  // A level without branches needs no room for an arrow, so its text starts from the arrow area's
  // left edge. With a text left of 4 and an arrow area from 16 to 32, the text starts at 20 there
  // and at 36 elsewhere.
  text.left =
      ZEKGeometry::ClampToShort(int64_t{text.left} + (noBranches ? arrow.left : arrow.right));
  text.bottom = std::min(text.bottom, row.bottom);

  // kDefaultColor means no colour of its own. An entry that has one gets no highlight fill, even
  // when selected.
  if (GetBackgroundColor() != kDefaultColor) {
    drawer->SetColor(static_cast<uint32_t>(GetBackgroundColor()));
    drawer->FillRect(row);
  } else {
    uint32_t background = kListBackground;
    if (!itemOn) {
      background = kDialogBackground;
    } else if (rowOn && level->IsRoot() && textHighlight) {
      background = kDialogBackground;
    }
    drawer->SetColor(background);
    drawer->FillRect(row);
    if (highlighted) {
      // With the text highlight flag the mark covers the text rectangle, otherwise the row
      // slightly inset: a row from 0 to 200 across and 0 to 18 down is marked from 1 to 198 and 2
      // to 17.
      const ZEKRect mark = textHighlight
                               ? MakeRect(text.left, int64_t{text.top} + (dialogBackground ? 2 : 1),
                                          text.right, int64_t{text.bottom} - 1)
                               : MakeRect(int64_t{row.left} + 1, int64_t{row.top} + 2,
                                          int64_t{row.right} - 2, int64_t{row.bottom} - 1);
      drawer->SetColor(kHighlight);
      drawer->FillRect(mark);
    }
  }
  drawer->SetColor(itemOn ? kBlack : kGray);
  if (GetChildList() != nullptr) DrawExpandArrow(*drawer, arrow, IsExpanded());

  const int32_t index = GetIndex();
  if (GetFrameColor() != kDefaultColor ||
      (dialogBackground && (!level->IsRoot() || !textHighlight))) {
    // With text highlight, the first entry of a level gets no line above it unless the level's
    // depth is 2 or more; there the line starts further left, at the arrow area.
    const bool firstFar = index == 0 && level->GetDepth() >= 2;
    if (!textHighlight || index != 0 || firstFar) {
      drawer->SetColor(GetFrameColor() != kDefaultColor ? static_cast<uint32_t>(GetFrameColor())
                                                        : kFrameLine);
      const int64_t left = !textHighlight ? 0 : firstFar ? arrow.left : text.left;
      DrawLine(*drawer, left, text.top, row.right);
      if (dialogBackground && level->GetColumns() > 1) {
        drawer->FillRect(MakeRect(int64_t{text.right} - 1, text.top, text.right, text.bottom));
      }
    }
  }
  // At least 1, as the next line divides by it. With 3 columns and 8 entries, the tail is drawn
  // after indexes 2, 5 and 7, the last one closing an incomplete row.
  const int32_t columns = std::max(1, level->GetColumns());
  if ((int64_t{index} + 1) % columns == 0 || index == level->Count() - 1) DrawRowTail(drawer);

  const int64_t pictureLeft = noBranches ? arrow.left : arrow.right;
  // The side follows the row's height: with pictureLeft 32 and a row from 0 to 18, the picture
  // gets 34 to 50 across and 1 to 17 down, and overlapping text moves to 52.
  const ZEKRect square =
      MakeRect(pictureLeft + 2, int64_t{row.top} + 1, pictureLeft + (int64_t{row.bottom} - row.top),
               int64_t{row.bottom} - 1);
  const ZEKItem* owner = level->GetOwnerItem();
  const KXPluginRef ownerPlugin = owner != nullptr ? owner->GetPluginRef() : nullptr;
  const RowIcon shown = RowIcon::Choose(picture_, selectedPicture_, disabledPicture_, rowOn,
                                        IsSelected(), ownerPlugin, ownerPlugin);
  if (shown.icon != nullptr) {
    drawer->DrawIconCentered(shown.icon, square, shown.state);
    if (ZEKGeometry::RectsIntersect(square, text)) {
      text.left = ZEKGeometry::ClampToShort(int64_t{square.right} + 2);
    }
  }

  if (GetTextColor() != kDefaultColor) {
    drawer->SetColor(static_cast<uint32_t>(GetTextColor()));
  } else if (rowOn && itemOn) {
    drawer->SetColor(IsSelected() ? kHighlightText : kBlack);
    // The cached rectangle is stored on this path alone; a row with its own text colour or with
    // grey text leaves the earlier one in place.
    SetCachedRect(text);
  } else {
    drawer->SetColor(kGray);
  }
  if (GetFont() != kDefaultFont) {
    // The entry's own font wins over the bold one for highlighted rows. If neither applies, the
    // drawer's current font stays.
    drawer->ApplyFontForText(GetFont(), Text());
  } else if (highlighted && dialogBackground) {
    drawer->ApplyFontForText(
        drawer->GetFont() == kSmallPlainFont ? kSmallBoldFont : kRegularBoldFont, Text());
  }
  drawer->DrawTextLeft(Text(), text);
  ZEKRect clip;
  drawer->GetClipRect(clip);
  // Measured after the font is set, so the width is that of the text as drawn. With a clip 200
  // wide and the text at 52, a text of 148 or more counts as truncated.
  SetTruncated(drawer->GetTextWidth(Text()) >= Width(clip) - text.left);

  if (IsSeparator()) {
    const int64_t middle = int64_t{row.top} + (int64_t{row.bottom} - row.top) / 2;
    drawer->SetColor(kGray);
    DrawLine(*drawer, row.left, middle, row.right);
    // Overrides the result just measured, so a separator does not count as truncated.
    SetTruncated(false);
  }
}

// Fills the stretch between right, where the tail begins, and limit, the root level's right edge.
// DefaultDraw calls it before setting the text colour, because it changes the drawer's colour.
void ZEKListEntry::DrawRowTail(ZEKDrawer* drawer) {
  ZEKHierarchyList* level = GetList();
  if (drawer == nullptr || level == nullptr) return;
  ZEKRect tail = GetTextRect();
  const int64_t right = int64_t{tail.right} + drawer->GetTextWidth(Text()) + 1;
  ZEKRect extent;
  level->GetRootList()->GetExtent(extent);
  // Subtracting the port's left edge brings the root's extent into the drawer's coordinates.
  const int64_t limit = int64_t{extent.right} - drawer->GetPortBoundsRect().left;
  // Set before the width test, so the level counts the tail as drawn even when there is no room
  // for one.
  level->SetRowTailDrawn(true);
  if (right >= limit) return;
  const int64_t textWidth = Width(tail);
  const ZEKRect area = MakeRect(right, tail.top, limit, tail.bottom);
  // The row's text is drawn after the tail: its clip comes back.
  ZEKRect clip;
  drawer->GetClipRect(clip);
  drawer->ClipRect(area);
  // The entry's own background continues into the tail only when the tail is narrower than the
  // text rectangle: with a text width of 150, a tail of 100 takes it and one of 190 takes the
  // level's.
  const bool own = GetBackgroundColor() != kDefaultColor && limit - right < textWidth;
  drawer->SetColor(static_cast<uint32_t>(own ? GetBackgroundColor() : level->GetBackgroundColor()));
  drawer->FillRect(area);
  if (GetFrameColor() != kDefaultColor) {
    drawer->SetColor(static_cast<uint32_t>(GetFrameColor()));
    DrawLine(*drawer, right, tail.top, limit);
  }
  drawer->ClipRect(clip);
}
