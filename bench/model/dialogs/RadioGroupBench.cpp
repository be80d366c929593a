// Turning a radio group's other members off: one button of 100 (and of 1,000) turned on, the
// walk over a copy of the members with the membership checked at each.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <kxhost/Host.h>

#include "frame/ZEKPlugin.h"
#include "model/dialogs/RadioGroup.h"
#include "suites/PluginEntry.h"
#include "tests/support/TestModelDialog.h"
#include "tests/support/TestModelRadio.h"

namespace {

constexpr const char* kType = "ZEK Bench Radio Type";

void BM_TurnOffOthers(benchmark::State& state) {
  kxhost::Host host;
  const KXPluginRef zek =
      host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  host.Startup(zek);
  TestModelDialog::Install();
  ZEKItemFactory::Model().Register(kType, &TestModelRadio::Make);
  ZEKDialog* dialog = TestModelDialog::New(zek, "Bench", 2);
  RadioGroup* group = dialog->AddRadioGroup();
  TestModelRadio* first = nullptr;
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* radio = static_cast<TestModelRadio*>(dialog->CreateItem(0, kType, {}, {}, 0, 0));
    if (first == nullptr) first = radio;
    group->AddButton(radio);
  }
  TestModelDialog::Take();
  for (auto _ : state) {
    group->TurnOffOthers(first);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
  dialog->Destroy();
  TestModelDialog::Take();
  ZEKDialog::SetFactory(nullptr);
  host.Shutdown(zek);
}
BENCHMARK(BM_TurnOffOthers)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
