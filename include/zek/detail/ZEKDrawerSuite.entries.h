/* Every distinct entry of the drawer suite, once: X(Name, Result, (parameters), neutral result).
   The version tables in ZEKDrawerSuite.h are ordered runs of these segments; every entry is in
   exactly one segment. No include guard: it is an X-macro list, expanded once per use. */

/* Indexes 0 to 44 of every version. */
#define ZEK_DRAWER_S0_44(X)                                                                     \
  X(GetPort, struct OpaqueGrafPtr*, (ZEKDrawerRef drawer), 0)                                   \
  X(Clear, void, (ZEKDrawerRef drawer), )                                                       \
  X(GetBoundsRect, void, (ZEKDrawerRef drawer, ZEKRect * rect), )                               \
  X(GetClipRect, void, (ZEKDrawerRef drawer, ZEKRect * rect), )                                 \
  X(ClipRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                               \
  X(IntersectClipRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                      \
  X(UnionClipRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                          \
  X(SubtractClipRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                       \
  X(ClipPolygon, void, (ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count), )          \
  X(IntersectClipPolygon, void, (ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count), ) \
  X(UnionClipPolygon, void, (ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count), )     \
  X(SubtractClipPolygon, void, (ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count), )  \
  X(GetOrigin, void, (ZEKDrawerRef drawer, ZEKPoint * point), )                                 \
  X(SetOrigin, void, (ZEKDrawerRef drawer, const ZEKPoint* point), )                            \
  X(GetRGBColor, void, (ZEKDrawerRef drawer, ZEKRGBColor * color), )                            \
  X(SetRGBColor, void, (ZEKDrawerRef drawer, const ZEKRGBColor* color), )                       \
  X(GetColor, uint32_t, (ZEKDrawerRef drawer), 0)                                               \
  X(SetColor, void, (ZEKDrawerRef drawer, uint32_t code), )                                     \
  X(GetDrawMode, int32_t, (ZEKDrawerRef drawer), 0)                                             \
  X(SetDrawMode, void, (ZEKDrawerRef drawer, int32_t mode), )                                   \
  X(GetFont, int32_t, (ZEKDrawerRef drawer), 0)                                                 \
  X(SetFont, void, (ZEKDrawerRef drawer, int32_t font), )                                       \
  X(DrawLine, void, (ZEKDrawerRef drawer, const ZEKPoint* a, const ZEKPoint* b), )              \
  X(DrawPolygon, void, (ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count), )          \
  X(FillPolygon, void, (ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count), )          \
  X(DrawRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                               \
  X(FillRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                               \
  X(ClearRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                              \
  X(DrawSunkenRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                         \
  X(DrawRaisedRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                         \
  X(InvertRect, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                             \
  X(DrawOval, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                               \
  X(FillOval, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )                               \
  X(GetManagerPort, KGMPort, (ZEKDrawerRef drawer), 0)                                          \
  X(DrawPixelMap, void,                                                                         \
    (ZEKDrawerRef drawer, const ZEKPixelMap* pixels, const KGMFixedMatrix* matrix,              \
     uint32_t flags), )                                                                         \
  X(DrawResourceIcon, void,                                                                     \
    (ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id, const ZEKPoint* point), )             \
  X(DrawResourceIconCentered, void,                                                             \
    (ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id, const ZEKRect* rect), )               \
  X(DrawResourceIconWithState, void,                                                            \
    (ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id, const ZEKPoint* point,                \
     ZEKIconState state), )                                                                     \
  X(DrawResourceIconCenteredWithState, void,                                                    \
    (ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id, const ZEKRect* rect,                  \
     ZEKIconState state), )                                                                     \
  X(DrawIcon, void, (ZEKDrawerRef drawer, ZEKIconRef icon, const ZEKPoint* point), )            \
  X(DrawIconCentered, void, (ZEKDrawerRef drawer, ZEKIconRef icon, const ZEKRect* rect), )      \
  X(DrawIconWithState, void,                                                                    \
    (ZEKDrawerRef drawer, ZEKIconRef icon, const ZEKPoint* point, ZEKIconState state), )        \
  X(DrawIconCenteredWithState, void,                                                            \
    (ZEKDrawerRef drawer, ZEKIconRef icon, const ZEKRect* rect, ZEKIconState state), )          \
  X(GetPictureResourceBounds, void,                                                             \
    (ZEKDrawerRef drawer, KXPluginRef plugin, int32_t id, ZEKRect * rect), )                    \
  X(GetTextWidth, int32_t, (ZEKDrawerRef drawer, const char* text), 0)
/* Kept out of the run above because versions 2 and 3 do not have it. In those tables
   GetFontMetrics follows GetTextWidth directly at index 45, while versions 4 and 5 hold this entry
   at 45 and move everything after it. Folding it into the 0 to 44 run would shift every later
   index of the two older tables. */
#define ZEK_DRAWER_S45(X) \
  X(GetTextWidthUnicode, int32_t, (ZEKDrawerRef drawer, const char16_t* text), 0)
/* The numbers in the segment name are the indexes of versions 4 and 5. In versions 2 and 3 the
   same two entries sit at 45 and 46, so the name must not be taken as an index that holds for
   every table. */
#define ZEK_DRAWER_S46_47(X)                                                 \
  X(GetFontMetrics, void, (ZEKDrawerRef drawer, ZEKFontMetrics * metrics), ) \
  X(DrawText, void, (ZEKDrawerRef drawer, const char* text, const ZEKPoint* point), )
/* Versions 4 and 5 only, at index 48. Together with the entry at 45 it moves DrawTextLeft from
   index 47 in the older tables to 49 in the newer ones. */
#define ZEK_DRAWER_S48(X) \
  X(DrawTextUnicode, void, (ZEKDrawerRef drawer, const char16_t* text, const ZEKPoint* point), )
/* The justified texts: the old tables hold the 8-bit forms only, the new ones each followed by its
   UTF-16 form. */
#define ZEK_DRAWER_LEFT(X) \
  X(DrawTextLeft, void, (ZEKDrawerRef drawer, const char* text, const ZEKRect* rect), )
/* Index 50 of versions 4 and 5, between DrawTextLeft at 49 and DrawTextCentered at 51. It is a
   segment of its own so that version 2 can place the three 8-bit forms next to each other. */
#define ZEK_DRAWER_LEFT_UNICODE(X) \
  X(DrawTextLeftUnicode, void, (ZEKDrawerRef drawer, const char16_t* text, const ZEKRect* rect), )
/* Index 48 in versions 2 and 3, index 51 in versions 4 and 5, where three UTF-16 entries come
   before it. One segment serves both layouts, so a change of its signature reaches all four tables
   at once. */
#define ZEK_DRAWER_CENTERED(X) \
  X(DrawTextCentered, void, (ZEKDrawerRef drawer, const char* text, const ZEKRect* rect), )
/* Index 52 of versions 4 and 5. The same index in versions 2 and 3 is DrawLeftArrow, which shows
   why an index means nothing until the version of the table is known. */
#define ZEK_DRAWER_CENTERED_UNICODE(X) \
  X(DrawTextCenteredUnicode, void,     \
    (ZEKDrawerRef drawer, const char16_t* text, const ZEKRect* rect), )
/* Index 49 in versions 2 and 3, index 53 in versions 4 and 5. The difference of four comes from
   the UTF-16 entries at 45, 48, 50 and 52. */
#define ZEK_DRAWER_RIGHT(X) \
  X(DrawTextRight, void, (ZEKDrawerRef drawer, const char* text, const ZEKRect* rect), )
/* Index 54 of versions 4 and 5, the last of the five UTF-16 entries inserted ahead of the arrows.
   From here to GetPortOfWindow and the wrapped 8-bit text, a newer index is the older one plus
   five. */
#define ZEK_DRAWER_RIGHT_UNICODE(X) \
  X(DrawTextRightUnicode, void, (ZEKDrawerRef drawer, const char16_t* text, const ZEKRect* rect), )
/* These four can share a segment because no version puts anything between them: they are indexes
   50 to 53 in versions 2 and 3, and 55 to 58 in versions 4 and 5. An entry added in the middle
   would break the layout of all four tables. */
#define ZEK_DRAWER_ARROWS(X)                                           \
  X(DrawUpArrow, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )   \
  X(DrawDownArrow, void, (ZEKDrawerRef drawer, const ZEKRect* rect), ) \
  X(DrawLeftArrow, void, (ZEKDrawerRef drawer, const ZEKRect* rect), ) \
  X(DrawRightArrow, void, (ZEKDrawerRef drawer, const ZEKRect* rect), )
/* The creators: versions 2 to 4 without, version 5 with the option flags (non-zero: fonts are
   resolved for the Roman script). */
#define ZEK_DRAWER_CREATE_DEFAULT(X)                                                               \
  X(CreateDefault, ZEKDrawerRef, (struct OpaqueGrafPtr * port, const ZEKRect* rect, int32_t font), \
    0)
/* Takes index 59 in version 5, the same place CreateDefault has in version 4, but with one more
   parameter. A caller must therefore choose the signature by version, since the position does not
   tell the two apart. Their different names let both stand in the list of all entries, which is
   why that list has 72 entries while the largest table has 71. */
#define ZEK_DRAWER_CREATE(X) \
  X(Create, ZEKDrawerRef,    \
    (struct OpaqueGrafPtr * port, const ZEKRect* rect, int32_t font, uint32_t options), 0)
/* Indexes 55 to 57 in versions 2 and 3, and 60 to 62 in versions 4 and 5; DrawImageCentered at 57
   closes the version 2 table at 58 entries. A void entry has no neutral result, so its fourth
   argument is empty. The comma before the closing parenthesis has to stay, because without it X
   would receive three arguments instead of four. */
#define ZEK_DRAWER_DESTROY_AND_IMAGES(X)                                                \
  X(Destroy, void, (ZEKDrawerRef drawer), )                                             \
  X(DrawImage, void, (ZEKDrawerRef drawer, ZEKImageRef image, const ZEKPoint* point), ) \
  X(DrawImageCentered, void, (ZEKDrawerRef drawer, ZEKImageRef image, const ZEKRect* rect), )
/* Version 3 on. */
#define ZEK_DRAWER_PORTS_AND_WRAPPED(X)                                           \
  X(GetPortOfWindow, struct OpaqueGrafPtr*, (struct OpaqueWindowPtr * window), 0) \
  X(PassThroughHandle, void*, (void* first, void* second), 0)                     \
  X(NotImplemented, void, (void* first, void* second), )                          \
  X(DrawTextWrapped, void, (ZEKDrawerRef drawer, const ZEKRect* rect, const char* text), )
/* Index 67 of versions 4 and 5, right after DrawTextWrapped at 66. Both wrapped forms take the
   rectangle before the text, the reverse of the left, centered and right entries, so arguments
   cannot be copied over from those calls in the same order. */
#define ZEK_DRAWER_WRAPPED_UNICODE(X) \
  X(DrawTextWrappedUnicode, void,     \
    (ZEKDrawerRef drawer, const ZEKRect* rect, const char16_t* text), )
/* Separate from the ports and wrapped text because versions 4 and 5 put DrawTextWrappedUnicode in
   between. It is index 62, the last one, in version 3, and index 68 in versions 4 and 5. */
#define ZEK_DRAWER_UPDATE_RECT(X) X(GetUpdateRect, void, (ZEKDrawerRef drawer, ZEKRect * rect), )
/* Version 4 on. */
#define ZEK_DRAWER_WRAPPED_HEIGHT(X)                                                          \
  X(GetWrappedTextHeight, int32_t, (ZEKDrawerRef drawer, int32_t width, const char* text), 0) \
  X(GetWrappedTextHeightUnicode, int32_t,                                                     \
    (ZEKDrawerRef drawer, int32_t width, const char16_t* text), 0)

/* Every distinct entry once (72). */
#define ZEK_DRAWER_ALL_ENTRIES(X)  \
  ZEK_DRAWER_S0_44(X)              \
  ZEK_DRAWER_S45(X)                \
  ZEK_DRAWER_S46_47(X)             \
  ZEK_DRAWER_S48(X)                \
  ZEK_DRAWER_LEFT(X)               \
  ZEK_DRAWER_LEFT_UNICODE(X)       \
  ZEK_DRAWER_CENTERED(X)           \
  ZEK_DRAWER_CENTERED_UNICODE(X)   \
  ZEK_DRAWER_RIGHT(X)              \
  ZEK_DRAWER_RIGHT_UNICODE(X)      \
  ZEK_DRAWER_ARROWS(X)             \
  ZEK_DRAWER_CREATE_DEFAULT(X)     \
  ZEK_DRAWER_CREATE(X)             \
  ZEK_DRAWER_DESTROY_AND_IMAGES(X) \
  ZEK_DRAWER_PORTS_AND_WRAPPED(X)  \
  ZEK_DRAWER_WRAPPED_UNICODE(X)    \
  ZEK_DRAWER_UPDATE_RECT(X)        \
  ZEK_DRAWER_WRAPPED_HEIGHT(X)

/* The tables of each version. */
#define ZEK_DRAWER_V2(X)       \
  ZEK_DRAWER_S0_44(X)          \
  ZEK_DRAWER_S46_47(X)         \
  ZEK_DRAWER_LEFT(X)           \
  ZEK_DRAWER_CENTERED(X)       \
  ZEK_DRAWER_RIGHT(X)          \
  ZEK_DRAWER_ARROWS(X)         \
  ZEK_DRAWER_CREATE_DEFAULT(X) \
  ZEK_DRAWER_DESTROY_AND_IMAGES(X)
/* Version 2 is an exact prefix of version 3: indexes 0 to 57 are the same and five entries follow
   at 58 to 62, which gives 63. Any edit to the version 2 table therefore changes this one too. The
   segments are joined with no separator, so X must supply whatever its expansion needs between
   entries, such as the semicolon after a declaration. */
#define ZEK_DRAWER_V3(X) ZEK_DRAWER_V2(X) ZEK_DRAWER_PORTS_AND_WRAPPED(X) ZEK_DRAWER_UPDATE_RECT(X)
/* Versions 4 and 5, which differ only in their creator. */
#define ZEK_DRAWER_UNICODE_TABLE(X, CREATOR) \
  ZEK_DRAWER_S0_44(X)                        \
  ZEK_DRAWER_S45(X)                          \
  ZEK_DRAWER_S46_47(X)                       \
  ZEK_DRAWER_S48(X)                          \
  ZEK_DRAWER_LEFT(X)                         \
  ZEK_DRAWER_LEFT_UNICODE(X)                 \
  ZEK_DRAWER_CENTERED(X)                     \
  ZEK_DRAWER_CENTERED_UNICODE(X)             \
  ZEK_DRAWER_RIGHT(X)                        \
  ZEK_DRAWER_RIGHT_UNICODE(X)                \
  ZEK_DRAWER_ARROWS(X)                       \
  CREATOR(X)                                 \
  ZEK_DRAWER_DESTROY_AND_IMAGES(X)           \
  ZEK_DRAWER_PORTS_AND_WRAPPED(X)            \
  ZEK_DRAWER_WRAPPED_UNICODE(X)              \
  ZEK_DRAWER_UPDATE_RECT(X)                  \
  ZEK_DRAWER_WRAPPED_HEIGHT(X)
/* The creator segment is passed by its bare name. A function-like macro name with no parenthesis
   after it is not expanded, so it stays a name until the table body writes CREATOR(X) and places
   CreateDefault at index 59. Version 3 is not a prefix of this table, as the two part at index 45. */
#define ZEK_DRAWER_V4(X) ZEK_DRAWER_UNICODE_TABLE(X, ZEK_DRAWER_CREATE_DEFAULT)
/* Has the same 71 entries as version 4, with Create instead of CreateDefault at index 59. The
   counts in the version list below are written by hand, so an entry added to a shared segment
   means a new count for each version that uses the segment. */
#define ZEK_DRAWER_V5(X) ZEK_DRAWER_UNICODE_TABLE(X, ZEK_DRAWER_CREATE)

/* Every version with its entry count: X(version, count). */
#define ZEK_DRAWER_VERSIONS(X) X(2, 58) X(3, 63) X(4, 71) X(5, 71)
