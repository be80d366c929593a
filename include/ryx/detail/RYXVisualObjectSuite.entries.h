/* Every entry of the visual-object suite, once, in table order: X(Name, Result, (parameters),
   neutral result). No include guard: it is an X-macro list, expanded once per use. */

#define RYX_VISUAL_OBJECT_V1(X)                                                                    \
  X(GetIDs, KXErr, (void* buffer, uint32_t set, uint32_t bytes), 0)                                \
  X(SetRect, KXErr, (RYXVisualObjectRef object, const RYXIdentifier* key, const ZEKRect* rect), 0) \
  X(SetText, KXErr, (RYXVisualObjectRef object, const RYXIdentifier* key, const char16_t* text),   \
    0)                                                                                             \
  X(SetFontStyle, KXErr, (RYXVisualObjectRef object, uint32_t style), 0)                           \
  X(SetVisible, KXErr, (RYXVisualObjectRef object, RYXBool visible), 0)                            \
  X(GetRect, KXErr, (RYXVisualObjectRef object, const RYXIdentifier* key, ZEKRect* rect), 0)       \
  X(HasRect, KXErr, (RYXVisualObjectRef object, const RYXIdentifier* key, RYXBool* has), 0)        \
  X(GetTextLength, KXErr, (RYXVisualObjectRef object, const RYXIdentifier* key, uint32_t* length), \
    0)                                                                                             \
  X(GetText, KXErr,                                                                                \
    (RYXVisualObjectRef object, const RYXIdentifier* key, uint32_t capacity, char16_t* buffer), 0) \
  X(HasText, KXErr, (RYXVisualObjectRef object, const RYXIdentifier* key, RYXBool* has), 0)        \
  X(IsVisible, KXErr, (RYXVisualObjectRef object, RYXBool * visible), 0)

#define RYX_VISUAL_OBJECT_ALL_ENTRIES(X) RYX_VISUAL_OBJECT_V1(X)

/* Every version with its entry count: X(version, count). */
#define RYX_VISUAL_OBJECT_VERSIONS(X) X(1, 11)
