// Resource Manager: resource files mapping (type, ID) to big-endian data, searched through the
// chain from the current file down to the system file.
#pragma once

#include "mac/MacTypes.h"

typedef SInt16 ResID;
typedef SInt16 RsrcChainLocation;

inline constexpr OSErr resNotFound = -192;
inline constexpr OSErr resFNotFound = -193;
inline constexpr OSErr addResFailed = -194;

inline constexpr SInt16 kSystemResFile = 0;
inline constexpr SInt16 kResFileNotOpened = -1;

// The one place InsertResourceFile puts a file: above every file of the chain.
inline constexpr RsrcChainLocation kRsrcChainAboveAllMaps = 4;

SInt16 CurResFile();
// A file outside the chain gives resFNotFound and keeps the current file.
void UseResFile(SInt16 refNum);
// The status of the last Resource Manager call.
OSErr ResError();
// While off, lookups answer empty handles, filled later by LoadResource.
void SetResLoad(Boolean load);

// Get... searches from the current file down the chain; Get1... only the current file. A miss
// gives resNotFound. A resource keeps one handle until it is released.
Handle GetResource(ResType theType, ResID theID);
Handle Get1Resource(ResType theType, ResID theID);
// Names compare byte for byte.
Handle GetNamedResource(ResType theType, ConstStr255Param name);
Handle Get1NamedResource(ResType theType, ConstStr255Param name);

// Handles that are not loaded resources give resNotFound.
void LoadResource(Handle theResource);
void ReleaseResource(Handle theResource);
// Hands the handle over to the caller, who disposes it; the next lookup makes a new one.
void DetachResource(Handle theResource);
SInt16 HomeResFile(Handle theResource);
// Makes the handle's data a resource of the current file, and the handle its resource handle.
// addResFailed for a null handle, a handle that is a resource already, or a type and ID the
// current file has: the one there stays.
void AddResource(Handle theData, ResType theType, ResID theID, ConstStr255Param name);
long GetResourceSizeOnDisk(Handle theResource);

// The index-th string (from 1) of the 'STR#' list; "" when the list or the string is missing.
void GetIndString(Str255 theString, short strListID, short index);

// Puts an open file back into the chain (only kRsrcChainAboveAllMaps); the current file stays.
OSErr InsertResourceFile(SInt16 refNum, RsrcChainLocation where);
// Takes a file out of the chain; a current file passes that role to the file below it.
OSErr DetachResourceFile(SInt16 refNum);
