/* Every entry of the item suite, once, in table order: X(Name, Result, (parameters), neutral
   result). Version 2 is the first run, version 3 adds the accessibility entries. No include guard:
   it is an X-macro list, expanded once per use. */

#define RYX_ITEM_I0_13(X)                                                                       \
  X(ToVisualObject, KXErr, (RYXItemRef item, RYXVisualObjectRef * object), 0)                   \
  X(FromVisualObject, KXErr, (RYXVisualObjectRef object, RYXItemRef * item), 0)                 \
  X(GetIDs, KXErr, (void* buffer, uint32_t set, uint32_t bytes), 0)                             \
  X(ChangeParent, KXErr, (RYXItemRef item, RYXItemRef parent), 0)                               \
  X(HandleDefault, KXErr, (RYXItemRef item, RYXEventRef event), 0)                              \
  X(AddEventHandler, KXErr,                                                                     \
    (RYXItemRef item, uint32_t kind, RYXEventProc proc, uintptr_t refcon, uint32_t * token), 0) \
  X(RemoveEventHandler, KXErr, (RYXItemRef item, uint32_t token), 0)                            \
  X(SetActive, KXErr, (RYXItemRef item, RYXBool active), 0)                                     \
  X(SetFocus, KXErr, (RYXItemRef item, RYXBool focus), 0)                                       \
  X(GetParent, KXErr, (RYXItemRef item, RYXItemRef * parent), 0)                                \
  X(GetWindow, KXErr, (RYXItemRef item, RYXWindowRef * window), 0)                              \
  X(IsActive, KXErr, (RYXItemRef item, RYXBool * active), 0)                                    \
  X(GetChildCount, KXErr, (RYXItemRef item, uint32_t * count), 0)                               \
  X(GetChildAt, KXErr, (RYXItemRef item, uint32_t index, RYXItemRef * child), 0)
#define RYX_ITEM_I14_16(X)                                                                 \
  X(SetAccessibilityAttribute, KXErr,                                                      \
    (RYXItemRef item, const char16_t* name, const char16_t* value), 0)                     \
  X(SetAccessibilityText, KXErr, (RYXItemRef item, uint8_t kind, const char16_t* text), 0) \
  X(RemoveAccessibilityAttribute, KXErr, (RYXItemRef item, uint8_t kind), 0)

#define RYX_ITEM_V2(X) RYX_ITEM_I0_13(X)
#define RYX_ITEM_V3(X) RYX_ITEM_I0_13(X) RYX_ITEM_I14_16(X)
#define RYX_ITEM_ALL_ENTRIES(X) RYX_ITEM_V3(X)

/* Every version with its entry count: X(version, count). */
#define RYX_ITEM_VERSIONS(X) X(2, 14) X(3, 17)
