/* Every entry of the image suite, once: X(Name, Result, (parameters), neutral result). No include
   guard: it is an X-macro list, expanded once per use. */

#define RYX_IMAGE_G0_6(X)                                                                      \
  X(Create, KXErr,                                                                             \
    (RYXImageRef * image, int32_t format, uint32_t width, uint32_t height, uint32_t extra), 0) \
  X(Destroy, KXErr, (RYXImageRef image), 0)                                                    \
  X(AddImage, KXErr, (RYXImageRef image, uint32_t id, uintptr_t data), 0)                      \
  X(RemoveImage, KXErr, (RYXImageRef image, uint32_t id), 0)                                   \
  X(GetHeight, KXErr, (RYXImageRef image, uint32_t * height), 0)                               \
  X(GetWidth, KXErr, (RYXImageRef image, uint32_t * width), 0)                                 \
  X(HasImage, KXErr, (RYXImageRef image, uint32_t id, RYXBool * has), 0)

#define RYX_IMAGE_V2(X) RYX_IMAGE_G0_6(X)
#define RYX_IMAGE_ALL_ENTRIES(X) RYX_IMAGE_V2(X)

/* Every version with its entry count: X(version, count). */
#define RYX_IMAGE_VERSIONS(X) X(2, 7)
