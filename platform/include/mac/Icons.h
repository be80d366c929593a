// Icon Services: counted icon references, and plotting icons and icon suites into the current port.
#pragma once

#include "mac/MacTypes.h"
#include "mac/QuickDraw.h"

typedef struct OpaqueIconRef* IconRef;
typedef SInt16 IconAlignmentType;
typedef SInt16 IconTransformType;
typedef UInt32 IconServicesUsageFlags;
// An icon suite is a handle to the icon family's data.
typedef Handle IconSuiteRef;

inline constexpr IconAlignmentType kAlignNone = 0;
inline constexpr IconAlignmentType kAlignAbsoluteCenter = 5;
inline constexpr IconTransformType kTransformNone = 0;
inline constexpr IconTransformType kTransformDisabled = 1;
inline constexpr IconServicesUsageFlags kIconServicesNormalUsageFlag = 0;

inline constexpr OSErr invalidIconRefErr = -2580;

// Adds an owner to the icon; an unknown or released reference is misuse.
OSErr AcquireIconRef(IconRef theIconRef);
// Drops an owner; the icon is gone once the last owner lets go, and a release below zero is
// misuse.
OSErr ReleaseIconRef(IconRef theIconRef);
// The icon's owner count in *theRefCount; misuse and invalidIconRefErr for a bad reference.
OSErr GetIconRefOwners(IconRef theIconRef, UInt16* theRefCount);
// Whether the reference is a live icon; reads nothing behind it and reports nothing.
Boolean IsValidIconRef(IconRef theIconRef);
// Logs the plot (the rectangle, alignment, transform and usage); pixels come with icon decoding.
OSErr PlotIconRef(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
                  IconServicesUsageFlags theIconServicesUsageFlags, IconRef theIconRef);
typedef UInt32 IconSelectorValue;
inline constexpr IconSelectorValue kSelectorAllAvailableData = 0xFFFFFFFF;

inline constexpr ResType kLarge1BitMask = FourCC("ICN#");
inline constexpr ResType kLarge4BitData = FourCC("icl4");
inline constexpr ResType kLarge8BitData = FourCC("icl8");
inline constexpr ResType kSmall1BitMask = FourCC("ics#");
inline constexpr ResType kSmall4BitData = FourCC("ics4");
inline constexpr ResType kSmall8BitData = FourCC("ics8");
inline constexpr ResType kMini1BitMask = FourCC("icm#");
inline constexpr ResType kMini4BitData = FourCC("icm4");
inline constexpr ResType kMini8BitData = FourCC("icm8");

// Icon suites: one data handle per icon type. The 1-bit types hold the data then the mask, each
// most significant bit first; 4- and 8-bit types index the colour tables of sim/Icons.h.
// A new empty suite; memFullErr when memory fails.
OSErr NewIconSuite(IconSuiteRef* theIconSuite);
// Puts the handle under the type, replacing the suite's previous one (which is not disposed).
OSErr AddIconToSuite(Handle theIconData, IconSuiteRef theSuite, ResType theType);
// The handle under the type; resNotFound when the suite has none.
OSErr GetIconFromSuite(Handle* theIconData, IconSuiteRef theSuite, ResType theType);
// A suite of every family resource with the id found through the resource chain (the selector
// is accepted and ignored); resNotFound when there is none.
OSErr GetIconSuite(IconSuiteRef* theIconSuite, SInt16 theResID, IconSelectorValue selector);
// Disposes the suite and, when asked, the data handles it holds.
OSErr DisposeIconSuite(IconSuiteRef theIconSuite, Boolean disposeData);
// Draws the member that fits the rectangle best ('ICN#' 32x32, 'ics#' 16x16, 'icm#' 16x12, the
// deepest data of that size first): 1-bit data bits black, mask-only bits white, the rest left
// alone. kAlignAbsoluteCenter centres the icon, kAlignNone puts it at the top left;
// kTransformDisabled blends each pixel drawn 50 % with white. Every plot is logged.
OSErr PlotIconSuite(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
                    IconSuiteRef theIconSuite);

// Colour icons: only the bounds of a 'cicn' resource are read.
struct CIcon {
  PixMap iconPMap;  // bounds from the resource, pixelSize 8
};
typedef CIcon* CIconPtr;
typedef CIconPtr* CIconHandle;

// A new colour icon from 'cicn' id through the resource chain; null when missing or too short to
// hold the bounds of its pixel map (big-endian at byte offset 6).
CIconHandle GetCIcon(SInt16 iconID);
// Draws a marker (a frame with both diagonals) over the rectangle and logs the plot.
void PlotCIcon(const Rect* theRect, CIconHandle theIcon);
void DisposeCIcon(CIconHandle theIcon);
