// Core Foundation: reference-counted objects, strings (UTF-16 inside), booleans, arrays and
// dictionaries that own their references, and bundles.
#pragma once

#include "mac/MacTypes.h"

typedef long CFIndex;
typedef const void* CFTypeRef;
typedef const struct OpaqueCFString* CFStringRef;
typedef struct OpaqueCFString* CFMutableStringRef;
typedef const struct OpaqueCFAllocator* CFAllocatorRef;
typedef UInt32 CFStringEncoding;
typedef unsigned long CFTypeID;
typedef unsigned long CFOptionFlags;
typedef const struct OpaqueCFBoolean* CFBooleanRef;
typedef const struct OpaqueCFArray* CFArrayRef;
typedef struct OpaqueCFArray* CFMutableArrayRef;
typedef const struct OpaqueCFDictionary* CFDictionaryRef;
typedef struct OpaqueCFDictionary* CFMutableDictionaryRef;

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
// Each kind of object has its own type ID; a reference that is no CF object is misuse and gives 0.
CFTypeID CFGetTypeID(CFTypeRef cf);
CFTypeID CFStringGetTypeID();
CFTypeID CFBooleanGetTypeID();
CFTypeID CFArrayGetTypeID();
CFTypeID CFDictionaryGetTypeID();

// The two booleans are immortal, like CFSTR constants.
extern const CFBooleanRef kCFBooleanTrue;
extern const CFBooleanRef kCFBooleanFalse;
Boolean CFBooleanGetValue(CFBooleanRef boolean);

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

// A string whose text calls such as TruncateThemeText may change; maxLength 0 means no limit
// (the only one supported).
CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef alloc, CFIndex maxLength,
                                             CFStringRef theString);

CFIndex CFStringGetLength(CFStringRef theString);
// May answer null; then copy with CFStringGetCharacters.
const UniChar* CFStringGetCharactersPtr(CFStringRef theString);
void CFStringGetCharacters(CFStringRef theString, CFRange range, UniChar* buffer);
// May answer null; then copy with CFStringGetCString.
const char* CFStringGetCStringPtr(CFStringRef theString, CFStringEncoding encoding);
// False when the text does not map into the encoding or does not fit with its terminator.
Boolean CFStringGetCString(CFStringRef theString, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding);
// A length-prefixed copy; false when the text does not map or does not fit in 255 bytes and
// the buffer.
Boolean CFStringGetPascalString(CFStringRef theString, StringPtr buffer, CFIndex bufferSize,
                                CFStringEncoding encoding);
CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding);
// The encoding of the system script.
CFStringEncoding CFStringGetSystemEncoding();
// True for the encodings above.
Boolean CFStringIsEncodingAvailable(CFStringEncoding encoding);

typedef CFIndex CFComparisonResult;
typedef CFOptionFlags CFStringCompareFlags;
inline constexpr CFComparisonResult kCFCompareLessThan = -1;
inline constexpr CFComparisonResult kCFCompareEqualTo = 0;
inline constexpr CFComparisonResult kCFCompareGreaterThan = 1;
inline constexpr CFStringCompareFlags kCFCompareCaseInsensitive = 1;
// Orders by UTF-16 unit; case-insensitive comparison folds the ASCII and Latin-1 letters only. A
// bad string is misuse and compares equal.
CFComparisonResult CFStringCompare(CFStringRef theString1, CFStringRef theString2,
                                   CFStringCompareFlags compareOptions);
// Converts the range's characters while they fit into maxBufLen bytes and answers how many it
// converted; usedBufLen (may be null) gets the bytes. A character that does not map stops the
// conversion with a lossByte of 0 and becomes the lossByte otherwise. Without a buffer
// nothing is written and maxBufLen is no limit, so the count and the size are what would be. With
// isExternalRepresentation, UTF-16 starts with a byte-order mark.
CFIndex CFStringGetBytes(CFStringRef theString, CFRange range, CFStringEncoding encoding,
                         UInt8 lossByte, Boolean isExternalRepresentation, UInt8* buffer,
                         CFIndex maxBufLen, CFIndex* usedBufLen);

// The string behind CFSTR: one immortal string per distinct UTF-8 text.
CFStringRef CFStringMakeConstantString(const char* cStr);
#define CFSTR(cStr) CFStringMakeConstantString("" cStr "")

// Arrays. The callbacks retain a value when it goes in and release it when it comes out or the
// array goes; kCFTypeArrayCallBacks retains CF objects, null callbacks keep plain pointers.
typedef const void* (*CFArrayRetainCallBack)(CFAllocatorRef allocator, const void* value);
typedef void (*CFArrayReleaseCallBack)(CFAllocatorRef allocator, const void* value);
typedef CFStringRef (*CFArrayCopyDescriptionCallBack)(const void* value);
typedef Boolean (*CFArrayEqualCallBack)(const void* value1, const void* value2);
struct CFArrayCallBacks {
  CFIndex version;
  CFArrayRetainCallBack retain;
  CFArrayReleaseCallBack release;
  CFArrayCopyDescriptionCallBack copyDescription;
  CFArrayEqualCallBack equal;
};
extern const CFArrayCallBacks kCFTypeArrayCallBacks;

// The capacity is a hint only. An index outside the array is misuse: null, or nothing done.
// Changing an array made by CFArrayCreate is misuse.
CFArrayRef CFArrayCreate(CFAllocatorRef allocator, const void** values, CFIndex numValues,
                         const CFArrayCallBacks* callBacks);
CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef allocator, CFIndex capacity,
                                       const CFArrayCallBacks* callBacks);
CFIndex CFArrayGetCount(CFArrayRef theArray);
// Not retained for the caller.
const void* CFArrayGetValueAtIndex(CFArrayRef theArray, CFIndex idx);
void CFArrayAppendValue(CFMutableArrayRef theArray, const void* value);
void CFArrayRemoveValueAtIndex(CFMutableArrayRef theArray, CFIndex idx);

// Dictionaries. The key and value callbacks retain what goes in and release what comes out or
// stays when the dictionary goes. With kCFTypeDictionaryKeyCallBacks two CF strings are the same
// key when their text is, other keys when they are the same object; null callbacks keep plain
// pointers compared by identity.
typedef const void* (*CFDictionaryRetainCallBack)(CFAllocatorRef allocator, const void* value);
typedef void (*CFDictionaryReleaseCallBack)(CFAllocatorRef allocator, const void* value);
typedef CFStringRef (*CFDictionaryCopyDescriptionCallBack)(const void* value);
typedef Boolean (*CFDictionaryEqualCallBack)(const void* value1, const void* value2);
typedef unsigned long (*CFDictionaryHashCallBack)(const void* value);
struct CFDictionaryKeyCallBacks {
  CFIndex version;
  CFDictionaryRetainCallBack retain;
  CFDictionaryReleaseCallBack release;
  CFDictionaryCopyDescriptionCallBack copyDescription;
  CFDictionaryEqualCallBack equal;
  CFDictionaryHashCallBack hash;
};
struct CFDictionaryValueCallBacks {
  CFIndex version;
  CFDictionaryRetainCallBack retain;
  CFDictionaryReleaseCallBack release;
  CFDictionaryCopyDescriptionCallBack copyDescription;
  CFDictionaryEqualCallBack equal;
};
extern const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks;
extern const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks;

CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef allocator, CFIndex capacity,
                                                 const CFDictionaryKeyCallBacks* keyCallBacks,
                                                 const CFDictionaryValueCallBacks* valueCallBacks);
CFIndex CFDictionaryGetCount(CFDictionaryRef theDict);
// Not retained for the caller; null when the key is absent.
const void* CFDictionaryGetValue(CFDictionaryRef theDict, const void* key);
// Adds the pair, or replaces the value of an equal key (the key first stored stays).
void CFDictionarySetValue(CFMutableDictionaryRef theDict, const void* key, const void* value);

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

// The application's own bundle, never null; its info dictionary is the world's (see
// sim/CoreFoundation.h), null when it has none. Neither is retained for the caller.
CFBundleRef CFBundleGetMainBundle();
CFDictionaryRef CFBundleGetInfoDictionary(CFBundleRef bundle);
#define kCFBundleIdentifierKey CFSTR("CFBundleIdentifier")

// The bundle identifier of the platform's own web browser in the stand-in's world.
inline constexpr char kStandInBrowserBundleIdentifier[] = "org.standin.webbrowser";
