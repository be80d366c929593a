// A 32 x 32 PNG icon drawn from its 'PNGI' resource, loaded for every drawing, against the same
// icon loaded once and drawn from the cache.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/QDOffscreen.h>
#include <sim/sim.h>

#include "bench/support/HostedClient.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/drawing/OwnPictureResources.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"

namespace {

// Compares two ways of drawing the same icon: by resource ID for every drawing, and through an
// icon object created once before timing starts. Both benchmarks use the same fixture, which
// stores an encoded PNG in the client's resource file and makes an offscreen world current. Both
// draw at the same point and in batches of the same size, so their item rates can be compared
// directly.
constexpr int16_t kIconID = 500;
constexpr int kDrawings = 1000;

// The client has the icon, a 32 x 32 gradient; a 64 x 64 graphics world is current.
class IconWorld {
 public:
  IconWorld() {
    std::vector<uint32_t> pixels(32 * 32);
    // Opaque pixels whose colour changes with the index: pixel 1 is 0xFF010203. From index 255 on
    // the product exceeds 24 bits, and the mask keeps the overflow out of the alpha byte: pixel
    // 255 becomes 0xFF0100FD.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010203u & 0xFFFFFFu);
    // The resource has to be in the client's file before either benchmark asks for it by this ID.
    hosted_.host()
        .ResourceFile(hosted_.Client())
        .Add(kx::FourCC("PNGI"), kIconID, EncodeOwnPNG(32, 32, pixels));
    const Rect bounds{0, 0, 64, 64};
    NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0);
    SetGWorld(world_, nullptr);
  }
  // The graphics world goes first, while the host is still up.
  ~IconWorld() {
    DisposeGWorld(world_);
    hosted_.ShutDown();
  }
  IconWorld(const IconWorld&) = delete;
  IconWorld& operator=(const IconWorld&) = delete;

  KXPluginRef Client() const { return hosted_.Client(); }
  GWorldPtr World() const { return world_; }

 private:
  bench_support::HostedClient hosted_;
  GWorldPtr world_ = nullptr;
};

void BM_DrawResourceIcon(benchmark::State& state) {
  IconWorld world;
  MacDrawer drawer(world.World(), {0, 0, 64, 64}, 0, false, DrawerPort::kMakeCurrent,
                   DrawerClip::kAnywhere);
  // One iteration is a whole batch of drawings, which is why the item count below multiplies by
  // the batch size.
  for (auto _ : state)
    for (int i = 0; i < kDrawings; ++i)
      drawer.DrawResourceIcon(world.Client(), kIconID, {8, 8}, 0);
  state.SetItemsProcessed(state.iterations() * kDrawings);
}
BENCHMARK(BM_DrawResourceIcon)->Unit(benchmark::kMillisecond);

void BM_DrawCachedIcon(benchmark::State& state) {
  IconWorld world;
  MacDrawer drawer(world.World(), {0, 0, 64, 64}, 0, false, DrawerPort::kMakeCurrent,
                   DrawerClip::kAnywhere);
  // Loaded outside the timed loop, so only the drawing is measured.
  const std::unique_ptr<ZEKIcon> icon = CreateMacIconFromPicture(world.Client(), kIconID, "");
  // Without this check a failed load would be timed as a very fast drawing. After SkipWithError
  // the loop below runs no iterations.
  if (!icon->HasIcon()) state.SkipWithError("the icon did not load");
  for (auto _ : state)
    for (int i = 0; i < kDrawings; ++i)
      drawer.DrawIcon(icon.get(), {8, 8}, 0);
  state.SetItemsProcessed(state.iterations() * kDrawings);
}
BENCHMARK(BM_DrawCachedIcon)->Unit(benchmark::kMillisecond);

}  // namespace
