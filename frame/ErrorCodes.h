// The system's error codes: four-character codes carried by Tessel::KXErrException and
// returned at the C boundary.
#pragma once

#include <kx/kx_abi.h>

// DList tests results by inequality with this value, not by sign.
inline constexpr KXErr kErrNone = 0;
// Differs from kErrToolkitParameter only in letter case, yet is a separate code. Thrown when the
// basic suite or the global context is absent.
inline constexpr KXErr kErrParameter = kx::FourCCErr("Parm");
// Also stands for any unrecognised exception at a C boundary, so it does not prove that a function
// is unimplemented.
inline constexpr KXErr kErrUnimplemented = kx::FourCCErr("!IMP");
// What std::bad_alloc becomes at a C boundary; lists report kErrListOutOfMemory instead, so a
// check for exhausted memory must consider both.
inline constexpr KXErr kErrOutOfMemory = -148;
inline constexpr KXErr kErrSuiteNotFound = kx::FourCCErr("S!Fd");
inline constexpr KXErr kErrListOutOfMemory = kx::FourCCErr("!MEM");
inline constexpr KXErr kErrResourceNotFound = kx::FourCCErr("r!fd");
inline constexpr KXErr kErrResourceStreamSuiteMissing = kx::FourCCErr("noSe");
inline constexpr KXErr kErrNotFound = kx::FourCCErr("!Fnd");
inline constexpr KXErr kErrTabGroupNotFound = kx::FourCCErr("T!FD");
inline constexpr KXErr kErrMenuNotFound = kx::FourCCErr("!MID");
inline constexpr KXErr kErrResourceMessageFailed = kx::FourCCErr("rErr");
// DList returns this for a cursor or position out of range, before changing anything.
inline constexpr KXErr kErrToolkitParameter = kx::FourCCErr("PARM");
inline constexpr KXErr kErrNotUnique = kx::FourCCErr("!Unq");
inline constexpr KXErr kErrCastFailed = kx::FourCCErr("cast");
inline constexpr KXErr kErrToolkitException = kx::FourCCErr("?Err");
inline constexpr KXErr kErrBufferTooSmall = kx::FourCCErr("str<");
inline constexpr KXErr kErrItemFocusA = kx::FourCCErr("iFoa");
inline constexpr KXErr kErrItemFocusB = kx::FourCCErr("iFob");
inline constexpr KXErr kErrItemEnableA = kx::FourCCErr("iEoa");
inline constexpr KXErr kErrItemEnableB = kx::FourCCErr("iEob");
inline constexpr KXErr kErrItemShowA = kx::FourCCErr("iSoa");
inline constexpr KXErr kErrItemShowB = kx::FourCCErr("iSob");

// Globals word stored by "Unload" while the context stays alive.
inline constexpr uintptr_t kUnloadedMarker = kx::FourCC("~ZEK");
