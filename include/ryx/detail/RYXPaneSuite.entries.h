/* Every entry of the pane suite, once, in table order: X(Name, Result, (parameters), neutral
   result). No include guard: it is an X-macro list, expanded once per use. */

#define RYX_PANE_V2(X)                                                              \
  X(ToItem, KXErr, (RYXPaneRef pane, RYXItemRef * item), 0)                         \
  X(FromItem, KXErr, (RYXItemRef item, RYXPaneRef * pane), 0)                       \
  X(CreateInWindow, KXErr,                                                          \
    (struct OpaqueWindowPtr * window, const ZEKRect* bounds, RYXPaneRef* pane), 0)  \
  X(Create, KXErr, (RYXItemRef parent, const ZEKRect* bounds, RYXPaneRef* pane), 0) \
  X(Destroy, KXErr, (RYXPaneRef pane), 0)

#define RYX_PANE_ALL_ENTRIES(X) RYX_PANE_V2(X)

/* Every version with its entry count: X(version, count). */
#define RYX_PANE_VERSIONS(X) X(2, 5)
