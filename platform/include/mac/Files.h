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

// The file parameter block's two shapes that the system fills: the catalogue's file record and
// the open request. Both begin alike.
struct HFileParam {
  OSErr ioResult;
  StringPtr ioNamePtr;
  SInt16 ioVRefNum;
  SInt16 ioFRefNum;
  SInt8 ioFVersNum;
  SInt8 filler1;
  SInt16 ioFDirIndex;  // 0: the file named by ioNamePtr in ioDirID
  FInfo ioFlFndrInfo;
  SInt32 ioDirID;
  SInt32 ioFlLgLen;   // the data fork's logical length
  SInt32 ioFlPyLen;   // its physical length (whole 512-byte blocks)
  SInt32 ioFlRLgLen;  // the resource fork's logical length, 0 here
  SInt32 ioFlRPyLen;
};
struct HIOParam {
  OSErr ioResult;
  StringPtr ioNamePtr;
  SInt16 ioVRefNum;
  SInt16 ioRefNum;  // receives the open file's reference number
  SInt8 ioVersNum;
  SInt8 ioPermssn;
};
union HParamBlockRec {
  HFileParam fileParam;
  HIOParam ioParam;
};
typedef HParamBlockRec* HParmBlkPtr;

inline constexpr SInt8 fsCurPerm = 0;
inline constexpr SInt8 fsRdPerm = 1;

// The Finder information and fork lengths of the file named by ioVRefNum, ioDirID and ioNamePtr
// (only ioFDirIndex 0 is served, paramErr otherwise); fnfErr for a file the world does not hold.
// ioResult is set to the answer.
OSErr PBHGetFInfoSync(HParmBlkPtr paramBlock);
// Opens the data fork of the file named as for PBHGetFInfoSync (fileParam.ioDirID), read-only
// whatever ioPermssn asks; the reference number goes to ioParam.ioRefNum.
OSErr PBHOpenDFSync(HParmBlkPtr paramBlock);
// Reads up to *count bytes from the mark on; *count receives the bytes read and eofErr tells of a
// short read. rfNumErr for a file that is not open, paramErr for a negative count.
OSErr FSRead(SInt16 refNum, SInt32* count, void* buffPtr);
OSErr FSClose(SInt16 refNum);
// The file or folder the FSSpec names; fnfErr when there is none.
OSErr FSpMakeFSRef(const FSSpec* source, FSRef* newRef);

inline constexpr short kOnAppropriateDisk = -32767;
inline constexpr OSType kFrameworksFolderType = FourCC("fram");

// Only (kOnAppropriateDisk, kFrameworksFolderType) exists: the root's System/Frameworks, made
// again with createFolder when missing. Anything else gives fnfErr.
OSErr FSFindFolder(short vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef);
