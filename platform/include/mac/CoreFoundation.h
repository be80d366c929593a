// Core Foundation: reference-counted objects and strings (UTF-16 inside).
#pragma once

#include "mac/MacTypes.h"

typedef long CFIndex;
typedef const void* CFTypeRef;
typedef const struct OpaqueCFString* CFStringRef;
typedef const struct OpaqueCFAllocator* CFAllocatorRef;
typedef UInt32 CFStringEncoding;

inline constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;
inline constexpr CFIndex kCFNotFound = -1;

inline constexpr CFStringEncoding kCFStringEncodingMacRoman = 0;
inline constexpr CFStringEncoding kCFStringEncodingMacJapanese = 1;
inline constexpr CFStringEncoding kCFStringEncodingMacChineseTrad = 2;
inline constexpr CFStringEncoding kCFStringEncodingMacKorean = 3;
inline constexpr CFStringEncoding kCFStringEncodingMacChineseSimp = 25;
inline constexpr CFStringEncoding kCFStringEncodingUnicode = 0x0100;
inline constexpr CFStringEncoding kCFStringEncodingASCII = 0x0600;
inline constexpr CFStringEncoding kCFStringEncodingUTF8 = 0x08000100;

struct CFRange {
  CFIndex location;
  CFIndex length;
};

inline CFRange CFRangeMake(CFIndex location, CFIndex length) {
  return {location, length};
}

// Releasing an object more often than it was created and retained is misuse.
CFTypeRef CFRetain(CFTypeRef cf);
void CFRelease(CFTypeRef cf);
CFIndex CFGetRetainCount(CFTypeRef cf);

// Creation answers null for text that does not map into the encoding. Only the default
// allocator exists.
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef alloc, const UniChar* chars,
                                         CFIndex numChars);
CFStringRef CFStringCreateWithCString(CFAllocatorRef alloc, const char* cStr,
                                      CFStringEncoding encoding);
// With isExternalRepresentation, UTF-16 bytes may start with a byte-order mark in either order.
CFStringRef CFStringCreateWithBytes(CFAllocatorRef alloc, const UInt8* bytes, CFIndex numBytes,
                                    CFStringEncoding encoding, Boolean isExternalRepresentation);
CFStringRef CFStringCreateWithPascalString(CFAllocatorRef alloc, ConstStr255Param pStr,
                                           CFStringEncoding encoding);

CFIndex CFStringGetLength(CFStringRef theString);
// May answer null; then copy with CFStringGetCharacters.
const UniChar* CFStringGetCharactersPtr(CFStringRef theString);
void CFStringGetCharacters(CFStringRef theString, CFRange range, UniChar* buffer);
// May answer null; then copy with CFStringGetCString.
const char* CFStringGetCStringPtr(CFStringRef theString, CFStringEncoding encoding);
// False when the text does not map into the encoding or does not fit with its terminator.
Boolean CFStringGetCString(CFStringRef theString, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding);
CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding);
// The encoding of the system script.
CFStringEncoding CFStringGetSystemEncoding();

// The string behind CFSTR: one immortal string per distinct UTF-8 text.
CFStringRef CFStringMakeConstantString(const char* cStr);
#define CFSTR(cStr) CFStringMakeConstantString("" cStr "")

// URLs and bundles: URLs name paths under the world's file root.
struct FSRef;
typedef const struct OpaqueCFURL* CFURLRef;
typedef struct OpaqueCFBundle* CFBundleRef;

inline constexpr OSStatus coreFoundationUnknownErr = -4960;

// Null for an FSRef that names nothing in this world.
CFURLRef CFURLCreateFromFSRef(CFAllocatorRef allocator, const struct FSRef* fsRef);
// Null for an empty component, one holding '/' or NUL, or "." or "..", so no URL leaves the
// root.
CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef allocator, CFURLRef url,
                                               CFStringRef pathComponent, Boolean isDirectory);
// Null unless the URL names an existing folder.
CFBundleRef CFBundleCreate(CFAllocatorRef allocator, CFURLRef bundleURL);
// Succeeds only for the stand-in's own Carbon.framework in the frameworks folder.
Boolean CFBundleLoadExecutable(CFBundleRef bundle);
// A function the stand-in's Carbon.framework exports; null for every other bundle and name.
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef functionName);
