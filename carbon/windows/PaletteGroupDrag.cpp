/*
 * Moves a dock of palettes by dragging one of them. The dragged window and the front windows of
 * the other tab groups are collected first, then joined to a temporary window group around the
 * drag callback; a destructor hands the joined windows back to their former groups and releases
 * the temporary one.
 */
#include "carbon/windows/PaletteGroupDrag.h"

#include <vector>

#include <mac/MacErrors.h>

#include "carbon/windows/PaletteWindowData.h"

namespace {

constexpr WindowGroupAttributes kMoveTogether = 2;

// The window, then the front window of each further tab group of its dock.
std::vector<WindowRef> DockFronts(WindowRef window) {
  std::vector<WindowRef> fronts{window};
  const PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr) return fronts;
  // Bounds the walk, so links that form a ring cannot keep it going forever.
  const int32_t bound = CountLivePaletteRecords();
  int32_t walked = 0;
  for (PaletteGroupLink* group = record->dockHead; group != nullptr && walked < bound;
       group = PaletteGroupNext(group), ++walked) {
    const PaletteWindowData* head = GetPaletteData(group->window);
    // The window's own tab group is already represented by the window itself.
    if (head == nullptr || head->tabHead == record->tabHead) continue;
    if (const PaletteGroupLink* front = FindFrontTabLink(head->tabHead)) {
      fronts.push_back(front->window);
    }
  }
  return fronts;
}

// The windows share a group that moves together while it lives; each gets its own group back.
class MovingTogether {
 public:
  explicit MovingTogether(const std::vector<WindowRef>& windows) {
    // Without a group nothing joins, and the drag goes on with the window alone.
    if (CreateWindowGroup(kMoveTogether, &group_) != noErr) return;
    for (WindowRef window : windows) {
      const WindowGroupRef previous = GetWindowGroup(window);
      // Only windows that really changed group are remembered, so only those are put back.
      if (SetWindowGroup(window, group_) == noErr) joined_.push_back({window, previous});
    }
  }
  ~MovingTogether() {
    for (const Member& member : joined_)
      SetWindowGroup(member.window, member.previous);
    if (group_ != nullptr) ReleaseWindowGroup(group_);
  }
  MovingTogether(const MovingTogether&) = delete;
  MovingTogether& operator=(const MovingTogether&) = delete;

 private:
  struct Member {
    WindowRef window;
    WindowGroupRef previous;
  };
  WindowGroupRef group_ = nullptr;
  std::vector<Member> joined_;
};

}  // namespace

void DragWithPaletteDock(WindowRef window, const std::function<void()>& drag) {
  const std::vector<WindowRef> fronts = DockFronts(window);
  if (fronts.size() == 1) {
    drag();
    return;
  }
  const MovingTogether together(fronts);
  drag();
}
