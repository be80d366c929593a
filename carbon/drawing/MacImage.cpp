/*
 * Keeps an image's pixels in an offscreen graphics world and reaches them through counted locks.
 * Init creates the world; from then on pixel access, lent drawers and raw pixel addresses all pass
 * through Lock and Unlock. QuickDraw calls act on the current port, so they belong between those
 * two. Each successful Lock needs one Unlock, because the caller's port and device come back only
 * when the count returns to 0.
 */
#include "carbon/drawing/MacImage.h"

#include <cstring>

#include <mac/MacErrors.h>

#include "carbon/windows/ColorPatternState.h"
#include "carbon/windows/GWorldSaver.h"
#include "carbon/windows/MacRect.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKHostSuites.h"

namespace {

constexpr int32_t kDrawerFont = 2;
constexpr int32_t kDeepDepth = 32;
constexpr int32_t kShallowDepth = 1;
constexpr RGBColor kWhiteRGB{0xFFFF, 0xFFFF, 0xFFFF};

// Without a main device the deepest depth is assumed, which makes the row check in Init its
// strictest.
int32_t ScreenDepth() {
  const GDHandle main = GetMainDevice();
  if (main == nullptr || *main == nullptr || (*main)->gdPMap == nullptr) return kDeepDepth;
  return GetPixDepth((*main)->gdPMap);
}

// Rows are padded to whole 32-bit words: 33 pixels at depth 1 give (33 + 31) / 32 * 4 = 8 bytes.
int64_t RowBytesFor(int32_t width, int32_t depth) {
  return (int64_t{width} * depth + 31) / 32 * 4;
}

}  // namespace

ZEKImage* ZEKImage::NewPlatformImage() {
  return new MacImage;
}

MacImage::MacImage() {
  if (ZEKHostSuites::graphicsManager != nullptr) {
    const float one = 1.0f;
    // The float's bits are copied, not its value converted: 1.0f is stored as 0x3F800000.
    std::memcpy(&scaleRecord_[0], &one, sizeof one);
  } else if (ZEKHostSuites::graphicsDraw != nullptr) {
    scaleRecord_[0] = 65536;
  }
}

MacImage::~MacImage() {
  // A lent drawer dies with the image, so its handle goes stale instead of pointing at a dead
  // world.
  drawer_.reset();
  drawerCount_ = 0;
  if (gworld_ == nullptr) return;
  // Every lock still held ends here, so the saved world is current again before ours goes.
  if (lockCount_ > 0) {
    // With the count set to 1 a single Unlock is the last one, however many locks were
    // outstanding.
    lockCount_ = 1;
    Unlock();
  }
  DisposeGWorld(gworld_);
  gworld_ = nullptr;
}

KXErr MacImage::Init(int32_t width, int32_t height, uint32_t options, int32_t kind) {
  if (gworld_ != nullptr) return paramErr;
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return paramErr;
  const bool bitmap = kind == kScreenCompatible;
  // Depth 0 lets NewGWorld choose a depth from the screens, so the row check below uses the main
  // screen's depth instead. At depth 32 a width of 4095 needs 16380 bytes and passes, while 4096
  // needs 16384 and is refused.
  const int32_t depth = bitmap ? 0 : (options != 0 ? kDeepDepth : kShallowDepth);
  // Wider rows would reach the flag bits of the platform's row bytes.
  if (RowBytesFor(width, bitmap ? ScreenDepth() : depth) > kMaxRowBytes) return paramErr;
  isBitmap_ = bitmap ? 1 : 0;
  options_ = options;
  const Rect bounds{0, 0, static_cast<short>(height), static_cast<short>(width)};
  GWorldPtr world = nullptr;
  const QDErr result = NewGWorld(&world, static_cast<short>(depth), &bounds, nullptr, nullptr, 0);
  // After a failure gworld_ is still null, so Init can be called again.
  if (result != noErr) return result;
  gworld_ = world;
  return kErrNone;
}

PixMapHandle MacImage::PixelMapOrThrow() const {
  const PixMapHandle pixels = gworld_ == nullptr ? nullptr : GetPortPixMap(gworld_);
  if (pixels == nullptr) throw Tessel::KXErrException(kErrParameter);
  return pixels;
}

int32_t MacImage::GetWidth() const {
  Rect bounds{};
  GetPixBounds(PixelMapOrThrow(), &bounds);
  return bounds.right - bounds.left;
}

int32_t MacImage::GetHeight() const {
  Rect bounds{};
  GetPixBounds(PixelMapOrThrow(), &bounds);
  return bounds.bottom - bounds.top;
}

int32_t MacImage::GetRowBytes() const {
  // The mask keeps the low 14 bits and drops the flag bits that a pixel map carries in its row
  // bytes.
  return static_cast<int32_t>(GetPixRowBytes(PixelMapOrThrow()) & kMaxRowBytes);
}

int32_t MacImage::GetDepth() const {
  return GetPixDepth(PixelMapOrThrow());
}

KXErr MacImage::Lock() {
  // Nested locks only count. After one unlock too many the count is -1, so the next Lock brings it
  // to 0, skips this block and reports the mismatch.
  if (lockCount_++ == 0) {
    GetGWorld(&savedPort_, &savedDevice_);
    const PixMapHandle pixels = gworld_ == nullptr ? nullptr : GetPortPixMap(gworld_);
    if (pixels != nullptr) SetGWorld(gworld_, nullptr);
    if (pixels == nullptr || !::LockPixels(pixels)) {
      // Nothing is held: the world that was current stays so.
      lockCount_ = 0;
      if (pixels != nullptr) SetGWorld(savedPort_, savedDevice_);
      return kErrLockPair;
    }
    Rect bounds{};
    GetPortBounds(gworld_, &bounds);
    // ClipRect changes the current port, which is this world by now; before SetGWorld it would
    // have changed the caller's clip.
    ClipRect(&bounds);
  }
  return lockCount_ > 0 ? kErrNone : kErrLockPair;
}

void MacImage::Unlock() {
  // The world is let go only when the count falls to exactly 0; an Unlock without a lock takes it
  // to -1 and does nothing else.
  if (--lockCount_ != 0) return;
  ::UnlockPixels(GetPortPixMap(gworld_));
  SetGWorld(savedPort_, savedDevice_);
}

// The address is good while the lock is held. A null from a failed lock holds nothing and must not
// be paired with UnlockPixels.
void* MacImage::LockPixels() {
  if (Lock() != kErrNone) return nullptr;
  return GetPixBaseAddr(GetPortPixMap(gworld_));
}

ZEKDrawer* MacImage::AcquireDrawer() {
  // Overlapping loans share one drawer: the first builds it once the world is current, later ones
  // take another lock and get the same pointer.
  if (Lock() == kErrNone && drawer_ == nullptr) {
    const ZEKRect bounds{0, 0, static_cast<int16_t>(GetHeight()), static_cast<int16_t>(GetWidth())};
    try {
      drawer_ = std::make_unique<MacDrawer>(gworld_, bounds, kDrawerFont, false,
                                            DrawerPort::kKeepCurrent, DrawerClip::kAnywhere);
    } catch (...) {
      // No loan was made: the lock taken for it goes too.
      Unlock();
      throw;
    }
  }
  ++drawerCount_;
  return drawer_.get();
}

void MacImage::ReleaseDrawer() {
  // The last loan's drawer goes before its lock, so it is destroyed while its world is still
  // current.
  if (--drawerCount_ == 0) drawer_.reset();
  Unlock();
}

bool MacImage::Contains(ZEKPoint point) const {
  // Width and height are exclusive: in an image 16 wide, h = 15 is inside and 16 is not. Without a
  // world GetWidth throws, but a negative coordinate returns false before that.
  return point.h >= 0 && point.v >= 0 && point.h < GetWidth() && point.v < GetHeight();
}

KXErr MacImage::GetPixel(ZEKPoint point, ZEKRGBColor& out) {
  if (!Contains(point)) return kErrToolkitParameter;
  if (const KXErr locked = Lock(); locked != kErrNone) return locked;
  RGBColor color{};
  // GetCPixel reads from the current port, so the lock is needed to select this world as well as
  // to hold its pixels.
  GetCPixel(point.h, point.v, &color);
  Unlock();
  out = {color.red, color.green, color.blue};
  return kErrNone;
}

KXErr MacImage::SetPixel(ZEKPoint point, const ZEKRGBColor& color) {
  if (!Contains(point)) return kErrToolkitParameter;
  if (const KXErr locked = Lock(); locked != kErrNone) return locked;
  const RGBColor pixel{color.red, color.green, color.blue};
  SetCPixel(point.h, point.v, &pixel);
  Unlock();
  return kErrNone;
}

void MacImage::Draw(ZEKDrawer* drawer, ZEKPoint point) {
  if (drawer == nullptr) return;
  if (IsBitmap()) {
    CopyInto(*drawer, point);
  } else {
    ZEKImage::Draw(drawer, point);
  }
}

void MacImage::CopyInto(ZEKDrawer& drawer, ZEKPoint point) {
  if (gworld_ == nullptr) return;
  GrafPtr target = drawer.GetPort();
  // A drawer without a port of its own draws into the current one.
  if (target == nullptr) GetPort(&target);
  const GWorldSaver world(target, GetGDevice());
  // CopyBits tints what it copies with the port's foreground and background colours; black on
  // white leaves the pixels as they are.
  const ColorPatternState colors(kBlackRGB, kWhiteRGB);
  Rect source{};
  GetPortBounds(gworld_, &source);
  ZEKPoint origin{};
  drawer.GetPortOrigin(origin);
  const short left = static_cast<short>(point.h + origin.h);
  const short top = static_cast<short>(point.v + origin.v);
  // The destination has the source's size, so nothing is scaled: a 32 x 16 image with left 13 and
  // top 24 ends at right 45 and bottom 40.
  const Rect destination{top, left, static_cast<short>(top + source.bottom - source.top),
                         static_cast<short>(left + source.right - source.left)};
  CopyBits(GetPortBitMapForCopyBits(gworld_), GetPortBitMapForCopyBits(target), &source,
           &destination, srcCopy, nullptr);
}

const void* MacImage::GetScaleRecord() const {
  return options_ != 0 ? nullptr : static_cast<const void*>(scaleRecord_);
}
