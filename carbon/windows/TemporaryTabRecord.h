#pragma once

#include <memory>

#include <mac/MacWindows.h>

struct PaletteDefinitionData;
struct PaletteWindowData;

// A tabbed palette without palette record still shows a tab of its own. For the length of a
// drawing or a hit test this scope attaches a temporary one-tab record without callbacks to the
// window's definition block (own tab: top 2, left 5, bottom 17, right from the title's width,
// limited by the row), and detaches it, releasing its region, when it ends. A window that has a
// record, or no definition block, is left as it is.
class TemporaryTabRecord {
 public:
  explicit TemporaryTabRecord(WindowRef window);
  ~TemporaryTabRecord();
  TemporaryTabRecord(const TemporaryTabRecord&) = delete;
  TemporaryTabRecord& operator=(const TemporaryTabRecord&) = delete;

  // The window's own record, else the temporary one; null without a definition block.
  PaletteWindowData* Get() const { return record_; }

 private:
  PaletteDefinitionData* block_ = nullptr;
  PaletteWindowData* record_ = nullptr;
  std::unique_ptr<PaletteWindowData> temporary_;
};
