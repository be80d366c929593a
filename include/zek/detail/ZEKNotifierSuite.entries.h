/* Every entry of the notifier suite, once, in table order: X(Name, Result, (parameters), neutral
   result). Version 1 is the first run, version 2 adds the second. No include guard: it is an
   X-macro list, expanded once per use. */

#define ZEK_NOTIFIER_V1_ENTRIES(X)                                           \
  X(GetItem, ZEKItemRef, (ZEKNotifierRef notifier), 0)                       \
  X(GetDialog, ZEKDialogRef, (ZEKNotifierRef notifier), 0)                   \
  X(IsNotifierType, ZEKBool, (ZEKNotifierRef notifier, const char* type), 0) \
  X(GetNotifierType, void, (ZEKNotifierRef notifier, char* buffer, uint32_t size), )
#define ZEK_NOTIFIER_V2_ENTRIES(X) \
  X(SkipNextClipboardOperation, void, (ZEKNotifierRef notifier, ZEKBool skip), )

#define ZEK_NOTIFIER_V1(X) ZEK_NOTIFIER_V1_ENTRIES(X)
#define ZEK_NOTIFIER_V2(X) ZEK_NOTIFIER_V1_ENTRIES(X) ZEK_NOTIFIER_V2_ENTRIES(X)
#define ZEK_NOTIFIER_ALL_ENTRIES(X) ZEK_NOTIFIER_V2(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_NOTIFIER_VERSIONS(X) X(1, 4) X(2, 5)
