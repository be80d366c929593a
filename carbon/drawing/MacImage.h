#pragma once

#include <cstdint>
#include <memory>

#include <mac/QDOffscreen.h>

#include "carbon/drawing/MacDrawer.h"
#include "model/lists/ZEKImage.h"

// The platform image: an offscreen graphics world. The first lock makes the world current and
// locks its pixels, the last unlock puts the previous world back. Screen-compatible images draw
// by a QuickDraw copy, the others through the host graphics manager's pixel-map drawing.
class MacImage final : public ZEKImage {
 public:
  // Most pixels either way, and most bytes per row the platform's flag bits leave.
  static constexpr int32_t kMaxSide = 32767;
  static constexpr int32_t kMaxRowBytes = 0x3FFF;

  MacImage();
  // Retires a drawer still lent and gives the world back, current world restored.
  ~MacImage() override;

  // Sizes 1 to kMaxSide and row bytes up to kMaxRowBytes, else paramErr.
  KXErr Init(int32_t width, int32_t height, uint32_t options, int32_t kind) override;
  // These four raise 'Parm' before a successful Init.
  int32_t GetWidth() const override;
  int32_t GetHeight() const override;
  int32_t GetRowBytes() const override;
  int32_t GetDepth() const override;
  void* LockPixels() override;
  void UnlockPixels() override { Unlock(); }
  ZEKDrawer* AcquireDrawer() override;
  void ReleaseDrawer() override;
  KXErr GetPixel(ZEKPoint point, ZEKRGBColor& out) override;
  KXErr SetPixel(ZEKPoint point, const ZEKRGBColor& color) override;
  void Draw(ZEKDrawer* drawer, ZEKPoint point) override;
  uint32_t GetOptions() const override { return options_; }
  // Null when the options are not 0.
  const void* GetScaleRecord() const override;

  // 'Pair' when the lock failed (nothing is then held) or unlocks outran locks, else 0.
  KXErr Lock();
  void Unlock();

  GWorldPtr GetWorld() const { return gworld_; }
  int32_t GetLockCount() const { return lockCount_; }
  int32_t GetDrawerCount() const { return drawerCount_; }

 private:
  // Raises 'Parm' without a world.
  PixMapHandle PixelMapOrThrow() const;
  bool Contains(ZEKPoint point) const;
  // The direct copy of a screen-compatible image into the drawer's port.
  void CopyInto(ZEKDrawer& drawer, ZEKPoint point);

  int32_t lockCount_ = 0;
  int32_t drawerCount_ = 0;
  std::unique_ptr<MacDrawer> drawer_;
  GWorldPtr gworld_ = nullptr;
  CGrafPtr savedPort_ = nullptr;
  GDHandle savedDevice_ = nullptr;
  // 1.0 and 0.0 as floats with the graphics manager, 1.0 in 16.16 with only its draw suite,
  // else zeros; fixed at construction.
  uint32_t scaleRecord_[2] = {0, 0};
  uint32_t options_ = 0;
};
