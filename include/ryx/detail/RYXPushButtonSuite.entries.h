/* Every entry of the push-button suite, once, in table order: X(Name, Result, (parameters),
   neutral result). No include guard: it is an X-macro list, expanded once per use. */

#define RYX_PUSH_BUTTON_V2(X)                                                                    \
  X(ToItem, KXErr, (RYXPushButtonRef button, RYXItemRef * item), 0)                              \
  X(FromItem, KXErr, (RYXItemRef item, RYXPushButtonRef * button), 0)                            \
  X(Create, KXErr,                                                                               \
    (RYXItemRef parent, const ZEKRect* bounds, const char16_t* title, RYXPushButtonRef* button), \
    0)                                                                                           \
  X(Destroy, KXErr, (RYXPushButtonRef button), 0)

#define RYX_PUSH_BUTTON_ALL_ENTRIES(X) RYX_PUSH_BUTTON_V2(X)

/* Every version with its entry count: X(version, count). */
#define RYX_PUSH_BUTTON_VERSIONS(X) X(2, 4)
