/* Every distinct entry of the list suite, once: X(Name, Result, (parameters), neutral result),
   and the table of each version, an ordered run of these. No include guard: it is an X-macro
   list, expanded once per use. */

/* Newest table, in its order. */
#define ZEK_LIST_L0(X) \
  X(LoadFromResource, void, (ZEKListRef list, KXPluginRef plugin, int32_t id, const char* name), )
/* Indices 1 to 34 in every version, so inserting, removing or swapping a line here shifts slots in
   all four tables at once. The neutral 0 serves handles, procedures and numbers alike; for
   CountEntries it means that a loop bounded by the count does not run. */
#define ZEK_LIST_L1_34(X)                                                       \
  X(GetResourceID, int32_t, (ZEKListRef list), 0)                               \
  X(GetItem, ZEKItemRef, (ZEKListRef list), 0)                                  \
  X(SetUserData, void, (ZEKListRef list, ZEKUserData data), )                   \
  X(GetUserData, ZEKUserData, (ZEKListRef list), 0)                             \
  X(SetInitProc, void, (ZEKListRef list, ZEKEntryInitProc proc), )              \
  X(GetInitProc, ZEKEntryInitProc, (ZEKListRef list), 0)                        \
  X(SetDrawProc, void, (ZEKListRef list, ZEKEntryDrawProc proc), )              \
  X(GetDrawProc, ZEKEntryDrawProc, (ZEKListRef list), 0)                        \
  X(SetTrackProc, void, (ZEKListRef list, ZEKEntryTrackProc proc), )            \
  X(GetTrackProc, ZEKEntryTrackProc, (ZEKListRef list), 0)                      \
  X(SetNotifyProc, void, (ZEKListRef list, ZEKEntryNotifyProc proc), )          \
  X(GetNotifyProc, ZEKEntryNotifyProc, (ZEKListRef list), 0)                    \
  X(SetDestroyProc, void, (ZEKListRef list, ZEKEntryDestroyProc proc), )        \
  X(GetDestroyProc, ZEKEntryDestroyProc, (ZEKListRef list), 0)                  \
  X(SetEntryWidth, void, (ZEKListRef list, int32_t width), )                    \
  X(GetEntryWidth, int32_t, (ZEKListRef list), 0)                               \
  X(SetEntryHeight, void, (ZEKListRef list, int32_t height), )                  \
  X(GetEntryHeight, int32_t, (ZEKListRef list), 0)                              \
  X(SetEntryTextRect, void, (ZEKListRef list, const ZEKRect* rect), )           \
  X(GetEntryTextRect, void, (ZEKListRef list, ZEKRect * rect), )                \
  X(InsertEntry, ZEKEntryRef, (ZEKListRef list, int32_t index), 0)              \
  X(RemoveEntry, void, (ZEKListRef list, int32_t index), )                      \
  X(FindEntryByID, ZEKEntryRef, (ZEKListRef list, int32_t id), 0)               \
  X(GetEntryAtIndex, ZEKEntryRef, (ZEKListRef list, int32_t index), 0)          \
  X(FindEntryByText, ZEKEntryRef, (ZEKListRef list, const char* text), 0)       \
  X(FindEntryAtPoint, ZEKEntryRef, (ZEKListRef list, const ZEKPoint* point), 0) \
  X(GetActiveEntry, ZEKEntryRef, (ZEKListRef list), 0)                          \
  X(GetSelectedEntryAtIndex, ZEKEntryRef, (ZEKListRef list, int32_t n), 0)      \
  X(CountEntries, int32_t, (ZEKListRef list), 0)                                \
  X(CountSelectedEntries, int32_t, (ZEKListRef list), 0)                        \
  X(SetMask, void, (ZEKListRef list, uint32_t mask), )                          \
  X(GetMask, uint32_t, (ZEKListRef list), 0)                                    \
  X(SetNotifierData, void, (ZEKListRef list, ZEKUserData data), )               \
  X(GetNotifierData, ZEKUserData, (ZEKListRef list), 0)
/* Indices 35 and 36, from version 3 on. They are appended after the common run, so no earlier slot
   moves. */
#define ZEK_LIST_L35_36(X)                                        \
  X(SetBackgroundColor, void, (ZEKListRef list, int32_t color), ) \
  X(SelectByText, void, (ZEKListRef list, const char* text), )
/* Indices 37 and 38, in version 4 only. The UTF-16 forms go at the end, not beside SelectByText at
   36 and FindEntryByText at 25, so those keep their slots; the list entry suite interleaves its
   own. */
#define ZEK_LIST_L37_38(X)                                                \
  X(SelectByTextUnicode, void, (ZEKListRef list, const char16_t* text), ) \
  X(FindEntryByTextUnicode, ZEKEntryRef, (ZEKListRef list, const char16_t* text), 0)

/* Version 1's first entry: a load by menu id alone. */
#define ZEK_LIST_L0V1(X) X(LoadFromResourceID, void, (ZEKListRef list, int32_t id), )

/* Every entry exactly once. */
#define ZEK_LIST_ALL_ENTRIES(X) \
  ZEK_LIST_L0(X) ZEK_LIST_L1_34(X) ZEK_LIST_L35_36(X) ZEK_LIST_L37_38(X) ZEK_LIST_L0V1(X)

/* The tables of each version. */
#define ZEK_LIST_V1(X) ZEK_LIST_L0V1(X) ZEK_LIST_L1_34(X)
/* Has 1 + 34 = 35 entries, as many as version 1, so the table size cannot tell the two apart. Only
   slot 0 differs: it takes a plugin, an id and a name here, but just an id in version 1. */
#define ZEK_LIST_V2(X) ZEK_LIST_L0(X) ZEK_LIST_L1_34(X)
/* Comes to 35 + 2 = 37 entries, with version 2 as an unchanged prefix. */
#define ZEK_LIST_V3(X) ZEK_LIST_V2(X) ZEK_LIST_L35_36(X)
/* Comes to 37 + 2 = 39 entries, with version 3 as an unchanged prefix. ZEK_LIST_ALL_ENTRIES names
   the runs itself instead of using this macro, so a run added here must be added there as well. */
#define ZEK_LIST_V4(X) ZEK_LIST_V3(X) ZEK_LIST_L37_38(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_LIST_VERSIONS(X) X(1, 35) X(2, 35) X(3, 37) X(4, 39)
