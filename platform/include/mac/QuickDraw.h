// QuickDraw: screens and devices; ports with their pen, text, colour and clip state; rectangle
// regions, pixel patterns and cursors. The state is kept exactly; nothing is drawn yet.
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

// Ports. There is always a current port: the world's own port until another is set.
void GetPort(GrafPtr* port);
void SetPort(GrafPtr port);
Rect* GetPortBounds(CGrafPtr port, Rect* rect);
PixMapHandle GetPortPixMap(CGrafPtr port);
short GetPixDepth(PixMapHandle pixMap);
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

// Regions (rectangles for now). NewRgn answers null when it fails.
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
void InitCursor();
void SetCursor(const Cursor* crsr);
CursHandle GetCursor(short cursorID);
