/* Every entry of the radio group suite, in table order: X(Name, Result, (parameters), neutral
   result). No include guard: it is an X-macro list, expanded once per use. */

#define ZEK_RADIO_GROUP_V1(X)                                                                 \
  X(Create, KXErr, (ZEKDialogRef dialog, ZEKRadioGroupRef * group), ZEK_RADIO_GROUP_ERR_PARM) \
  X(Destroy, KXErr, (ZEKDialogRef dialog, ZEKRadioGroupRef group), ZEK_RADIO_GROUP_ERR_PARM)  \
  X(AddItem, KXErr, (ZEKRadioGroupRef group, ZEKItemRef item), ZEK_RADIO_GROUP_ERR_PARM)      \
  X(RemoveItem, KXErr, (ZEKRadioGroupRef group, ZEKItemRef item), ZEK_RADIO_GROUP_ERR_PARM)   \
  X(GetItemRadioGroup, KXErr, (ZEKItemRef item, ZEKRadioGroupRef * group), ZEK_RADIO_GROUP_ERR_PARM)

#define ZEK_RADIO_GROUP_ALL_ENTRIES(X) ZEK_RADIO_GROUP_V1(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_RADIO_GROUP_VERSIONS(X) X(1, 5)
