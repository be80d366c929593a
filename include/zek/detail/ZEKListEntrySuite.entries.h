/* Every distinct entry of the list entry suite, once: X(Name, Result, (parameters), neutral
   result), and the table of each version, an ordered run of these. Version 4 inserts the UTF-16
   text entries, which moves every later entry down. No include guard: it is an X-macro list,
   expanded once per use. */

/* Indices 0 to 43 in every version. */
#define ZEK_LIST_ENTRY_E0_43(X)                                               \
  X(Create, ZEKListEntryRef, (ZEKHierarchyListRef list), 0)                   \
  X(Destroy, void, (ZEKListEntryRef entry), )                                 \
  X(GetIndex, int32_t, (ZEKListEntryRef entry), 0)                            \
  X(GetItem, ZEKItemRef, (ZEKListEntryRef entry), 0)                          \
  X(GetList, ZEKHierarchyListRef, (ZEKListEntryRef entry), 0)                 \
  X(GetChildList, ZEKHierarchyListRef, (ZEKListEntryRef entry), 0)            \
  X(CreateChildList, ZEKHierarchyListRef, (ZEKListEntryRef entry), 0)         \
  X(DeleteChildList, void, (ZEKListEntryRef entry), )                         \
  X(Expand, void, (ZEKListEntryRef entry, ZEKBool expand), )                  \
  X(IsExpanded, ZEKBool, (ZEKListEntryRef entry), 0)                          \
  X(SetRowHidden, void, (ZEKListEntryRef entry, ZEKBool hidden), )            \
  X(IsRowHidden, ZEKBool, (ZEKListEntryRef entry), 0)                         \
  X(SetDescendFlag, void, (ZEKListEntryRef entry, ZEKBool descend), )         \
  X(GetDescendFlag, ZEKBool, (ZEKListEntryRef entry), 0)                      \
  X(GetDepth, int32_t, (ZEKListEntryRef entry), 0)                            \
  X(GetNestingLevel, int32_t, (ZEKListEntryRef entry), 0)                     \
  X(SetID, void, (ZEKListEntryRef entry, int32_t id), )                       \
  X(GetID, int32_t, (ZEKListEntryRef entry), 0)                               \
  X(SetUserData, void, (ZEKListEntryRef entry, ZEKUserData data), )           \
  X(GetUserData, ZEKUserData, (ZEKListEntryRef entry), 0)                     \
  X(DefaultDraw, void, (ZEKListEntryRef entry, ZEKDrawerRef drawer), )        \
  X(DefaultTrack, ZEKBool, (ZEKListEntryRef entry, ZEKTrackerRef tracker), 0) \
  X(DefaultNotify, void, (ZEKListEntryRef entry, ZEKNotifierRef notifier), )  \
  X(SendNotify, void, (ZEKListEntryRef entry, const char* type), )            \
  X(Select, void, (ZEKListEntryRef entry, ZEKBool select), )                  \
  X(IsSelected, ZEKBool, (ZEKListEntryRef entry), 0)                          \
  X(AreChildrenSelected, ZEKBool, (ZEKListEntryRef entry), 0)                 \
  X(Enable, void, (ZEKListEntryRef entry, ZEKBool enable), )                  \
  X(IsEnabled, ZEKBool, (ZEKListEntryRef entry), 0)                           \
  X(Activate, void, (ZEKListEntryRef entry, ZEKBool activate), )              \
  X(IsActive, ZEKBool, (ZEKListEntryRef entry), 0)                            \
  X(SetChecked, void, (ZEKListEntryRef entry, ZEKBool checked), )             \
  X(IsChecked, ZEKBool, (ZEKListEntryRef entry), 0)                           \
  X(SetSeparator, void, (ZEKListEntryRef entry, ZEKBool separator), )         \
  X(IsSeparator, ZEKBool, (ZEKListEntryRef entry), 0)                         \
  X(GetLocalRect, void, (ZEKListEntryRef entry, ZEKRect * rect), )            \
  X(GetExpandArrowRect, void, (ZEKListEntryRef entry, ZEKRect * rect), )      \
  X(GetBoundsRect, void, (ZEKListEntryRef entry, ZEKRect * rect), )           \
  X(LocalToScreenPoint, void, (ZEKListEntryRef entry, ZEKPoint * point), )    \
  X(ScreenToLocalPoint, void, (ZEKListEntryRef entry, ZEKPoint * point), )    \
  X(LocalToScreenRect, void, (ZEKListEntryRef entry, ZEKRect * rect), )       \
  X(ScreenToLocalRect, void, (ZEKListEntryRef entry, ZEKRect * rect), )       \
  X(Invalidate, void, (ZEKListEntryRef entry), )                              \
  X(Update, void, (ZEKListEntryRef entry), )
/* Indices 44 to 49 from version 2 on: each picture state by id and name. */
#define ZEK_LIST_ENTRY_PICTURE_IDS(X)                                                       \
  X(SetPictureID, void, (ZEKListEntryRef entry, int32_t id, const char* name), )            \
  X(GetPictureID, void, (ZEKListEntryRef entry, int32_t * id, const char** name), )         \
  X(SetSelectedPictureID, void, (ZEKListEntryRef entry, int32_t id, const char* name), )    \
  X(GetSelectedPictureID, void, (ZEKListEntryRef entry, int32_t * id, const char** name), ) \
  X(SetDisabledPictureID, void, (ZEKListEntryRef entry, int32_t id, const char* name), )    \
  X(GetDisabledPictureID, void, (ZEKListEntryRef entry, int32_t * id, const char** name), )
/* Sits at index 50 in all four versions, since the 44 common entries and six picture entries come
   before it in each table. It is a macro of its own because the entry after it differs: GetText in
   versions 1 to 3, SetTextUnicode in version 4. The empty last argument is the neutral result of a
   void entry; its comma must stay, or X would receive three arguments instead of four. */
#define ZEK_LIST_ENTRY_SET_TEXT(X) X(SetText, void, (ZEKListEntryRef entry, const char* text), )
/* Index 51, in version 4 only. This is the point where the version 4 table parts from version 3:
   slot 51 holds GetText there, so an index taken from one version must not be used on a table of
   the other. The text is char16_t, so the two setters differ in parameter type as well as in
   position. */
#define ZEK_LIST_ENTRY_SET_TEXT_UNICODE(X) \
  X(SetTextUnicode, void, (ZEKListEntryRef entry, const char16_t* text), )
/* Index 51 in versions 1 to 3 and 52 in version 4, because one UTF-16 entry now stands before it.
   The result is void, so a caller learns nothing from the call itself about how long the text was;
   GetTextLength is the separate entry that reports a length. */
#define ZEK_LIST_ENTRY_GET_TEXT(X) \
  X(GetText, void, (ZEKListEntryRef entry, char* buffer, int32_t size), )
/* Index 53, in version 4 only, directly after its 8-bit counterpart. Slot 53 of versions 1 to 3 is
   CreateTimer, which takes five parameters of other types, so code must know that it holds a
   version 4 table before it calls through this slot. */
#define ZEK_LIST_ENTRY_GET_TEXT_UNICODE(X) \
  X(GetTextUnicode, void, (ZEKListEntryRef entry, char16_t* buffer, int32_t size), )
/* Index 52 in versions 1 to 3, where it ends the 8-bit text run, and 54 in version 4, after two
   UTF-16 entries. Its neutral result 0 is also the length of an empty text, so a caller cannot
   tell the two apart from the number alone. */
#define ZEK_LIST_ENTRY_LENGTH(X) X(GetTextLength, int32_t, (ZEKListEntryRef entry), 0)
/* Index 55, the last of the three UTF-16 entries. From here on the distance between versions 3 and
   4 is a constant three slots: CreateTimer goes from 53 to 56, SetPictureIcon from 60 to 63 and
   SetFrameColor from 72 to 75. */
#define ZEK_LIST_ENTRY_LENGTH_UNICODE(X) \
  X(GetTextLengthUnicode, int32_t, (ZEKListEntryRef entry), 0)
/* After the text: timers, scrolling and three reserved slots. */
#define ZEK_LIST_ENTRY_TIMERS_TO_RESERVED(X)                                                  \
  X(CreateTimer, uint32_t,                                                                    \
    (ZEKListEntryRef entry, uint32_t delayMs, uint32_t abortMask, ZEKListEntryTimerProc proc, \
     ZEKListEntryTimerAbortProc abortProc),                                                   \
    0)                                                                                        \
  X(AbortTimer, void, (ZEKListEntryRef entry, uint32_t timer), )                              \
  X(ScrollIntoView, void, (ZEKListEntryRef entry), )                                          \
  X(IsInView, ZEKBool, (ZEKListEntryRef entry), 0)                                            \
  X(UnsupportedReturnsZero, intptr_t, (intptr_t first), 0)                                    \
  X(UnsupportedNoOpA, intptr_t, (intptr_t first), 0)                                          \
  X(UnsupportedNoOpB, intptr_t, (intptr_t first), 0)
/* From version 2 on: each picture state by icon. */
#define ZEK_LIST_ENTRY_ICONS(X)                                               \
  X(SetPictureIcon, void, (ZEKListEntryRef entry, ZEKIconRef icon), )         \
  X(GetPictureIcon, ZEKIconRef, (ZEKListEntryRef entry), 0)                   \
  X(SetSelectedPictureIcon, void, (ZEKListEntryRef entry, ZEKIconRef icon), ) \
  X(GetSelectedPictureIcon, ZEKIconRef, (ZEKListEntryRef entry), 0)           \
  X(SetDisabledPictureIcon, void, (ZEKListEntryRef entry, ZEKIconRef icon), ) \
  X(GetDisabledPictureIcon, ZEKIconRef, (ZEKListEntryRef entry), 0)
/* From version 3 on: the row cache, two reserved slots, the font and the colours. */
#define ZEK_LIST_ENTRY_V3_TAIL(X)                                          \
  X(SetCachedRect, void, (ZEKListEntryRef entry, const ZEKRect* rect), )   \
  X(UnsupportedGetter, int32_t, (ZEKListEntryRef entry), 0)                \
  X(UnsupportedItemCall, void, (ZEKListEntryRef entry, ZEKItemRef item), ) \
  X(SetFont, void, (ZEKListEntryRef entry, int32_t font), )                \
  X(SetTextColor, void, (ZEKListEntryRef entry, int32_t color), )          \
  X(SetBackgroundColor, void, (ZEKListEntryRef entry, int32_t color), )    \
  X(SetFrameColor, void, (ZEKListEntryRef entry, int32_t color), )

/* Entries of version 1 only: the pictures by id alone, at indices 44 to 49. */
#define ZEK_LIST_ENTRY_OLD6(X)                                             \
  X(SetPictureIDOnly, void, (ZEKListEntryRef entry, int32_t id), )         \
  X(GetPictureIDOnly, int32_t, (ZEKListEntryRef entry), 0)                 \
  X(SetSelectedPictureIDOnly, void, (ZEKListEntryRef entry, int32_t id), ) \
  X(GetSelectedPictureIDOnly, int32_t, (ZEKListEntryRef entry), 0)         \
  X(SetDisabledPictureIDOnly, void, (ZEKListEntryRef entry, int32_t id), ) \
  X(GetDisabledPictureIDOnly, int32_t, (ZEKListEntryRef entry), 0)

/* The 8-bit text run of versions 1 to 3. */
#define ZEK_LIST_ENTRY_NARROW(X) \
  ZEK_LIST_ENTRY_SET_TEXT(X) ZEK_LIST_ENTRY_GET_TEXT(X) ZEK_LIST_ENTRY_LENGTH(X)

/* Every entry exactly once: the newest table and the entries only version 1 has. */
#define ZEK_LIST_ENTRY_ALL_ENTRIES(X) ZEK_LIST_ENTRY_V4(X) ZEK_LIST_ENTRY_OLD6(X)

/* The tables of each version. */
#define ZEK_LIST_ENTRY_V1(X) \
  ZEK_LIST_ENTRY_E0_43(X)    \
  ZEK_LIST_ENTRY_OLD6(X) ZEK_LIST_ENTRY_NARROW(X) ZEK_LIST_ENTRY_TIMERS_TO_RESERVED(X)
/* Counts 44 + 6 + 3 + 7 + 6 = 66. The picture entries with names replace the six of version 1 one
   for one, so the text and timer runs keep indices 50 to 59 and the icons follow at 60 to 65.
   Version 2 is still no plain extension of version 1: slots 44 to 49 take other parameters, for
   example SetPictureID has a name that SetPictureIDOnly lacks, so a version 2 table cannot stand
   in for a version 1 table. */
#define ZEK_LIST_ENTRY_V2(X)    \
  ZEK_LIST_ENTRY_E0_43(X)       \
  ZEK_LIST_ENTRY_PICTURE_IDS(X) \
  ZEK_LIST_ENTRY_NARROW(X) ZEK_LIST_ENTRY_TIMERS_TO_RESERVED(X) ZEK_LIST_ENTRY_ICONS(X)
/* Adds seven entries at indices 66 to 72, which gives 73. The first 66 slots are exactly those of
   version 2, so whatever changes in the version 2 run changes here too. Version 4 does not build
   on this macro and has to be kept in step by hand. */
#define ZEK_LIST_ENTRY_V3(X) ZEK_LIST_ENTRY_V2(X) ZEK_LIST_ENTRY_V3_TAIL(X)
/* Written out run by run because the UTF-16 entries fall between the 8-bit ones, so neither the
   version 3 table nor the narrow run can be reused whole. The count is 44 + 6 + 6 + 7 + 6 + 7 =
   76. ZEK_LIST_ENTRY_ALL_ENTRIES starts from this table and adds the six old picture entries, 82
   in all, so an entry repeated here would be expanded twice there. That macro may stand above this
   one, since the name is looked up only when the list is expanded. */
#define ZEK_LIST_ENTRY_V4(X)                                                                       \
  ZEK_LIST_ENTRY_E0_43(X)                                                                          \
  ZEK_LIST_ENTRY_PICTURE_IDS(X)                                                                    \
  ZEK_LIST_ENTRY_SET_TEXT(X)                                                                       \
  ZEK_LIST_ENTRY_SET_TEXT_UNICODE(X) ZEK_LIST_ENTRY_GET_TEXT(X) ZEK_LIST_ENTRY_GET_TEXT_UNICODE(X) \
      ZEK_LIST_ENTRY_LENGTH(X) ZEK_LIST_ENTRY_LENGTH_UNICODE(X)                                    \
          ZEK_LIST_ENTRY_TIMERS_TO_RESERVED(X) ZEK_LIST_ENTRY_ICONS(X) ZEK_LIST_ENTRY_V3_TAIL(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_LIST_ENTRY_VERSIONS(X) X(1, 60) X(2, 66) X(3, 73) X(4, 76)
