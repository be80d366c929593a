/*
 * Opens a platform menu from a small button and activates the entry the user picks. Initialisation
 * makes either a flat or a hierarchical list by the hierarchical style bit, and tracking chooses
 * its path by the same bit. Both paths build a menu afresh, show it through one shared routine,
 * turn the result back into an entry and remove the menu before activating that entry. Plug-in
 * code may destroy the item meanwhile, so a handle taken beforehand is tested before members are
 * used again. While the menu is up a shown flag is set, which drawing reads to pick the open
 * picture.
 */
#include "carbon/items/MacPopupMenu.h"

#include <algorithm>
#include <optional>

#include <mac/Menus.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/items/MacHierarchyMenuList.h"
#include "carbon/items/MacMenuList.h"
#include "carbon/items/MenuPlacement.h"
#include "carbon/windows/MacRect.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKListEntry.h"
#include "model/lists/ZEKThemePictures.h"

namespace {

// The flyout button's face is drawn within this size, from the top left.
constexpr int32_t kFlyoutWidth = 17;
constexpr int32_t kFlyoutHeight = 18;
// Items at least this high take the tall arrows.
constexpr int32_t kTallItemHeight = 20;
constexpr uint32_t kDisabledFlyoutColor = 17;
constexpr ZEKIconState kIconState = 0;

// The theme pictures of one look: enabled, enabled with the menu open, disabled.
struct ArrowPictures {
  int32_t normal;
  int32_t open;
  int32_t disabled;
};
// By style (0 right arrow, 1 pull-down) and height (short, tall).
constexpr ArrowPictures kArrowPictures[2][2] = {
    {{27, 28, 29}, {33, 34, 35}},
    {{30, 31, 32}, {36, 37, 38}},
};
constexpr int32_t kFlyoutPicture = 25;
constexpr int32_t kFlyoutOpenPicture = 26;

ZEKIcon* ThemePicture(int32_t index) {
  ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? GetThemePicture(*context, index) : nullptr;
}

// The whole style is compared, not the bit, so an item can track hierarchically without being
// drawn as a flyout.
bool IsFlyoutStyle(int32_t style) {
  return style == ZEKPopupMenu::kNumericStyle || style == ZEKPopupMenu::kHierarchicalStyle;
}

// Platform rectangles hold 16-bit coordinates. 32760 moved by 20 becomes 32767 here, where a plain
// cast would wrap to -32756.
int16_t ClampToShort(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// The right and bottom edges count as inside: with a right edge of 17, a press at h = 17 still
// hits.
bool ContainsWithEdges(const ZEKRect& rect, ZEKPoint point) {
  return point.v >= rect.top && point.v <= rect.bottom && point.h >= rect.left &&
         point.h <= rect.right;
}

// A flat menu of the caller's, disposed when the block ends.
class OwnedMenu : public Tessel::NoCopy {
 public:
  explicit OwnedMenu(MenuRef menu) : menu_(menu) {}
  ~OwnedMenu() { Dispose(); }
  MenuRef Get() const { return menu_; }
  // Clearing the pointer lets callers dispose early without the destructor disposing the same menu
  // again.
  void Dispose() {
    if (menu_ != nullptr) DisposeMenu(menu_);
    menu_ = nullptr;
  }

 private:
  MenuRef menu_;
};

}  // namespace

MacPopupMenu::MacPopupMenu(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                           uintptr_t userData, uint32_t options)
    : ZEKPopupMenu(dialog, id, bounds, initProc, userData, options) {}

// The item owns whichever list its initialisation made. The other pointer is still null, and
// deleting null does nothing.
MacPopupMenu::~MacPopupMenu() {
  BeginDestroy();
  delete list_;
  list_ = nullptr;
  delete hierarchyList_;
  hierarchyList_ = nullptr;
}

ZEKItem* MacPopupMenu::Make(const ZEKItemFactory::Arguments& arguments) {
  auto* item = new MacPopupMenu(&arguments.dialog, arguments.id, arguments.bounds, arguments.init,
                                arguments.userData, arguments.options);
  // DefaultInit reads this style bit to decide which list to make, so it is set before the item is
  // handed back. The other style bits are kept.
  if ((arguments.options & kHierarchicalOption) != 0) {
    item->SetItemStyle(item->GetItemStyle() | kHierarchicalStyle);
  }
  return item;
}

// One list is made and the other stays null. If the style bit changed afterwards, tracking would
// meet the null list and return false without showing a menu.
KXErr MacPopupMenu::DefaultInit() {
  if ((GetItemStyle() & kHierarchicalStyle) != 0) {
    hierarchyList_ = CreateMacHierarchyMenuList(this, nullptr);
    return hierarchyList_ != nullptr ? 0 : kErrListOutOfMemory;
  }
  list_ = CreateMacMenuList(this);
  return list_ != nullptr ? 0 : kErrListOutOfMemory;
}

ZEKList* MacPopupMenu::GetList() {
  return list_;
}

ZEKHierarchyList* MacPopupMenu::GetHierarchyList() {
  return hierarchyList_;
}

// The flag is set even if the font is the one already in use, and nothing here clears it again.
// ShowMenu then prefers the item's font to the window's.
void MacPopupMenu::SetFont(int32_t font) {
  ZEKPopupMenu::SetFont(font);
  useItemFont_ = true;
}

// The pressed look while the menu is up, undone however the tracking ends while the item lives.
class MacPopupMenu::ShownScope : public Tessel::NoCopy {
 public:
  // The handle is taken before the redraw, which may already destroy the item. The caller has to
  // ask Lives() before going on.
  explicit ShownScope(MacPopupMenu& popup) : popup_(popup), handle_(popup.GetRef()) {
    popup.SetMenuShown(true);
    popup.RedrawNow();
  }
  ~ShownScope() {
    if (!Lives()) return;
    popup_.SetMenuShown(false);
    popup_.Invalidate();
  }
  bool Lives() const { return IsAlive(&popup_, handle_); }

 private:
  MacPopupMenu& popup_;
  const ZEKSpace::CallbackTarget* handle_;
};

bool MacPopupMenu::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  const PluginResourceScope resources(GetPluginRef());
  // A press outside returns before Abort, so the tracker is left as it was.
  if (!tracker->TestAction(TrackerAction::kMouseDown) ||
      !ContainsWithEdges(GetLocalRect(), tracker->GetPoint())) {
    return false;
  }
  bool chosen = false;
  {
    // Drawing and the plug-in's procedures may destroy the item: nothing of it is touched then.
    const ShownScope shown(*this);
    if (shown.Lives()) {
      chosen = (GetItemStyle() & kHierarchicalStyle) != 0 ? TrackHierarchyMenu() : TrackFlatMenu();
    }
  }
  // The scope above has ended, so a surviving item is already back to its normal look. From here
  // on only the tracker and a local are used, as the item may be gone.
  tracker->Abort();
  return chosen;
}

bool MacPopupMenu::TrackFlatMenu() {
  if (list_ == nullptr) return false;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  OwnedMenu menu(list_->BuildMenu());
  if (menu.Get() == nullptr) return false;
  if (GetItemStyle() == kPullDownStyle) CheckActiveEntry(menu.Get());
  const int32_t result = ShowMenu(menu.Get());
  // When the item is gone so is list_, which its destructor deletes. The local owner still
  // disposes the menu.
  if (!IsAlive(this, handle)) return false;
  ZEKEntry* entry = list_->EntryForChoice(result);
  // The menu goes before Activate, so none is left over while code that reacts to the activation
  // runs.
  menu.Dispose();
  if (entry == nullptr) return false;
  entry->Activate(true);
  return true;
}

bool MacPopupMenu::TrackHierarchyMenu() {
  if (hierarchyList_ == nullptr) return false;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  HierarchyMenuBuild build = hierarchyList_->BuildHierarchyMenu(0);
  if (build.GetMenu() == nullptr) return false;
  const int32_t result = ShowMenu(build.GetMenu());
  // The levels go with the item; only the menus are left to remove.
  if (!IsAlive(this, handle)) return false;
  // The build turns the choice into an entry, so it is asked before it is disposed.
  ZEKListEntry* entry = build.EntryForChoice(result);
  build.Dispose();
  if (entry == nullptr) return false;
  entry->Activate(true);
  return true;
}

// Menu items count from 1, so the entry at index 2 is item 3. Without a known active entry the
// number is 0, which matches no item, and the loop clears every mark.
void MacPopupMenu::CheckActiveEntry(MenuRef menu) {
  const ZEKEntry* active = list_->GetActiveEntry();
  const int32_t checked = active != nullptr && IsKnown() ? active->GetIndex() + 1 : 0;
  const int32_t count = CountMenuItems(menu);
  for (int32_t item = 1; item <= count; ++item)
    CheckMenuItem(menu, static_cast<MenuItemIndex>(item), item == checked);
}

int32_t MacPopupMenu::ShowMenu(MenuRef menu) {
  ZEKRect local = GetLocalRect();
  LocalToScreenRect(local);
  Rect anchor = ToMacRect(local);
  anchor.left = ClampToShort(int64_t{anchor.left} + GetMenuOffsetH());
  anchor.top = ClampToShort(int64_t{anchor.top} + GetMenuOffsetV());
  // The optional holds the font swap until PopUpMenuAt has returned, so it covers the whole time
  // the menu is up. The item's own font wins over the window's.
  std::optional<SwapSystemFont> font;
  if (useItemFont_) {
    font.emplace(GetFont(), IsRomanInputForced());
  } else if (const ZEKDialog* dialog = GetParentDialog();
             GetItemStyle() == kPullDownStyle && dialog != nullptr &&
             dialog->GetStyleGroupFlag2() && GetWindowRef() != nullptr) {
    font.emplace(GetWindowRef());
  }
  return PopUpMenuAt(menu, anchor, GetItemStyle() == kPullDownStyle);
}

void MacPopupMenu::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const bool system10 = DialogContext::IsSystem10OrLater();
  const ZEKRect bounds = drawer->GetBoundsRect();
  if (IsFlyoutStyle(GetItemStyle())) {
    // The face shrinks with a small item but never grows past 17 by 18: bounds from 10 to 40
    // across are cut to 10 to 27. The sums are 64-bit so that an edge near the integer limit
    // cannot overflow.
    const ZEKRect trimmed = ZEKGeometry::MakeRect(
        bounds.left, bounds.top,
        std::min<int64_t>(bounds.right, int64_t{bounds.left} + kFlyoutWidth),
        std::min<int64_t>(bounds.bottom, int64_t{bounds.top} + kFlyoutHeight));
    if (system10) {
      DrawFlyout(*drawer, trimmed);
    } else {
      DrawRoundButton(*drawer, trimmed);
    }
    return;
  }
  if (!system10) {
    ZEKPopupMenu::DefaultDraw(drawer);
    return;
  }
  // Clearing comes before the visibility test, so a hidden item leaves an empty area.
  drawer->ClearRect(bounds);
  if (!IsVisible()) return;
  const int32_t style = GetItemStyle();
  // The style indexes a table of two rows, so any other value must stop here.
  if (style != 0 && style != kPullDownStyle) return;
  // A pull-down 20 high takes the tall set, and when enabled and closed it shows picture 36. At 19
  // high it would show picture 30.
  const ArrowPictures& pictures =
      kArrowPictures[style][ZEKGeometry::RectHeight(GetLocalRect()) >= kTallItemHeight ? 1 : 0];
  // Disabled wins over open, so an item disabled while its menu is up shows the disabled picture.
  const int32_t index =
      !IsEnabled() ? pictures.disabled : (IsMenuShown() ? pictures.open : pictures.normal);
  drawer->DrawIconCentered(ThemePicture(index), bounds, kIconState);
}

void MacPopupMenu::DrawFlyout(ZEKDrawer& drawer, const ZEKRect& bounds) {
  if (!IsVisible()) return;
  const ZEKRect face = RoundFace(bounds);
  if (!IsEnabled()) {
    drawer.SetColor(kDisabledFlyoutColor);
    drawer.FillRect(face);
    return;
  }
  drawer.DrawIconCentered(ThemePicture(IsMenuShown() ? kFlyoutOpenPicture : kFlyoutPicture), face,
                          kIconState);
}
