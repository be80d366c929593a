// Core Graphics: data providers, PNG images decoded into ARGB, and drawing contexts over
// QuickDraw ports, with the origin at the bottom left and y up.
#pragma once

#include <cstddef>

#include "mac/CoreFoundation.h"
#include "mac/HIGeometry.h"
#include "mac/MacTypes.h"
#include "mac/QuickDraw.h"

typedef struct CGDataProvider* CGDataProviderRef;
typedef struct CGImage* CGImageRef;
typedef struct CGContext* CGContextRef;
typedef int32_t CGColorRenderingIntent;
inline constexpr CGColorRenderingIntent kCGRenderingIntentDefault = 0;

// Called once, at the provider's last release, with the arguments it was made with.
typedef void (*CGDataProviderReleaseDataCallback)(void* info, const void* data, size_t size);

// A provider over the caller's bytes, which stay the caller's (the release procedure, when given,
// tells when the provider no longer needs them). Null for null data.
CGDataProviderRef CGDataProviderCreateWithData(void* info, const void* data, size_t size,
                                               CGDataProviderReleaseDataCallback releaseData);
// A provider over a copy of the file's bytes, read now; null for a URL that names no file.
CGDataProviderRef CGDataProviderCreateWithURL(CFURLRef url);
// Counted; null is ignored.
CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider);
void CGDataProviderRelease(CGDataProviderRef provider);

// Decodes the provider's PNG bytes into an image of ARGB pixels (8 bits a sample, straight
// alpha). Malformed or truncated data, or more than 16384 pixels either way, gives null. The
// decode array, interpolation and intent are ignored.
CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source, const CGFloat decode[],
                                            bool shouldInterpolate, CGColorRenderingIntent intent);
// 0 for null.
size_t CGImageGetWidth(CGImageRef image);
size_t CGImageGetHeight(CGImageRef image);
// Counted; null is ignored.
CGImageRef CGImageRetain(CGImageRef image);
void CGImageRelease(CGImageRef image);

// A context over the port's pixels: user space starts as the port's bounds with the origin at the
// bottom left and y up; paramErr for a port that is not live.
OSStatus CreateCGContextForPort(CGrafPtr inPort, CGContextRef* outContext);
// As CreateCGContextForPort, for the span between the two calls; QDEndCGContext releases the
// context and sets *inoutContext to null.
OSStatus QDBeginCGContext(CGrafPtr inPort, CGContextRef* outContext);
OSStatus QDEndCGContext(CGrafPtr inPort, CGContextRef* inoutContext);
void CGContextRelease(CGContextRef c);
// Translation and scale compose into the context's axis-aligned transform.
void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy);
// Draws the image into the rectangle of user space, composited source-over with its alpha and
// scaled nearest-neighbour, clipped to the port's bounds. Logged.
void CGContextDrawImage(CGContextRef c, CGRect rect, CGImageRef image);

// The view system's drawing of an image: in a flipped context (y down) the image still lands
// upright in the rectangle; otherwise as CGContextDrawImage. Answers paramErr for a null
// context, rectangle or image.
OSStatus HIViewDrawCGImage(CGContextRef inContext, const HIRect* inBounds, CGImageRef inImage);
