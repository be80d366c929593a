// The text edit's control-click menu: cut, copy, paste and clear, carried out by DefaultNotify
// when "ZEK Context Menu Changed Notifier" arrives.
#include <mac/Menus.h>

#include "carbon/items/MacMenuList.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/items/MenuBuilding.h"
#include "frame/NoCopy.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKEntry.h"

namespace {

// A menu of the caller's, disposed however the block ends.
class OwnedMenu : public Tessel::NoCopy {
 public:
  explicit OwnedMenu(MenuRef menu) : menu_(menu) {}
  ~OwnedMenu() {
    if (menu_ != nullptr) DisposeMenu(menu_);
  }
  MenuRef Get() const { return menu_; }

 private:
  MenuRef menu_;
};

}  // namespace

ZEKList* MacTextEdit::GetList() {
  return editCommandList_.get();
}

void MacTextEdit::TrackContextMenu(const ZEKTracker& tracker) {
  if (editCommandList_ == nullptr) {
    editCommandList_.reset(CreateMacMenuList(this));
    if (editCommandList_ == nullptr) return;
    editCommandList_->LoadFromResourceID(kContextMenuID);
  }
  const ZEKSpace::CallbackTarget* handle = GetRef();
  if (!IsActive()) {
    Activate(true);
    if (!IsAlive(this, handle) || !IsActive()) return;
  }
  RefreshEditCommands();
  // A menu of its own each time: the entries' texts and enabling were just refreshed.
  const OwnedMenu menu(editCommandList_->BuildMenu());
  if (menu.Get() == nullptr) return;
  const int32_t result = MenuBuilding::PopUpAtPoint(menu.Get(), *this, tracker.GetPoint());
  // The list goes with the edit.
  if (!IsAlive(this, handle)) return;
  ZEKEntry* entry = editCommandList_->EntryForChoice(result);
  if (entry == nullptr) return;
  entry->Activate(true);
  if (IsAlive(this, handle)) SendNotify(kContextMenuChangedNotifier);
}
