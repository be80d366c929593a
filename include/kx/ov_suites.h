/* The host's data-filter and localisation suites: read streams on files, memory and resources,
   and localisable strings looked up in the plug-ins' dictionaries. */
#pragma once

#include "kx/kx_abi.h"
#include "kx/kx_suites.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A read stream of the data filter. */
typedef struct OVStreamOpaque* OVStream;

/* "OV Data Filter Suite" version 2 (11 slots). Seek positions are absolute; -1 is the end. */
typedef struct OVDataFilterSuite2 {
  KXErr (*Attach)(void* reserved, OVStream stream);
  KXErr (*Close)(OVStream stream, int32_t reserved);
  KXErr (*Read)(OVStream stream, uint32_t count, void* buffer);
  KXProc reserved3;
  KXErr (*Seek)(OVStream stream, int32_t position);
  KXErr (*Tell)(OVStream stream, uint32_t* position);
  KXErr (*OpenFile)(const struct FSSpec* file, const char* mode, int32_t reserved1,
                    int32_t reserved2, OVStream* stream);
  KXProc reserved7;
  KXProc reserved8;
  KXErr (*OpenMemory)(const void* data, uint32_t size, OVStream* stream);
  KXErr (*OpenResource)(KXPluginRef plugin, uint32_t type, int32_t id, const char* name,
                        OVStream* stream);
} OVDataFilterSuite2;

KX_SLOT(OVDataFilterSuite2, Attach, 0);
KX_SLOT(OVDataFilterSuite2, Close, 1);
KX_SLOT(OVDataFilterSuite2, Read, 2);
KX_SLOT(OVDataFilterSuite2, Seek, 4);
KX_SLOT(OVDataFilterSuite2, Tell, 5);
KX_SLOT(OVDataFilterSuite2, OpenFile, 6);
KX_SLOT(OVDataFilterSuite2, OpenMemory, 9);
KX_SLOT(OVDataFilterSuite2, OpenResource, 10);
KX_TABLE_SIZE(OVDataFilterSuite2, 11);

/* A localisable string: the text of a key for one plug-in. */
typedef struct OVGlosaStringOpaque* OVGlosaString;

/* "OV Glosa Suite" version 1 (21 slots). Text buffers: the length is the capacity; flag 1 copies
   min(capacity, length) with no terminator, flag 0 min(capacity - 1, length) and a terminator. */
typedef struct OVGlosaSuite1 {
  KXProc reserved0, reserved1, reserved2, reserved3, reserved4, reserved5, reserved6, reserved7,
      reserved8, reserved9, reserved10;
  KXErr (*Resolve)(OVGlosaString string);
  KXProc reserved12;
  KXErr (*Release)(OVGlosaString string);
  KXProc reserved14, reserved15, reserved16;
  uint32_t (*Length16)(OVGlosaString string);
  KXErr (*Text16)(OVGlosaString string, uint16_t* buffer, uint32_t length, uint8_t flag);
  uint32_t (*Length8)(OVGlosaString string);
  KXErr (*Text8)(OVGlosaString string, char* buffer, uint32_t length, uint8_t flag);
} OVGlosaSuite1;

KX_SLOT(OVGlosaSuite1, Resolve, 11);
KX_SLOT(OVGlosaSuite1, Release, 13);
KX_SLOT(OVGlosaSuite1, Length16, 17);
KX_SLOT(OVGlosaSuite1, Text16, 18);
KX_SLOT(OVGlosaSuite1, Length8, 19);
KX_SLOT(OVGlosaSuite1, Text8, 20);
KX_TABLE_SIZE(OVGlosaSuite1, 21);

/* "OV Glosa Dictionary Suite" version 1 (3 slots). The host parses a dictionary during the call. */
typedef struct OVGlosaDictionarySuite1 {
  KXErr (*GiveDictionary)(KXPluginRef plugin, const void* data);
  KXProc reserved1;
  KXErr (*MakeString)(KXPluginRef plugin, const char* key, OVGlosaString* string);
} OVGlosaDictionarySuite1;

KX_SLOT(OVGlosaDictionarySuite1, GiveDictionary, 0);
KX_SLOT(OVGlosaDictionarySuite1, MakeString, 2);
KX_TABLE_SIZE(OVGlosaDictionarySuite1, 3);

/* "Glosa Host Init Suite" version 1 (1 slot): whose dictionary holds the host's own texts. */
typedef struct GlosaHostInitSuite1 {
  KXPluginRef (*GetDictionaryOwner)(void);
} GlosaHostInitSuite1;

KX_SLOT(GlosaHostInitSuite1, GetDictionaryOwner, 0);

#define OV_DATA_FILTER_SUITE "OV Data Filter Suite"
#define OV_GLOSA_SUITE "OV Glosa Suite"
#define OV_GLOSA_DICTIONARY_SUITE "OV Glosa Dictionary Suite"
#define GLOSA_HOST_INIT_SUITE "Glosa Host Init Suite"

#ifdef __cplusplus
} /* extern "C" */
#endif
