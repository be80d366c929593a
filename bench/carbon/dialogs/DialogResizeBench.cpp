// Resizing a shown platform dialog from 100 pixels square to a size within the screen and to the
// largest size, and drawing its update: time and the most bytes the pixel stores held should follow
// what is drawn, not the window's nominal size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "carbon/windows/RegionHolder.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "suites/PluginEntry.h"

namespace {

constexpr int16_t kStartSide = 100;

void BM_DialogResize(benchmark::State& state) {
  sim::Reset({});
  kxhost::Host host;
  KXPluginRef plugin = host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  host.Startup(plugin);
  host.ZEKStarted(plugin);
  ZEKDialog* dialog = nullptr;
  try {
    dialog = ZEKDialog::Create(plugin, "Bench", 0, 2, {}, 0, 0);
  } catch (const Tessel::KXErrException& e) {
    state.SkipWithError(("no dialog: " + std::to_string(e.Code())).c_str());
    return;
  }
  dialog->Show(true);
  const auto side = static_cast<int16_t>(state.range(0));
  dialog->Size(kStartSide, kStartSide);
  sim::ResetPixelBytesPeak();
  for (auto _ : state) {
    dialog->Size(kStartSide, kStartSide);
    dialog->Size(side, side);
    dialog->Update();
  }
  state.counters["pixel_bytes_peak"] = static_cast<double>(sim::HeldPixelBytes().peak);
  ZEKDialogList::Global().DeleteAll();
  DisposeRegionPool();
  host.Shutdown(plugin);
}
BENCHMARK(BM_DialogResize)->Arg(800)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
