/* Every distinct entry of the entry suite, once: X(Name, Result, (parameters), neutral result),
   and the table of each version, an ordered run of these. No include guard: it is an X-macro
   list, expanded once per use. */

/* Newest table, in its order. */
#define ZEK_ENTRY_E0_13(X)                                                \
  X(Create, ZEKEntryRef, (ZEKListRef list), 0)                            \
  X(Destroy, void, (ZEKEntryRef entry), )                                 \
  X(DefaultDraw, void, (ZEKEntryRef entry, ZEKDrawerRef drawer), )        \
  X(DefaultTrack, ZEKBool, (ZEKEntryRef entry, ZEKTrackerRef tracker), 0) \
  X(DefaultNotify, void, (ZEKEntryRef entry, ZEKNotifierRef notifier), )  \
  X(SendNotify, void, (ZEKEntryRef entry, const char* type), )            \
  X(GetIndex, int32_t, (ZEKEntryRef entry), 0)                            \
  X(GetList, ZEKListRef, (ZEKEntryRef entry), 0)                          \
  X(SetID, void, (ZEKEntryRef entry, int32_t id), )                       \
  X(GetID, int32_t, (ZEKEntryRef entry), 0)                               \
  X(SetUserData, void, (ZEKEntryRef entry, ZEKUserData data), )           \
  X(GetUserData, ZEKUserData, (ZEKEntryRef entry), 0)                     \
  X(Select, void, (ZEKEntryRef entry, ZEKBool select), )                  \
  X(IsSelected, ZEKBool, (ZEKEntryRef entry), 0)
/* A separate segment because version 1 holds these two at its very end, as indexes 41 and 42. From
   version 2 on they are at 14 and 15. */
#define ZEK_ENTRY_E14_15(X)                      \
  X(ScrollIntoView, void, (ZEKEntryRef entry), ) \
  X(IsInView, ZEKBool, (ZEKEntryRef entry), 0)
/* In version 1 this run follows IsSelected directly and so covers indexes 14 to 27, two lower than
   its name says. */
#define ZEK_ENTRY_E16_29(X)                                            \
  X(Enable, void, (ZEKEntryRef entry, ZEKBool enable), )               \
  X(IsEnabled, ZEKBool, (ZEKEntryRef entry), 0)                        \
  X(Activate, void, (ZEKEntryRef entry, ZEKBool activate), )           \
  X(IsActive, ZEKBool, (ZEKEntryRef entry), 0)                         \
  X(SetChecked, void, (ZEKEntryRef entry, ZEKBool checked), )          \
  X(IsChecked, ZEKBool, (ZEKEntryRef entry), 0)                        \
  X(SetSeparator, void, (ZEKEntryRef entry, ZEKBool separator), )      \
  X(IsSeparator, ZEKBool, (ZEKEntryRef entry), 0)                      \
  X(GetLocalRect, void, (ZEKEntryRef entry, ZEKRect * rect), )         \
  X(GetBoundsRect, void, (ZEKEntryRef entry, ZEKRect * rect), )        \
  X(LocalToScreenPoint, void, (ZEKEntryRef entry, ZEKPoint * point), ) \
  X(ScreenToLocalPoint, void, (ZEKEntryRef entry, ZEKPoint * point), ) \
  X(LocalToScreenRect, void, (ZEKEntryRef entry, ZEKRect * rect), )    \
  X(ScreenToLocalRect, void, (ZEKEntryRef entry, ZEKRect * rect), )
/* Stands alone because version 1 takes this entry and Update but not the one between them. Index
   28 in version 1, 30 afterwards. */
#define ZEK_ENTRY_E30(X) X(Invalidate, void, (ZEKEntryRef entry), )
/* Missing from version 1. This single entry is the whole difference between the 43 entries of
   version 1 and the 44 of version 2. */
#define ZEK_ENTRY_E31(X) X(InvalidateRect, void, (ZEKEntryRef entry, const ZEKRect* rect), )
/* Index 29 in version 1 and 32 in all later versions, where it closes the common opening run. */
#define ZEK_ENTRY_E32(X) X(Update, void, (ZEKEntryRef entry), )
/* Versions 4 to 6, at indexes 33 to 38. Versions 2 and 3 have the id-only forms at the same
   indexes with other signatures: index 34 returns the id there, but here it returns nothing and
   takes two output pointers. */
#define ZEK_ENTRY_E33_38(X)                                                             \
  X(SetPictureID, void, (ZEKEntryRef entry, int32_t id, const char* name), )            \
  X(GetPictureID, void, (ZEKEntryRef entry, int32_t * id, const char** name), )         \
  X(SetSelectedPictureID, void, (ZEKEntryRef entry, int32_t id, const char* name), )    \
  X(GetSelectedPictureID, void, (ZEKEntryRef entry, int32_t * id, const char** name), ) \
  X(SetDisabledPictureID, void, (ZEKEntryRef entry, int32_t id, const char* name), )    \
  X(GetDisabledPictureID, void, (ZEKEntryRef entry, int32_t * id, const char** name), )
/* Versions 4 to 6, at indexes 39 to 44. These six entries push SetText from index 39 in versions 2
   and 3 to 45. */
#define ZEK_ENTRY_E39_44(X)                                               \
  X(SetPictureIcon, void, (ZEKEntryRef entry, ZEKIconRef icon), )         \
  X(GetPictureIcon, ZEKIconRef, (ZEKEntryRef entry), 0)                   \
  X(SetSelectedPictureIcon, void, (ZEKEntryRef entry, ZEKIconRef icon), ) \
  X(GetSelectedPictureIcon, ZEKIconRef, (ZEKEntryRef entry), 0)           \
  X(SetDisabledPictureIcon, void, (ZEKEntryRef entry, ZEKIconRef icon), ) \
  X(GetDisabledPictureIcon, ZEKIconRef, (ZEKEntryRef entry), 0)
/* Each 8-bit text entry is its own segment, so the older tables can join them without the UTF-16
   forms that alternate with them in versions 5 and 6. */
#define ZEK_ENTRY_E45(X) X(SetText, void, (ZEKEntryRef entry, const char* text), )
/* Versions 5 and 6 only. Index 46 is GetText in version 4. */
#define ZEK_ENTRY_E46(X) X(SetTextUnicode, void, (ZEKEntryRef entry, const char16_t* text), )
#define ZEK_ENTRY_E47(X) X(GetText, void, (ZEKEntryRef entry, char* buffer, int32_t size), )
/* Versions 5 and 6 only. Index 48 is CreateTimer in version 4. */
#define ZEK_ENTRY_E48(X) \
  X(GetTextUnicode, void, (ZEKEntryRef entry, char16_t* buffer, int32_t size), )
#define ZEK_ENTRY_E49(X) X(GetTextLength, int32_t, (ZEKEntryRef entry), 0)
/* Last of the three UTF-16 entries that raise the count from 55 in version 4 to 58 in version 5. */
#define ZEK_ENTRY_E50(X) X(GetTextLengthUnicode, int32_t, (ZEKEntryRef entry), 0)
/* The pair moves with the text entries before it: indexes 39 and 40 in version 1, 42 and 43 in
   versions 2 and 3, 48 and 49 in version 4, and 51 and 52 in versions 5 and 6. */
#define ZEK_ENTRY_E51_52(X)                                                           \
  X(CreateTimer, uint32_t,                                                            \
    (ZEKEntryRef entry, uint32_t delayMs, uint32_t abortMask, ZEKEntryTimerProc proc, \
     ZEKEntryTimerAbortProc abortProc),                                               \
    0)                                                                                \
  X(AbortTimer, void, (ZEKEntryRef entry, uint32_t timer), )
/* All three have the same signature and the same neutral result, so only name and position tell
   them apart. They are indexes 44 to 46 in version 3, 50 to 52 in version 4, and 53 to 55 in
   versions 5 and 6. */
#define ZEK_ENTRY_E53_55(X)                                \
  X(UnsupportedReturnsZero, intptr_t, (intptr_t first), 0) \
  X(UnsupportedNoOpA, intptr_t, (intptr_t first), 0)       \
  X(UnsupportedNoOpB, intptr_t, (intptr_t first), 0)
/* Absent before version 4, where the pair has indexes 53 and 54; in versions 5 and 6 it has 56 and
   57. It is distinct from the user data pair at 10 and 11, although the value type is the same. */
#define ZEK_ENTRY_E56_57(X)                                        \
  X(SetEntryValue, void, (ZEKEntryRef entry, ZEKUserData value), ) \
  X(GetEntryValue, ZEKUserData, (ZEKEntryRef entry), 0)
/* Version 6 only. The -1 is the one neutral result in this list that is neither zero nor empty, so
   an expansion has to use the fourth argument and not assume 0. */
#define ZEK_ENTRY_E58_59(X)                          \
  X(UnsupportedNoOpC, intptr_t, (intptr_t first), 0) \
  X(UnsupportedReturnsMinusOne, intptr_t, (intptr_t first), -1)

/* Entries of older tables only: the pictures by id alone. */
#define ZEK_ENTRY_OLD6(X)                                              \
  X(SetPictureIDOnly, void, (ZEKEntryRef entry, int32_t id), )         \
  X(GetPictureIDOnly, int32_t, (ZEKEntryRef entry), 0)                 \
  X(SetSelectedPictureIDOnly, void, (ZEKEntryRef entry, int32_t id), ) \
  X(GetSelectedPictureIDOnly, int32_t, (ZEKEntryRef entry), 0)         \
  X(SetDisabledPictureIDOnly, void, (ZEKEntryRef entry, int32_t id), ) \
  X(GetDisabledPictureIDOnly, int32_t, (ZEKEntryRef entry), 0)

/* Runs every version from 2 on starts with, and the 8-bit text and timer run of versions 1 to 4. */
#define ZEK_ENTRY_E0_32(X) \
  ZEK_ENTRY_E0_13(X)       \
  ZEK_ENTRY_E14_15(X) ZEK_ENTRY_E16_29(X) ZEK_ENTRY_E30(X) ZEK_ENTRY_E31(X) ZEK_ENTRY_E32(X)
/* Five entries, starting at index 36 in version 1, 39 in versions 2 and 3, and 45 in version 4. */
#define ZEK_ENTRY_NARROW(X) ZEK_ENTRY_E45(X) ZEK_ENTRY_E47(X) ZEK_ENTRY_E49(X) ZEK_ENTRY_E51_52(X)

/* Every entry exactly once. */
#define ZEK_ENTRY_ALL_ENTRIES(X)                                                          \
  ZEK_ENTRY_E0_32(X)                                                                      \
  ZEK_ENTRY_E33_38(X)                                                                     \
  ZEK_ENTRY_E39_44(X) ZEK_ENTRY_E45(X) ZEK_ENTRY_E46(X) ZEK_ENTRY_E47(X) ZEK_ENTRY_E48(X) \
      ZEK_ENTRY_E49(X) ZEK_ENTRY_E50(X) ZEK_ENTRY_E51_52(X) ZEK_ENTRY_E53_55(X)           \
          ZEK_ENTRY_E56_57(X) ZEK_ENTRY_E58_59(X) ZEK_ENTRY_OLD6(X)

/* The tables of each version. */
#define ZEK_ENTRY_V1(X)                                                                       \
  ZEK_ENTRY_E0_13(X)                                                                          \
  ZEK_ENTRY_E16_29(X) ZEK_ENTRY_E30(X) ZEK_ENTRY_E32(X) ZEK_ENTRY_OLD6(X) ZEK_ENTRY_NARROW(X) \
      ZEK_ENTRY_E14_15(X)
/* Version 1 is no prefix of this table: the two part at index 14, which is Enable there and
   ScrollIntoView here. */
#define ZEK_ENTRY_V2(X) ZEK_ENTRY_E0_32(X) ZEK_ENTRY_OLD6(X) ZEK_ENTRY_NARROW(X)
/* Version 2 unchanged, plus three entries at 44 to 46, which makes 47. */
#define ZEK_ENTRY_V3(X) ZEK_ENTRY_V2(X) ZEK_ENTRY_E53_55(X)
/* Agrees with version 3 only up to index 32. The count is 33 + 6 + 6 + 5 + 3 + 2 = 55. */
#define ZEK_ENTRY_V4(X)                                                           \
  ZEK_ENTRY_E0_32(X)                                                              \
  ZEK_ENTRY_E33_38(X) ZEK_ENTRY_E39_44(X) ZEK_ENTRY_NARROW(X) ZEK_ENTRY_E53_55(X) \
      ZEK_ENTRY_E56_57(X)
/* Agrees with version 4 up to SetText at index 45, then alternates 8-bit and UTF-16 forms, so the
   narrow run cannot be used here. */
#define ZEK_ENTRY_V5(X)                                                                   \
  ZEK_ENTRY_E0_32(X)                                                                      \
  ZEK_ENTRY_E33_38(X)                                                                     \
  ZEK_ENTRY_E39_44(X) ZEK_ENTRY_E45(X) ZEK_ENTRY_E46(X) ZEK_ENTRY_E47(X) ZEK_ENTRY_E48(X) \
      ZEK_ENTRY_E49(X) ZEK_ENTRY_E50(X) ZEK_ENTRY_E51_52(X) ZEK_ENTRY_E53_55(X)           \
          ZEK_ENTRY_E56_57(X)
/* Version 5 is an exact prefix, so indexes 0 to 57 hold for both and the two new entries bring the
   count to 60. */
#define ZEK_ENTRY_V6(X) ZEK_ENTRY_V5(X) ZEK_ENTRY_E58_59(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_ENTRY_VERSIONS(X) X(1, 43) X(2, 44) X(3, 47) X(4, 55) X(5, 58) X(6, 60)
