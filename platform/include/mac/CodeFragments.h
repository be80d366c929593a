// Shared libraries looked up by name, for callers that reach a function an older system exported
// only from a named library. The stand-in knows "InterfaceLib", which exports
// `void GetCWMgrPort(CGrafPtr* port)`: the Window Manager port, one port of the world over the
// whole desktop whose visible region is the gray region and which, like a free port, draws onto
// the screen (QuickDraw.h). Connections stay valid for the whole process.
#pragma once

#include "mac/MacTypes.h"

typedef struct OpaqueCFragConnectionID* CFragConnectionID;
typedef UInt32 CFragArchitecture;
typedef UInt32 CFragLoadOptions;
typedef UInt8 CFragSymbolClass;
typedef const unsigned char* ConstStr63Param;

inline constexpr CFragArchitecture kPowerPCCFragArch = FourCC("pwpc");
inline constexpr CFragArchitecture kCompiledCFragArch = kPowerPCCFragArch;
inline constexpr CFragLoadOptions kReferenceCFrag = 0x0001;
inline constexpr CFragLoadOptions kFindCFrag = 0x0002;
inline constexpr CFragSymbolClass kCodeCFragSymbol = 0;

inline constexpr OSErr cfragConnectionIDErr = -2801;
inline constexpr OSErr cfragNoSymbolErr = -2802;
inline constexpr OSErr cfragNoLibraryErr = -2804;

// Connects to the library of the Pascal-string name; an unknown name gives cfragNoLibraryErr and
// leaves the outputs alone. mainAddr and errMessage may be null.
OSErr GetSharedLibrary(ConstStr63Param libName, CFragArchitecture archType,
                       CFragLoadOptions options, CFragConnectionID* connID, Ptr* mainAddr,
                       Str255 errMessage);
// The address of the library's exported function of the Pascal-string name; cfragNoSymbolErr for
// a name it does not export, cfragConnectionIDErr for a connection it never gave. symClass may be
// null.
OSErr FindSymbol(CFragConnectionID connID, ConstStr255Param symName, Ptr* symAddr,
                 CFragSymbolClass* symClass);
// Nulls the connection.
OSErr CloseConnection(CFragConnectionID* connID);
