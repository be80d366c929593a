// The host's "About" message runs the dialog manager's about box modally: in-process tests find
// the open box by its name, and a test that sends the message for another reason scripts a click
// on its OK button, which works as well where the dialog manager is a loaded module.
#pragma once

#include <string_view>
#include <vector>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

// The open about box, or null.
inline ZEKDialog* FindAboutBox() {
  ZEKDialog* found = nullptr;
  ZEKDialogList::Global().ForEach([&found](ZEKDialog& dialog) {
    if (dialog.GetName() != nullptr &&
        std::string_view(dialog.GetName()) == "ZEKInternalAboutDialog") {
      found = &dialog;
    }
  });
  return found;
}

// The next modal run clicks the centre of the box's OK button (item 1 of the dialog manager's
// 'DITL' 1003, at 118, 250, 138, 330 in the content).
inline void ScriptAboutBoxClosing() {
  sim::Input().Call([] {
    const std::vector<WindowRef> modal = sim::AppModalWindows();
    if (modal.empty()) return;
    Rect content{};
    GetWindowBounds(modal.back(), kWindowContentRgn, &content);
    sim::Input().Click(
        {static_cast<SInt16>(content.top + 128), static_cast<SInt16>(content.left + 290)});
  });
}
