// A press on a popup menu of N entries, which builds its menu afresh, pops it up and activates
// the chosen entry, against a bare menu of the same N items built with NewMenu and AppendMenu and
// popped up the same way.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include <kxhost/Host.h>
#include <mac/Menus.h>
#include <sim/Menus.h>
#include <sim/sim.h>

#include "carbon/items/MacPopupMenu.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKMenuList.h"
#include "suites/PluginEntry.h"
#include "tests/support/TestTracker.h"

namespace {

// Both benchmarks use the same item texts and the same prepared choice, so the gap between their
// times is what the dialog manager adds around the Menu Manager calls. The first starts the
// plug-in and fills the popup's list once, outside the loop, and times the presses alone. The
// second needs no plug-in and times the building, pop-up and disposal of a menu.
constexpr int kIterations = 50;

std::string EntryText(int64_t i) {
  return "Entry " + std::to_string(i);
}

void BM_PopupMenuTrack(benchmark::State& state) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  kxhost::Host host;
  KXPluginRef zek = host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  if (host.Startup(zek) != 0) {
    state.SkipWithError("start-up failed");
    return;
  }
  ZEKDialog* dialog = ZEKDialog::Create(zek, "Bench", 0, 1, {}, 0, 0);
  auto* popup = dynamic_cast<MacPopupMenu*>(
      dialog->CreateItem(1, ZEKPopupMenu::kTypeName, {10, 10, 30, 30}, {}, 0, 0));
  for (int64_t i = 1; i <= state.range(0); ++i)
    popup->GetList()->InsertEntry(-1)->SetText(ZEKString(EntryText(i).c_str()));
  TestTracker tracker;
  uint32_t time = 0;
  for (auto _ : state) {
    // The choice must be set before the press, because the menu is popped up and answered while
    // the press runs.
    sim::AnswerPopUp(ZEKMenuList::kMenuID, 1);
    tracker.Press(*popup, {5, 5}, ++time);
    // A press can end with nothing tracked; where an object is still held, tracking ends here so
    // the next press starts afresh.
    if (tracker.GetObject() != nullptr) tracker.EndTracking();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ZEKDialogList::Global().DeleteAll();
  host.Shutdown(zek);
}
// With the count fixed, both benchmarks build equally many menus: 50 runs of 10000 entries process
// 500000 items.
BENCHMARK(BM_PopupMenuTrack)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(kIterations);

void BM_BareMenuPopUp(benchmark::State& state) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  static const unsigned char kTitle[] = {0};
  for (auto _ : state) {
    MenuRef menu = NewMenu(ZEKMenuList::kMenuID, kTitle);
    for (int64_t i = 1; i <= state.range(0); ++i) {
      const std::string text = EntryText(i);
      // AppendMenu takes a Pascal string, length byte first: "Entry 10000" stores 11 in item[0]
      // and its characters in item[1] to item[11].
      unsigned char item[256] = {static_cast<unsigned char>(text.size())};
      text.copy(reinterpret_cast<char*>(item + 1), text.size());
      AppendMenu(menu, item);
    }
    sim::AnswerPopUp(ZEKMenuList::kMenuID, 1);
    benchmark::DoNotOptimize(PopUpMenuSelect(menu, 40, 40, 0));
    DisposeMenu(menu);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareMenuPopUp)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(kIterations);

}  // namespace
