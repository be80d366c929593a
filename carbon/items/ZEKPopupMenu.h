#pragma once

#include <cstdint>

#include "carbon/items/ZEKPicturePushButton.h"

class ZEKEntry;

// "ZEK Popup Menu Type": a small arrow button that shows a menu of the item's list entries and
// makes the chosen entry its value. The chosen entry's text goes on to the partner (the parent's
// child item 3); style 2 makes it a number. Styles: 1 a down arrow (pull-down), any other a right
// arrow; 2 and 4 the round button. This part keeps the state and draws the classic look; the
// platform subclass shows the menu.
class ZEKPopupMenu : public ZEKPicturePushButton {
 public:
  static constexpr const char* kTypeName = "ZEK Popup Menu Type";
  // Styles of the pull-down and of the numeric round button.
  static constexpr int32_t kPullDownStyle = 1;
  static constexpr int32_t kNumericStyle = 2;
  // Style bit of a hierarchical menu.
  static constexpr int32_t kHierarchicalStyle = 4;

  ZEKPopupMenu(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
               uintptr_t userData, uint32_t options);
  ~ZEKPopupMenu() override;

  // ZEKBase. The classic look.
  void DefaultDraw(ZEKDrawer* drawer) override;

  // ZEKItem. The text of the active entry, "" without one.
  ZEKString GetText() const override;
  // The entry of that text becomes the menu's choice; no such entry clears the known flag.
  void SetText(const ZEKString& text) override;
  // The value as the item formats numbers picks the entry that spells it.
  void SetFloatValue(float value) override;
  // The list's active entry changed: its text (or number) goes to the partner.
  void EntryActivated(ZEKEntry* entry) override;

  void SetMenuShown(bool shown) { menuShown_ = shown; }
  bool IsMenuShown() const { return menuShown_; }
  // Added to the item's screen position where the menu opens.
  void SetMenuOffset(int32_t h, int32_t v) {
    menuOffsetH_ = h;
    menuOffsetV_ = v;
  }
  int32_t GetMenuOffsetH() const { return menuOffsetH_; }
  int32_t GetMenuOffsetV() const { return menuOffsetV_; }

  // The parent's child item 3; null without a parent.
  ZEKItem* GetPartnerItem();
  // The style's arrow in the rectangle.
  void DrawArrow(ZEKDrawer* drawer, ZEKRect rect);

 protected:
  // The round button's face in its bounds: one pixel shorter, then inset by 1.
  static ZEKRect RoundFace(const ZEKRect& bounds);
  // The classic round button within the bounds.
  void DrawRoundButton(ZEKDrawer& drawer, const ZEKRect& bounds);
  // The rectangular classic look whatever the style, for subclasses that draw no round button.
  void DrawSquareLook(ZEKDrawer& drawer) { DrawSquareButton(drawer); }

 private:
  void DrawSquareButton(ZEKDrawer& drawer);
  // Clips the port to the parts of the dialog's window that no window in front covers.
  void ClipAboveWindow();

  int32_t menuOffsetH_ = 0;
  int32_t menuOffsetV_ = 0;
  bool menuShown_ = false;
};
