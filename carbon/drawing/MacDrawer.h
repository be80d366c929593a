#pragma once

#include <cstdint>

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/RegionHolder.h"
#include "model/drawing/ZEKDrawer.h"

// Whether the drawer makes its port current and clips it to the bounds, or works in the port that
// is already current and leaves its clip alone.
enum class DrawerPort { kMakeCurrent, kKeepCurrent };
// Whether the clips the drawer sets may reach outside the clip the port had at construction.
enum class DrawerClip { kAnywhere, kInsidePortClip };

// The drawer on a QuickDraw port with theme text and pens. Construction makes the port current
// and clips it to the bounds (unless DrawerPort::kKeepCurrent) and sets black on white, the normal
// pen and the drawer's font; destruction puts back everything it changed.
class MacDrawer : public ZEKDrawer {
 public:
  MacDrawer(GrafPtr port, const ZEKRect& bounds, int32_t fontCode, bool forceRoman,
            DrawerPort portUse, DrawerClip clip);
  ~MacDrawer() override;

  // Drawer-local. Inside the window dialog's own redraw, the bounds of the port's visible region;
  // otherwise the bounds of the window's update region (the visible region for a port without a
  // window). Nothing without a current port.
  void GetUpdateRect(ZEKRect& out) override;
  void ClipRect(const ZEKRect& rect) override;
  void IntersectClipRect(const ZEKRect& rect) override;
  void UnionClipRect(const ZEKRect& rect) override;
  void SubtractClipRect(const ZEKRect& rect) override;
  void ClipPolygon(const ZEKPoint* points, int32_t count) override;
  void IntersectClipPolygon(const ZEKPoint* points, int32_t count) override;
  void UnionClipPolygon(const ZEKPoint* points, int32_t count) override;
  void SubtractClipPolygon(const ZEKPoint* points, int32_t count) override;
  void SetRGBColor(const ZEKRGBColor& color) override;
  // Colour 5 is the theme's dialog background pen; the fore colour is left as it was.
  void SetColor(uint32_t code) override;
  void SetDrawMode(int32_t mode) override;
  void SetFont(int32_t fontCode) override;
  void ApplyFontForText(int32_t fontCode, const ZEKString& text) override;
  void DrawLine(ZEKPoint a, ZEKPoint b) override;
  void DrawPolygon(const ZEKPoint* points, int32_t count) override;
  void FillPolygon(const ZEKPoint* points, int32_t count) override;
  void DrawRect(const ZEKRect& rect) override;
  void FillRect(const ZEKRect& rect) override;
  void InvertRect(const ZEKRect& rect) override;
  // Framed with the line width.
  void DrawOval(const ZEKRect& rect) override;
  void FillOval(const ZEKRect& rect) override;
  // Angles in degrees, clockwise from 12 o'clock, cut to whole degrees.
  void FillArc(int32_t left, int32_t top, int32_t right, int32_t bottom, float startAngle,
               float arcAngle) override;
  int32_t GetTextWidth(const ZEKString& text) override;
  void GetFontMetrics(ZEKFontMetrics& out) override;
  void DrawText(const ZEKString& text, ZEKPoint point) override;
  void CreateManagerPort() override;
  void DrawIconAt(ZEKIcon* icon, const ZEKPoint* point, const ZEKRect* rect,
                  ZEKIconState state) override;
  ZEKDrawer* GetAlternateDrawer() override { return nullptr; }
  void GetFontStyle(ZEKFontStyle& out) override;
  void SetFontStyle(const ZEKFontStyle& style) override;
  void GetPortOrigin(ZEKPoint& out) override { out = PortOrigin(); }

 private:
  Rect ToPort(const ZEKRect& rect) const;
  Point ToPort(ZEKPoint point) const;
  // Makes the region the clip (inside the saved clip with DrawerClip::kInsidePortClip) and keeps
  // its bounds. The region may be changed.
  void SetClipRegion(RgnHandle region);
  // The current clip combined with another region by the operation.
  void CombineClip(RgnHandle other, void (*combine)(RgnHandle, RgnHandle, RgnHandle));
  // The polygon's region; empty for fewer than one point.
  void PolygonRegion(const ZEKPoint* points, int32_t count, RgnHandle out);
  // Gives the graphics-manager port back to the host.
  void ReleaseManagerPort() noexcept;
  // Puts back the port state saved at construction.
  void Restore() noexcept;

  GrafPtr savedPort_ = nullptr;
  Point savedPenLocation_{};
  RegionHolder savedClip_;
  RGBColor savedFore_{};
  RGBColor savedBack_{};
  Point savedPenSize_{};
  int16_t savedPenMode_ = 0;
  int16_t savedTextFont_ = 0;
  Style savedTextFace_ = 0;
  int16_t savedTextMode_ = 0;
  int16_t savedTextSize_ = 0;
  bool keepPort_;
  bool limitClip_;
};

MacDrawer* CreateMacDrawer(GrafPtr port, const ZEKRect& bounds, int32_t fontCode, bool forceRoman);

// Disposes the graphics-manager port that drawers share, when no drawer holds it.
void ReleaseCachedHostPort();

// The window's port; null for a null window.
CGrafPtr GetWindowPortOf(WindowRef window);
