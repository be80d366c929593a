/* Every entry of the icon suite, in table order: X(Name, Result, (parameters), neutral result).
   No include guard: it is an X-macro list, expanded once per use. */

/* Version 1's first entry: a load by id alone. */
#define ZEK_ICON_I0V1(X) \
  X(LoadFromResourceById, ZEKIconRef, (KXPluginRef plugin, int32_t id, int32_t index), 0)

/* Version 2's first entry: a load by name and id. */
#define ZEK_ICON_I0(X)            \
  X(LoadFromResource, ZEKIconRef, \
    (KXPluginRef plugin, const char* name, int32_t id, int32_t index), 0)

/* The run both versions have from index 1 on. */
#define ZEK_ICON_I1_7(X)                                                                      \
  X(CreateFromData, ZEKIconRef, (int32_t kind, int32_t width, int32_t height, void* data), 0) \
  X(Destroy, void, (ZEKIconRef icon), )                                                       \
  X(GetKind, int32_t, (ZEKIconRef icon), 0)                                                   \
  X(GetWidth, int32_t, (ZEKIconRef icon), 0)                                                  \
  X(GetHeight, int32_t, (ZEKIconRef icon), 0)                                                 \
  X(GetData, void*, (ZEKIconRef icon), 0)                                                     \
  X(IsResourceIcon, ZEKBool, (ZEKIconRef icon), 0)
#define ZEK_ICON_I8(X) X(WrapImage, ZEKIconRef, (ZEKImageRef image), 0)

/* Every entry exactly once: the newest table and version 1's first entry. */
#define ZEK_ICON_ALL_ENTRIES(X) ZEK_ICON_V2(X) ZEK_ICON_I0V1(X)

/* The tables of each version. */
#define ZEK_ICON_V1(X) ZEK_ICON_I0V1(X) ZEK_ICON_I1_7(X)
#define ZEK_ICON_V2(X) ZEK_ICON_I0(X) ZEK_ICON_I1_7(X) ZEK_ICON_I8(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_ICON_VERSIONS(X) X(1, 8) X(2, 9)
