/* Every entry of the Mac host suite, in table order: X(Name, Result, (parameters), neutral
   result). No include guard: it is an X-macro list, expanded once per use. */

#define ZEK_MAC_HOST_S_EVENTS(X)                                \
  X(FilterEvent, ZEKBool, (const struct EventRecord* event), 0) \
  X(SetHostEventProc, void, (ZEKHostEventProc proc), )          \
  X(GetHostEventProc, ZEKHostEventProc, (void), 0)              \
  X(SuspendFloatingWindows, void, (uint8_t activate), )
#define ZEK_MAC_HOST_S_WINDOW_LAYER(X)                     \
  X(SetWindowLayerProc, void, (ZEKWindowLayerProc proc), ) \
  X(GetWindowLayerProc, ZEKWindowLayerProc, (void), 0)

#define ZEK_MAC_HOST_ALL_ENTRIES(X) ZEK_MAC_HOST_V2(X)

#define ZEK_MAC_HOST_V1(X) ZEK_MAC_HOST_S_EVENTS(X)
#define ZEK_MAC_HOST_V2(X) ZEK_MAC_HOST_V1(X) ZEK_MAC_HOST_S_WINDOW_LAYER(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_MAC_HOST_VERSIONS(X) X(1, 4) X(2, 6)
