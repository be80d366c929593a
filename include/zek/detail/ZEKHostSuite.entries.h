/* Every distinct entry of the host suite, once: X(Name, Result, (parameters), neutral result).
   The version tables in ZEKHostSuite.h are ordered runs of these segments; every entry is in
   exactly one segment. No include guard: it is an X-macro list, expanded once per use. */

#define ZEK_HOST_S_CALLBACKS(X)                            \
  X(SetPortCreatedProc, void, (ZEKPortCreatedProc proc), ) \
  X(GetPortCreatedProc, ZEKPortCreatedProc, (void), 0)     \
  X(IsModalLoopRunning, ZEKBool, (void), 0)                \
  X(SetScreenRectProc, void, (ZEKScreenRectProc proc), )   \
  X(GetScreenRectProc, ZEKScreenRectProc, (void), 0)
#define ZEK_HOST_S_INFO(X)                               \
  X(SetHostInfo, void, (const ZEKHostPortProcs* info), ) \
  X(GetHostInfo, void, (ZEKHostPortProcs * info), )      \
  X(SetHostString, void, (const char* text), )           \
  X(GetHostString, void, (char* buffer, int16_t size), )
#define ZEK_HOST_S_UNICODE(X)                             \
  X(SetHostStringUnicode, void, (const char16_t* text), ) \
  X(GetHostStringUnicode, void, (char16_t* buffer, int16_t size), )
#define ZEK_HOST_S_RECORDS(X)                                         \
  X(SetHostRecord, void, (const ZEKHostRecord* record), )             \
  X(GetHostRecord, void, (ZEKHostRecord * record), )                  \
  X(GetZEKVersion, uint32_t, (void), 0)                               \
  X(SetDefaultItemInfo, void, (const ZEKDefaultItemRecord* record), ) \
  X(GetDefaultItemInfo, void, (ZEKDefaultItemRecord * record), )
#define ZEK_HOST_S_LANGUAGE(X)                   \
  X(SetLanguageCode, void, (const char* code), ) \
  X(GetLanguageCode, void, (char* buffer), )     \
  X(Reserved, void, (void), )                    \
  X(ReturnZero, int32_t, (void), 0)
#define ZEK_HOST_S_LANGUAGE_KEY(X) X(IsLanguageDialogKey, ZEKBool, (char character), 0)
#define ZEK_HOST_S_HOST_KEYS(X) X(CanHostHandleKeys, ZEKBool, (void), 0)

/* Every distinct entry once (22). */
#define ZEK_HOST_ALL_ENTRIES(X) \
  ZEK_HOST_S_CALLBACKS(X)       \
  ZEK_HOST_S_INFO(X)            \
  ZEK_HOST_S_UNICODE(X)         \
  ZEK_HOST_S_RECORDS(X) ZEK_HOST_S_LANGUAGE(X) ZEK_HOST_S_LANGUAGE_KEY(X) ZEK_HOST_S_HOST_KEYS(X)

/* The tables of each version; version 6 puts the UTF-16 entries before the records. */
#define ZEK_HOST_V1(X) ZEK_HOST_S_CALLBACKS(X)
#define ZEK_HOST_V2(X) ZEK_HOST_V1(X) ZEK_HOST_S_INFO(X) ZEK_HOST_S_RECORDS(X)
#define ZEK_HOST_V3(X) ZEK_HOST_V2(X) ZEK_HOST_S_LANGUAGE(X)
#define ZEK_HOST_V4(X) ZEK_HOST_V3(X) ZEK_HOST_S_LANGUAGE_KEY(X)
#define ZEK_HOST_V5(X) ZEK_HOST_V4(X) ZEK_HOST_S_HOST_KEYS(X)
#define ZEK_HOST_V6(X)  \
  ZEK_HOST_V1(X)        \
  ZEK_HOST_S_INFO(X)    \
  ZEK_HOST_S_UNICODE(X) \
  ZEK_HOST_S_RECORDS(X) ZEK_HOST_S_LANGUAGE(X) ZEK_HOST_S_LANGUAGE_KEY(X) ZEK_HOST_S_HOST_KEYS(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_HOST_VERSIONS(X) X(1, 5) X(2, 14) X(3, 18) X(4, 19) X(5, 20) X(6, 22)
