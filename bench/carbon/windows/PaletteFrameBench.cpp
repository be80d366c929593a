// Palette frames of a tab group of 1 and 40 tabs: the tab row alone (laid out and each title
// measured on every draw) and the whole frame on 1 and 4 screens. Compare the time per tab: the
// row's work should grow with the tab count, not faster; each further screen draws the frame
// once more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <mac/CoreFoundation.h>

#include "bench/support/StartedDialogManager.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteFrame.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteWindowData.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

constexpr int32_t kTabbedPaletteStyle = 5;
constexpr int16_t kScreenWidth = 400;

// Screens side by side, the first the main one.
sim::WorldConfig Screens(int64_t count) {
  sim::WorldConfig config;
  config.keepTombstones = false;
  config.screens.clear();
  for (int64_t i = 0; i < count; ++i) {
    const auto left = static_cast<int16_t>(i * kScreenWidth);
    config.screens.push_back(sim::ScreenConfig{
        {0, left, 900, static_cast<int16_t>(left + kScreenWidth)}, 32, i == 0, true});
  }
  return config;
}

// A tab group of palettes across every screen; the first window is the shown front tab.
class TabGroup {
 public:
  TabGroup(benchmark::State& state, int64_t tabs, int64_t screens)
      : started_(state, Screens(screens)) {
    const Rect content{100, 50, 300, static_cast<int16_t>(screens * kScreenWidth - 50)};
    for (int64_t i = 0; i < tabs; ++i) {
      ZEKDialog* dialog =
          ZEKDialog::Create(started_.Plugin(), "Bench", 0, kTabbedPaletteStyle, {}, 0, 0);
      const WindowRef window = dialog->GetWindowRef();
      if (GetPaletteData(window) == nullptr)
        AttachPaletteRecord(window, CreatePaletteRecord(window));
      SetWindowBounds(window, kWindowContentRgn, &content);
      const std::string title = "Palette " + std::to_string(i);
      const CFStringRef text =
          CFStringCreateWithCString(nullptr, title.c_str(), kCFStringEncodingUTF8);
      SetWindowTitleWithCFString(window, text);
      CFRelease(text);
      windows_.push_back(window);
      if (i > 0) AddPaletteAsTab(window, windows_.front(), false, true);
    }
    FindDialogOfWindow(front())->Show(true);
    HiliteWindow(front(), true);
  }
  ~TabGroup() { ZEKDialogList::Global().DeleteAll(); }

  WindowRef front() const { return windows_.front(); }
  bool Grouped() const { return GetPaletteData(front()) != nullptr; }

 private:
  bench_support::StartedDialogManager started_;
  std::vector<WindowRef> windows_;
};

void BM_DrawTabRow(benchmark::State& state) {
  TabGroup group(state, state.range(0), 1);
  if (!group.Grouped()) return state.SkipWithError("no palette record");
  const uint16_t variation = GetWindowVariationCode(group.front());
  for (auto _ : state)
    DrawPaletteFrame(variation, group.front(), kPaletteTabRowPart, kAllTabs, 0, 0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawTabRow)->ArgName("tabs")->Arg(1)->Arg(40);

void BM_DrawWholeFrame(benchmark::State& state) {
  TabGroup group(state, state.range(0), state.range(1));
  if (!group.Grouped()) return state.SkipWithError("no palette record");
  const uint16_t variation = GetWindowVariationCode(group.front());
  for (auto _ : state)
    DrawPaletteFrame(variation, group.front(), 0, kAllTabs, 0, 0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawWholeFrame)->ArgNames({"tabs", "screens"})->ArgsProduct({{1, 40}, {1, 4}});

}  // namespace
