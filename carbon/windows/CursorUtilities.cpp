/*
 * Turns a plug-in's cursor id into a platform call. Ids from 0 up name the plug-in's own
 * resources, a few negative ids are looked up in a table, and the other negative ones are turned
 * into resource ids of the dialog manager. Both resource paths share one helper, which does the
 * lookup inside a PluginResourceScope.
 */
#include "carbon/windows/CursorUtilities.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <mac/QuickDraw.h>

#include "frame/PluginResourceScope.h"

namespace {

enum class Change { kArrow, kPlatformCursor, kNone };

struct FixedCursor {
  int32_t id;
  Change change;
  int16_t platformCursor;
};

// The -9 entry has to be here although it does nothing: without it the id would count as one of
// the dialog manager's own and ask for resource 16009.
constexpr FixedCursor kFixedCursors[] = {
    {-1, Change::kPlatformCursor, 1},  // I-beam
    {-2, Change::kPlatformCursor, 2},  // cross
    {-3, Change::kPlatformCursor, 4},  // watch
    {-4, Change::kArrow, 0},          {-9, Change::kNone, 0},
};

constexpr int32_t kOwnCursorBase = 16000;
constexpr int32_t kMaxResourceID = std::numeric_limits<int16_t>::max();
// Below it, 16000 - id is no resource id.
constexpr int32_t kLowestOwnCursorID = kOwnCursorBase - kMaxResourceID;

// A cursor that is not found leaves the cursor as it was.
void SetCursorFromResource(int32_t resourceID) {
  const CursHandle cursor = GetCursor(static_cast<short>(resourceID));
  if (cursor != nullptr && *cursor != nullptr) SetCursor(*cursor);
}

void SetCursorOfPlugin(KXPluginRef plugin, int32_t resourceID) {
  // Resource ids are 16-bit: without this test the cast below would turn 32768 into -32768.
  if (resourceID > kMaxResourceID) return;
  PluginResourceScope scope(plugin);
  SetCursorFromResource(resourceID);
}

}  // namespace

void SetCursorByID(KXPluginRef plugin, int32_t id) {
  if (id >= 0) {
    if (plugin == nullptr) {
      InitCursor();
    } else {
      SetCursorOfPlugin(plugin, id);
    }
    return;
  }
  const auto* fixed = std::find_if(std::begin(kFixedCursors), std::end(kFixedCursors),
                                   [id](const FixedCursor& c) { return c.id == id; });
  if (fixed == std::end(kFixedCursors)) {
    // Id -5 gives resource 16005, and the lowest id let through, -16767, gives 32767. Testing
    // before subtracting also keeps a very low id from overflowing the subtraction.
    if (id >= kLowestOwnCursorID) SetCursorOfPlugin(OwnPluginRef(), kOwnCursorBase - id);
    return;
  }
  switch (fixed->change) {
    case Change::kArrow:
      InitCursor();
      break;
    case Change::kPlatformCursor:
      SetCursorFromResource(fixed->platformCursor);
      break;
    case Change::kNone:
      break;
  }
}
