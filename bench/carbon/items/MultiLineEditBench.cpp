// What a multi-line TextEdit edit does after every key: laying out its text again and bringing
// its scroll bar to the new line count, with 100 lines and with 10^4 (the cost should grow with
// the text, no faster).
#include <benchmark/benchmark.h>

#include <string>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "carbon/items/MacTextEditMultiLine.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "suites/PluginEntry.h"

namespace {

std::string Lines(int64_t count) {
  std::string text;
  for (int64_t i = 0; i < count; ++i)
    text += "x\r";
  return text;
}

void BM_MultiLineKeyLayout(benchmark::State& state) {
  sim::Reset({});
  kxhost::Host host;
  KXPluginRef plugin = host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  host.Startup(plugin);
  host.ZEKStarted(plugin);
  try {
    ZEKDialog* dialog = ZEKDialog::Create(plugin, "Bench", 0, 2, {}, 0, 0);
    auto* edit = dynamic_cast<MacTextEditMultiLine*>(
        dialog->CreateItem(1, MacTextEditMultiLine::kTypeName, {10, 10, 80, 150}, {}, 0, 0));
    if (edit == nullptr || edit->UsesMLTE()) {
      state.SkipWithError("no multi-line TextEdit edit");
    } else {
      edit->SetMaxTextLength(32767);
      edit->SetText(ZEKString(Lines(state.range(0)).c_str()));
      for (auto _ : state) {
        TECalText(edit->GetTEHandle());
        edit->UpdateScrollBar();
      }
      state.counters["lines"] = edit->GetLineCount();
    }
  } catch (const Tessel::KXErrException& e) {
    state.SkipWithError(("no dialog: " + std::to_string(e.Code())).c_str());
  }
  ZEKDialogList::Global().DeleteAll();
  DisposeRegionPool();
  host.Shutdown(plugin);
}
BENCHMARK(BM_MultiLineKeyLayout)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
