// A host graphics manager for pixel tests: one port over the platform port it was made for,
// whose pixel-map draws copy the A, R, G, B bytes into that port, translated by the matrix. It
// keeps the translations and the first pixel of each map drawn.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include <kx/gm_suites.h>
#include <mac/MacWindows.h>
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>

#include "frame/ZEKHostSuites.h"

// Fills a suite table with captureless lambdas that reach the object through the static active_,
// so only one object may live at a time. A port made from a window or a platform port becomes an
// entry in targets_, matrix calls change that entry's translation, and a pixel-map draw is logged
// and then copied pixel by pixel. Path, clip and state calls do nothing.
class BlittingGraphicsManager {
 public:
  struct Draw {
    float tx, ty;
    ZEKPixelMap pixels;
    // Copied out because the kept pixel map still points at the caller's memory, which may be gone
    // when a test looks.
    std::array<uint8_t, 4> first;
  };

  // Installs the suite as the host's graphics manager for the object's life.
  BlittingGraphicsManager() : saved_(ZEKHostSuites::graphicsManager) {
    active_ = this;
    suite_.NewWindowPort = [](OpaqueWindowPtr* window, int32_t) {
      return active_->MakePort(GetWindowPort(window));
    };
    suite_.NewPortForPort = [](OpaqueGrafPtr* port, int32_t) { return active_->MakePort(port); };
    suite_.DisposePort = [](KGMPort) {};
    suite_.ReleaseCachedPort = [](KGMPort) {};
    suite_.BeginPath = [](KGMPort) {};
    suite_.ClosePath = [](KGMPort) {};
    suite_.MoveTo = [](KGMPort, float, float) {};
    suite_.LineTo = [](KGMPort, float, float) {};
    suite_.ClipToPath = [](KGMPort) {};
    suite_.SaveState = [](KGMPort) {};
    suite_.RestoreState = [](KGMPort) {};
    suite_.ConcatMatrix = [](KGMPort port, const KGMFloatMatrix* m) {
      Target& target = active_->TargetOf(port);
      // Adds to the translation, where SetMatrix replaces it: 10 followed by 5 gives 15 here and 5
      // there.
      target.tx += m->tx;
      target.ty += m->ty;
    };
    suite_.SetMatrix = [](KGMPort port, const KGMFloatMatrix* m) {
      Target& target = active_->TargetOf(port);
      target.tx = m->tx;
      target.ty = m->ty;
    };
    suite_.DrawPixelMap = [](KGMPort port, const ZEKPixelMap* pixels, const KGMFloatMatrix* matrix,
                             uint32_t) { active_->Blit(port, *pixels, *matrix); };
    ZEKHostSuites::graphicsManager = &suite_;
  }
  ~BlittingGraphicsManager() {
    ZEKHostSuites::graphicsManager = saved_;
    active_ = nullptr;
  }
  BlittingGraphicsManager(const BlittingGraphicsManager&) = delete;
  BlittingGraphicsManager& operator=(const BlittingGraphicsManager&) = delete;

  const std::vector<Draw>& Draws() const { return draws_; }

 private:
  // A port's platform port and the translation its matrix holds.
  struct Target {
    CGrafPtr port;
    float tx = 0, ty = 0;
  };

  KGMPort MakePort(CGrafPtr port) {
    targets_.push_back({port});
    // The handle is the entry's position counted from 1, so no port is null. Entries are not
    // removed, which keeps earlier handles valid.
    return reinterpret_cast<KGMPort>(targets_.size());
  }
  Target& TargetOf(KGMPort port) { return targets_.at(reinterpret_cast<uintptr_t>(port) - 1); }

  void Blit(KGMPort port, const ZEKPixelMap& pixels, const KGMFloatMatrix& matrix) {
    Draw draw{matrix.tx, matrix.ty, pixels, {}};
    // Reads four bytes whatever the map's size, so a map must hold at least one pixel.
    std::memcpy(draw.first.data(), pixels.base, draw.first.size());
    draws_.push_back(draw);
    const Target& target = TargetOf(port);
    // The cast drops the fraction after adding: 10.5 and 0.25 give 10.
    const int dh = static_cast<int>(target.tx + matrix.tx);
    const int dv = static_cast<int>(target.ty + matrix.ty);
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    // SetCPixel draws into the current port, so the target is made current and the caller's port
    // and device are put back afterwards.
    SetGWorld(target.port, nullptr);
    const auto* bytes = static_cast<const uint8_t*>(pixels.base);
    for (int v = 0; v < pixels.height; ++v) {
      for (int h = 0; h < pixels.width; ++h) {
        const uint8_t* p = bytes + v * pixels.rowBytes + h * 4;
        // Multiplying by 0x101 repeats the byte in both halves, so 0xFF becomes 0xFFFF. Byte 0,
        // the alpha, is not used.
        const RGBColor color{static_cast<uint16_t>(p[1] * 0x101),
                             static_cast<uint16_t>(p[2] * 0x101),
                             static_cast<uint16_t>(p[3] * 0x101)};
        SetCPixel(static_cast<short>(h + dh), static_cast<short>(v + dv), &color);
      }
    }
    SetGWorld(savedPort, savedDevice);
  }

  static inline BlittingGraphicsManager* active_ = nullptr;
  const KGMSuite2000* saved_;
  KGMSuite2000 suite_{};
  std::vector<Target> targets_;
  std::vector<Draw> draws_;
};
