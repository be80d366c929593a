// The dialog of the object model with its platform and palette operations filled in for tests.
// It records what it is asked in one log shared by all test dialogs, so that what happens while
// and after a dialog goes can be read; answers the palette queries as told; and converts points
// by its bounds (screen coordinates). Install makes it what ZEKDialog::Create builds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"

class TestModelDialog : public ZEKDialog {
 public:
  using Log = std::vector<std::string>;

  TestModelDialog(KXPluginRef plugin, int32_t id, int32_t style, InitProc init, uintptr_t userData,
                  uint32_t options)
      : ZEKDialog(plugin, id, style, init, userData, options) {}
  ~TestModelDialog() override {
    BeginDestroy();
    Record("Deleted");
  }

  static ZEKDialog* Make(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                         uintptr_t userData, uint32_t options) {
    return new TestModelDialog(plugin, id, style, init, userData, options);
  }
  static void Install() { SetFactory(&Make); }
  // Create with the test factory, as the test dialog.
  static TestModelDialog* New(KXPluginRef plugin, const char* name, int32_t style,
                              InitProc init = {}, uint32_t options = 0) {
    return static_cast<TestModelDialog*>(Create(plugin, name, 1000, style, init, 0, options));
  }

  // Entries are "name: what", oldest first; Take empties the log.
  static Log& SharedLog() {
    static Log log;
    return log;
  }
  static Log Take() { return std::exchange(SharedLog(), {}); }

  // ZEKBase and ZEKDialog operations left to the platform.
  void Redraw() override { Record("Redraw"); }
  void Invalidate() override { Record("Invalidate"); }
  void InvalidateRect(const ZEKRect&) override { Record("InvalidateRect"); }
  void Update() override { Record("Update"); }
  void LocalToScreenPoint(ZEKPoint& point) const override { Offset(point, 1); }
  void ScreenToLocalPoint(ZEKPoint& point) const override { Offset(point, -1); }
  void Show(bool show) override {
    Record(show ? "Show 1" : "Show 0");
    ZEKDialog::Show(show);
  }
  void DefaultNotify(ZEKNotifier* notifier) override {
    Record(std::string("Notified ") + (notifier != nullptr ? notifier->GetType() : "null"));
    ZEKDialog::DefaultNotify(notifier);
  }
  int32_t RunAppModalLoop() override {
    Record("RunAppModalLoop");
    return 0;
  }
  int32_t RunEventLoop(uint32_t first, uint32_t second) override {
    Record("RunEventLoop " + std::to_string(first) + " " + std::to_string(second));
    return 0;
  }
  int32_t RunWaitNextEventLoop(uint32_t, uint32_t) override {
    Record("RunWaitNextEventLoop");
    return 0;
  }
  KXErr InstallEventHandlers() override {
    Record("InstallEventHandlers");
    return 0;
  }
  void SetWindowVisible(bool visible) override {
    Record(visible ? "SetWindowVisible 1" : "SetWindowVisible 0");
  }
  KXErr CreateWindowAndItems(WindowCreation, ResourceUse) override {
    Record("CreateWindowAndItems");
    return 0;
  }
  ZEKItem* CreateItemGroupFromResource(int32_t id, uintptr_t userData, uint32_t options) override {
    Record("CreateItemGroupFromResource " + std::to_string(id) + " " + std::to_string(userData) +
           " " + std::to_string(options));
    return nullptr;
  }
  void PositionWindowOnScreen() override { Record("PositionWindowOnScreen"); }
  ZEKDialog* GetAdjacentDialog(WindowSide, WindowReach) override { return adjacent_; }
  ZEKRect GetGroupBoundsRect() const override {
    return hasGroupBounds_ ? groupBounds_ : GetBoundsRect();
  }
  ZEKDialog* GetNextInGroup(bool forward) override {
    ZEKDialog* next = forward ? nextInGroup_ : previousInGroup_;
    return next != nullptr ? next : this;
  }

  // What the palette and platform queries answer.
  void SetAdjacent(ZEKDialog* dialog) { adjacent_ = dialog; }
  void SetGroupBounds(const ZEKRect& bounds) {
    groupBounds_ = bounds;
    hasGroupBounds_ = true;
  }
  void SetGroupNeighbours(ZEKDialog* previous, ZEKDialog* next) {
    previousInGroup_ = previous;
    nextInGroup_ = next;
  }
  void SetGroupedNonLeading(bool grouped) { groupedNonLeading_ = grouped; }
  void SetEdgeSnap(int32_t offset) { edgeSnap_ = offset; }
  void SetDialogWindowBehind(bool behind) { windowBehind_ = behind; }

 protected:
  bool IsGroupedNonLeadingPalette() const override { return groupedNonLeading_; }
  void LeavePaletteGroup() override { Record("LeavePaletteGroup"); }
  void ForgetResizingPalette() override { Record("ForgetResizingPalette"); }
  void RetitleTab() override { Record("RetitleTab"); }
  int32_t MeasureEdgeSnap(const ZEKRect&, const ZEKRect&) override { return edgeSnap_; }
  std::function<void()> RefresherOfWindowBehind() override {
    if (!windowBehind_) return {};
    // Runs after this dialog is gone: it keeps only the name.
    return [name = Name()] { SharedLog().push_back(name + ": RefreshWindowBehind"); };
  }
  void ApplyCursor(uintptr_t, int32_t id) override { Record("Cursor " + std::to_string(id)); }

  void Record(const std::string& what) const { SharedLog().push_back(Name() + ": " + what); }

 private:
  std::string Name() const { return GetName() != nullptr ? GetName() : ""; }
  void Offset(ZEKPoint& point, int sign) const {
    const ZEKRect bounds = GetBoundsRect();
    point.v = static_cast<int16_t>(point.v + sign * bounds.top);
    point.h = static_cast<int16_t>(point.h + sign * bounds.left);
  }

  ZEKDialog* adjacent_ = nullptr;
  ZEKRect groupBounds_{};
  bool hasGroupBounds_ = false;
  ZEKDialog* previousInGroup_ = nullptr;
  ZEKDialog* nextInGroup_ = nullptr;
  bool groupedNonLeading_ = false;
  int32_t edgeSnap_ = 0;
  bool windowBehind_ = false;
};

// The ids of the dialog's items in item order.
inline std::vector<int32_t> ItemIDsOf(ZEKDialog& dialog) {
  std::vector<int32_t> ids;
  for (ZEKItem* item = dialog.GetItemAfter(nullptr); item != nullptr;
       item = dialog.GetItemAfter(item)) {
    ids.push_back(item->GetID());
  }
  return ids;
}
