/* Every entry of the check-box suite, once: X(Name, Result, (parameters), neutral result).
   Version 3 inserts SetMode at index 4. No include guard: it is an X-macro list, expanded once
   per use. */

#define RYX_CHECK_BOX_C0_3(X)                                                                  \
  X(ToItem, KXErr, (RYXCheckBoxRef box, RYXItemRef * item), 0)                                 \
  X(FromItem, KXErr, (RYXItemRef item, RYXCheckBoxRef * box), 0)                               \
  X(Create, KXErr,                                                                             \
    (RYXItemRef parent, const ZEKRect* bounds, const char16_t* title, RYXCheckBoxRef* box), 0) \
  X(Destroy, KXErr, (RYXCheckBoxRef box), 0)
#define RYX_CHECK_BOX_C4(X) X(SetMode, KXErr, (RYXCheckBoxRef box, uint32_t mode), 0)
#define RYX_CHECK_BOX_C5_6(X)                                 \
  X(SetValue, KXErr, (RYXCheckBoxRef box, uint32_t value), 0) \
  X(GetValue, KXErr, (RYXCheckBoxRef box, uint32_t * value), 0)

#define RYX_CHECK_BOX_V2(X) RYX_CHECK_BOX_C0_3(X) RYX_CHECK_BOX_C5_6(X)
#define RYX_CHECK_BOX_V3(X) RYX_CHECK_BOX_C0_3(X) RYX_CHECK_BOX_C4(X) RYX_CHECK_BOX_C5_6(X)
#define RYX_CHECK_BOX_ALL_ENTRIES(X) RYX_CHECK_BOX_V3(X)

/* Every version with its entry count: X(version, count). */
#define RYX_CHECK_BOX_VERSIONS(X) X(2, 6) X(3, 7)
