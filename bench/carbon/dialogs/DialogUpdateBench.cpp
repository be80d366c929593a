// A full update of a shown dialog with 200 items: erasing the pending area, the dialog's redraw
// and the visit of every item against the visible region.
#include <benchmark/benchmark.h>

#include <string>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/KXErrException.h"
#include "frame/ZEKPlugin.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKItemFactory.h"
#include "suites/PluginEntry.h"

namespace {

// Times what a dialog spends on an update when its items draw nothing themselves. The benchmark
// resets the simulated world, starts the plug-in in a host, registers an item type whose drawing
// overrides are empty, and fills one dialog with items of that type. Each timed pass marks areas
// as pending and then updates, so the work repeats in full. The dialogs and the region pool are
// released while the host is still running, and the plug-in is shut down last.
constexpr const char* kItemType = "ZEK Bench Item Type";

// An item that draws nothing, so the bench measures the dialog's own work.
class QuietItem : public ZEKItem {
 public:
  explicit QuietItem(const ZEKItemFactory::Arguments& a)
      : ZEKItem(&a.dialog, a.id, a.typeName, a.bounds, a.init, a.userData, a.options) {}
  // Called here rather than left to the base destructor: while this body runs the object is still
  // a QuietItem, so virtual calls made during the teardown reach the overrides below.
  ~QuietItem() override { BeginDestroy(); }
  static ZEKItem* Make(const ZEKItemFactory::Arguments& a) { return new QuietItem(a); }

  void Redraw() override {}
  void Invalidate() override {}
  void InvalidateRect(const ZEKRect&) override {}
  void Update() override {}
  OpaqueWindowPtr* GetWindowRef() const override { return window_; }
  void SetWindowRef(OpaqueWindowPtr* window) override { window_ = window; }
  void PlaceToolTip(ZEKPoint&, ZEKPoint) override {}
  bool IsDialogWindowInFront() const override { return true; }

 protected:
  void ApplyCursor(uintptr_t, int32_t) override {}

 private:
  OpaqueWindowPtr* window_ = nullptr;
};

void BM_DialogUpdate(benchmark::State& state) {
  sim::Reset({});
  kxhost::Host host;
  KXPluginRef plugin = host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  // The platform's own floating window: the palette frame is not what is measured.
  host.HostInit().options = 0x1000;
  host.Startup(plugin);
  host.ZEKStarted(plugin);
  // Has to precede the CreateItem calls below, which ask for the type by this name.
  ZEKItemFactory::Model().Register(kItemType, &QuietItem::Make);
  MacDialog* dialog = nullptr;
  try {
    dialog = static_cast<MacDialog*>(ZEKDialog::Create(plugin, "Bench", 0, 2, {}, 0, 0));
  } catch (const Tessel::KXErrException& e) {
    state.SkipWithError(("no dialog: " + std::to_string(e.Code())).c_str());
    return;
  }
  // 600 high and 800 wide, so 20 columns of 40 fill the width exactly. Rows are 30 apart, so with
  // 800 items those from index 400 on start at 600 or lower, past the bottom edge.
  dialog->SetBoundsRect({40, 40, 640, 840});
  dialog->Show(true);
  const auto count = static_cast<int16_t>(state.range(0));
  for (int16_t i = 0; i < count; ++i) {
    // Item 45 falls in row 2, column 5, so top is 60 and left is 200. At 25 by 35 it leaves a gap
    // of 5 to its neighbours.
    const int16_t top = static_cast<int16_t>((i / 20) * 30);
    const int16_t left = static_cast<int16_t>((i % 20) * 40);
    dialog->CreateItem(i + 1, kItemType,
                       {top, left, static_cast<int16_t>(top + 25), static_cast<int16_t>(left + 35)},
                       {}, 0, 0);
  }
  for (auto _ : state) {
    // Repeated in every pass, so that each Update has a pending area to work on.
    dialog->Invalidate();
    dialog->InvalidateWindowRect({0, 0, 100, 100});
    dialog->Update();
  }
  state.SetComplexityN(state.range(0));
  ZEKDialogList::Global().DeleteAll();
  DisposeRegionPool();
  host.Shutdown(plugin);
}
BENCHMARK(BM_DialogUpdate)->Arg(50)->Arg(200)->Arg(800)->Complexity(benchmark::oN);

}  // namespace
