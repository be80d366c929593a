/* Every entry of the custom resource suite, once, in table order: X(Name, Result, (parameters),
   neutral result). Version 1 is the first run, version 2 adds LookupFormat, version 3 the store.
   No include guard: it is an X-macro list, expanded once per use. */

#define ZEK_CUSTOM_RESOURCE_V1_ENTRIES(X)                                                      \
  X(RegisterFormat, KXErr,                                                                     \
    (KXPluginRef plugin, const char* name, const ZEKResourceFormatRecord* format,              \
     ZEKResourceFormatRef* formatRef),                                                         \
    0)                                                                                         \
  X(UnregisterFormat, KXErr, (const char* name, const char* description, uint32_t version), 0) \
  X(OpenResourceStream, KXErr,                                                                 \
    (ZEKResourceFormatRef format, KXPluginRef plugin, int32_t id, const char* name,            \
     ZEKResourceStream* stream),                                                               \
    0)                                                                                         \
  X(CloseResourceStream, KXErr, (ZEKResourceStream stream), 0)                                 \
  X(FindResource, KXErr,                                                                       \
    (KXPluginRef plugin, const char* typeName, int32_t id, const char* name,                   \
     ZEKResourceLocation* location),                                                           \
    0)                                                                                         \
  X(Unimplemented5, KXErr, (void), 0)                                                          \
  X(Unimplemented6, KXErr, (void), 0)                                                          \
  X(Unimplemented7, KXErr, (void), 0)                                                          \
  X(Unimplemented8, KXErr, (void), 0)                                                          \
  X(Unimplemented9, KXErr, (void), 0)
/* Index 10, directly after the ten entries of version 1. The placeholders at 5 to 9 keep their
   places and are not reused for it, so every version 1 index still holds in later tables. */
#define ZEK_CUSTOM_RESOURCE_V2_ENTRIES(X) \
  X(LookupFormat, KXErr,                  \
    (const char* name, const ZEKResourceFormatKey* key, ZEKResourceFormatRef* formatRef), 0)
/* Indexes 11 and 12. Both entries name a piece of data by the same four values, name, id1, id2 and
   id3; storing adds the data pointer and its length in bytes or units as the caller passes them,
   while removing needs the four values alone. */
#define ZEK_CUSTOM_RESOURCE_V3_ENTRIES(X)                                          \
  X(StoreResourceData, KXErr,                                                      \
    (const char* name, int32_t id1, uintptr_t id2, uint32_t id3, const void* data, \
     uint32_t length),                                                             \
    0)                                                                             \
  X(RemoveResourceData, KXErr, (const char* name, int32_t id1, uintptr_t id2, uint32_t id3), 0)

/* The base of the chain: each later version expands the one before it and then its own run, so an
   entry added to this run would shift every index from 10 up in versions 2 and 3. */
#define ZEK_CUSTOM_RESOURCE_V1(X) ZEK_CUSTOM_RESOURCE_V1_ENTRIES(X)
/* Ten entries plus one gives the 11 listed in ZEK_CUSTOM_RESOURCE_VERSIONS; the count there is
   written by hand and has to follow any change here. */
#define ZEK_CUSTOM_RESOURCE_V2(X) ZEK_CUSTOM_RESOURCE_V1(X) ZEK_CUSTOM_RESOURCE_V2_ENTRIES(X)
/* The order of the two expansions is the table order, so the added run has to stay last: 11 plus 2
   makes 13. */
#define ZEK_CUSTOM_RESOURCE_V3(X) ZEK_CUSTOM_RESOURCE_V2(X) ZEK_CUSTOM_RESOURCE_V3_ENTRIES(X)
/* The newest version can stand for the whole list because no version drops or replaces an entry.
   If one ever did, this would need its own list, as the dialog suite has. */
#define ZEK_CUSTOM_RESOURCE_ALL_ENTRIES(X) ZEK_CUSTOM_RESOURCE_V3(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_CUSTOM_RESOURCE_VERSIONS(X) X(1, 10) X(2, 11) X(3, 13)
