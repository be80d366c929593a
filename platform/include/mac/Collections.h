// Collections: tagged, indexed items of any size (the Appearance Manager's theme uses one).
#pragma once

#include "mac/MacTypes.h"

typedef struct OpaqueCollection* Collection;
typedef FourCharCode CollectionTag;

inline constexpr OSStatus collectionItemNotFoundErr = -5101;

Collection NewCollection();
void DisposeCollection(Collection c);
// The whichItem-th item (from 1) with the tag. itemSize, when given, holds the buffer's size on
// entry (no more is copied) and the item's size on return; itemData may be null.
OSErr GetTaggedCollectionItem(Collection c, CollectionTag tag, SInt32 whichItem, SInt32* itemSize,
                              void* itemData);
