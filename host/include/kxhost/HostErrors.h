// Error codes the replacement host answers; the system passes them through unchanged.
#pragma once

#include <kx/kx_abi.h>

namespace kxhost {

inline constexpr KXErr kErrSuiteNotFound = kx::FourCCErr("S!Fd");  // withheld, forgotten, unloaded
inline constexpr KXErr kErrArgument = kx::FourCCErr("hArg");       // bad argument
inline constexpr KXErr kErrPlugin = kx::FourCCErr("hPlg");         // unknown or not-started plug-in
inline constexpr KXErr kErrMemory = kx::FourCCErr("hMem");         // allocation refused
inline constexpr KXErr kErrBlock = kx::FourCCErr("hBlk");          // double or foreign free
inline constexpr KXErr kErrRelease = kx::FourCCErr("hRel");        // release without acquire
inline constexpr KXErr kErrDuplicate = kx::FourCCErr("hDup");      // live duplicate registration
inline constexpr KXErr kErrBuffer = kx::FourCCErr("hBuf");         // converter buffer too small
inline constexpr KXErr kErrInjected = kx::FourCCErr("hInj");       // injected failure
inline constexpr KXErr kErrEndOfFile = -39;          // a strict read got fewer bytes than asked
inline constexpr KXErr kErrFileNotFound = -43;       // no such file in the file area
inline constexpr KXErr kErrResourceNotFound = -192;  // no such resource in the plug-in's file
inline constexpr KXErr kErrUnimplemented = kx::FourCCErr("!IMP");  // unimplemented slot, throw

}  // namespace kxhost
