// A focused text edit on both engines: keys typed through the platform's route at text lengths from
// a label's to TextEdit's limit, and the enabling of Paste with one flavour on the clipboard and
// with a hundred. Each key reads the whole text once or twice, so its cost may grow with the length
// but only linearly: the bytes rate (length times keys per second) stays flat; a quadratic cost
// would make it fall as the length grows. Compare each length's time per key with 255 bytes'.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "carbon/items/MacTextEdit.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "suites/PluginEntry.h"

namespace {

constexpr UInt16 kLetterKey = 0;
constexpr UInt16 kBackspaceKey = 51;

// The dialog manager started with a shown dialog whose edit has the focus and the caret at the
// end of its text.
class FocusedEdit {
 public:
  FocusedEdit(bool mlte, std::size_t length) {
    sim::WorldConfig world;
    world.keepTombstones = false;
    sim::Reset(world);
    host_.HostInit().options = mlte ? MacTextEdit::kContextMLTEOption : 0;
    plugin_ = host_.AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
    host_.Startup(plugin_);
    host_.ZEKStarted(plugin_);
    try {
      ZEKDialog* dialog = ZEKDialog::Create(plugin_, "Bench", 0, 2, {}, 0, 0);
      dialog->Show(true);
      edit_ = dynamic_cast<MacTextEdit*>(
          dialog->CreateItem(1, MacTextEdit::kTypeName, {10, 10, 30, 300}, {}, 0, 0));
    } catch (const Tessel::KXErrException&) {
      edit_ = nullptr;
    }
    if (edit_ == nullptr) return;
    const auto end = static_cast<int32_t>(length);
    edit_->SetMaxTextLength(end + 1);
    edit_->SetText(ZEKString(std::string(length, 'a').c_str()));
    edit_->Activate(true);
    edit_->SetSelectionRange(end, end);
    sim::PumpUntilIdle();
  }
  ~FocusedEdit() {
    ZEKDialogList::Global().DeleteAll();
    DisposeRegionPool();
    host_.Shutdown(plugin_);
  }

  MacTextEdit* Edit() const { return edit_; }

 private:
  kxhost::Host host_;
  KXPluginRef plugin_ = nullptr;
  MacTextEdit* edit_ = nullptr;
};

// One typed letter and one Backspace per iteration, so the length stays.
void BM_KeyAtLength(benchmark::State& state) {
  const bool mlte = state.range(0) != 0;
  const auto length = static_cast<std::size_t>(state.range(1));
  FocusedEdit focused(mlte, length);
  if (focused.Edit() == nullptr || focused.Edit()->UsesMLTE() != mlte) {
    state.SkipWithError("no focused edit on the engine");
    return;
  }
  for (auto _ : state) {
    sim::Input().KeyBytes(kLetterKey, "x").KeyUp(kLetterKey).Key(kBackspaceKey);
    sim::PumpUntilIdle();
  }
  if (focused.Edit()->GetText().Length() != length)
    state.SkipWithError("the keys changed the length");
  state.SetItemsProcessed(state.iterations() * 2);
  state.SetBytesProcessed(state.iterations() * 2 * static_cast<int64_t>(length));
}
// TextEdit's record holds at most 32767 bytes.
BENCHMARK(BM_KeyAtLength)
    ->ArgNames({"mlte", "length"})
    ->ArgsProduct({{0, 1}, {255, 4096, 32000}})
    ->Unit(benchmark::kMicrosecond);

// Paste's enabling scans the clipboard's flavours; the 8-bit text comes last.
void BM_PasteStatus(benchmark::State& state) {
  const bool mlte = state.range(0) != 0;
  FocusedEdit focused(mlte, 10);
  if (focused.Edit() == nullptr) {
    state.SkipWithError("no focused edit");
    return;
  }
  std::vector<sim::ScrapFlavor> flavors;
  for (int64_t i = 1; i < state.range(1); ++i)
    flavors.push_back({static_cast<ScrapFlavorType>(FourCC("x000") + i), "x"});
  flavors.push_back({kScrapFlavorTypeText, "text"});
  sim::SetScrap(std::move(flavors));
  for (auto _ : state) {
    benchmark::DoNotOptimize(focused.Edit()->UpdateCommandStatus(kHICommandPaste));
  }
  if (!sim::IsMenuCommandEnabled(kHICommandPaste)) state.SkipWithError("Paste stayed off");
}
BENCHMARK(BM_PasteStatus)->ArgNames({"mlte", "flavors"})->ArgsProduct({{0, 1}, {1, 100}});

}  // namespace
