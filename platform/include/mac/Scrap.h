// The Scrap Manager: one clipboard of ordered flavours.
#pragma once

#include "mac/MacTypes.h"

typedef struct OpaqueScrapRef* ScrapRef;
typedef FourCharCode ScrapFlavorType;
typedef UInt32 ScrapFlavorFlags;

// One 8-byte record per flavour, in the order the flavours were put.
struct ScrapFlavorInfo {
  ScrapFlavorType flavorType;
  ScrapFlavorFlags flavorFlags;
};
static_assert(sizeof(ScrapFlavorInfo) == 8);

inline constexpr ScrapFlavorType kScrapFlavorTypeUnicode = FourCC("utxt");
inline constexpr ScrapFlavorType kScrapFlavorTypeText = FourCC("TEXT");
inline constexpr ScrapFlavorFlags kScrapFlavorMaskNone = 0;

// The current clipboard; the reference changes with every ClearCurrentScrap.
OSStatus GetCurrentScrap(ScrapRef* scrap);
// Empties the clipboard and makes a new current reference.
OSStatus ClearCurrentScrap();
OSStatus GetScrapFlavorCount(ScrapRef scrap, UInt32* infoCount);
// Fills at most *infoCount records and sets *infoCount to how many were filled.
OSStatus GetScrapFlavorInfoList(ScrapRef scrap, UInt32* infoCount, ScrapFlavorInfo info[]);
// noTypeErr (-102) for an absent flavour.
OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount);
// Copies at most *byteCount bytes and sets *byteCount to how many were copied.
OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount,
                            void* destination);
OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags flags,
                        Size flavorSize, const void* flavorData);
