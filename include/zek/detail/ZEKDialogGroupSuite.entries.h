/* Every entry of the dialog group suite, in table order: X(Name, Result, (parameters), neutral
   result). No include guard: it is an X-macro list, expanded once per use. */

/* The run every version begins with, indexes 0 to 10. Names come back as pointers into the
   string pool, valid while the dialog keeps them. */
#define ZEK_DIALOG_GROUP_I0_10(X)                                                              \
  X(GetDialogName, KXErr, (ZEKDialogRef dialog, const char** name), ZEK_DIALOG_GROUP_ERR_PARM) \
  X(GetDialogGroupInfo, KXErr, (ZEKDialogRef dialog, const char** name, int32_t* code),        \
    ZEK_DIALOG_GROUP_ERR_PARM)                                                                 \
  X(SetDialogGroupInfo, KXErr, (ZEKDialogRef dialog, const char* name, int32_t code),          \
    ZEK_DIALOG_GROUP_ERR_PARM)                                                                 \
  X(IsUngroupedCode, ZEKBool, (int32_t code), 0)                                               \
  X(IsDialogGroupingAvailable, ZEKBool, (void), 0)                                             \
  X(IsFrontTabCode, ZEKBool, (int32_t code), 0)                                                \
  X(IsCollapsedCode, ZEKBool, (int32_t code), 0)                                               \
  X(JoinTabGroup, KXErr, (ZEKDialogRef dialog, const char* name, ZEKBool makeFront),           \
    ZEK_DIALOG_GROUP_ERR_PARM)                                                                 \
  X(CountDialogs, KXErr, (int32_t * count), ZEK_DIALOG_GROUP_ERR_PARM)                         \
  X(GetNthDialog, KXErr, (int32_t index, ZEKDialogRef * dialog), ZEK_DIALOG_GROUP_ERR_PARM)    \
  X(GetNamedDialog, KXErr, (const char* name, ZEKDialogRef* dialog), ZEK_DIALOG_GROUP_ERR_PARM)

/* The palette toggles and the host's show and hide. */
#define ZEK_DIALOG_GROUP_TOGGLE_FROM_KEY(X) X(TogglePalettesFromKey, void, (void), )
#define ZEK_DIALOG_GROUP_TOGGLES(X) \
  X(TogglePalettes, void, (void), ) \
  X(TogglePalettesAlternate, void, (void), )
#define ZEK_DIALOG_GROUP_SHOW_HIDE(X) X(ShowHidePalettes, void, (ZEKBool show), )

/* Every entry exactly once. */
#define ZEK_DIALOG_GROUP_ALL_ENTRIES(X) \
  ZEK_DIALOG_GROUP_I0_10(X)             \
  ZEK_DIALOG_GROUP_TOGGLE_FROM_KEY(X) ZEK_DIALOG_GROUP_TOGGLES(X) ZEK_DIALOG_GROUP_SHOW_HIDE(X)

/* The tables of each version. */
#define ZEK_DIALOG_GROUP_V1(X) ZEK_DIALOG_GROUP_I0_10(X) ZEK_DIALOG_GROUP_TOGGLE_FROM_KEY(X)
#define ZEK_DIALOG_GROUP_V2(X) ZEK_DIALOG_GROUP_V1(X) ZEK_DIALOG_GROUP_SHOW_HIDE(X)
#define ZEK_DIALOG_GROUP_V3(X) \
  ZEK_DIALOG_GROUP_I0_10(X) ZEK_DIALOG_GROUP_TOGGLES(X) ZEK_DIALOG_GROUP_SHOW_HIDE(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_DIALOG_GROUP_VERSIONS(X) X(1, 12) X(2, 13) X(3, 14)
