/* Every entry of the image suite, in table order: X(Name, Result, (parameters), neutral result).
   No include guard: it is an X-macro list, expanded once per use. */

/* The creating entries of version 1, without flags. */
#define ZEK_IMAGE_I0V1(X) X(CreateWithoutFlags, ZEKImageRef, (int32_t width, int32_t height), 0)
#define ZEK_IMAGE_I14V1(X) \
  X(CreateAlternateWithoutFlags, ZEKImageRef, (int32_t width, int32_t height), 0)
#define ZEK_IMAGE_I15V1(X) \
  X(CreateScreenCompatibleWithoutFlags, ZEKImageRef, (int32_t width, int32_t height), 0)

/* The creating entries of version 2: flags bit 0 adds 16 to the image's options. */
#define ZEK_IMAGE_I0(X) X(Create, ZEKImageRef, (int32_t width, int32_t height, uint32_t flags), 0)
#define ZEK_IMAGE_I14(X) \
  X(CreateAlternate, ZEKImageRef, (int32_t width, int32_t height, uint32_t flags), 0)
#define ZEK_IMAGE_I15(X) \
  X(CreateScreenCompatible, ZEKImageRef, (int32_t width, int32_t height, uint32_t flags), 0)

/* The run both versions have from index 1 to 13. */
#define ZEK_IMAGE_I1_13(X)                                                                 \
  X(Destroy, void, (ZEKImageRef image), )                                                  \
  X(GetWidth, int32_t, (ZEKImageRef image), 0)                                             \
  X(GetHeight, int32_t, (ZEKImageRef image), 0)                                            \
  X(GetRowBytes, int32_t, (ZEKImageRef image), 0)                                          \
  X(GetDepth, int32_t, (ZEKImageRef image), 0)                                             \
  X(LockPixels, void*, (ZEKImageRef image), 0)                                             \
  X(UnlockPixels, void, (ZEKImageRef image), )                                             \
  X(AcquireDrawer, ZEKDrawerRef, (ZEKImageRef image), 0)                                   \
  X(ReleaseDrawer, void, (ZEKImageRef image), )                                            \
  X(LockPixelMap, void, (ZEKImageRef image, ZEKPixelMap * pixels), )                       \
  X(UnlockPixelMap, void, (ZEKImageRef image), )                                           \
  X(GetPixel, KXErr, (ZEKImageRef image, const ZEKPoint* point, ZEKRGBColor* color),       \
    ZEK_IMAGE_ERR_PARM)                                                                    \
  X(SetPixel, KXErr, (ZEKImageRef image, const ZEKPoint* point, const ZEKRGBColor* color), \
    ZEK_IMAGE_ERR_PARM)

/* Every entry exactly once: the newest table and version 1's creating entries. */
#define ZEK_IMAGE_ALL_ENTRIES(X) \
  ZEK_IMAGE_V2(X) ZEK_IMAGE_I0V1(X) ZEK_IMAGE_I14V1(X) ZEK_IMAGE_I15V1(X)

/* The tables of each version. */
#define ZEK_IMAGE_V1(X) ZEK_IMAGE_I0V1(X) ZEK_IMAGE_I1_13(X) ZEK_IMAGE_I14V1(X) ZEK_IMAGE_I15V1(X)
#define ZEK_IMAGE_V2(X) ZEK_IMAGE_I0(X) ZEK_IMAGE_I1_13(X) ZEK_IMAGE_I14(X) ZEK_IMAGE_I15(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_IMAGE_VERSIONS(X) X(1, 16) X(2, 16)
