// Palette dialogs of given styles made through the real stack, with their windows and records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "carbon/windows/PaletteWindowData.h"
#include "tests/carbon/dialogs/DialogFixture.h"
#include "tests/carbon/windows/PaletteInvariants.h"

inline constexpr int32_t kTabbedPaletteStyle = 3;
inline constexpr int32_t kResizableTabbedPaletteStyle = 5;
inline constexpr int32_t kDockingPaletteStyle = 13;
inline constexpr int32_t kTabbedPaletteStyle14 = 14;
inline constexpr int32_t kResizableTabbedPaletteStyle15 = 15;

class PaletteGroupFixture : public DialogFixture {
 protected:
  // One palette dialog per style, in order, each alone in its groups with a record where the
  // style has one (call StartWith first). Answers every palette made so far.
  std::vector<RecordingMacDialog*> MakePalettes(const std::vector<int32_t>& styles) {
    for (int32_t style : styles) {
      RecordingMacDialog* dialog = New(style);
      const WindowRef window = dialog->GetWindowRef();
      if (GetPaletteData(window) == nullptr) {
        if (PaletteWindowData* record = CreatePaletteRecord(window)) {
          if (style == kDockingPaletteStyle) record->titleBarShown = 0;
          AttachPaletteRecord(window, record);
        }
      }
      palettes_.push_back(dialog);
    }
    return palettes_;
  }

  RecordingMacDialog* Palette(size_t i) const { return palettes_.at(i); }
  WindowRef WindowOf(size_t i) const { return palettes_.at(i)->GetWindowRef(); }
  PaletteWindowData* RecordOf(size_t i) const { return GetPaletteData(WindowOf(i)); }
  std::vector<WindowRef> Windows() const {
    std::vector<WindowRef> windows;
    for (RecordingMacDialog* dialog : palettes_)
      windows.push_back(dialog->GetWindowRef());
    return windows;
  }
  // The first broken group invariant over the palettes made, or "".
  std::string BrokenInvariant() const { return CheckPaletteInvariants(Windows()); }

  // A palette destroyed by the test leaves the fixture's list.
  void Forget(RecordingMacDialog* dialog) { std::erase(palettes_, dialog); }

 private:
  std::vector<RecordingMacDialog*> palettes_;
};
