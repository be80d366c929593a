// Basic platform types, with the platform's widths on a 64-bit host.
#pragma once

#include <cstdint>

typedef int8_t SInt8;
typedef uint8_t UInt8;
typedef int16_t SInt16;
typedef uint16_t UInt16;
typedef int32_t SInt32;
typedef uint32_t UInt32;
typedef int64_t SInt64;
typedef uint64_t UInt64;

typedef unsigned char Boolean;
typedef UInt8 Byte;  // the same type as zlib's Byte
typedef SInt8 SignedByte;

typedef SInt16 OSErr;
typedef SInt32 OSStatus;
typedef UInt32 FourCharCode;
typedef FourCharCode OSType;
typedef FourCharCode ResType;
typedef SInt32 Fixed;
typedef UInt16 UniChar;
typedef SInt16 ScriptCode;

typedef long Size;
typedef unsigned long ByteCount;
typedef UInt32 OptionBits;
typedef char* Ptr;
typedef Ptr* Handle;
typedef void* SRefCon;  // pointer-sized reference constants and user data
typedef uintptr_t URefCon;

typedef unsigned char Str255[256];
typedef unsigned char* StringPtr;
typedef const unsigned char* ConstStringPtr;
typedef const unsigned char* ConstStr255Param;

struct Point {
  SInt16 v;
  SInt16 h;
};

struct Rect {
  SInt16 top;
  SInt16 left;
  SInt16 bottom;
  SInt16 right;
};

// A four-character code's value, first character in the most significant byte.
constexpr FourCharCode FourCC(const char (&code)[5]) {
  return (FourCharCode{static_cast<UInt8>(code[0])} << 24) |
         (FourCharCode{static_cast<UInt8>(code[1])} << 16) |
         (FourCharCode{static_cast<UInt8>(code[2])} << 8) |
         FourCharCode{static_cast<UInt8>(code[3])};
}
