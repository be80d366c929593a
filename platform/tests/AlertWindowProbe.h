// A filter for the alert tests that records the alert's window as each scripted event finds it,
// retitles it "Host" on an activate event, then leaves the event to the standard filter.
#pragma once

#include <vector>

#include <mac/Dialogs.h>
#include <mac/MacWindows.h>

namespace alerts_test {

struct WindowSeen {
  WindowClass windowClass = 0;
  bool visible = false;
  Rect content{};
};

class AlertWindowProbe {
 public:
  AlertWindowProbe() : filter_(NewModalFilterUPP(&Filter)) { Seen().clear(); }
  ~AlertWindowProbe() { DisposeModalFilterUPP(filter_); }
  AlertWindowProbe(const AlertWindowProbe&) = delete;
  AlertWindowProbe& operator=(const AlertWindowProbe&) = delete;

  ModalFilterUPP Upp() const { return filter_; }
  static std::vector<WindowSeen>& Seen() {
    static std::vector<WindowSeen> seen;
    return seen;
  }

 private:
  static Boolean Filter(DialogRef dialog, EventRecord* event, DialogItemIndex* item) {
    WindowRef window = GetDialogWindow(dialog);
    WindowSeen seen;
    GetWindowClass(window, &seen.windowClass);
    seen.visible = IsWindowVisible(window) != 0;
    GetWindowBounds(window, kWindowContentRgn, &seen.content);
    Seen().push_back(seen);
    const unsigned char title[] = "\x04Host";
    if (event->what == activateEvt) SetWTitle(window, title);
    return StdFilterProc(dialog, event, item);
  }

  ModalFilterUPP filter_;
};

}  // namespace alerts_test
