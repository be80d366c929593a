// Icon Services: counted icon references, and plotting icons and icon suites into the current port.
#pragma once

#include "mac/MacTypes.h"

typedef struct OpaqueIconRef* IconRef;
typedef SInt16 IconAlignmentType;
typedef SInt16 IconTransformType;
typedef UInt32 IconServicesUsageFlags;
// An icon suite is a handle to the icon family's data.
typedef Handle IconSuiteRef;

inline constexpr IconAlignmentType kAlignNone = 0;
inline constexpr IconAlignmentType kAlignAbsoluteCenter = 5;
inline constexpr IconTransformType kTransformNone = 0;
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
// Logs the plot of an icon suite handle (the rectangle, alignment and transform).
OSErr PlotIconSuite(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
                    IconSuiteRef theIconSuite);
