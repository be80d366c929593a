#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

// An outline that groups other items, with the item's text as a title set into its top edge. The
// item style picks the outline: 0 a one-pixel rectangle in the drawer's colour, 1 one in the
// disabled colour, 2 sunken, 3 raised, 4 etched; any other style draws as 0. It takes no input.
//
// Its rectangle always stays large enough to draw the outline: one pixel each way, two for the
// two-pixel outlines of styles 2 to 4.
class ZEKFrame : public ZEKEdgeItem {
 public:
  static constexpr int32_t kGreyStyle = 1;
  static constexpr int32_t kSunkenStyle = 2;
  static constexpr int32_t kRaisedStyle = 3;
  static constexpr int32_t kEtchedStyle = 4;

  // Grey from system 10.0 on, etched before.
  ZEKFrame(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
           uintptr_t userData, uint32_t options);
  ~ZEKFrame() override;

  // A visible frame draws its outline and title; an invisible one erases them.
  void DefaultDraw(ZEKDrawer* drawer) override;
  // Too narrow or too low a rectangle grows to the right and downwards; top and left never move.
  void SetBoundsRect(const ZEKRect& rect) override;
  // The bounds are applied again, so that a two-pixel style widens a rectangle the old one allowed.
  void SetItemStyle(int32_t style) override;

  void ReapplyBounds();

 private:
  // The width of the outline the style draws.
  static int32_t FrameWidth(int32_t style);

  void DrawVisible(ZEKDrawer& drawer) const;
  void Erase(ZEKDrawer& drawer) const;
  void DrawOutline(ZEKDrawer& drawer, const ZEKRect& rect) const;
};
