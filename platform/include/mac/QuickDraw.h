// QuickDraw: screens and devices; ports with their pen, text, colour and clip state; exact
// regions, polygons, pixel patterns and cursors; drawing into 32-bit pixel stores; the font model's
// text calls.
#pragma once

#include "mac/MacTypes.h"

typedef struct OpaqueGrafPtr* GrafPtr;
typedef GrafPtr CGrafPtr;

typedef SInt16 QDErr;
inline constexpr QDErr cDepthErr = -157;

struct RGBColor {
  UInt16 red;
  UInt16 green;
  UInt16 blue;
};

struct Pattern {
  UInt8 pat[8];
};

struct PenState {
  Point pnLoc;
  Point pnSize;
  SInt16 pnMode;
  Pattern pnPat;
};

typedef unsigned char Style;
typedef short StyleParameter;
inline constexpr Style normal = 0;
inline constexpr Style bold = 1;
inline constexpr Style italic = 2;
inline constexpr Style underline = 4;
inline constexpr Style outline = 8;
inline constexpr Style shadow = 0x10;
inline constexpr Style condense = 0x20;
inline constexpr Style extend = 0x40;

// Transfer modes.
inline constexpr SInt16 srcCopy = 0;
inline constexpr SInt16 srcOr = 1;
inline constexpr SInt16 srcXor = 2;
inline constexpr SInt16 srcBic = 3;
inline constexpr SInt16 patCopy = 8;
inline constexpr SInt16 patOr = 9;
inline constexpr SInt16 patXor = 10;
inline constexpr SInt16 patBic = 11;
inline constexpr SInt16 notPatCopy = 12;
inline constexpr SInt16 transparent = 36;
inline constexpr SInt16 grayishTextOr = 49;

// The classic colours ForeColor and BackColor take.
inline constexpr long blackColor = 33;
inline constexpr long whiteColor = 30;

struct PixMap {
  Rect bounds;
  SInt16 pixelSize;  // the depth
};
typedef PixMap* PixMapPtr;
typedef PixMapPtr* PixMapHandle;

struct GDevice {
  PixMapHandle gdPMap;
  Rect gdRect;  // in global coordinates
};
typedef GDevice* GDPtr;
typedef GDPtr* GDHandle;

// Attributes for TestDeviceAttribute.
inline constexpr short mainScreen = 11;
inline constexpr short screenDevice = 13;
inline constexpr short screenActive = 15;

struct MacRegion;
typedef MacRegion* RgnPtr;
typedef RgnPtr* RgnHandle;

struct PixPat;
typedef PixPat* PixPatPtr;
typedef PixPatPtr* PixPatHandle;

typedef UInt16 Bits16[16];
struct Cursor {
  Bits16 data;
  Bits16 mask;
  Point hotSpot;
};
typedef Cursor* CursPtr;
typedef CursPtr* CursHandle;

// Devices. The main device is null in a world without a screen.
GDHandle GetMainDevice();
GDHandle GetDeviceList();
GDHandle GetNextDevice(GDHandle curDevice);
Boolean TestDeviceAttribute(GDHandle gdh, short attribute);
GDHandle GetGDevice();
void SetGDevice(GDHandle gd);

// Ports. There is always a current port: the world's own port until another is set. SetPort
// ignores a disposed port (and counts it, see sim/QuickDraw.h); null and foreign ones are misuse.
void GetPort(GrafPtr* port);
void SetPort(GrafPtr port);
// True only for a live port (the world's own, a free port, a GWorld or a window's); any other
// reference (null, disposed, foreign) answers false without a report and is never read.
Boolean IsValidPort(CGrafPtr port);
Rect* GetPortBounds(CGrafPtr port, Rect* rect);
PixMapHandle GetPortPixMap(CGrafPtr port);
short GetPixDepth(PixMapHandle pixMap);
// The port's dirty region (local): what waits to be flushed. QDFlushPortBuffer flushes the region
// given, or the whole dirty region for null, and takes it out of the dirty region; each flush is
// counted and, like each QDSetDirtyRegion, written to the operation log with the bounds.
OSStatus QDGetDirtyRegion(CGrafPtr port, RgnHandle rgn);
OSStatus QDSetDirtyRegion(CGrafPtr port, RgnHandle rgn);
void QDFlushPortBuffer(CGrafPtr port, RgnHandle region);

// The pen of the current port.
void GetPenState(PenState* pnState);
void SetPenState(const PenState* pnState);
void PenNormal();
void PenMode(short mode);
void PenSize(short width, short height);
SInt32 GetPortPenMode(CGrafPtr port);

// Text state of the current port; the getters read any port.
void TextFont(short font);
void TextFace(StyleParameter face);
void TextSize(short size);
void TextMode(short mode);
short GetPortTextFont(CGrafPtr port);
Style GetPortTextFace(CGrafPtr port);
short GetPortTextSize(CGrafPtr port);
short GetPortTextMode(CGrafPtr port);

// Colours of the current port.
void RGBForeColor(const RGBColor* color);
void RGBBackColor(const RGBColor* color);
void GetForeColor(RGBColor* color);
void GetBackColor(RGBColor* color);
void ForeColor(long color);
void BackColor(long color);

// Regions. NewRgn answers null when it fails.
RgnHandle NewRgn();
void DisposeRgn(RgnHandle rgn);
void SetEmptyRgn(RgnHandle rgn);
void RectRgn(RgnHandle rgn, const Rect* r);
void SetRectRgn(RgnHandle rgn, short left, short top, short right, short bottom);
void CopyRgn(RgnHandle srcRgn, RgnHandle dstRgn);
Boolean EmptyRgn(RgnHandle rgn);
Boolean EqualRgn(RgnHandle rgnA, RgnHandle rgnB);
Rect* GetRegionBounds(RgnHandle region, Rect* bounds);

// The clip of the current port; GetClip and SetClip copy.
void GetClip(RgnHandle rgn);
void SetClip(RgnHandle rgn);
void ClipRect(const Rect* r);

// Pixel patterns. Ports keep copies, so a pattern may be disposed once it is set.
PixPatHandle NewPixPat();
void DisposePixPat(PixPatHandle pp);
void CopyPixPat(PixPatHandle srcPP, PixPatHandle dstPP);
// A new pattern from 'ppat' id through the resource chain; null when missing or malformed.
PixPatHandle GetPixPat(short patID);
PixPatHandle GetPortPenPixPat(CGrafPtr port, PixPatHandle penPattern);
void SetPortPenPixPat(CGrafPtr port, PixPatHandle penPattern);
PixPatHandle GetPortBackPixPat(CGrafPtr port, PixPatHandle backPattern);
void SetPortBackPixPat(CGrafPtr port, PixPatHandle backPattern);

// Cursors. GetCursor reads 'CURS' through the resource chain; the handle stays valid for the
// world's life and is never disposed by its caller.
// InitCursor also shows the cursor; ShowCursor undoes one HideCursor and never goes below shown.
void InitCursor();
void HideCursor();
void ShowCursor();
void SetCursor(const Cursor* crsr);
CursHandle GetCursor(short cursorID);

// Rectangle arithmetic. SectRect and UnionRect may write into one of their sources.
Boolean SectRect(const Rect* src1, const Rect* src2, Rect* dstRect);
void UnionRect(const Rect* src1, const Rect* src2, Rect* dstRect);
Boolean EqualRect(const Rect* rect1, const Rect* rect2);
Boolean EmptyRect(const Rect* r);
void SetRect(Rect* r, short left, short top, short right, short bottom);
void OffsetRect(Rect* r, short dh, short dv);
void InsetRect(Rect* r, short dh, short dv);
Boolean PtInRect(Point pt, const Rect* r);

// Fixed-point arithmetic (16.16). Fix2Long rounds half away from zero.
Fixed FixRatio(short numer, short denom);
Fixed FixMul(Fixed a, Fixed b);
Fixed Long2Fix(long x);
long Fix2Long(Fixed x);

// Region algebra. Regions are exact: y-bands of sorted x-intervals. The destination may be one of
// the sources.
void OffsetRgn(RgnHandle rgn, short dh, short dv);
void InsetRgn(RgnHandle rgn, short dh, short dv);
void SectRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn);
void UnionRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn);
void DiffRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn);
void XorRgn(RgnHandle srcRgnA, RgnHandle srcRgnB, RgnHandle dstRgn);
Boolean PtInRgn(Point pt, RgnHandle rgn);
Boolean RectInRgn(const Rect* r, RgnHandle rgn);
Boolean IsRegionRectangular(RgnHandle region);
// Between OpenRgn and CloseRgn the current port's lines and frames are recorded, not drawn; the
// region is made from them by the even-odd rule. A nested OpenRgn is misuse.
void OpenRgn();
void CloseRgn(RgnHandle dstRgn);

// Polygons: handles to {size, bounds, points}. Lines drawn between OpenPoly and ClosePoly are
// recorded. OpenPoly answers null when it fails.
struct MacPolygon {
  SInt16 polySize;
  Rect polyBBox;
  Point polyPoints[1];
};
typedef MacPolygon Polygon;
typedef MacPolygon* PolyPtr;
typedef PolyPtr* PolyHandle;
PolyHandle OpenPoly();
void ClosePoly();
void KillPoly(PolyHandle poly);
void FramePoly(PolyHandle poly);
void PaintPoly(PolyHandle poly);
void ErasePoly(PolyHandle poly);

// Coordinates of the current port.
void LocalToGlobal(Point* pt);
void GlobalToLocal(Point* pt);
void SetOrigin(short h, short v);
// The union of the screens; a new region the stand-in owns for the world's life.
RgnHandle GetGrayRgn();

// Ports without a window cover the desktop (the bounds of every screen) and draw onto the screen:
// into a store of their own and, where visible windows lie, into the structure store of the
// front-most one at each pixel, so what is drawn over windows shows in their snapshots. The
// visible region starts as the whole bounds. Drawing through CopyBits lands in the own store only.
CGrafPtr CreateNewPort();
void DisposePort(CGrafPtr port);
RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn);
void SetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn);
RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle clipRgn);
Point* GetPortPenLocation(CGrafPtr port, Point* penLocation);
Point* GetPortPenSize(CGrafPtr port, Point* penSize);
Rect* GetPixBounds(PixMapHandle pixMap, Rect* bounds);
// Bytes per row with the 0x8000 flag kept, as the platform answers; callers mask with 0x3FFF.
long GetPixRowBytes(PixMapHandle pm);
Ptr GetPixBaseAddr(PixMapHandle pm);

// The pen. Drawing is clipped to clip, visible region and port bounds; the pen hangs below and
// right of each point.
void MoveTo(short h, short v);
void Move(short dh, short dv);
void LineTo(short h, short v);
void Line(short dh, short dv);
void GetPen(Point* pt);
void PenPat(const Pattern* pat);
void BackPat(const Pattern* pat);
void MakeRGBPat(PixPatHandle ppat, const RGBColor* myColor);
void PenPixPat(PixPatHandle ppat);
void BackPixPat(PixPatHandle ppat);
const Pattern* GetQDGlobalsBlack(Pattern* black);
const Pattern* GetQDGlobalsWhite(Pattern* white);
const Pattern* GetQDGlobalsGray(Pattern* gray);

// Shapes in the pen's pattern and mode (Paint, Frame), the back pattern (Erase) or inverted RGB.
void FrameRect(const Rect* r);
void PaintRect(const Rect* r);
void EraseRect(const Rect* r);
void InvertRect(const Rect* r);
void FillRect(const Rect* r, const Pattern* pat);
void FrameOval(const Rect* r);
void PaintOval(const Rect* r);
void EraseOval(const Rect* r);
void InvertOval(const Rect* r);
void FrameRoundRect(const Rect* r, short ovalWidth, short ovalHeight);
void PaintRoundRect(const Rect* r, short ovalWidth, short ovalHeight);
// Arcs run clockwise from 12 o'clock, angles in degrees.
void FrameArc(const Rect* r, short startAngle, short arcAngle);
void PaintArc(const Rect* r, short startAngle, short arcAngle);
void FrameRgn(RgnHandle rgn);
void PaintRgn(RgnHandle rgn);
void EraseRgn(RgnHandle rgn);
void InvertRgn(RgnHandle rgn);
void FillRgn(RgnHandle rgn, const Pattern* pat);
void SetCPixel(short h, short v, const RGBColor* cPix);
void GetCPixel(short h, short v, RGBColor* cPix);

// Copies pixels between the pixel maps of ports (GetPortBitMapForCopyBits), scaling nearest-
// neighbour; clipped to maskRgn and, when the destination is the current port, to its clip.
typedef PixMap BitMap;
const BitMap* GetPortBitMapForCopyBits(CGrafPtr port);
void CopyBits(const BitMap* srcBits, const BitMap* dstBits, const Rect* srcRect,
              const Rect* dstRect, short mode, RgnHandle maskRgn);

// Pictures: a handle that starts with the picture's size and frame, both big-endian as stored.
struct Picture {
  SInt16 picSize;
  Rect picFrame;
};
typedef Picture* PicPtr;
typedef PicPtr* PicHandle;

// The 'PICT' resource id through the resource chain (a resource handle); null when missing.
PicHandle GetPicture(short picID);
// The frame in native byte order; an empty rectangle for a picture under 10 bytes.
Rect* QDGetPictureBounds(PicHandle picH, Rect* outRect);
// A 'PICT' draws its frame scaled to dstRect with a diagonal, and logs its resource id (that of
// the resource it was read or detached from, or -32768 for other data); one under 10 bytes draws
// nothing. Clipped as the other shapes are.
void DrawPicture(PicHandle myPicture, const Rect* dstRect);
// Disposes a picture handle that is not a resource's.
void KillPicture(PicHandle myPicture);

// The highlight colour, B5B5 D5D5 FFFF by default.
void LMGetHiliteRGB(RGBColor* hiliteRGBValue);

// Text in the current port's font, size, face and mode (the font model of the stand-in). The
// baseline starts at the pen, which moves by the width drawn.
struct FontInfo {
  short ascent;
  short descent;
  short widMax;
  short leading;
};
void DrawText(const void* textBuf, short firstByte, short byteCount);
void DrawString(ConstStr255Param s);
void DrawChar(short ch);
short TextWidth(const void* textBuf, short firstByte, short byteCount);
short StringWidth(ConstStr255Param s);
// Where TruncString and TruncateThemeText cut.
typedef SInt16 TruncCode;
inline constexpr TruncCode truncEnd = 0;
inline constexpr TruncCode truncMiddle = 0x4000;
inline constexpr short smNotTruncated = 0;
inline constexpr short smTruncated = 1;
// Cuts a Pascal string wider than the width in the current port's font back to whole characters
// that fit with the ellipsis (0xC9): at the end (truncEnd) or in the middle (truncMiddle, half the
// room to each side). Answers smNotTruncated (0) for text that fits, smTruncated (1) when cut,
// -1 for a null string.
short TruncString(short width, Str255 theString, TruncCode truncWhere);
short CharWidth(short ch);
void GetFontInfo(FontInfo* info);
