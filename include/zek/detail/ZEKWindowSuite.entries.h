/* Every entry of the window suite, in table order: X(Name, Result, (parameters), neutral result).
   No include guard: it is an X-macro list, expanded once per use. */

#define ZEK_WINDOW_V1(X)                                                              \
  X(CreateWindow, struct OpaqueWindowPtr*,                                            \
    (ZEKWindowKind kind, void* reserved, const ZEKRect* bounds, const uint8_t* title, \
     ZEKBool visible, ZEKBool closeBox, uintptr_t refCon),                            \
    0)                                                                                \
  X(CreateWindowFromResource, struct OpaqueWindowPtr*,                                \
    (KXPluginRef plugin, ZEKWindowKind kind, int16_t id, void* reserved), 0)          \
  X(DisposeWindow, void, (struct OpaqueWindowPtr * window), )                         \
  X(HideWindow, void, (struct OpaqueWindowPtr * window), )                            \
  X(ShowHideWindow, void, (struct OpaqueWindowPtr * window), )                        \
  X(SelectWindow, void, (struct OpaqueWindowPtr * window), )                          \
  X(ShowWindow, void, (struct OpaqueWindowPtr * window), )                            \
  X(DragWindow, struct OpaqueWindowPtr*,                                              \
    (struct OpaqueWindowPtr * window, ZEKPoint start, const ZEKRect* limit), 0)       \
  X(GetFrontWindow, struct OpaqueWindowPtr*, (uint32_t selector), 0)                  \
  X(UnusedEntry9, void, (struct OpaqueWindowPtr * window), )
#define ZEK_WINDOW_ALL_ENTRIES(X) ZEK_WINDOW_V1(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_WINDOW_VERSIONS(X) X(1, 10)
