/* Every distinct entry of the item suite, once: X(Name, Result, (parameters), neutral result),
   and the table of each version, an ordered run of these. No include guard: it is an X-macro
   list, expanded once per use. */

/* Newest table, in its order. */
#define ZEK_ITEM_R0(X)                                                         \
  X(Create, ZEKItemRef,                                                        \
    (ZEKDialogRef dialog, int32_t id, const char* type, const ZEKRect* bounds, \
     ZEKItemInitProc init, ZEKUserData userData, uint32_t options),            \
    0)
/* Each table has exactly one creating entry at index 0, either Create or CreateWithoutOptions, so
   these 52 entries sit at indexes 1 to 52 in versions 3 to 10 alike. A change of order here
   therefore shifts every version at once. A result type must be able to stand as a single macro
   argument, as the proc type names and struct OpaqueWindowPtr* do. CreateTimer's parameter list
   spans two lines, but its parentheses keep it one argument. */
#define ZEK_ITEM_R1_52(X)                                                          \
  X(Destroy, void, (ZEKItemRef item), )                                            \
  X(SetDrawProc, void, (ZEKItemRef item, ZEKItemDrawProc proc), )                  \
  X(GetDrawProc, ZEKItemDrawProc, (ZEKItemRef item), 0)                            \
  X(DefaultDraw, void, (ZEKItemRef item, ZEKDrawerRef drawer), )                   \
  X(SetTrackProc, void, (ZEKItemRef item, ZEKItemTrackProc proc), )                \
  X(GetTrackProc, ZEKItemTrackProc, (ZEKItemRef item), 0)                          \
  X(DefaultTrack, ZEKBool, (ZEKItemRef item, ZEKTrackerRef tracker), 0)            \
  X(SetMask, void, (ZEKItemRef item, uint32_t mask), )                             \
  X(GetMask, uint32_t, (ZEKItemRef item), 0)                                       \
  X(SetNotifyProc, void, (ZEKItemRef item, ZEKItemNotifyProc proc), )              \
  X(GetNotifyProc, ZEKItemNotifyProc, (ZEKItemRef item), 0)                        \
  X(DefaultNotify, void, (ZEKItemRef item, ZEKNotifierRef notifier), )             \
  X(SendNotify, void, (ZEKItemRef item, const char* type), )                       \
  X(SetNotifierData, void, (ZEKItemRef item, ZEKUserData data), )                  \
  X(GetNotifierData, ZEKUserData, (ZEKItemRef item), 0)                            \
  X(SetDestroyProc, void, (ZEKItemRef item, ZEKItemDestroyProc proc), )            \
  X(GetDestroyProc, ZEKItemDestroyProc, (ZEKItemRef item), 0)                      \
  X(CreateTimer, uint32_t,                                                         \
    (ZEKItemRef item, uint32_t delayMs, uint32_t abortMask, ZEKItemTimerProc proc, \
     ZEKItemTimerAbortProc abortProc),                                             \
    0)                                                                             \
  X(AbortTimer, void, (ZEKItemRef item, uint32_t timer), )                         \
  X(SetUserData, void, (ZEKItemRef item, ZEKUserData data), )                      \
  X(GetUserData, ZEKUserData, (ZEKItemRef item), 0)                                \
  X(GetID, int32_t, (ZEKItemRef item), 0)                                          \
  X(GetDialog, ZEKDialogRef, (ZEKItemRef item), 0)                                 \
  X(GetWindowRef, struct OpaqueWindowPtr*, (ZEKItemRef item), 0)                   \
  X(GetList, ZEKListRef, (ZEKItemRef item), 0)                                     \
  X(GetChildItem, ZEKItemRef, (ZEKItemRef item, int32_t childID), 0)               \
  X(SetPluginRef, void, (ZEKItemRef item, KXPluginRef plugin), )                   \
  X(GetPluginRef, KXPluginRef, (ZEKItemRef item), 0)                               \
  X(SetItemType, void, (ZEKItemRef item, const char* type), )                      \
  X(GetItemType, const char*, (ZEKItemRef item), 0)                                \
  X(SetItemStyle, void, (ZEKItemRef item, int32_t style), )                        \
  X(GetItemStyle, int32_t, (ZEKItemRef item), 0)                                   \
  X(Show, void, (ZEKItemRef item, ZEKBool show), )                                 \
  X(IsVisible, ZEKBool, (ZEKItemRef item), 0)                                      \
  X(Enable, void, (ZEKItemRef item, ZEKBool enable), )                             \
  X(IsEnabled, ZEKBool, (ZEKItemRef item), 0)                                      \
  X(Activate, void, (ZEKItemRef item, ZEKBool activate), )                         \
  X(IsActive, ZEKBool, (ZEKItemRef item), 0)                                       \
  X(SetKnown, void, (ZEKItemRef item, ZEKBool known), )                            \
  X(IsKnown, ZEKBool, (ZEKItemRef item), 0)                                        \
  X(SetLocalRect, void, (ZEKItemRef item, const ZEKRect* rect), )                  \
  X(GetLocalRect, void, (ZEKItemRef item, ZEKRect * rect), )                       \
  X(SetBoundsRect, void, (ZEKItemRef item, const ZEKRect* rect), )                 \
  X(GetBoundsRect, void, (ZEKItemRef item, ZEKRect * rect), )                      \
  X(GetBestSize, void, (ZEKItemRef item, ZEKPoint * size), )                       \
  X(Move, void, (ZEKItemRef item, int32_t h, int32_t v), )                         \
  X(Size, void, (ZEKItemRef item, int32_t width, int32_t height), )                \
  X(LocalToScreenPoint, void, (ZEKItemRef item, ZEKPoint * point), )               \
  X(ScreenToLocalPoint, void, (ZEKItemRef item, ZEKPoint * point), )               \
  X(LocalToScreenRect, void, (ZEKItemRef item, ZEKRect * rect), )                  \
  X(ScreenToLocalRect, void, (ZEKItemRef item, ZEKRect * rect), )                  \
  X(Invalidate, void, (ZEKItemRef item), )
/* This entry is a segment of its own because version 3 lacks it and goes straight from Invalidate
   to Update. From version 4 on it holds index 53. */
#define ZEK_ITEM_R53(X) X(InvalidateRect, void, (ZEKItemRef item, const ZEKRect* rect), )
/* Indexes 54 and 55 from version 4 on, but 53 and 54 in version 3, which has no InvalidateRect
   before them. */
#define ZEK_ITEM_R54_55(X)             \
  X(Update, void, (ZEKItemRef item), ) \
  X(SetCursorID, ZEKBool, (ZEKItemRef item, KXPluginRef plugin, int32_t cursor), 0)
/* From version 5 on these seven stand at indexes 56 to 62, where version 4 has the forms without a
   name, in the same order. The signatures differ: GetPictureID returns nothing and writes through
   two pointers, while GetPictureIDWithoutName returns the id. A slot from one version must not be
   called with the other's signature. */
#define ZEK_ITEM_R56_62(X)                                                            \
  X(GetCursorID, void,                                                                \
    (ZEKItemRef item, KXPluginRef * plugin, int32_t * cursor, const char** name), )   \
  X(SetPictureID, void, (ZEKItemRef item, int32_t id, const char* name), )            \
  X(GetPictureID, void, (ZEKItemRef item, int32_t * id, const char** name), )         \
  X(SetSelectedPictureID, void, (ZEKItemRef item, int32_t id, const char* name), )    \
  X(GetSelectedPictureID, void, (ZEKItemRef item, int32_t * id, const char** name), ) \
  X(SetDisabledPictureID, void, (ZEKItemRef item, int32_t id, const char* name), )    \
  X(GetDisabledPictureID, void, (ZEKItemRef item, int32_t * id, const char** name), )
/* The next six entries are segments of one each because char and char16_t forms alternate.
   ZEK_ITEM_NARROW can then pick the char forms alone, while ZEK_ITEM_R0_130 takes both. */
#define ZEK_ITEM_R63(X) X(SetTipString, void, (ZEKItemRef item, const char* text), )
/* One of eight char16_t entries, at 64, 66, 68, 76, 78, 80, 123 and 127, that first appear in
   version 6. Versions 3 to 5 leave them out and close the gaps. */
#define ZEK_ITEM_R64(X) X(SetTipStringW, void, (ZEKItemRef item, const char16_t* text), )
/* Index 65 from version 6 on, but 64 in versions 4 and 5 and 63 in version 3, where SetTipStringW
   does not come between. */
#define ZEK_ITEM_R65(X) X(GetTipString, void, (ZEKItemRef item, char* buffer, int32_t length), )
#define ZEK_ITEM_R66(X) \
  X(GetTipStringW, void, (ZEKItemRef item, char16_t* buffer, int32_t length), )
/* The length has no buffer parameter, so a caller can ask for it before it provides the buffer for
   GetTipString. The neutral result is 0. */
#define ZEK_ITEM_R67(X) X(GetTipStringLength, int32_t, (ZEKItemRef item), 0)
#define ZEK_ITEM_R68(X) X(GetTipStringLengthW, int32_t, (ZEKItemRef item), 0)
/* This run has no char16_t entry inside it, so all versions can share it whole. It ends with
   SetText, whose char16_t form follows as the next segment. */
#define ZEK_ITEM_R69_75(X)                                         \
  X(SetTipEnabled, void, (ZEKItemRef item, ZEKBool enabled), )     \
  X(IsTipEnabled, ZEKBool, (ZEKItemRef item), 0)                   \
  X(ShowToolTip, void, (ZEKItemRef item, const ZEKPoint* where), ) \
  X(HideToolTip, void, (ZEKItemRef item), )                        \
  X(SetFont, void, (ZEKItemRef item, int32_t font), )              \
  X(GetFont, int32_t, (ZEKItemRef item), 0)                        \
  X(SetText, void, (ZEKItemRef item, const char* text), )
/* Kept apart from SetText so that versions 3 to 5 can go from SetText straight to GetText. */
#define ZEK_ITEM_R76(X) X(SetTextW, void, (ZEKItemRef item, const char16_t* text), )
/* Index 77 from version 6 on and 73 in versions 4 and 5, since four char16_t entries come before
   it in the newer tables. */
#define ZEK_ITEM_R77(X) X(GetText, void, (ZEKItemRef item, char* buffer, int32_t length), )
#define ZEK_ITEM_R78(X) X(GetTextW, void, (ZEKItemRef item, char16_t* buffer, int32_t length), )
#define ZEK_ITEM_R79(X) X(GetTextLength, int32_t, (ZEKItemRef item), 0)
#define ZEK_ITEM_R80(X) X(GetTextLengthW, int32_t, (ZEKItemRef item), 0)
/* These 42 entries run from index 81 to 122 in the newer tables and from 75 to 116 in versions 4
   and 5. Neutral results vary: GetJustify and GetUnits have -1, the float getters 0.0f, the others
   with a result 0. The minimum and maximum entries are not grouped by type, with SetFloatMin
   coming after SetIntMax, and tidying that order would change their indexes. A // comment within
   these continued lines would swallow the rest of the macro, as lines are joined before comments
   are removed. */
#define ZEK_ITEM_R81_122(X)                                                       \
  X(SetMaxTextLength, void, (ZEKItemRef item, int32_t length), )                  \
  X(GetMaxTextLength, int32_t, (ZEKItemRef item), 0)                              \
  X(SelectAll, void, (ZEKItemRef item), )                                         \
  X(SetSelectionRange, void, (ZEKItemRef item, int32_t start, int32_t end), )     \
  X(GetSelectionRange, void, (ZEKItemRef item, int32_t * start, int32_t * end), ) \
  X(SetJustify, void, (ZEKItemRef item, int32_t justify), )                       \
  X(GetJustify, int32_t, (ZEKItemRef item), -1)                                   \
  X(SetUnits, void, (ZEKItemRef item, int32_t units), )                           \
  X(GetUnits, int32_t, (ZEKItemRef item), -1)                                     \
  X(SetPrecision, void, (ZEKItemRef item, int32_t places), )                      \
  X(GetPrecision, int32_t, (ZEKItemRef item), 0)                                  \
  X(SetBooleanValue, void, (ZEKItemRef item, ZEKBool value), )                    \
  X(GetBooleanValue, ZEKBool, (ZEKItemRef item), 0)                               \
  X(SetIntValue, void, (ZEKItemRef item, int32_t value), )                        \
  X(GetIntValue, int32_t, (ZEKItemRef item), 0)                                   \
  X(SetFixedValue, void, (ZEKItemRef item, ZEKFixed value), )                     \
  X(GetFixedValue, ZEKFixed, (ZEKItemRef item), 0)                                \
  X(SetFloatValue, void, (ZEKItemRef item, float value), )                        \
  X(GetFloatValue, float, (ZEKItemRef item), 0.0f)                                \
  X(SetIntMin, void, (ZEKItemRef item, int32_t value), )                          \
  X(GetIntMin, int32_t, (ZEKItemRef item), 0)                                     \
  X(SetFixedMin, void, (ZEKItemRef item, ZEKFixed value), )                       \
  X(GetFixedMin, ZEKFixed, (ZEKItemRef item), 0)                                  \
  X(SetIntMax, void, (ZEKItemRef item, int32_t value), )                          \
  X(GetIntMax, int32_t, (ZEKItemRef item), 0)                                     \
  X(SetFloatMin, void, (ZEKItemRef item, float value), )                          \
  X(GetFloatMin, float, (ZEKItemRef item), 0.0f)                                  \
  X(SetFixedMax, void, (ZEKItemRef item, ZEKFixed value), )                       \
  X(GetFixedMax, ZEKFixed, (ZEKItemRef item), 0)                                  \
  X(SetFloatMax, void, (ZEKItemRef item, float value), )                          \
  X(GetFloatMax, float, (ZEKItemRef item), 0.0f)                                  \
  X(SetSmallIncrement, void, (ZEKItemRef item, float increment), )                \
  X(GetSmallIncrement, float, (ZEKItemRef item), 0.0f)                            \
  X(SetLargeIncrement, void, (ZEKItemRef item, float increment), )                \
  X(GetLargeIncrement, float, (ZEKItemRef item), 0.0f)                            \
  X(SetAllowUnits, void, (ZEKItemRef item, ZEKBool allow), )                      \
  X(GetAllowUnits, ZEKBool, (ZEKItemRef item), 0)                                 \
  X(SetAllowMath, void, (ZEKItemRef item, ZEKBool allow), )                       \
  X(GetAllowMath, ZEKBool, (ZEKItemRef item), 0)                                  \
  X(SetFloatToTextProc, void, (ZEKItemRef item, ZEKItemFloatToTextProc proc), )   \
  X(GetFloatToTextProc, ZEKItemFloatToTextProc, (ZEKItemRef item), 0)             \
  X(DefaultFloatToText, ZEKBool, (ZEKItemRef item, float value, char* buffer, int32_t length), 0)
/* The char16_t counterpart of DefaultFloatToText, split off so that versions 3 to 5 can pass from
   that entry directly to SetTextToFloatProc. */
#define ZEK_ITEM_R123(X)          \
  X(DefaultFloatToTextW, ZEKBool, \
    (ZEKItemRef item, float value, char16_t* buffer, int32_t length), 0)
/* The segment ends at the char form of the default conversion, so that the char16_t form after it
   can be left out of the older tables. */
#define ZEK_ITEM_R124_126(X)                                                    \
  X(SetTextToFloatProc, void, (ZEKItemRef item, ZEKItemTextToFloatProc proc), ) \
  X(GetTextToFloatProc, ZEKItemTextToFloatProc, (ZEKItemRef item), 0)           \
  X(DefaultTextToFloat, ZEKBool, (ZEKItemRef item, const char* text, float* value), 0)
/* The last of the eight char16_t entries. With them, the 60 entries of ZEK_ITEM_NARROW become the
   68 at indexes 63 to 130. */
#define ZEK_ITEM_R127(X) \
  X(DefaultTextToFloatW, ZEKBool, (ZEKItemRef item, const char16_t* text, float* value), 0)
/* These close the run that all versions share in some form: indexes 128 to 130 from version 6 on,
   120 to 122 in versions 4 and 5, and 119 to 121 in version 3. */
#define ZEK_ITEM_R128_130(X)                               \
  X(SetShowUnits, void, (ZEKItemRef item, ZEKBool show), ) \
  X(GetShowUnits, ZEKBool, (ZEKItemRef item), 0)           \
  X(GetLastParseFlag, ZEKBool, (ZEKItemRef item), 0)
/* The index of this entry depends on the version: 126 in versions 4 and 5, 134 in versions 6 to 8,
   where the three retired entries stand before it, and 131 from version 9 on. Version 3 does not
   have it. */
#define ZEK_ITEM_R131(X) X(GetHierarchyList, ZEKHierarchyListRef, (ZEKItemRef item), 0)
/* Present from version 5 on, always right after GetHierarchyList: at indexes 127 to 136 in version
   5, 135 to 144 in versions 6 to 8 and 132 to 141 from version 9 on. */
#define ZEK_ITEM_R132_141(X)                                                          \
  X(AddItem, void, (ZEKItemRef group, ZEKItemRef member), )                           \
  X(RemoveItem, void, (ZEKItemRef group, ZEKItemRef member), )                        \
  X(SetPicture, void, (ZEKItemRef item, ZEKIconRef icon), )                           \
  X(GetPicture, ZEKIconRef, (ZEKItemRef item), 0)                                     \
  X(SetSelectedPicture, void, (ZEKItemRef item, ZEKIconRef icon), )                   \
  X(GetSelectedPicture, ZEKIconRef, (ZEKItemRef item), 0)                             \
  X(SetDisabledPicture, void, (ZEKItemRef item, ZEKIconRef icon), )                   \
  X(GetDisabledPicture, ZEKIconRef, (ZEKItemRef item), 0)                             \
  X(SetOwnerDialog, void, (ZEKItemRef item, ZEKUserData word, ZEKDialogRef dialog), ) \
  X(GetOwnerDialog, ZEKDialogRef, (ZEKItemRef item), 0)
/* Both getters have 254 and not 0 as neutral result, so code that expands this list must use the
   fourth argument and not assume zero. The four entries stand at 147 to 150 in versions 6 to 8,
   after the edit flag pair, and at 142 to 145 from version 9 on, before it. */
#define ZEK_ITEM_R142_145(X)                                \
  X(SetForeColor, void, (ZEKItemRef item, int32_t color), ) \
  X(GetForeColor, int32_t, (ZEKItemRef item), 254)          \
  X(SetBackColor, void, (ZEKItemRef item, int32_t color), ) \
  X(GetBackColor, int32_t, (ZEKItemRef item), 254)
/* Added by version 7 at indexes 151 to 158 and moved to 146 to 153 in version 9. */
#define ZEK_ITEM_R146_153(X)                                                          \
  X(SetRolloverPictureID, void, (ZEKItemRef item, int32_t id, const char* name), )    \
  X(GetRolloverPictureID, void, (ZEKItemRef item, int32_t * id, const char** name), ) \
  X(SetRolloverPicture, void, (ZEKItemRef item, ZEKIconRef icon), )                   \
  X(GetRolloverPicture, ZEKIconRef, (ZEKItemRef item), 0)                             \
  X(SetRolloverTracking, void, (ZEKItemRef item, ZEKBool tracking), )                 \
  X(IsRolloverTracking, ZEKBool, (ZEKItemRef item), 0)                                \
  X(SetRollover, void, (ZEKItemRef item, ZEKBool rollover), )                         \
  X(IsRollover, ZEKBool, (ZEKItemRef item), 0)
/* Added by version 8 as its last entry, index 159; from version 9 on it is at 154, and index 159
   holds MoveAfter instead. */
#define ZEK_ITEM_R154(X) X(SetRomanInputExempt, void, (ZEKItemRef item, ZEKBool exempt), )
/* Older than its number suggests: version 6 already has this pair, at indexes 145 and 146, ahead
   of the colour entries. It reaches 155 and 156 in version 9. */
#define ZEK_ITEM_R155_156(X)                              \
  X(SetEditFlag, void, (ZEKItemRef item, ZEKBool flag), ) \
  X(GetEditFlag, ZEKBool, (ZEKItemRef item), 0)
/* First in version 9. The neutral result is the name ZEK_ITEM_PARM, which must be defined wherever
   X uses its fourth argument; an X that ignores that argument does not need it. */
#define ZEK_ITEM_R157_159(X)                                               \
  X(SetNextItem, KXErr, (ZEKItemRef item, ZEKItemRef next), ZEK_ITEM_PARM) \
  X(SetAsFirstItem, KXErr, (ZEKItemRef item), ZEK_ITEM_PARM)               \
  X(MoveAfter, KXErr, (ZEKItemRef item, ZEKItemRef other), ZEK_ITEM_PARM)
/* The one entry that version 10 adds, at index 160. */
#define ZEK_ITEM_R160(X) X(SetTextOptionFlag, void, (ZEKItemRef item, ZEKBool flag), )

/* Entries of older tables only. */
#define ZEK_ITEM_CWO(X)                                                        \
  X(CreateWithoutOptions, ZEKItemRef,                                          \
    (ZEKDialogRef dialog, int32_t id, const char* type, const ZEKRect* bounds, \
     ZEKItemInitProc init, ZEKUserData userData),                              \
    0)
/* Versions 3 and 4 carry these where version 5 has the forms with a name. They need names of their
   own because ZEK_ITEM_ALL_ENTRIES lists both sets, and an X that declares something for each Name
   would otherwise declare it twice. */
#define ZEK_ITEM_OLD_IDS(X)                                                                    \
  X(GetCursorIDWithoutName, void, (ZEKItemRef item, KXPluginRef * plugin, int32_t * cursor), ) \
  X(SetPictureIDWithoutName, void, (ZEKItemRef item, int32_t id), )                            \
  X(GetPictureIDWithoutName, int32_t, (ZEKItemRef item), 0)                                    \
  X(SetSelectedPictureIDWithoutName, void, (ZEKItemRef item, int32_t id), )                    \
  X(GetSelectedPictureIDWithoutName, int32_t, (ZEKItemRef item), 0)                            \
  X(SetDisabledPictureIDWithoutName, void, (ZEKItemRef item, int32_t id), )                    \
  X(GetDisabledPictureIDWithoutName, int32_t, (ZEKItemRef item), 0)
/* These three hold slots in versions 3 to 8, at 122 to 124, then 123 to 125, then 131 to 133. They
   take no item, and the entries that follow them in versions 4 to 8 depend on the space they fill. */
#define ZEK_ITEM_RETIRED(X)                \
  X(RetiredNoOpA, void, (void), )          \
  X(RetiredReturnZero, int32_t, (void), 0) \
  X(RetiredNoOpB, void, (void), )
/* Fills index 127, the last slot of version 4. Version 5 has AddItem at that index, so the slot's
   meaning depends on the version. */
#define ZEK_ITEM_V4_RESERVED(X) X(V4Reserved, int32_t, (void), 0)

/* Runs of the newer tables that the version 3 to 5 tables carry without the UTF-16 entries. */
#define ZEK_ITEM_NARROW(X) \
  ZEK_ITEM_R63(X)          \
  ZEK_ITEM_R65(X)          \
  ZEK_ITEM_R67(X)          \
  ZEK_ITEM_R69_75(X)       \
  ZEK_ITEM_R77(X) ZEK_ITEM_R79(X) ZEK_ITEM_R81_122(X) ZEK_ITEM_R124_126(X) ZEK_ITEM_R128_130(X)
/* Version 10's entries 0 to 130. */
#define ZEK_ITEM_R0_130(X)                                                                \
  ZEK_ITEM_R0(X)                                                                          \
  ZEK_ITEM_R1_52(X)                                                                       \
  ZEK_ITEM_R53(X)                                                                         \
  ZEK_ITEM_R54_55(X)                                                                      \
  ZEK_ITEM_R56_62(X)                                                                      \
  ZEK_ITEM_R63(X)                                                                         \
  ZEK_ITEM_R64(X)                                                                         \
  ZEK_ITEM_R65(X)                                                                         \
  ZEK_ITEM_R66(X) ZEK_ITEM_R67(X) ZEK_ITEM_R68(X) ZEK_ITEM_R69_75(X) ZEK_ITEM_R76(X)      \
      ZEK_ITEM_R77(X) ZEK_ITEM_R78(X) ZEK_ITEM_R79(X) ZEK_ITEM_R80(X) ZEK_ITEM_R81_122(X) \
          ZEK_ITEM_R123(X) ZEK_ITEM_R124_126(X) ZEK_ITEM_R127(X) ZEK_ITEM_R128_130(X)

/* Every entry exactly once. */
#define ZEK_ITEM_ALL_ENTRIES(X)                                                   \
  ZEK_ITEM_R0_130(X)                                                              \
  ZEK_ITEM_R131(X)                                                                \
  ZEK_ITEM_R132_141(X) ZEK_ITEM_R142_145(X) ZEK_ITEM_R146_153(X) ZEK_ITEM_R154(X) \
      ZEK_ITEM_R155_156(X) ZEK_ITEM_R157_159(X) ZEK_ITEM_R160(X) ZEK_ITEM_CWO(X)  \
          ZEK_ITEM_OLD_IDS(X) ZEK_ITEM_RETIRED(X) ZEK_ITEM_V4_RESERVED(X)

/* The tables of each version. */
#define ZEK_ITEM_V3(X) \
  ZEK_ITEM_CWO(X)      \
  ZEK_ITEM_R1_52(X) ZEK_ITEM_R54_55(X) ZEK_ITEM_OLD_IDS(X) ZEK_ITEM_NARROW(X) ZEK_ITEM_RETIRED(X)
/* The count is 1 + 52 + 1 + 2 + 7 + 60 + 3 + 1 + 1 = 128. Adding InvalidateRect at index 53 pushes
   each later entry of version 3 up by one, so version 3 matches this table only up to index 52. */
#define ZEK_ITEM_V4(X) \
  ZEK_ITEM_CWO(X)      \
  ZEK_ITEM_R1_52(X)    \
  ZEK_ITEM_R53(X)      \
  ZEK_ITEM_R54_55(X)   \
  ZEK_ITEM_OLD_IDS(X)  \
  ZEK_ITEM_NARROW(X) ZEK_ITEM_RETIRED(X) ZEK_ITEM_R131(X) ZEK_ITEM_V4_RESERVED(X)
/* The count is 1 + 52 + 1 + 2 + 7 + 60 + 3 + 1 + 10 = 137. Index 0 and indexes 56 to 62 change
   signature against version 4, while the other slots up to 126 stay the same. */
#define ZEK_ITEM_V5(X) \
  ZEK_ITEM_R0(X)       \
  ZEK_ITEM_R1_52(X)    \
  ZEK_ITEM_R53(X)      \
  ZEK_ITEM_R54_55(X)   \
  ZEK_ITEM_R56_62(X) ZEK_ITEM_NARROW(X) ZEK_ITEM_RETIRED(X) ZEK_ITEM_R131(X) ZEK_ITEM_R132_141(X)
/* The count is 131 + 3 + 1 + 10 + 2 + 4 = 151. The segments do not follow their numbers here: the
   retired entries come before ZEK_ITEM_R131, and ZEK_ITEM_R155_156 before ZEK_ITEM_R142_145.
   Sorting them would change the indexes of versions 6, 7 and 8, as the latter two expand this
   macro. */
#define ZEK_ITEM_V6(X) \
  ZEK_ITEM_R0_130(X)   \
  ZEK_ITEM_RETIRED(X)  \
  ZEK_ITEM_R131(X) ZEK_ITEM_R132_141(X) ZEK_ITEM_R155_156(X) ZEK_ITEM_R142_145(X)
/* Eight entries more, 151 + 8 = 159, with version 6 as an exact prefix. */
#define ZEK_ITEM_V7(X) ZEK_ITEM_V6(X) ZEK_ITEM_R146_153(X)
/* One entry more, 159 + 1 = 160. */
#define ZEK_ITEM_V8(X) ZEK_ITEM_V7(X) ZEK_ITEM_R154(X)
/* Written out anew and not built on version 8, because the retired entries are gone and the
   segments now follow their numbers. Three entries leave and three arrive, so both versions count
   160 although they differ from index 131 on: the count cannot tell them apart, only the version
   can. SetForeColor, for example, moves from 147 to 142. */
#define ZEK_ITEM_V9(X) \
  ZEK_ITEM_R0_130(X)   \
  ZEK_ITEM_R131(X)     \
  ZEK_ITEM_R132_141(X) \
  ZEK_ITEM_R142_145(X) \
  ZEK_ITEM_R146_153(X) ZEK_ITEM_R154(X) ZEK_ITEM_R155_156(X) ZEK_ITEM_R157_159(X)
/* The 161 entries take indexes 0 to 160, and here each segment's number is its real index.
   ZEK_ITEM_ALL_ENTRIES spells out its segments and does not expand this macro, so a segment added
   here must be added there too. */
#define ZEK_ITEM_V10(X) ZEK_ITEM_V9(X) ZEK_ITEM_R160(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_ITEM_VERSIONS(X) \
  X(3, 125) X(4, 128) X(5, 137) X(6, 151) X(7, 159) X(8, 160) X(9, 160) X(10, 161)
