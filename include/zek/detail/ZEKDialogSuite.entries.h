/* Every distinct entry of the dialog suite, once: X(Name, Result, (parameters), neutral result).
   The version tables in ZEKDialogSuite.h are ordered runs of these segments; every entry is in
   exactly one segment. No include guard: it is an X-macro list, expanded once per use. */

/* Newest table (version 9), in its order. */
#define ZEK_DIALOG_S0_2(X)                                                                    \
  X(Create, ZEKDialogRef,                                                                     \
    (KXPluginRef plugin, const char* name, int32_t id, int32_t style, ZEKDialogInitProc init, \
     ZEKUserData userData, uint32_t options),                                                 \
    0)                                                                                        \
  X(Modal, int32_t,                                                                           \
    (KXPluginRef plugin, const char* name, int32_t id, int32_t style, ZEKDialogInitProc init, \
     ZEKUserData userData, uint32_t options),                                                 \
    0)                                                                                        \
  X(PopupModal, int32_t,                                                                      \
    (KXPluginRef plugin, const char* name, int32_t id, ZEKDialogInitProc init,                \
     ZEKUserData userData),                                                                   \
    0)
/* Kept as a segment of its own because version 2 lacks it and its index varies: 2 in version 3,
   where only two entries come before it, and 3 from version 4 on. */
#define ZEK_DIALOG_S3(X) X(RunModal, int32_t, (ZEKDialogRef dialog), 0)
/* The numbers in a segment's name are its indexes in version 9 only. This run of 44 starts at 2 in
   version 2, at 3 in version 3 and at 4 from version 4, so Destroy has three different indexes. An
   entry inserted here would move everything behind it in every version. GetDialogStyle has -1 as
   its neutral result, where the other int32_t entries of this run have 0. */
#define ZEK_DIALOG_S4_47(X)                                                        \
  X(Destroy, void, (ZEKDialogRef dialog), )                                        \
  X(SetDrawProc, void, (ZEKDialogRef dialog, ZEKDialogDrawProc proc), )            \
  X(GetDrawProc, ZEKDialogDrawProc, (ZEKDialogRef dialog), 0)                      \
  X(DefaultDraw, void, (ZEKDialogRef dialog, ZEKDrawerRef drawer), )               \
  X(SetTrackProc, void, (ZEKDialogRef dialog, ZEKDialogTrackProc proc), )          \
  X(GetTrackProc, ZEKDialogTrackProc, (ZEKDialogRef dialog), 0)                    \
  X(DefaultTrack, ZEKBool, (ZEKDialogRef dialog, ZEKTrackerRef tracker), 0)        \
  X(SetMask, void, (ZEKDialogRef dialog, uint32_t mask), )                         \
  X(GetMask, uint32_t, (ZEKDialogRef dialog), 0)                                   \
  X(SetNotifyProc, void, (ZEKDialogRef dialog, ZEKDialogNotifyProc proc), )        \
  X(GetNotifyProc, ZEKDialogNotifyProc, (ZEKDialogRef dialog), 0)                  \
  X(DefaultNotify, void, (ZEKDialogRef dialog, ZEKNotifierRef notifier), )         \
  X(SendNotify, void, (ZEKDialogRef dialog, const char* type), )                   \
  X(SetNotifierData, void, (ZEKDialogRef dialog, ZEKUserData data), )              \
  X(GetNotifierData, ZEKUserData, (ZEKDialogRef dialog), 0)                        \
  X(SetDestroyProc, void, (ZEKDialogRef dialog, ZEKDialogDestroyProc proc), )      \
  X(GetDestroyProc, ZEKDialogDestroyProc, (ZEKDialogRef dialog), 0)                \
  X(CreateTimer, uint32_t,                                                         \
    (ZEKDialogRef dialog, uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc, \
     ZEKTimerAbortProc abortProc),                                                 \
    0)                                                                             \
  X(AbortTimer, void, (ZEKDialogRef dialog, uint32_t timer), )                     \
  X(SetUserData, void, (ZEKDialogRef dialog, ZEKUserData data), )                  \
  X(GetUserData, ZEKUserData, (ZEKDialogRef dialog), 0)                            \
  X(GetDialogName, const char*, (ZEKDialogRef dialog), 0)                          \
  X(GetID, int32_t, (ZEKDialogRef dialog), 0)                                      \
  X(GetPluginRef, KXPluginRef, (ZEKDialogRef dialog), 0)                           \
  X(GetWindowRef, struct OpaqueWindowPtr*, (ZEKDialogRef dialog), 0)               \
  X(SetDialogStyle, void, (ZEKDialogRef dialog, int32_t style), )                  \
  X(GetDialogStyle, int32_t, (ZEKDialogRef dialog), -1)                            \
  X(Show, void, (ZEKDialogRef dialog, ZEKBool show), )                             \
  X(IsVisible, ZEKBool, (ZEKDialogRef dialog), 0)                                  \
  X(Enable, void, (ZEKDialogRef dialog, ZEKBool enable), )                         \
  X(IsEnabled, ZEKBool, (ZEKDialogRef dialog), 0)                                  \
  X(Activate, void, (ZEKDialogRef dialog, ZEKBool activate), )                     \
  X(IsActive, ZEKBool, (ZEKDialogRef dialog), 0)                                   \
  X(SetLocalRect, void, (ZEKDialogRef dialog, const ZEKRect* rect), )              \
  X(GetLocalRect, void, (ZEKDialogRef dialog, ZEKRect * rect), )                   \
  X(SetBoundsRect, void, (ZEKDialogRef dialog, const ZEKRect* rect), )             \
  X(GetBoundsRect, void, (ZEKDialogRef dialog, ZEKRect * rect), )                  \
  X(Move, void, (ZEKDialogRef dialog, int32_t h, int32_t v), )                     \
  X(Size, void, (ZEKDialogRef dialog, int32_t width, int32_t height), )            \
  X(LocalToScreenPoint, void, (ZEKDialogRef dialog, ZEKPoint * point), )           \
  X(ScreenToLocalPoint, void, (ZEKDialogRef dialog, ZEKPoint * point), )           \
  X(LocalToScreenRect, void, (ZEKDialogRef dialog, ZEKRect * rect), )              \
  X(ScreenToLocalRect, void, (ZEKDialogRef dialog, ZEKRect * rect), )              \
  X(Invalidate, void, (ZEKDialogRef dialog), )
/* Separate because version 2 goes straight from Invalidate at 45 to Update at 46. Version 3 puts
   this entry between them, at 47. */
#define ZEK_DIALOG_S48(X) X(InvalidateRect, void, (ZEKDialogRef dialog, const ZEKRect* rect), )
/* In all versions, but starting at 46, 48 or 49 depending on how many entries come before it. The
   run ends at SetText because version 7 places the UTF-16 form directly behind it. */
#define ZEK_DIALOG_S49_54(X)                                                              \
  X(Update, void, (ZEKDialogRef dialog), )                                                \
  X(SetCursorID, ZEKBool, (ZEKDialogRef dialog, KXPluginRef plugin, int32_t cursorID), 0) \
  X(GetCursorID, void, (ZEKDialogRef dialog, KXPluginRef * plugin, int32_t * cursorID), ) \
  X(SetFont, void, (ZEKDialogRef dialog, int32_t font), )                                 \
  X(GetFont, int32_t, (ZEKDialogRef dialog), 0)                                           \
  X(SetText, void, (ZEKDialogRef dialog, const char* text), )
/* From version 7 on. It lands between SetText and GetText, which pushes GetText from 55 to 56, so
   version 7 cannot simply be version 6 with a tail. */
#define ZEK_DIALOG_S55(X) X(SetTextW, void, (ZEKDialogRef dialog, const char16_t* text), )
/* Split from its neighbours so that the older tables can skip the UTF-16 entries on both sides of
   it. Its index is 52 in version 2, 54 in version 3, 55 in versions 4 to 6 and 56 after that. */
#define ZEK_DIALOG_S56(X) X(GetText, void, (ZEKDialogRef dialog, char* buffer, int32_t length), )
/* From version 7 on, the second of the three UTF-16 entries. With SetTextW before it,
   GetTextLength behind it moves by two, from 56 to 58. */
#define ZEK_DIALOG_S57(X) \
  X(GetTextW, void, (ZEKDialogRef dialog, char16_t* buffer, int32_t length), )
/* Follows GetText directly in versions 2 to 6, and GetTextW from version 7 on. */
#define ZEK_DIALOG_S58(X) X(GetTextLength, int32_t, (ZEKDialogRef dialog), 0)
/* From version 7 on, the last of the three UTF-16 entries. Everything behind it sits three places
   higher than in version 6: SetMinWidth goes from 57 to 60. */
#define ZEK_DIALOG_S59(X) X(GetTextLengthW, int32_t, (ZEKDialogRef dialog), 0)
/* Common to all versions, starting at 54, 56, 57 or 60. It stops at GetItem because the next place
   holds a different item creator in the old tables and the new ones. */
#define ZEK_DIALOG_S60_72(X)                                             \
  X(SetMinWidth, void, (ZEKDialogRef dialog, int32_t width), )           \
  X(GetMinWidth, int32_t, (ZEKDialogRef dialog), 0)                      \
  X(SetMinHeight, void, (ZEKDialogRef dialog, int32_t height), )         \
  X(GetMinHeight, int32_t, (ZEKDialogRef dialog), 0)                     \
  X(SetMaxWidth, void, (ZEKDialogRef dialog, int32_t width), )           \
  X(GetMaxWidth, int32_t, (ZEKDialogRef dialog), 0)                      \
  X(SetMaxHeight, void, (ZEKDialogRef dialog, int32_t height), )         \
  X(GetMaxHeight, int32_t, (ZEKDialogRef dialog), 0)                     \
  X(SetHorizontalIncrement, void, (ZEKDialogRef dialog, int32_t step), ) \
  X(GetHorizontalIncrement, int32_t, (ZEKDialogRef dialog), 0)           \
  X(SetVerticalIncrement, void, (ZEKDialogRef dialog, int32_t step), )   \
  X(GetVerticalIncrement, int32_t, (ZEKDialogRef dialog), 0)             \
  X(GetItem, ZEKItemRef, (ZEKDialogRef dialog, int32_t itemID), 0)
/* From version 4 on. It takes the place that CreateItemWithoutOptions has in versions 2 and 3,
   between GetItem and DestroyItem, and adds the options argument at the end. */
#define ZEK_DIALOG_S73(X)                                                          \
  X(CreateItem, ZEKItemRef,                                                        \
    (ZEKDialogRef dialog, int32_t itemID, const char* type, const ZEKRect* bounds, \
     ZEKItemInitProc init, ZEKUserData userData, uint32_t options),                \
    0)
/* The three reserved entries take no arguments and must stay, since they hold the places before
   IsCollapsed: without them it would slide from 88 to 85 in version 9. This run closes the tables
   of versions 2 and 3. The two item type entries answer an error code, so their neutral result is
   ZEK_DIALOG_ERR_PARM, not 0. */
#define ZEK_DIALOG_S74_88(X)                                                                \
  X(DestroyItem, void, (ZEKDialogRef dialog, ZEKItemRef item), )                            \
  X(GetNextItem, ZEKItemRef, (ZEKDialogRef dialog, ZEKItemRef item), 0)                     \
  X(GetPreviousItem, ZEKItemRef, (ZEKDialogRef dialog, ZEKItemRef item), 0)                 \
  X(SetDefaultItemID, void, (ZEKDialogRef dialog, int32_t itemID), )                        \
  X(GetDefaultItemID, int32_t, (ZEKDialogRef dialog), 0)                                    \
  X(SetCancelItemID, void, (ZEKDialogRef dialog, int32_t itemID), )                         \
  X(GetCancelItemID, int32_t, (ZEKDialogRef dialog), 0)                                     \
  X(EndModal, ZEKBool, (ZEKDialogRef dialog, int32_t itemID, ZEKBool force), 0)             \
  X(RegisterItemType, KXErr, (KXPluginRef plugin, const char* type), ZEK_DIALOG_ERR_PARM)   \
  X(UnregisterItemType, KXErr, (KXPluginRef plugin, const char* type), ZEK_DIALOG_ERR_PARM) \
  X(LoadToolTips, void, (ZEKDialogRef dialog, int32_t stringListID), )                      \
  X(ReservedNoOp85, void, (void), )                                                         \
  X(ReservedReturnZero86, int32_t, (void), 0)                                               \
  X(ReservedNoOp87, void, (void), )                                                         \
  X(IsCollapsed, ZEKBool, (ZEKDialogRef dialog), 0)
/* From version 4 on, where it closes the table at 86 to 88; the name's 89 to 91 hold from version
   7. */
#define ZEK_DIALOG_S89_91(X)                                                        \
  X(CreateItemGroupFromResource, ZEKItemRef,                                        \
    (ZEKDialogRef dialog, KXPluginRef plugin, const void* data, int32_t resourceID, \
     ZEKUserData word, ZEKUserData userData, uint32_t options),                     \
    0)                                                                              \
  X(Validate, ZEKDialogRef, (ZEKDialogRef dialog), 0)                               \
  X(SetDialogName, void, (ZEKDialogRef dialog, const char* name), )
/* The single entry that version 5 adds, at 89 there and in version 6, and at 92 once the UTF-16
   entries come in before it. */
#define ZEK_DIALOG_S92(X) X(IsTemporarilyHidden, ZEKBool, (ZEKDialogRef dialog), 0)
/* Added by version 6 at 90 to 94, and at 93 to 97 from version 7. IsForcedOnScreen has 1 as its
   neutral result, unlike the other ZEKBool entries of this suite, which have 0; keep that when
   copying a row. */
#define ZEK_DIALOG_S93_97(X)                                          \
  X(SetUpdateEnabled, void, (ZEKDialogRef dialog, ZEKBool enabled), ) \
  X(IsUpdateEnabled, ZEKBool, (ZEKDialogRef dialog), 0)               \
  X(SetForcedOnScreen, void, (ZEKDialogRef dialog, ZEKBool forced), ) \
  X(IsForcedOnScreen, ZEKBool, (ZEKDialogRef dialog), 1)              \
  X(ProcessEvents, int32_t, (ZEKDialogRef dialog), 0)
/* The single entry of version 8. From here on the tables only grow at the end, so the index 98 is
   the same in both versions that have it. */
#define ZEK_DIALOG_S98(X) \
  X(SetItemIndex, KXErr, (ZEKDialogRef dialog, ZEKItemRef item, int32_t index), ZEK_DIALOG_ERR_PARM)
/* Version 9 only. GetFirstItem and GetLastItem hand the item back through a pointer and answer an
   error code, whereas GetNextItem and GetPreviousItem return the item itself. CreateItemInGroup
   has the parameters of CreateItem with the group inserted as the second, so the two are not
   interchangeable. */
#define ZEK_DIALOG_S99_104(X)                                                                 \
  X(CreateRYXDialog, ZEKDialogRef,                                                            \
    (KXPluginRef plugin, const char* name, int32_t id, int32_t style, ZEKDialogInitProc init, \
     ZEKUserData userData, uint32_t options),                                                 \
    0)                                                                                        \
  X(CreateItemInGroup, ZEKItemRef,                                                            \
    (ZEKDialogRef dialog, ZEKItemRef group, int32_t itemID, const char* type,                 \
     const ZEKRect* bounds, ZEKItemInitProc init, ZEKUserData userData, uint32_t options),    \
    0)                                                                                        \
  X(ApplyTabOrder, KXErr, (ZEKDialogRef dialog), ZEK_DIALOG_ERR_PARM)                         \
  X(ClearTabOrder, KXErr, (ZEKDialogRef dialog), ZEK_DIALOG_ERR_PARM)                         \
  X(GetFirstItem, KXErr, (ZEKDialogRef dialog, ZEKItemRef * item), ZEK_DIALOG_ERR_PARM)       \
  X(GetLastItem, KXErr, (ZEKDialogRef dialog, ZEKItemRef * item), ZEK_DIALOG_ERR_PARM)

/* Entries of the old tables only. */
#define ZEK_DIALOG_CWO(X)                                                                     \
  X(CreateWithoutOptions, ZEKDialogRef,                                                       \
    (KXPluginRef plugin, const char* name, int32_t id, int32_t style, ZEKDialogInitProc init, \
     ZEKUserData userData),                                                                   \
    0)
/* Version 2 only, at index 1. It takes neither a name nor options, so its second argument is the
   id, where the later modal entries have the name. */
#define ZEK_DIALOG_MODAL_WITHOUT_NAME(X)                                                           \
  X(ModalWithoutName, int32_t,                                                                     \
    (KXPluginRef plugin, int32_t id, int32_t style, ZEKDialogInitProc init, ZEKUserData userData), \
    0)
/* Version 3 only, at the same index 1 as ModalWithoutName. The name is there now but the options
   are not; Modal, which adds them, holds index 1 from version 4. One index thus has three
   signatures over the versions. */
#define ZEK_DIALOG_MODAL_WITHOUT_OPTIONS(X)                                                   \
  X(ModalWithoutOptions, int32_t,                                                             \
    (KXPluginRef plugin, const char* name, int32_t id, int32_t style, ZEKDialogInitProc init, \
     ZEKUserData userData),                                                                   \
    0)
/* Used by versions 2 and 3, at 67 and 69. It has its own entry name because its parameter list
   ends at userData, and an entry name has just one procedure type. */
#define ZEK_DIALOG_CIWO(X)                                                         \
  X(CreateItemWithoutOptions, ZEKItemRef,                                          \
    (ZEKDialogRef dialog, int32_t itemID, const char* type, const ZEKRect* bounds, \
     ZEKItemInitProc init, ZEKUserData userData),                                  \
    0)

/* Every distinct entry once (109). */
#define ZEK_DIALOG_ALL_ENTRIES(X)                                                              \
  ZEK_DIALOG_S0_2(X)                                                                           \
  ZEK_DIALOG_S3(X)                                                                             \
  ZEK_DIALOG_S4_47(X)                                                                          \
  ZEK_DIALOG_S48(X) ZEK_DIALOG_S49_54(X) ZEK_DIALOG_S55(X) ZEK_DIALOG_S56(X) ZEK_DIALOG_S57(X) \
      ZEK_DIALOG_S58(X) ZEK_DIALOG_S59(X) ZEK_DIALOG_S60_72(X) ZEK_DIALOG_S73(X)               \
          ZEK_DIALOG_S74_88(X) ZEK_DIALOG_S89_91(X) ZEK_DIALOG_S92(X) ZEK_DIALOG_S93_97(X)     \
              ZEK_DIALOG_S98(X) ZEK_DIALOG_S99_104(X) ZEK_DIALOG_CWO(X)                        \
                  ZEK_DIALOG_MODAL_WITHOUT_NAME(X) ZEK_DIALOG_MODAL_WITHOUT_OPTIONS(X)         \
                      ZEK_DIALOG_CIWO(X)

/* The tables of each version. */
#define ZEK_DIALOG_V2(X)                                                                           \
  ZEK_DIALOG_CWO(X)                                                                                \
  ZEK_DIALOG_MODAL_WITHOUT_NAME(X)                                                                 \
  ZEK_DIALOG_S4_47(X)                                                                              \
  ZEK_DIALOG_S49_54(X) ZEK_DIALOG_S56(X) ZEK_DIALOG_S58(X) ZEK_DIALOG_S60_72(X) ZEK_DIALOG_CIWO(X) \
      ZEK_DIALOG_S74_88(X)
/* Not built on version 2, because RunModal and InvalidateRect go into the middle and index 1
   changes its entry. The segments add up to 1 + 1 + 1 + 44 + 1 + 6 + 1 + 1 + 13 + 1 + 15 = 85, the
   count given in ZEK_DIALOG_VERSIONS. */
#define ZEK_DIALOG_V3(X)                                                                         \
  ZEK_DIALOG_CWO(X)                                                                              \
  ZEK_DIALOG_MODAL_WITHOUT_OPTIONS(X)                                                            \
  ZEK_DIALOG_S3(X)                                                                               \
  ZEK_DIALOG_S4_47(X) ZEK_DIALOG_S48(X) ZEK_DIALOG_S49_54(X) ZEK_DIALOG_S56(X) ZEK_DIALOG_S58(X) \
      ZEK_DIALOG_S60_72(X) ZEK_DIALOG_CIWO(X) ZEK_DIALOG_S74_88(X)
/* The first table without any of the four old entries. Create, Modal and CreateItem replace the
   forms without options, and PopupModal at 2 moves RunModal and all that follows up by one. The
   three UTF-16 segments are left out, hence 89 entries. */
#define ZEK_DIALOG_V4(X)                                                                          \
  ZEK_DIALOG_S0_2(X)                                                                              \
  ZEK_DIALOG_S3(X)                                                                                \
  ZEK_DIALOG_S4_47(X)                                                                             \
  ZEK_DIALOG_S48(X) ZEK_DIALOG_S49_54(X) ZEK_DIALOG_S56(X) ZEK_DIALOG_S58(X) ZEK_DIALOG_S60_72(X) \
      ZEK_DIALOG_S73(X) ZEK_DIALOG_S74_88(X) ZEK_DIALOG_S89_91(X)
/* A pure extension, so each version 4 index still holds: 89 entries plus one at index 89. */
#define ZEK_DIALOG_V5(X) ZEK_DIALOG_V4(X) ZEK_DIALOG_S92(X)
/* Another pure extension, 90 plus 5. It is the last table in which GetText stands directly behind
   SetText. */
#define ZEK_DIALOG_V6(X) ZEK_DIALOG_V5(X) ZEK_DIALOG_S93_97(X)
/* Spelled out in full because S55, S57 and S59 go into the middle, which a version built on
   ZEK_DIALOG_V6 could not express. Indexes 0 to 54 match version 6, and the rest are one to three
   higher. The total is 95 plus 3, or 98. From this table on, the numbers in the segment names are
   the real indexes. */
#define ZEK_DIALOG_V7(X)                                                                       \
  ZEK_DIALOG_S0_2(X)                                                                           \
  ZEK_DIALOG_S3(X)                                                                             \
  ZEK_DIALOG_S4_47(X)                                                                          \
  ZEK_DIALOG_S48(X) ZEK_DIALOG_S49_54(X) ZEK_DIALOG_S55(X) ZEK_DIALOG_S56(X) ZEK_DIALOG_S57(X) \
      ZEK_DIALOG_S58(X) ZEK_DIALOG_S59(X) ZEK_DIALOG_S60_72(X) ZEK_DIALOG_S73(X)               \
          ZEK_DIALOG_S74_88(X) ZEK_DIALOG_S89_91(X) ZEK_DIALOG_S92(X) ZEK_DIALOG_S93_97(X)
/* Index 98 is free because version 7 ends at 97, so the entry's place agrees with its segment's
   name. */
#define ZEK_DIALOG_V8(X) ZEK_DIALOG_V7(X) ZEK_DIALOG_S98(X)
/* Adds six entries for 105 in all. Together with the four old ones, which this table lacks, that
   makes the 109 of ZEK_DIALOG_ALL_ENTRIES; a new segment has to be added to that list too, exactly
   once. */
#define ZEK_DIALOG_V9(X) ZEK_DIALOG_V8(X) ZEK_DIALOG_S99_104(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_DIALOG_VERSIONS(X) \
  X(2, 83) X(3, 85) X(4, 89) X(5, 90) X(6, 95) X(7, 98) X(8, 99) X(9, 105)
