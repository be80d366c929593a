/* Every entry of the window suite, once: X(Name, Result, (parameters), neutral result). The
   versions differ at index 3 only: version 2 has CreateDefault, which is Create with reserved 0.
   No include guard: it is an X-macro list, expanded once per use. */

#define RYX_WINDOW_W0_2(X)                                                          \
  X(ToVisualObject, KXErr, (RYXWindowRef window, RYXVisualObjectRef * object), 0)   \
  X(FromVisualObject, KXErr, (RYXVisualObjectRef object, RYXWindowRef * window), 0) \
  X(GetIDs, KXErr, (void* buffer, uint32_t set, uint32_t bytes), 0)
#define RYX_WINDOW_W3(X) \
  X(Create, KXErr,       \
    (RYXWindowRef * window, const RYXIdentifier* kind, RYXBool resizable, uint32_t reserved), 0)
#define RYX_WINDOW_WCD(X) \
  X(CreateDefault, KXErr, (RYXWindowRef * window, const RYXIdentifier* kind, RYXBool resizable), 0)
#define RYX_WINDOW_W4_13(X)                                                      \
  X(Destroy, KXErr, (RYXWindowRef window), 0)                                    \
  X(SetTitle, KXErr, (RYXWindowRef window, const char16_t* title), 0)            \
  X(GetContentPane, KXErr, (RYXWindowRef window, RYXItemRef * pane), 0)          \
  X(SetMinimumHeight, KXErr, (RYXWindowRef window, int32_t height), 0)           \
  X(SetMinimumWidth, KXErr, (RYXWindowRef window, int32_t width), 0)             \
  X(GetMinimumHeight, KXErr, (RYXWindowRef window, int32_t * height), 0)         \
  X(GetMinimumWidth, KXErr, (RYXWindowRef window, int32_t * width), 0)           \
  X(IsAutomaticFocusChain, KXErr, (RYXWindowRef window, RYXBool * automatic), 0) \
  X(SetAutomaticFocusChain, KXErr, (RYXWindowRef window, RYXBool automatic), 0)  \
  X(GetFocusItem, KXErr, (RYXWindowRef window, RYXItemRef * item), 0)

#define RYX_WINDOW_V2(X) RYX_WINDOW_W0_2(X) RYX_WINDOW_WCD(X) RYX_WINDOW_W4_13(X)
#define RYX_WINDOW_V3(X) RYX_WINDOW_W0_2(X) RYX_WINDOW_W3(X) RYX_WINDOW_W4_13(X)
#define RYX_WINDOW_ALL_ENTRIES(X) RYX_WINDOW_V3(X) RYX_WINDOW_WCD(X)

/* Every version with its entry count: X(version, count). */
#define RYX_WINDOW_VERSIONS(X) X(2, 14) X(3, 14)
