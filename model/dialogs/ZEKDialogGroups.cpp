// Palette groups as the object model keeps them: group names and position codes per dialog, the
// joins a plug-in asks for and the restore of a saved layout, carried out by the palette layer.
#include <cstring>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKGroupPositionCode.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKPaletteArrangement.h"

namespace Code = ZEKGroupPositionCode;

namespace {

bool IsStarted() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && context->IsStarted();
}

// Null and empty names compare equal, and strcmp never receives a null.
bool SameName(const char* a, const char* b) {
  return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") == 0;
}

ZEKPaletteArrangement& Arrangement() {
  return ZEKPaletteArrangement::Get();
}

// The dock's first dialog, or null when the dock is empty or its head window has none.
ZEKDialog* LeaderOf(const ZEKPaletteArrangement::Dock& dock) {
  return dock.empty() || dock.front().empty() ? nullptr : dock.front().front().dialog;
}

// The tab group holding the dialog, or null.
const ZEKPaletteArrangement::TabGroup* TabGroupOf(const ZEKPaletteArrangement::Dock& dock,
                                                  const ZEKDialog& dialog) {
  for (const ZEKPaletteArrangement::TabGroup& group : dock) {
    for (const ZEKPaletteArrangement::TabMember& member : group) {
      if (member.dialog == &dialog) return &group;
    }
  }
  return nullptr;
}

// A group's index is its head member's stored one; a member without a dialog counts as 0.
int32_t StoredDockIndex(const ZEKPaletteArrangement::TabGroup& group) {
  return group.empty() || group.front().dialog == nullptr
             ? 0
             : Code::DockIndex(group.front().dialog->GetGroupPositionCode());
}

int32_t StoredTabIndex(const ZEKPaletteArrangement::TabMember& member) {
  return member.dialog == nullptr ? 0 : Code::TabIndex(member.dialog->GetGroupPositionCode());
}

}  // namespace

bool ZEKDialog::IsPaletteGroupStyle() const {
  return IsTabbedPaletteStyle(style_) || IsDockablePaletteStyle(style_);
}

// Saved names are compared only when the caller asks for them and the context has not started;
// otherwise the dialogs' own names decide. The first match in list order wins.
ZEKDialog* ZEKDialog::FindGroupDialogByName(const char* name, bool useSavedNames) {
  const bool bySavedName = useSavedNames && !IsStarted();
  ZEKDialogList& dialogs = ZEKDialogList::Global();
  for (int32_t i = 0; i < dialogs.Count(); ++i) {
    ZEKDialog* dialog = dialogs.Nth(i);
    if (dialog == nullptr || !dialog->IsPaletteGroupStyle()) continue;
    if (SameName(bySavedName ? dialog->GetSavedGroupName() : dialog->GetName(), name)) {
      return dialog;
    }
  }
  return nullptr;
}

void ZEKDialog::JoinTabGroup(const char* name, bool makeFront) {
  // The target first: a name nobody has leaves the arrangement as it was.
  ZEKDialog* target = FindGroupDialogByName(name, false);
  if (target == nullptr) throw Tessel::KXErrException(kErrTabGroupNotFound);
  ZEKPaletteArrangement& arrangement = Arrangement();
  arrangement.SeparateFromArrangement(*this);
  // Naming itself ends here: the dialog has left its group, while its stored names and position
  // keep their old values.
  if (SameName(name, GetName())) return;
  arrangement.AddAsTab(*this, *target, makeFront, false);
  savedGroupName_ = nullptr;
  groupName_ = target->GetGroupName();
  // All bits of -1 are set, so until the renumbering the code would read as dock 255, tab 255 with
  // each flag on.
  groupPosition_ = Code::kUnnumbered;
  arrangement.RenumberDock(*this, target->GetGroupName());
}

void ZEKDialog::StoreGroupInfo(const char* name, int32_t code) {
  savedGroupName_ = name;
  groupName_ = name;
  groupPosition_ = code;
}

// The early returns come before any change, so a false answer from either notification leaves the
// arrangement and the stored fields as they were. A null name skips the regrouping, yet a tabbed
// palette still has its group shown or hidden by the code.
void ZEKDialog::SetGroupInfo(const char* name, int32_t code) {
  if (!IsPaletteGroupStyle()) return;
  if (!NotifySizeBox()) return;
  if (Code::HasFlag(code, Code::kCollapsed) && !SendDuringGroupZoom(kCollapseNotifier)) return;
  ZEKPaletteArrangement& arrangement = Arrangement();
  if (name != nullptr) {
    const ZEKDialog* leader = LeaderOf(arrangement.GetDock(*this));
    // Before the start, standing in a dock whose leader bears the name is enough to stay; once
    // started, the dialog must be that leader itself, or it is separated first.
    const bool leadsAlready =
        leader != nullptr && SameName(leader->GetName(), name) && (!IsStarted() || leader == this);
    if (!leadsAlready) arrangement.SeparateFromArrangement(*this);
    ZEKDialog* target = FindGroupDialogByName(name, true);
    // Found by its own saved name, the dialog has nobody to join.
    if (target == nullptr || target == this) {
      StoreGroupInfo(name, code);
    } else if (!SameName(GetName(), name) || !SameName(target->GetName(), name)) {
      // Placement is skipped only when both dialogs bear the name themselves. PlaceInGroup may
      // leave groupName_ alone or take the target's saved name, so the assignment after it settles
      // the name for both paths.
      PlaceInGroup(code, name, *target);
      groupName_ = name;
    }
  }
  if (!IsTabbedPaletteStyle(style_)) return;
  // Shown through the tab group's front, so that a restored tab behind it stays behind.
  const ZEKPaletteArrangement::Dock dock = arrangement.GetDock(*this);
  const ZEKPaletteArrangement::TabGroup* group = TabGroupOf(dock, *this);
  if (group == nullptr) return;
  ZEKDialog* front = this;
  for (const ZEKPaletteArrangement::TabMember& member : *group) {
    if (member.front && member.dialog != nullptr) front = member.dialog;
  }
  arrangement.ShowHideGroup(*front, Code::HasFlag(code, Code::kShown));
}

void ZEKDialog::PlaceInGroup(int32_t code, const char* name, ZEKDialog& target) {
  ZEKPaletteArrangement& arrangement = Arrangement();
  const int32_t dockIndex = Code::DockIndex(code);
  // An index smaller than the target's goes to the top: 1 against the target's 2 docks this dialog
  // at the head. The saved name moves from the target to it, so that a later lookup by saved name
  // finds the new head.
  if (dockIndex < Code::DockIndex(target.GetGroupPositionCode())) {
    arrangement.DockAtHead(*this, target);
    groupPosition_ = code;
    savedGroupName_ = name;
    target.SetSavedGroupName(nullptr);
    return;
  }
  // A local copy, which must outlive the placement below because found points into it.
  const ZEKPaletteArrangement::Dock dock = arrangement.GetDock(target);
  const ZEKPaletteArrangement::TabGroup* found = nullptr;
  std::size_t before = dock.size();  // the last group with a smaller index
  for (std::size_t i = 0; i < dock.size() && found == nullptr; ++i) {
    // A group already holding this dialog is no destination, and its old index must not count.
    if (TabGroupOf(dock, *this) == &dock[i]) continue;
    const int32_t index = StoredDockIndex(dock[i]);
    if (index == dockIndex) {
      found = &dock[i];
    } else if (index < dockIndex) {
      before = i;
    }
  }
  const bool makeFront = Code::HasFlag(code, Code::kFrontTab);
  if (found == nullptr) {
    // With stored indexes 1 and 3, index 2 leaves before at 0 and docks below the first group.
    // Index 4 makes before the last group, so the dialog is appended by way of the dock's leader,
    // as it is when no smaller index exists.
    const bool append = before == dock.size() || before + 1 == dock.size();
    ZEKDialog* below = append ? LeaderOf(dock) : dock[before].front().dialog;
    if (below != nullptr) arrangement.DockBelow(*this, *below, append);
  } else {
    const int32_t tabIndex = Code::TabIndex(code);
    // With tab indexes 1 and 3 and 2 wanted, after ends as the first tab and becomes the reference
    // for the insertion. An equal index takes the AddAsTab path; with only larger ones the head
    // tab is the reference.
    ZEKDialog* after = nullptr;
    ZEKDialog* same = nullptr;
    for (const ZEKPaletteArrangement::TabMember& member : *found) {
      if (member.dialog == nullptr || member.dialog == this) continue;
      const int32_t index = StoredTabIndex(member);
      if (index == tabIndex) {
        same = member.dialog;
        break;
      }
      if (index < tabIndex) after = member.dialog;
    }
    if (same != nullptr) {
      arrangement.AddAsTab(*this, *same, makeFront, true);
    } else if (after != nullptr) {
      arrangement.InsertTab(*this, *after, false, makeFront);
    } else if (ZEKDialog* head = found->front().dialog) {
      arrangement.InsertTab(*this, *head, true, makeFront);
    }
  }
  groupPosition_ = code;
  savedGroupName_ = nullptr;
  groupName_ = target.GetSavedGroupName();
}

KXErr ZEKDialog::GetDialogGroupInfo(const char*& name, int32_t& code) const {
  name = nullptr;
  code = Code::kUnnumbered;
  if (!IsPaletteGroupStyle()) return kErrParameter;
  name = GetGroupName();
  // The live collapsed state replaces the stored bit: a stored 0x10102 is reported as 0x30102
  // while collapsed.
  code = Code::WithFlag(groupPosition_, Code::kCollapsed, IsCollapsed());
  return kErrNone;
}

// Another style is ignored and still answers kErrNone, where GetDialogGroupInfo returns an error.
KXErr ZEKDialog::SetDialogGroupInfo(const char* name, int32_t code) {
  if (IsPaletteGroupStyle()) SetGroupInfo(name, code);
  return kErrNone;
}

// An unknown name gives no error code: the exception from JoinTabGroup passes through.
KXErr ZEKDialog::DockWithDialog(const char* name, bool makeFront) {
  if (!IsPaletteGroupStyle()) return kErrToolkitParameter;
  JoinTabGroup(name, makeFront);
  return kErrNone;
}
