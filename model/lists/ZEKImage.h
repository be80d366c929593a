#pragma once

#include <cstdint>

#include <kx/gm_suites.h>
#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "handles/VerifiableHandle.h"

class ZEKDrawer;

// An offscreen pixel image; its handle is its own address. Plug-ins write its pixels, lock its
// storage and draw into it with the drawer it lends; it draws itself into other drawers. The
// platform image supplies the storage; the pixel-map record and drawing through a drawer's
// pixel-map operation are built here. Locks and drawer loans nest and must pair.
class ZEKImage : public ZEKSpace::ImageHandle {
 public:
  // Creation kinds: the screen's depth drawn by a direct copy, or a deep (32-bit) image.
  static constexpr int32_t kScreenCompatible = 0;
  static constexpr int32_t kAlternate = 1;
  static constexpr int32_t kDeep = 8;
  // Options of the images plug-ins make; flags bit 0 adds kOptionFlagged.
  static constexpr uint32_t kDefaultOptions = 1;
  static constexpr uint32_t kOptionFlagged = 16;
  static constexpr uint32_t kFlagBit = 1;
  // A lock that failed, or unlocks that outran the locks.
  static constexpr KXErr kErrLockPair = kx::FourCCErr("Pair");

  ~ZEKImage() override = default;

  ZEKImageRef GetRef() {
    return static_cast<ZEKImageRef>(static_cast<void*>(static_cast<Tessel::Verifiable*>(this)));
  }

  // 0 on success, else the platform's error code.
  virtual KXErr Init(int32_t width, int32_t height, uint32_t options, int32_t kind) = 0;
  virtual int32_t GetWidth() const = 0;
  virtual int32_t GetHeight() const = 0;
  // Bytes per row, without the platform's flag bits.
  virtual int32_t GetRowBytes() const = 0;
  virtual int32_t GetDepth() const = 0;
  // Locks the storage; null when locking fails (nothing is then held).
  virtual void* LockPixels() = 0;
  virtual void UnlockPixels() = 0;
  // Locks and lends the image's one drawer; null when locking fails. Pair with ReleaseDrawer.
  virtual ZEKDrawer* AcquireDrawer() = 0;
  virtual void ReleaseDrawer() = 0;
  // Fills the record and locks the pixels once; pair with UnlockPixelMap.
  virtual void LockPixelMap(ZEKPixelMap& out);
  virtual void UnlockPixelMap();
  // 'PARM' for a point outside the image, else 0 or the locking error; on an error the colour
  // is left alone.
  virtual KXErr GetPixel(ZEKPoint point, ZEKRGBColor& out) = 0;
  virtual KXErr SetPixel(ZEKPoint point, const ZEKRGBColor& color) = 0;
  // Draws the image with its top-left at the drawer-local point; a null drawer draws nothing.
  virtual void Draw(ZEKDrawer* drawer, ZEKPoint point);
  virtual uint32_t GetOptions() const = 0;
  // The two words the host's graphics manager reads; null for some images.
  virtual const void* GetScaleRecord() const = 0;

  // A new platform image; Init's error is thrown as a Tessel::KXErrException and nothing leaks.
  static ZEKImage* Create(int32_t width, int32_t height, uint32_t options, int32_t kind,
                          uint32_t flags);
  // Screen compatible, options 1: shows without the host's graphics suites.
  static ZEKImage* CreateDefault(int32_t width, int32_t height);
  // Deep, options 1.
  static ZEKImage* CreateDeepDefault(int32_t width, int32_t height);

  // Screen-compatible images are drawn by a direct copy.
  bool IsBitmap() const { return isBitmap_ != 0; }

  // The icon that owns the image, null when none: plug-ins may not destroy or reuse it then.
  const void* GetOwner() const { return owner_; }
  // An owner of ours (an icon) takes the image, or gives it up with null.
  void SetOwner(const void* owner);
  // Told whenever an owner takes an image, so a layer above that listed the image as a
  // plug-in's to free at shutdown lets go of it.
  using OwnedObserver = void (*)(const ZEKImage* image);
  static void SetOwnedObserver(OwnedObserver observer) { ownedObserver_ = observer; }

 protected:
  ZEKImage() = default;

  uint8_t isBitmap_ = 0;

 private:
  const void* owner_ = nullptr;
  static inline OwnedObserver ownedObserver_ = nullptr;

  // The platform image, uninitialised; defined by the platform side.
  static ZEKImage* NewPlatformImage();
};
