#include "carbon/dialogs/PaletteGroupNumbering.h"

#include <unordered_map>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PaletteWindowData.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKGroupPositionCode.h"

namespace Code = ZEKGroupPositionCode;

namespace {

// The dialogs by window, read once per renumbering so that a dock of M members costs one pass
// over the dialog list rather than one per member.
class DialogsByWindow {
 public:
  DialogsByWindow() {
    ZEKDialogList::Global().ForEach(
        [this](ZEKDialog& dialog) { dialogs_.try_emplace(dialog.GetWindowRef(), &dialog); });
  }
  ZEKDialog* Find(WindowRef window) const {
    const auto found = dialogs_.find(window);
    return found != dialogs_.end() ? found->second : nullptr;
  }

 private:
  std::unordered_map<const OpaqueWindowPtr*, ZEKDialog*> dialogs_;
};

PaletteGroupLink* TabHeadOf(const PaletteGroupLink* dockLink) {
  const PaletteWindowData* head = GetPaletteData(dockLink->window);
  return head != nullptr ? head->tabHead : nullptr;
}

// A tab group is shown when its front member's window is visible.
bool IsTabGroupShown(PaletteGroupLink* tabHead) {
  const PaletteGroupLink* front = FindFrontTabLink(tabHead);
  return front != nullptr && IsWindowVisible(front->window);
}

int32_t CodeOf(const ZEKDialog& dialog, const PaletteWindowData& record, int32_t dockIndex,
               int32_t tabIndex, bool shown) {
  return Code::Make(dockIndex, tabIndex, record.isFrontTab != 0, dialog.IsCollapsed(), shown);
}

// The walks stop at the number of live records, whatever the links say.
template <typename Visit>
void ForEachMember(PaletteGroupLink* dockList, Visit visit) {
  const int32_t limit = CountLivePaletteRecords();
  int32_t dockIndex = 0;
  int32_t visited = 0;
  for (PaletteGroupLink* group = dockList; group != nullptr && visited < limit;
       group = group->next) {
    ++dockIndex;
    PaletteGroupLink* tabHead = TabHeadOf(group);
    const bool shown = IsTabGroupShown(tabHead);
    int32_t tabIndex = 0;
    for (PaletteGroupLink* tab = tabHead; tab != nullptr && visited < limit; tab = tab->next) {
      ++visited;
      if (const PaletteWindowData* record = GetPaletteData(tab->window)) {
        visit(tab->window, *record, dockIndex, ++tabIndex, shown);
      }
    }
  }
}

void SetCodeFlag(WindowRef window, uint32_t flag, bool set) {
  if (DialogContext::IsPaletteLayoutLocked()) return;
  if (ZEKDialog* dialog = FindDialogByWindow(window)) {
    dialog->SetGroupPosition(Code::WithFlag(dialog->GetGroupPositionCode(), flag, set));
  }
}

}  // namespace

void RenumberGroup(PaletteGroupLink* dockList, const char* groupName, bool store) {
  if (DialogContext::IsPaletteLayoutLocked()) return;
  const DialogsByWindow dialogs;
  ForEachMember(dockList, [&](WindowRef window, const PaletteWindowData& record, int32_t dockIndex,
                              int32_t tabIndex, bool shown) {
    ZEKDialog* dialog = dialogs.Find(window);
    if (dialog == nullptr) return;
    dialog->SetGroupName(groupName != nullptr ? groupName : dialog->GetName());
    if (store) dialog->SetGroupPosition(CodeOf(*dialog, record, dockIndex, tabIndex, shown));
  });
}

bool ComputeGroupPositionCode(const ZEKDialog& dialog, const char*& leaderName, int32_t& code) {
  if (!dialog.IsPaletteGroupStyle()) return false;
  const PaletteWindowData* own = GetPaletteData(dialog.GetWindowRef());
  if (own == nullptr || own->dockHead == nullptr) return false;
  bool found = false;
  ForEachMember(own->dockHead, [&](WindowRef window, const PaletteWindowData& record,
                                   int32_t dockIndex, int32_t tabIndex, bool shown) {
    if (window != dialog.GetWindowRef()) return;
    code = CodeOf(dialog, record, dockIndex, tabIndex, shown);
    found = true;
  });
  if (!found) return false;
  const ZEKDialog* leader = FindDialogByWindow(own->dockHead->window);
  leaderName = leader != nullptr ? leader->GetName() : dialog.GetName();
  return true;
}

void SetFrontTabFlag(WindowRef window, bool front) {
  SetCodeFlag(window, Code::kFrontTab, front);
}

void SetGroupShownFlag(WindowRef window, bool shown) {
  SetCodeFlag(window, Code::kShown, shown);
}

void RenewDockGroup(WindowRef window) {
  const PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr || record->dockHead == nullptr) return;
  const ZEKDialog* leader = FindDialogByWindow(record->dockHead->window);
  RenumberGroup(record->dockHead, leader != nullptr ? leader->GetName() : nullptr, true);
}

void MakeGroupOfItsOwn(WindowRef window) {
  const PaletteWindowData* record = GetPaletteData(window);
  if (record != nullptr && record->dockHead != nullptr)
    RenumberGroup(record->dockHead, nullptr, true);
}
