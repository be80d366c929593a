// Menu lists against a bare NewMenu/AppendMenu build of the same menu in the same run: a flat
// menu built and measured, a popup list redrawn (one menu rebuild per draw) and the sizes of a
// hierarchical list (its whole tree built and disposed per query). Live menus are counted after
// the loop; they stay at the baseline.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <kxhost/Host.h>
#include <mac/Menus.h>
#include <sim/sim.h>

#include "carbon/items/MacHierarchyMenuList.h"
#include "carbon/items/MacMenuList.h"
#include "carbon/items/MacPopupList.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKListEntry.h"
#include "suites/PluginEntry.h"

namespace {

// The plug-in started in a fresh world, with one shown dialog; shut down at the end.
class MenuWorld {
 public:
  MenuWorld() {
    sim::WorldConfig config;
    config.keepTombstones = false;
    sim::Reset(config);
    zek_ = host_.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
    started_ = host_.Startup(zek_) == 0;
    if (!started_) return;
    dialog_ = ZEKDialog::Create(zek_, "Bench", 0, 1, {}, 0, 0);
    dialog_->Show(true);
    // The host's menu bar is made on first use: before anything is counted.
    sim::MenuBar();
  }
  ~MenuWorld() {
    if (!started_) return;
    ZEKDialogList::Global().DeleteAll();
    host_.Shutdown(zek_);
  }
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  bool Started() const { return started_; }
  ZEKDialog& Dialog() { return *dialog_; }

 private:
  kxhost::Host host_;
  KXPluginRef zek_ = nullptr;
  bool started_ = false;
  ZEKDialog* dialog_ = nullptr;
};

std::string EntryText(int32_t i) {
  return "Entry " + std::to_string(i);
}

void Fill(ZEKList& list, int32_t count) {
  const ZEKList::BulkChange bulk(list);
  for (int32_t i = 0; i < count; ++i)
    list.InsertEntry(i)->SetText(ZEKString(EntryText(i).c_str()));
}

// The same texts appended one by one to a bare menu.
MenuRef BareMenu(int32_t count, int16_t id = 1) {
  static const unsigned char kTitle[] = {0};
  MenuRef menu = NewMenu(id, kTitle);
  for (int32_t i = 0; i < count; ++i) {
    const std::string text = EntryText(i);
    Str255 item{static_cast<unsigned char>(text.size())};
    text.copy(reinterpret_cast<char*>(item + 1), text.size());
    AppendMenu(menu, item);
  }
  return menu;
}

void CountLiveMenus(benchmark::State& state, std::size_t before) {
  state.counters["menus left"] =
      static_cast<double>(sim::LiveCount(sim::ObjectKind::Menu) - before);
}

void BM_FlatMenuBuildAndMeasure(benchmark::State& state) {
  MenuWorld world;
  if (!world.Started()) return state.SkipWithError("start-up failed");
  const auto count = static_cast<int32_t>(state.range(0));
  MacMenuList* list = CreateMacMenuList(nullptr);
  Fill(*list, count);
  const std::size_t before = sim::LiveCount(sim::ObjectKind::Menu);
  for (auto _ : state) {
    MenuRef menu = list->BuildMenu();
    CalcMenuSize(menu);
    benchmark::DoNotOptimize(GetMenuHeight(menu));
    DisposeMenu(menu);
  }
  CountLiveMenus(state, before);
  state.SetItemsProcessed(state.iterations() * count);
  delete list;
}
BENCHMARK(BM_FlatMenuBuildAndMeasure)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

void BM_BareMenuBuildAndMeasure(benchmark::State& state) {
  MenuWorld world;
  if (!world.Started()) return state.SkipWithError("start-up failed");
  const auto count = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    MenuRef menu = BareMenu(count);
    CalcMenuSize(menu);
    benchmark::DoNotOptimize(GetMenuHeight(menu));
    DisposeMenu(menu);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BareMenuBuildAndMeasure)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

// One redraw rebuilds the menu from the list and disposes the previous one.
void BM_PopupListRedraw(benchmark::State& state) {
  MenuWorld world;
  if (!world.Started()) return state.SkipWithError("start-up failed");
  const auto count = static_cast<int32_t>(state.range(0));
  auto* popup = dynamic_cast<MacPopupList*>(
      world.Dialog().CreateItem(1, MacPopupList::kTypeName, {10, 10, 30, 160}, {}, 0, 0));
  Fill(*popup->GetList(), count);
  popup->GetList()->GetEntryAtIndex(count / 2)->Activate(true);
  popup->Redraw();
  const std::size_t before = sim::LiveCount(sim::ObjectKind::Menu);
  for (auto _ : state)
    popup->Redraw();
  CountLiveMenus(state, before);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PopupListRedraw)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 1000 entries: a hundred top-level entries, each with a submenu of nine; every size query
// builds the whole tree and disposes it.
constexpr int32_t kTopEntries = 100;
constexpr int32_t kLeaves = 9;

void BM_HierarchicalSizeQuery(benchmark::State& state) {
  MenuWorld world;
  if (!world.Started()) return state.SkipWithError("start-up failed");
  MacHierarchyMenuList* tree = CreateMacHierarchyMenuList(nullptr, nullptr);
  for (int32_t top = 0; top < kTopEntries; ++top) {
    ZEKListEntry* entry = tree->InsertEntry(top);
    entry->SetText(ZEKString(EntryText(top).c_str()));
    ZEKHierarchyList* leaves = entry->CreateChildList();
    for (int32_t leaf = 0; leaf < kLeaves; ++leaf) {
      leaves->InsertEntry(leaf)->SetText(ZEKString(EntryText(leaf).c_str()));
    }
  }
  const std::size_t before = sim::LiveCount(sim::ObjectKind::Menu);
  for (auto _ : state)
    benchmark::DoNotOptimize(tree->GetEntryHeight());
  CountLiveMenus(state, before);
  delete tree;
}
BENCHMARK(BM_HierarchicalSizeQuery)->Unit(benchmark::kMillisecond);

// The same shape of bare menus, attached and installed, then measured and disposed.
void BM_BareHierarchicalBuild(benchmark::State& state) {
  MenuWorld world;
  if (!world.Started()) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    int16_t id = 1;
    std::vector<MenuRef> menus{BareMenu(kTopEntries, id++)};
    for (int32_t top = 0; top < kTopEntries; ++top) {
      MenuRef leaves = BareMenu(kLeaves, id++);
      SetMenuItemHierarchicalMenu(menus.front(), static_cast<MenuItemIndex>(top + 1), leaves);
      menus.push_back(leaves);
    }
    for (MenuRef menu : menus)
      InsertMenu(menu, hierMenu);
    CalcMenuSize(menus.front());
    benchmark::DoNotOptimize(GetMenuHeight(menus.front()));
    for (MenuRef menu : menus)
      DisposeMenu(menu);
  }
}
BENCHMARK(BM_BareHierarchicalBuild)->Unit(benchmark::kMillisecond);

}  // namespace
