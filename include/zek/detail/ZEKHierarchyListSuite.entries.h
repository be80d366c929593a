/* Every distinct entry of the hierarchy list suite, once: X(Name, Result, (parameters), neutral
   result), and the table of each version, an ordered run of these. No include guard: it is an
   X-macro list, expanded once per use. */

/* Newest table, in its order. */
#define ZEK_HIERARCHY_LIST_H0(X) \
  X(LoadFromResource, void,      \
    (ZEKHierarchyListRef list, KXPluginRef plugin, int32_t id, const char* name), )
/* The numbers in a segment's name are table indexes. One entry comes before this segment in every
   version, so its 37 entries fill indexes 1 to 37 in all five tables. An index is nothing but a
   position, so adding, dropping or swapping an entry here moves the later ones in every table. The
   parentheses around a parameter list keep its commas from splitting it into several macro
   arguments, and the ", )" that ends a void entry still passes a fourth, empty argument to X. */
#define ZEK_HIERARCHY_LIST_H1_37(X)                                                            \
  X(GetResourceID, int32_t, (ZEKHierarchyListRef list), 0)                                     \
  X(GetItem, ZEKItemRef, (ZEKHierarchyListRef list), 0)                                        \
  X(SetUserData, void, (ZEKHierarchyListRef list, ZEKUserData data), )                         \
  X(GetUserData, ZEKUserData, (ZEKHierarchyListRef list), 0)                                   \
  X(SetInitProc, void, (ZEKHierarchyListRef list, ZEKListEntryInitProc proc), )                \
  X(SetInitProcRecursive, void, (ZEKHierarchyListRef list, ZEKListEntryInitProc proc), )       \
  X(GetInitProc, ZEKListEntryInitProc, (ZEKHierarchyListRef list), 0)                          \
  X(SetDrawProc, void, (ZEKHierarchyListRef list, ZEKListEntryDrawProc proc), )                \
  X(SetDrawProcRecursive, void, (ZEKHierarchyListRef list, ZEKListEntryDrawProc proc), )       \
  X(GetDrawProc, ZEKListEntryDrawProc, (ZEKHierarchyListRef list), 0)                          \
  X(SetTrackProc, void, (ZEKHierarchyListRef list, ZEKListEntryTrackProc proc), )              \
  X(SetTrackProcRecursive, void, (ZEKHierarchyListRef list, ZEKListEntryTrackProc proc), )     \
  X(GetTrackProc, ZEKListEntryTrackProc, (ZEKHierarchyListRef list), 0)                        \
  X(SetMask, void, (ZEKHierarchyListRef list, uint32_t mask), )                                \
  X(SetMaskRecursive, void, (ZEKHierarchyListRef list, uint32_t mask), )                       \
  X(GetMask, uint32_t, (ZEKHierarchyListRef list), 0)                                          \
  X(SetNotifyProc, void, (ZEKHierarchyListRef list, ZEKListEntryNotifyProc proc), )            \
  X(SetNotifyProcRecursive, void, (ZEKHierarchyListRef list, ZEKListEntryNotifyProc proc), )   \
  X(GetNotifyProc, ZEKListEntryNotifyProc, (ZEKHierarchyListRef list), 0)                      \
  X(SetNotifierData, void, (ZEKHierarchyListRef list, ZEKUserData data), )                     \
  X(GetNotifierData, ZEKUserData, (ZEKHierarchyListRef list), 0)                               \
  X(SetDestroyProc, void, (ZEKHierarchyListRef list, ZEKListEntryDestroyProc proc), )          \
  X(SetDestroyProcRecursive, void, (ZEKHierarchyListRef list, ZEKListEntryDestroyProc proc), ) \
  X(GetDestroyProc, ZEKListEntryDestroyProc, (ZEKHierarchyListRef list), 0)                    \
  X(SetEntryWidth, void, (ZEKHierarchyListRef list, int32_t width), )                          \
  X(SetEntryWidthRecursive, void, (ZEKHierarchyListRef list, int32_t width), )                 \
  X(GetEntryWidth, int32_t, (ZEKHierarchyListRef list), 0)                                     \
  X(GetRowWidth, int32_t, (ZEKHierarchyListRef list), 0)                                       \
  X(SetEntryHeight, void, (ZEKHierarchyListRef list, int32_t height), )                        \
  X(SetEntryHeightRecursive, void, (ZEKHierarchyListRef list, int32_t height), )               \
  X(GetEntryHeight, int32_t, (ZEKHierarchyListRef list), 0)                                    \
  X(SetEntryTextRect, void, (ZEKHierarchyListRef list, const ZEKRect* rect), )                 \
  X(SetEntryTextRectRecursive, void, (ZEKHierarchyListRef list, const ZEKRect* rect), )        \
  X(GetEntryTextRect, void, (ZEKHierarchyListRef list, ZEKRect * rect), )                      \
  X(SetBranchTextRect, void, (ZEKHierarchyListRef list, const ZEKRect* rect), )                \
  X(SetBranchTextRectRecursive, void, (ZEKHierarchyListRef list, const ZEKRect* rect), )       \
  X(GetBranchTextRect, void, (ZEKHierarchyListRef list, ZEKRect * rect), )
/* These 18 entries take indexes 38 to 55, from InsertEntry to GetExtent. Lookups and counts alike
   have 0 as neutral result, so a loop that runs up to a neutral count makes no pass. GetExtent
   hands its rectangle back through a pointer and has an empty neutral result, which says nothing
   about what the rectangle then holds. */
#define ZEK_HIERARCHY_LIST_H38_55(X)                                                             \
  X(InsertEntry, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t index), 0)                  \
  X(RemoveEntry, void, (ZEKHierarchyListRef list, int32_t index), )                              \
  X(FindEntryByID, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t id), 0)                   \
  X(GetEntryAtIndex, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t index), 0)              \
  X(FindEntryByText, ZEKListEntryRef, (ZEKHierarchyListRef list, const char* text), 0)           \
  X(FindEntryAtPointOnLevel, ZEKListEntryRef, (ZEKHierarchyListRef list, const ZEKPoint* point), \
    0)                                                                                           \
  X(FindEntryAtPoint, ZEKListEntryRef, (ZEKHierarchyListRef list, const ZEKPoint* point), 0)     \
  X(GetActiveEntry, ZEKListEntryRef, (ZEKHierarchyListRef list), 0)                              \
  X(GetDeepActiveEntry, ZEKListEntryRef, (ZEKHierarchyListRef list), 0)                          \
  X(GetSelectedEntryAtIndex, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t n), 0)          \
  X(GetSelectedEntryDeepAtIndex, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t n), 0)      \
  X(GetSelectedBranchAtIndex, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t n), 0)         \
  X(CountEntries, int32_t, (ZEKHierarchyListRef list), 0)                                        \
  X(CountSelectedEntries, int32_t, (ZEKHierarchyListRef list), 0)                                \
  X(CountSelectedEntriesDeep, int32_t, (ZEKHierarchyListRef list), 0)                            \
  X(CountSelectedBranches, int32_t, (ZEKHierarchyListRef list), 0)                               \
  X(GetParentEntry, ZEKListEntryRef, (ZEKHierarchyListRef list), 0)                              \
  X(GetExtent, void, (ZEKHierarchyListRef list, ZEKRect * rect), )
/* The 24 entries fill indexes 56 to 79, and version 1 ends with the last of them. GetLeafIndex is
   the one entry here with -1 as neutral result: it returns an index, and a 0 could be taken for a
   real position. */
#define ZEK_HIERARCHY_LIST_H56_79(X)                                                  \
  X(LocalToScreenPoint, void, (ZEKHierarchyListRef list, ZEKPoint * point), )         \
  X(ScreenToLocalPoint, void, (ZEKHierarchyListRef list, ZEKPoint * point), )         \
  X(ListToRootPoint, void, (ZEKHierarchyListRef list, ZEKPoint * point), )            \
  X(RootToListPoint, void, (ZEKHierarchyListRef list, ZEKPoint * point), )            \
  X(ListToRootRect, void, (ZEKHierarchyListRef list, ZEKRect * rect), )               \
  X(RootToListRect, void, (ZEKHierarchyListRef list, ZEKRect * rect), )               \
  X(SetIndentationWidth, void, (ZEKHierarchyListRef list, int32_t width), )           \
  X(SetIndentationWidthRecursive, void, (ZEKHierarchyListRef list, int32_t width), )  \
  X(GetIndentationWidth, int32_t, (ZEKHierarchyListRef list), 0)                      \
  X(SetIndentationOffset, void, (ZEKHierarchyListRef list, int32_t offset), )         \
  X(GetIndentationOffset, int32_t, (ZEKHierarchyListRef list), 0)                     \
  X(GetTotalIndentation, int32_t, (ZEKHierarchyListRef list), 0)                      \
  X(SetUseDialogBackground, void, (ZEKHierarchyListRef list, ZEKBool use), )          \
  X(SetUseDialogBackgroundRecursive, void, (ZEKHierarchyListRef list, ZEKBool use), ) \
  X(GetUseDialogBackground, ZEKBool, (ZEKHierarchyListRef list), 0)                   \
  X(SetFlags, void, (ZEKHierarchyListRef list, uint32_t flags), )                     \
  X(SetFlagsRecursive, void, (ZEKHierarchyListRef list, uint32_t flags), )            \
  X(GetFlags, uint32_t, (ZEKHierarchyListRef list), 0)                                \
  X(Relayout, void, (ZEKHierarchyListRef list), )                                     \
  X(GetLeafEntryAtIndex, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t n), 0)   \
  X(GetLeafIndex, int32_t, (ZEKHierarchyListRef list, ZEKListEntryRef entry), -1)     \
  X(CountLeafEntries, int32_t, (ZEKHierarchyListRef list), 0)                         \
  X(MoveEntry, void, (ZEKHierarchyListRef list, int32_t from, int32_t to), )          \
  X(AttachEntry, ZEKListEntryRef,                                                     \
    (ZEKHierarchyListRef list, ZEKListEntryRef entry, int32_t index), 0)
/* Version 2 adds these two at indexes 80 and 81. They stay out of the segment before because
   version 1 stops at index 79: merged into it, they would give version 1 82 entries while
   ZEK_HIERARCHY_LIST_VERSIONS still says 80. */
#define ZEK_HIERARCHY_LIST_H80_81(X)                                            \
  X(UnlinkEntry, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t index), 0) \
  X(DeselectAllAndClearActive, void, (ZEKHierarchyListRef list), )
/* Version 3 adds these at indexes 82 to 85. GetExpandedIndex, at 84, has -1 as neutral result for
   the same reason as GetLeafIndex, while the entry lookup and the count beside it keep 0. */
#define ZEK_HIERARCHY_LIST_H82_85(X)                                                    \
  X(SetBackgroundColor, void, (ZEKHierarchyListRef list, int32_t color), )              \
  X(GetExpandedEntryAtIndex, ZEKListEntryRef, (ZEKHierarchyListRef list, int32_t n), 0) \
  X(GetExpandedIndex, int32_t, (ZEKHierarchyListRef list, ZEKListEntryRef entry), -1)   \
  X(CountExpandedEntries, int32_t, (ZEKHierarchyListRef list), 0)
/* Both halves of the pair arrive together in version 4, at indexes 86 and 87, so a table has
   either both or neither. Versions 1 to 3 have neither, and a caller must know it holds version 4
   or later before it reads these slots. */
#define ZEK_HIERARCHY_LIST_H86_87(X)                         \
  X(BeginDeferredLayout, void, (ZEKHierarchyListRef list), ) \
  X(EndDeferredLayout, void, (ZEKHierarchyListRef list), )
/* Version 5 adds this at index 88. It takes char16_t text where FindEntryByText, at index 42,
   takes char text. Standing at the end and not beside its counterpart, it leaves indexes 43 to 87
   as they are in version 4. */
#define ZEK_HIERARCHY_LIST_H88(X) \
  X(FindEntryByTextUnicode, ZEKListEntryRef, (ZEKHierarchyListRef list, const char16_t* text), 0)

/* Version 1's first entry: a load by menu id alone. */
#define ZEK_HIERARCHY_LIST_H0V1(X) \
  X(LoadFromResourceID, void, (ZEKHierarchyListRef list, int32_t id), )

/* The run every version has from index 1 on. */
#define ZEK_HIERARCHY_LIST_H1_79(X) \
  ZEK_HIERARCHY_LIST_H1_37(X) ZEK_HIERARCHY_LIST_H38_55(X) ZEK_HIERARCHY_LIST_H56_79(X)

/* Every entry exactly once: the newest table and version 1's first entry. */
#define ZEK_HIERARCHY_LIST_ALL_ENTRIES(X) ZEK_HIERARCHY_LIST_V5(X) ZEK_HIERARCHY_LIST_H0V1(X)

/* The tables of each version. */
#define ZEK_HIERARCHY_LIST_V1(X) ZEK_HIERARCHY_LIST_H0V1(X) ZEK_HIERARCHY_LIST_H1_79(X)
/* The count is 1 + 79 + 2 = 82. Version 1 is not a prefix of this table: index 0 holds
   LoadFromResourceID(list, id) there and LoadFromResource(list, plugin, id, name) here. A version
   1 table therefore needs its own first slot and cannot be had by cutting a newer table short. */
#define ZEK_HIERARCHY_LIST_V2(X) \
  ZEK_HIERARCHY_LIST_H0(X) ZEK_HIERARCHY_LIST_H1_79(X) ZEK_HIERARCHY_LIST_H80_81(X)
/* With 82 + 4 = 86 entries, this table begins with the whole of version 2. Because it expands that
   macro, a change to version 2 also reaches versions 3, 4 and 5, and their counts in
   ZEK_HIERARCHY_LIST_VERSIONS have to follow. */
#define ZEK_HIERARCHY_LIST_V3(X) ZEK_HIERARCHY_LIST_V2(X) ZEK_HIERARCHY_LIST_H82_85(X)
/* Two more entries make 86 + 2 = 88, and indexes 0 to 85 are those of version 3. */
#define ZEK_HIERARCHY_LIST_V4(X) ZEK_HIERARCHY_LIST_V3(X) ZEK_HIERARCHY_LIST_H86_87(X)
/* The last entry makes 88 + 1 = 89. ZEK_HIERARCHY_LIST_ALL_ENTRIES names this macro above its
   definition, which works because a macro body is expanded only where it is used. A segment
   appended here joins that list by itself; naming it there as well would give X the same entry
   twice. */
#define ZEK_HIERARCHY_LIST_V5(X) ZEK_HIERARCHY_LIST_V4(X) ZEK_HIERARCHY_LIST_H88(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_HIERARCHY_LIST_VERSIONS(X) X(1, 80) X(2, 82) X(3, 86) X(4, 88) X(5, 89)
