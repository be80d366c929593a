#pragma once

#include <cstddef>
#include <cstdint>

#include <kx/gm_suites.h>
#include <zek/zek_types.h>

#include "frame/ZEKString.h"
#include "handles/VerifiableHandle.h"

class ZEKIcon;
class ZEKImage;

// The host reads pixel maps by field; keep the layout its tables were built against.
static_assert(sizeof(ZEKPixelMap) == 40);
static_assert(offsetof(ZEKPixelMap, base) == 8 && offsetof(ZEKPixelMap, rowBytes) == 16);
static_assert(offsetof(ZEKPixelMap, depth) == 22 && offsetof(ZEKPixelMap, scaleRecord) == 24);
static_assert(offsetof(ZEKPixelMap, reserved) == 32);

// 0 normal, 3 the disabled look; other values draw like 0.
using ZEKIconState = int32_t;

// Colour codes: 0 to 19 name the system colours, a low byte of 255 packs 0xRRGGBB.
namespace ZEKColors {
inline constexpr uint32_t kBlack = 0;
inline constexpr uint32_t kLightEdge = 4;
inline constexpr uint32_t kBackground = 5;
inline constexpr uint32_t kShadowEdge = 6;
inline constexpr uint32_t kDisabled = 7;
inline constexpr uint32_t kInitial = 14;
inline constexpr uint32_t kForeground = 15;
// The packed code of an RGB colour: each component's high byte.
constexpr uint32_t Pack(const ZEKRGBColor& c) {
  return (uint32_t{c.red} & 0xFF00u) << 16 | (uint32_t{c.green} & 0xFF00u) << 8 |
         (uint32_t{c.blue} & 0xFF00u) | 0xFFu;
}
}  // namespace ZEKColors

inline constexpr int32_t kDrawModeCopy = 0;
inline constexpr int32_t kDrawModeXor = 1;

// The drawing port handed to draw procedures; its handle is its own address. It keeps the drawing
// state and builds text in rectangles, truncation, word wrap, frames, arrows and the host's
// graphics-manager port on the platform operations a subclass supplies. Every coordinate is
// drawer-local: a local point p lands on port point p + origin, where origin is the bounds'
// top-left plus the offset SetOrigin gives.
class ZEKDrawer : public ZEKSpace::DrawerHandle {
 public:
  ZEKDrawer(OpaqueGrafPtr* port, const ZEKRect& bounds, int32_t fontCode, bool forceRoman);
  ~ZEKDrawer() override = default;

  ZEKDrawerRef GetRef() {
    return static_cast<ZEKDrawerRef>(static_cast<void*>(static_cast<Tessel::Verifiable*>(this)));
  }

  virtual void GetUpdateRect(ZEKRect& out) = 0;
  virtual void ClipRect(const ZEKRect& rect) = 0;
  virtual void IntersectClipRect(const ZEKRect& rect) = 0;
  virtual void UnionClipRect(const ZEKRect& rect) = 0;
  virtual void SubtractClipRect(const ZEKRect& rect) = 0;
  // Polygons with fewer than one point use the empty region.
  virtual void ClipPolygon(const ZEKPoint* points, int32_t count) = 0;
  virtual void IntersectClipPolygon(const ZEKPoint* points, int32_t count) = 0;
  virtual void UnionClipPolygon(const ZEKPoint* points, int32_t count) = 0;
  virtual void SubtractClipPolygon(const ZEKPoint* points, int32_t count) = 0;
  virtual void SetRGBColor(const ZEKRGBColor& color) = 0;
  virtual void SetColor(uint32_t code) = 0;
  // 0 copy, 1 exclusive-or; other modes are stored and leave the port alone.
  virtual void SetDrawMode(int32_t mode) = 0;
  virtual void SetFont(int32_t fontCode) = 0;
  virtual void ApplyFontForText(int32_t fontCode, const ZEKString& text) = 0;
  virtual void DrawLine(ZEKPoint a, ZEKPoint b) = 0;
  // Polygons with fewer than one point draw nothing.
  virtual void DrawPolygon(const ZEKPoint* points, int32_t count) = 0;
  virtual void FillPolygon(const ZEKPoint* points, int32_t count) = 0;
  virtual void DrawRect(const ZEKRect& rect) = 0;
  virtual void FillRect(const ZEKRect& rect) = 0;
  // Fills in black with exclusive-or.
  virtual void InvertRect(const ZEKRect& rect);
  virtual void DrawOval(const ZEKRect& rect) = 0;
  virtual void FillOval(const ZEKRect& rect) = 0;
  virtual void FillArc(int32_t left, int32_t top, int32_t right, int32_t bottom, float startAngle,
                       float arcAngle) = 0;
  // Made on first use through the host's graphics suites; null without them.
  virtual KGMPort GetManagerPort();
  // Through the host's graphics manager, clipped to the clip bounds; nothing without it.
  virtual void DrawPixelMap(const ZEKPixelMap& pixels, const KGMFixedMatrix& matrix,
                            uint32_t flags);
  // The image's own drawing at the point; a null image draws nothing.
  virtual void DrawImage(ZEKImage* image, ZEKPoint point);
  // Centred in the rectangle, each half cut toward zero.
  virtual void DrawImageCentered(ZEKImage* image, const ZEKRect& rect);
  virtual void DrawIcon(ZEKIcon* icon, ZEKPoint point, ZEKIconState state);
  virtual void DrawIconCentered(ZEKIcon* icon, const ZEKRect& rect, ZEKIconState state);
  virtual int32_t GetTextWidth(const ZEKString& text) = 0;
  virtual void GetFontMetrics(ZEKFontMetrics& out) = 0;
  // The point is the start of the baseline.
  virtual void DrawText(const ZEKString& text, ZEKPoint point) = 0;
  virtual void CreateManagerPort() = 0;
  // A null icon draws nothing. The point wins over the rectangle, in which the icon is centred.
  virtual void DrawIconAt(ZEKIcon* icon, const ZEKPoint* point, const ZEKRect* rect,
                          ZEKIconState state) = 0;
  virtual ZEKDrawer* GetAlternateDrawer() = 0;
  virtual void GetFontStyle(ZEKFontStyle& out) = 0;
  virtual void SetFontStyle(const ZEKFontStyle& style) = 0;
  virtual void GetPortOrigin(ZEKPoint& out) = 0;

  // The plug-in's picture of the id (and name), loaded for this one drawing.
  void DrawResourceIcon(KXPluginRef plugin, int32_t id, ZEKPoint point, ZEKIconState state);
  void DrawResourceIconCentered(KXPluginRef plugin, int32_t id, const ZEKRect& rect,
                                ZEKIconState state);
  void DrawNamedResourceIcon(KXPluginRef plugin, int32_t id, const char* name, ZEKPoint point,
                             ZEKIconState state);
  void DrawNamedResourceIconCentered(KXPluginRef plugin, int32_t id, const char* name,
                                     const ZEKRect& rect, ZEKIconState state);

  // Justification 0 left, 1 centre, 2 right; text too wide ends in "...".
  void DrawTextInRect(const ZEKString& text, const ZEKRect& rect, int32_t justification);
  void DrawTextLeft(const ZEKString& text, const ZEKRect& rect) { DrawTextInRect(text, rect, 0); }
  void DrawTextCentered(const ZEKString& text, const ZEKRect& rect) {
    DrawTextInRect(text, rect, 1);
  }
  void DrawTextRight(const ZEKString& text, const ZEKRect& rect) { DrawTextInRect(text, rect, 2); }
  // Mode 1 cuts at the end, any other mode in the middle. False, with out untouched, when the
  // text fits or the width is below 1.
  bool TruncateTextToWidth(const ZEKString& text, int32_t width, ZEKString& out, int32_t mode);
  void DrawTextWrapped(const ZEKRect& rect, const ZEKString& text);
  // Measured by the platform's theme text; 0 for empty text.
  int32_t GetWrappedTextHeight(int32_t width, const ZEKString& text);

  void DrawRaisedRect(const ZEKRect& rect);
  void DrawSunkenRect(const ZEKRect& rect);
  void DrawEtchedRect(const ZEKRect& rect);
  // A raised frame without its top edge.
  void DrawDialogFrameRect(const ZEKRect& rect);
  void DrawUpArrow(const ZEKRect& rect);
  void DrawDownArrow(const ZEKRect& rect);
  void DrawLeftArrow(const ZEKRect& rect);
  void DrawRightArrow(const ZEKRect& rect);

  // Fills in the dialog background colour.
  void ClearRect(const ZEKRect& rect);
  void Clear() { ClearRect(GetBoundsRect()); }

  // The offset of the drawer-local origin from the bounds' top-left; shifts the graphics port.
  void SetOrigin(ZEKPoint offset);
  void GetOrigin(ZEKPoint& out) const;
  // New bounds with a zero offset.
  void SetBoundsRect(const ZEKRect& bounds);
  // The bounds in drawer-local coordinates, so that filling it covers exactly the bounds.
  ZEKRect GetBoundsRect() const;
  void GetBoundsRect(ZEKRect& out) const { out = GetBoundsRect(); }
  // The bounds as set, in port coordinates.
  const ZEKRect& GetPortBoundsRect() const { return boundsRect_; }
  void GetClipRect(ZEKRect& out) const { out = clipRect_; }
  void GetRGBColor(ZEKRGBColor& out) const { out = rgbColor_; }
  uint32_t GetColor() const { return color_; }
  int32_t GetDrawMode() const { return drawMode_; }
  int32_t GetFont() const { return font_; }
  OpaqueGrafPtr* GetPort() const { return port_; }
  bool IsRomanForced() const { return forceRoman_; }
  int32_t GetLineWidth() const { return lineWidth_; }
  // Only for the dial item's frame; no drawer operation changes it.
  void SetLineWidth(int32_t width) { lineWidth_ = width; }

 protected:
  ZEKPoint PortOrigin() const { return origin_; }
  void SetClipBounds(const ZEKRect& clip) { clipRect_ = clip; }
  void StoreColor(const ZEKRGBColor& rgb, uint32_t code) {
    rgbColor_ = rgb;
    color_ = code;
  }
  void StoreDrawMode(int32_t mode) { drawMode_ = mode; }
  void StoreFont(int32_t fontCode) { font_ = fontCode; }
  KGMPort ManagerPort() const { return managerPort_; }
  void SetManagerPort(KGMPort port) { managerPort_ = port; }

 private:
  // Moves the graphics port's drawing by the change of the origin.
  void ShiftManagerPort(ZEKPoint oldOrigin);

  OpaqueGrafPtr* port_;
  ZEKPoint origin_;
  ZEKRect boundsRect_;
  ZEKRect clipRect_;
  ZEKRGBColor rgbColor_{0, 0, 0};
  uint32_t color_ = ZEKColors::kInitial;
  int32_t drawMode_ = kDrawModeCopy;
  int32_t font_;
  KGMPort managerPort_ = nullptr;
  int32_t lineWidth_ = 1;
  bool forceRoman_;
};
