// Filling an item group of 10^4 members: from a 'DLOG' and its 'DITL', against the same group
// filled item by item the way CreateItemInGroup does (create in the dialog, then join), and the
// joins alone with their duplicate-id check.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "carbon/dialogs/DialogResources.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/PluginEntry.h"

namespace {

constexpr int16_t kGroupID = 700;
constexpr ResType kDialogType = kx::FourCC("DLOG");
constexpr ResType kItemListType = kx::FourCC("DITL");

void NothingToPrepare(ZEKDialog&, int32_t) {}

ZEKRect MemberBounds(int32_t position) {
  const auto top = static_cast<int16_t>(position % 500);
  return {top, 10, static_cast<int16_t>(top + 10), 40};
}

ZEKItem* CreateMember(ZEKDialog& dialog, int32_t position) {
  return dialog.CreateItem(kGroupID + position, ZEKItemType::kFrame, MemberBounds(position), {}, 0,
                           0);
}

// Runs body(dialog, members) once per iteration in a fresh document dialog; prepare(dialog,
// members) before it, untimed.
template <typename Body, typename Prepare>
void RunInDialog(benchmark::State& state, Body body, Prepare prepare) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  sim::Reset(config);
  kxhost::Host host;
  KXPluginRef zek = host.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  if (host.Startup(zek) != 0) {
    state.SkipWithError("start-up failed");
    return;
  }
  const auto members = static_cast<int32_t>(state.range(0));
  std::vector<sim::DialogItem> items;
  for (int32_t i = 0; i < members; ++i) {
    const auto top = static_cast<int16_t>(i % 500);
    items.push_back(
        sim::TextItem(kUserItemKind, {top, 10, static_cast<int16_t>(top + 10), 40}, ""));
  }
  host.ResourceFile(zek)
      .Add(kDialogType, kGroupID, sim::DialogTemplate({40, 40, 600, 800}, kGroupID, "Group"))
      .Add(kItemListType, kGroupID, sim::DialogItemList(items));
  for (auto _ : state) {
    state.PauseTiming();
    ZEKDialog* dialog = ZEKDialog::Create(zek, "Bench", 0, 1, {}, 0, 0);
    prepare(*dialog, members);
    state.ResumeTiming();
    benchmark::DoNotOptimize(body(*dialog, members));
    state.PauseTiming();
    dialog->Destroy();
    ZEKDialogList::Global().DeleteAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * members);
  host.Shutdown(zek);
}

void BM_GroupFromItemList(benchmark::State& state) {
  RunInDialog(
      state,
      [](ZEKDialog& dialog, int32_t) { return dialog.CreateItemGroupFromResource(kGroupID, 0, 0); },
      &NothingToPrepare);
}
BENCHMARK(BM_GroupFromItemList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The baseline: the same user items, one CreateItem and one join each.
void BM_GroupItemByItem(benchmark::State& state) {
  RunInDialog(
      state,
      [](ZEKDialog& dialog, int32_t members) {
        ZEKItem* group = dialog.CreateItem(kGroupID, ZEKItemType::kItemGroup, {}, {}, 0, 0);
        for (int32_t position = 1; position <= members; ++position)
          group->AddItem(CreateMember(dialog, position));
        return group;
      },
      &NothingToPrepare);
}
BENCHMARK(BM_GroupItemByItem)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The joins alone, with their duplicate-id check, into a group of the items made beforehand.
void BM_GroupJoinsOnly(benchmark::State& state) {
  RunInDialog(
      state,
      [](ZEKDialog& dialog, int32_t members) {
        ZEKItem* group = dialog.GetItem(kGroupID);
        for (int32_t position = 1; position <= members; ++position)
          group->AddItem(dialog.GetItem(kGroupID + position));
        return group;
      },
      [](ZEKDialog& dialog, int32_t members) {
        dialog.CreateItem(kGroupID, ZEKItemType::kItemGroup, {}, {}, 0, 0);
        for (int32_t position = 1; position <= members; ++position)
          CreateMember(dialog, position);
      });
}
BENCHMARK(BM_GroupJoinsOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
