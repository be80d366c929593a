// File Manager and Folder Manager: file specifications, file references and the system folders
// under the world's file root.
#pragma once

#include "mac/MacTypes.h"

typedef unsigned char Str63[64];

#pragma pack(push, 2)
struct FSSpec {
  SInt16 vRefNum;
  SInt32 parID;
  Str63 name;
};
#pragma pack(pop)
static_assert(sizeof(FSSpec) == 70, "FSSpec is packed to 2 bytes");

// A file's Finder information.
struct FInfo {
  OSType fdType;
  OSType fdCreator;
  UInt16 fdFlags;
  Point fdLocation;
  SInt16 fdFldr;
};

// Opaque: names a file or folder of the world that made it.
struct FSRef {
  UInt8 hidden[80];
};

// The catalogue's record of a folder, the one shape of the catalogue's parameter block the system
// reads.
struct DirInfo {
  StringPtr ioNamePtr;  // receives the folder's name when not null
  SInt16 ioVRefNum;     // the volume asked; the volume found
  SInt16 ioFDirIndex;   // -1: the folder whose ID is ioDrDirID
  SInt32 ioDrDirID;
  SInt32 ioDrParID;  // receives the folder's parent ID
};
union CInfoPBRec {
  DirInfo dirInfo;
};
typedef CInfoPBRec* CInfoPBPtr;

// Looks a folder of the catalogue (sim::AddCatalogFolder) up by volume and directory ID; only
// ioFDirIndex -1 is served (paramErr otherwise), and a folder the catalogue lacks gives dirNFErr.
// Outputs are written only on success. Can be made to fail.
OSErr PBGetCatInfoSync(CInfoPBPtr paramBlock);

inline constexpr short kOnAppropriateDisk = -32767;
inline constexpr OSType kFrameworksFolderType = FourCC("fram");

// Only (kOnAppropriateDisk, kFrameworksFolderType) exists: the root's System/Frameworks, made
// again with createFolder when missing. Anything else gives fnfErr.
OSErr FSFindFolder(short vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef);
