/* Every entry of the basic suite, once, with its slot in each version's table:
   X(c, Name, Result, (parameters), neutral result, v2, v3, v4, v5, v6, v7, v8), _ where that
   version lacks it. Versions 2 to 6 grow one order; version 7 reorders it, pairing each 8-bit
   entry with its new UTF-16 form, and drops the two old file dialogs. No include guard: it is an
   X-macro list, expanded once per use. */

#define ZEK_BASIC_ENTRIES(X, c)                                                                    \
  X(c, GetIndexString, KXErr,                                                                      \
    (KXPluginRef plugin, int16_t listId, int16_t index, char* buffer, uint16_t size),              \
    ZEK_BASIC_ERR_IMP, 0, 0, 0, 0, 0, 0, 0)                                                        \
  X(c, GetIndexStringW, KXErr,                                                                     \
    (KXPluginRef plugin, int16_t listId, int16_t index, char16_t* buffer, uint16_t length),        \
    ZEK_BASIC_ERR_IMP, _, _, _, _, _, 1, 1)                                                        \
  X(c, Beep, void, (void), , 1, 1, 1, 1, 1, 2, 2)                                                  \
  X(c, MessageAlert, void, (const char* message), , 2, 2, 2, 2, 2, 3, 3)                           \
  X(c, MessageAlertW, void, (const char16_t* message), , _, _, _, _, _, 4, 4)                      \
  X(c, WarningAlert, void, (const char* message), , 3, 3, 3, 3, 3, 5, 5)                           \
  X(c, WarningAlertW, void, (const char16_t* message), , _, _, _, _, _, 6, 6)                      \
  X(c, YesNoCancelAlert, int32_t, (const char* message), 0, 4, 4, 4, 4, 4, 7, 7)                   \
  X(c, YesNoCancelAlertW, int32_t, (const char16_t* message), 0, _, _, _, _, _, 8, 8)              \
  X(c, YesNoAlert, ZEKBool, (const char* message), 0, _, _, 35, 35, 35, 9, 9)                      \
  X(c, YesNoAlertW, ZEKBool, (const char16_t* message), 0, _, _, _, _, _, 10, 10)                  \
  X(c, GetScreenBoundsForPoint, ZEKBool, (const ZEKPoint* point, ZEKRect* bounds), 0, 5, 5, 5, 5,  \
    5, 11, 11)                                                                                     \
  X(c, SetToolTipsEnabled, void, (ZEKBool enabled), , 6, 6, 6, 6, 6, 12, 12)                       \
  X(c, AreToolTipsEnabled, ZEKBool, (void), 0, 7, 7, 7, 7, 7, 13, 13)                              \
  X(c, ValueToText, void,                                                                          \
    (float value, char* buffer, uint16_t size, int32_t units, int32_t precision,                   \
     ZEKBool showUnits),                                                                           \
    , 8, 8, 8, 8, 8, 14, 14)                                                                       \
  X(c, ValueToTextW, void,                                                                         \
    (float value, char16_t* buffer, uint16_t length, int32_t units, int32_t precision,             \
     ZEKBool showUnits),                                                                           \
    , _, _, _, _, _, 15, 15)                                                                       \
  X(c, TextToValue, ZEKBool, (const char* text, float* value, int32_t units), 0, 9, 9, 9, 9, 9,    \
    16, 16)                                                                                        \
  X(c, TextToValueW, ZEKBool, (const char16_t* text, float* value, int32_t units), 0, _, _, _, _,  \
    _, 17, 17)                                                                                     \
  X(c, GetFileDialog, ZEKBool,                                                                     \
    (const char* message, const ZEKFileFilter* filter, const ZEKFileSpec* start, void* reserved,   \
     ZEKFileSpec* file),                                                                           \
    0, _, 10, 10, 10, 10, 18, 18)                                                                  \
  X(c, GetFileDialogW, ZEKBool,                                                                    \
    (const char16_t* message, const ZEKFileFilter* filter, const ZEKFileSpec* start,               \
     void* reserved, ZEKFileSpec* file),                                                           \
    0, _, _, _, _, _, 19, 19)                                                                      \
  X(c, GetDirectoryDialog, ZEKBool,                                                                \
    (const char* message, const ZEKFileSpec* start, ZEKFileSpec* folder), 0, 11, 11, 11, 11, 11,   \
    20, 20)                                                                                        \
  X(c, GetDirectoryDialogW, ZEKBool,                                                               \
    (const char16_t* message, const ZEKFileSpec* start, ZEKFileSpec* folder), 0, _, _, _, _, _,    \
    21, 21)                                                                                        \
  X(c, PutFileDialog, ZEKBool,                                                                     \
    (const char* message, void* reserved, const ZEKFileSpec* start, const char* defaultName,       \
     ZEKFileSpec* file),                                                                           \
    0, _, _, _, 12, 12, 22, 22)                                                                    \
  X(c, PutFileDialogW, ZEKBool,                                                                    \
    (const char16_t* message, void* reserved, const ZEKFileSpec* start, const char* defaultName,   \
     ZEKFileSpec* file),                                                                           \
    0, _, _, _, _, _, 23, 23)                                                                      \
  X(c, ChooseColor, ZEKBool, (ZEKPoint where, const ZEKRGBColor* color, ZEKRGBColor* chosen), 0,   \
    13, 13, 13, 13, 13, 24, 24)                                                                    \
  X(c, SetDefaultUnits, void, (int32_t kind, int32_t units), , 14, 14, 14, 14, 14, 25, 25)         \
  X(c, GetDefaultUnits, int32_t, (int32_t kind), 0, 15, 15, 15, 15, 15, 26, 26)                    \
  X(c, SetPicaPointsFlag, void, (ZEKBool flag), , 16, 16, 16, 16, 16, 27, 27)                      \
  X(c, GetPicaPointsFlag, ZEKBool, (void), 0, 17, 17, 17, 17, 17, 28, 28)                          \
  X(c, SetDefaultIncrements, void, (int32_t units, float small, float large), , 18, 18, 18, 18,    \
    18, 29, 29)                                                                                    \
  X(c, GetDefaultIncrements, void, (int32_t units, float* small, float* large), , 19, 19, 19, 19,  \
    19, 30, 30)                                                                                    \
  X(c, ShowAboutDialog, void, (uintptr_t value, const char* textA, const char* textB), , 20, 20,   \
    20, 20, 20, 31, 31)                                                                            \
  X(c, ShowAboutDialogW, void, (uintptr_t value, const char16_t* textA, const char16_t* textB), ,  \
    _, _, _, _, _, 32, 32)                                                                         \
  X(c, IsMouseOverObject, ZEKBool, (const void* handle), 0, 21, 21, 21, 21, 21, 33, 33)            \
  X(c, GetToolTipDelays, void, (uint32_t * showDelay, uint32_t * hideDelay), , 22, 22, 22, 22, 22, \
    34, 34)                                                                                        \
  X(c, GetWorkAreaBounds, ZEKBool, (ZEKRect * bounds), 0, 23, 23, 23, 23, 23, 35, 35)              \
  X(c, GetPaletteLayoutBounds, ZEKBool, (ZEKRect * bounds), 0, 24, 24, 24, 24, 24, 36, 36)         \
  X(c, SetPlatformCursor, void, (KXPluginRef plugin, int32_t cursor), , _, 25, 25, 25, 25, 37, 37) \
  X(c, ShowAboutText, void, (const char* title, const char* body), , _, 26, 26, 26, 26, 38, 38)    \
  X(c, ShowAboutTextW, void, (const char16_t* title, const char16_t* body), , _, _, _, _, _, 39,   \
    39)                                                                                            \
  X(c, SetAlertButtonText, void, (const char* first, const char* second, const char* third), , _,  \
    27, 27, 27, 27, 40, 40)                                                                        \
  X(c, SetAlertButtonTextW, void,                                                                  \
    (const char16_t* first, const char16_t* second, const char16_t* third), , _, _, _, _, _, 41,   \
    41)                                                                                            \
  X(c, ShowToolTip, void, (const ZEKPoint* where, const char* text), , _, 28, 28, 28, 28, 42, 42)  \
  X(c, ShowToolTipW, void, (const ZEKPoint* where, const char16_t* text), , _, _, _, _, _, 43, 43) \
  X(c, HideToolTip, void, (void), , _, 29, 29, 29, 29, 44, 44)                                     \
  X(c, CreateMenuList, KXErr, (ZEKListRef * list), ZEK_BASIC_ERR_IMP, _, _, 30, 30, 30, 45, 45)    \
  X(c, PopupMenuList, KXErr, (ZEKListRef list, ZEKDialogRef dialog, ZEKPoint where),               \
    ZEK_BASIC_ERR_IMP, _, _, 31, 31, 31, 46, 46)                                                   \
  X(c, DestroyMenuList, KXErr, (ZEKListRef list), ZEK_BASIC_ERR_IMP, _, _, 32, 32, 32, 47, 47)     \
  X(c, GetLastLoadError, void, (uint32_t * code, int32_t * detail), , _, _, 33, 33, 33, 48, 48)    \
  X(c, GetColorRGB, ZEKBool, (uint32_t color, ZEKRGBColor * rgb), 0, _, _, 34, 34, 34, 49, 49)     \
  X(c, SetFrameRate, void, (float rate), , _, _, _, _, 36, 50, 50)                                 \
  X(c, GetFrameRate, float, (void), 0, _, _, _, _, 37, 51, 51)                                     \
  X(c, ErrorAlert, void, (const char* message), , _, _, _, _, 38, 52, 52)                          \
  X(c, ErrorAlertW, void, (const char16_t* message), , _, _, _, _, _, 53, 53)                      \
  X(c, TranslateGlosaString, ZEKBool,                                                              \
    (KXPluginRef plugin, const char* key, char* buffer, uint32_t* length), 0, _, _, _, _, _, _,    \
    54)                                                                                            \
  X(c, GetFileDialogOld, ZEKBool,                                                                  \
    (const char* message, const ZEKFileFilterOld* filter, const ZEKFileSpec* start,                \
     void* reserved, ZEKFileSpec* file),                                                           \
    0, 10, _, _, _, _, _, _)                                                                       \
  X(c, PutFileDialogOld, ZEKBool,                                                                  \
    (const char* message, const ZEKFileSpec* start, const char* defaultName, ZEKFileSpec* file),   \
    0, 12, 12, 12, _, _, _, _)

/* The master list as the other suites' headers read it (see ZEKSuiteNames.h). */
#define ZEK_BASIC_ALL_ENTRIES(X) ZEK_BASIC_ENTRIES(ZEK_SUITE_DROP_SLOTS, X)
/* Version n reads column n minus 1, because the slot columns start at version 2; this line
   therefore takes the first number after each row's neutral result. That number, not the row's
   place in the list, is the entry's index: GetFileDialogOld and PutFileDialogOld are the last two
   rows, yet they fill slots 10 and 12 here. Rows with _ in the column are absent. The remaining
   slots run from 0 to 24 with no gap or repeat, which matches the count of 25 in
   ZEK_BASIC_VERSIONS. */
#define ZEK_BASIC_V2(X) ZEK_SUITE_SLOT_RUN(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_1, X)
/* Slots 0 to 24 keep their names except for 10, where GetFileDialog takes over from
   GetFileDialogOld. The two differ in the filter argument, ZEKFileFilter against ZEKFileFilterOld,
   so a caller built for one table must not be handed the other, even though the index is the same.
   PutFileDialogOld still holds 12. The new entries follow at the end, from SetPlatformCursor at 25
   to HideToolTip at 29, giving 30 in all. */
#define ZEK_BASIC_V3(X) ZEK_SUITE_SLOT_RUN(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_2, X)
/* Purely an extension of version 3: no slot from 0 to 29 changes its entry. The additions are the
   three menu list calls at 30 to 32, GetLastLoadError at 33, GetColorRGB at 34 and YesNoAlert at
   35. YesNoAlert shows why the slot has to be written out: its row stands beside YesNoCancelAlert
   high up in the master list, but in this table it comes last. Moving a row within the list is
   therefore harmless, while editing its number changes the table. */
#define ZEK_BASIC_V4(X) ZEK_SUITE_SLOT_RUN(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_3, X)
/* The count stays at 36, but the table is not the same as version 4's. Slot 12 changes from
   PutFileDialogOld to PutFileDialog, which has an extra reserved pointer as its second argument
   and so pushes start, defaultName and file one place along. A call through slot 12 with the other
   version's parameter list would pass the wrong values in those places. The matching count cannot
   reveal this, so compare the columns, not the totals, when editing either row. */
#define ZEK_BASIC_V5(X) ZEK_SUITE_SLOT_RUN(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_4, X)
/* Keeps the 36 entries of version 5 in place and appends SetFrameRate at 36, GetFrameRate at 37
   and ErrorAlert at 38, for 39 entries. This is the last table in the old numbering, where a new
   entry takes the next free number at the end. It has no UTF-16 entries: each row whose name ends
   in W holds _ in this column and in the ones before it. */
#define ZEK_BASIC_V6(X) ZEK_SUITE_SLOT_RUN(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_5, X)
/* The numbering starts afresh here, so an index from version 6 is useless in this table. The 39
   entries of version 6 stay and 15 UTF-16 forms join them, which makes 54. Each form sits directly
   after its 8-bit partner and shifts what follows: Beep moves from 1 to 2 behind GetIndexStringW,
   MessageAlert from 2 to 3, and WarningAlert from 3 to 5. Slot order now equals the order of the
   rows in the master list. PutFileDialogW still takes defaultName as 8-bit text; only its message
   is UTF-16. */
#define ZEK_BASIC_V7(X) ZEK_SUITE_SLOT_RUN(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_6, X)
/* Repeats the slots of version 7 from 0 to 53 and adds TranslateGlosaString at 54, so the count is
   55. The two columns must stay identical for all the other rows, because each version has its own
   column and nothing in this list derives one from the other. A further version would need one
   more column in every row, with _ where the entry is missing, as well as a run line like this one
   and a pair in ZEK_BASIC_VERSIONS. */
#define ZEK_BASIC_V8(X) ZEK_SUITE_SLOT_RUN(ZEK_BASIC_ENTRIES, ZEK_SUITE_COLUMN_7, X)

/* Every version with its entry count: X(version, count). */
#define ZEK_BASIC_VERSIONS(X) X(2, 25) X(3, 30) X(4, 36) X(5, 36) X(6, 39) X(7, 54) X(8, 55)
