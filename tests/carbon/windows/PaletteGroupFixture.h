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
  // One palette dialog per style, in order, each alone in its groups with the record its style
  // has (call StartWith first), each with the dialog options. Answers every palette made so far.
  std::vector<RecordingMacDialog*> MakePalettes(const std::vector<int32_t>& styles,
                                                uint32_t options = 0) {
    for (int32_t style : styles)
      palettes_.push_back(New(style, 0, options));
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

  // Links lone palettes into one tab group in this order, the first its head and front tab;
  // the group takes the first's dock and title bar. For tests of what reads the links.
  void LinkTabGroup(const std::vector<size_t>& members) {
    PaletteWindowData* head = RecordOf(members.at(0));
    for (size_t i = 0; i < members.size(); ++i) {
      PaletteWindowData* member = RecordOf(members[i]);
      member->tabHead = &head->tabLink;
      member->tabLink.next = i + 1 < members.size() ? &RecordOf(members[i + 1])->tabLink : nullptr;
      member->isFrontTab = i == 0;
      member->dockHead = head->dockHead;
      member->titleBarShown = head->titleBarShown;
      if (member != head) member->dockLink.next = head->dockLink.next;
    }
  }
  // Stacks the lone tab groups headed by these palettes into one dock, top to bottom; only the
  // top group shows its title bar.
  void LinkDock(const std::vector<size_t>& heads) {
    PaletteGroupLink* dockHead = &RecordOf(heads.at(0))->dockLink;
    for (size_t i = 0; i < heads.size(); ++i) {
      PaletteWindowData* head = RecordOf(heads[i]);
      head->dockLink.next = i + 1 < heads.size() ? &RecordOf(heads[i + 1])->dockLink : nullptr;
      for (PaletteGroupLink* link = head->tabHead; link != nullptr; link = link->next) {
        PaletteWindowData* member = GetPaletteData(link->window);
        member->dockHead = dockHead;
        member->dockLink.next = head->dockLink.next;
        member->titleBarShown = i == 0 ? head->titleBarShown : 0;
      }
    }
  }

  // The dialogs go with the world; a restarted world starts without palettes.
  void BeforeFinish() override {
    palettes_.clear();
    DialogFixture::BeforeFinish();
  }

  // A palette destroyed by the test leaves the fixture's list.
  void Forget(RecordingMacDialog* dialog) { std::erase(palettes_, dialog); }

 private:
  std::vector<RecordingMacDialog*> palettes_;
};
