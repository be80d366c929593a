// A palette layer in memory for the object model's group operations: docks of tab groups of
// dialogs, changed as the palette layer would change them, with a log of every call that
// changes the arrangement or the codes.
#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKPaletteArrangement.h"

// Keeps docks as lists of tab groups and moves dialogs between them, in place of the installed
// arrangement while it lives. The moving calls log first, then check Movable, then Take the dialog
// out of its old place and insert it at the target. A refused move therefore still shows in the
// log but leaves the layout alone. Dialogs are held by plain pointer and not owned, and one that
// was never added belongs to no dock.
class FakePaletteArrangement : public ZEKPaletteArrangement {
 public:
  // The front is one of the members. It is null only inside Take, just before an emptied group is
  // erased.
  struct Group {
    std::vector<ZEKDialog*> members;
    ZEKDialog* front;
  };
  using FakeDock = std::vector<Group>;

  // Install returns the arrangement that was in place, and the destructor puts it back. Nested
  // fakes must therefore go in the reverse order of their making.
  FakePaletteArrangement() : replaced_(Install(this)) {}
  ~FakePaletteArrangement() override { Install(replaced_); }

  // The dialog takes part as a palette of its own.
  void Add(ZEKDialog& dialog) { docks_.push_back({{{&dialog}, &dialog}}); }
  // Each dock as "A B* | C" (tab groups top to bottom, * the front tab), docks joined by " / ".
  std::string Layout() const {
    std::string text;
    for (const FakeDock& dock : docks_) {
      if (!text.empty()) text += " / ";
      for (const Group& group : dock) {
        // Compares addresses, so the separator goes before each group but the first.
        if (&group != &dock.front()) text += " | ";
        for (ZEKDialog* member : group.members) {
          if (member != group.members.front()) text += " ";
          text += member->GetName();
          if (member == group.front) text += "*";
        }
      }
    }
    return text;
  }
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
  // Forgets every palette, for dialogs that are gone.
  void Clear() {
    // The docks hold plain pointers, and Layout calls GetName through them, so they must be
    // dropped before anyone asks about dialogs that are gone.
    docks_.clear();
    log_.clear();
  }

  // Gives a copy, so later moves do not change it. A dialog that is in no dock gets an empty dock.
  Dock GetDock(const ZEKDialog& dialog) override {
    Dock dock;
    if (const FakeDock* found = DockOf(dialog)) {
      for (const Group& group : *found) {
        TabGroup members;
        for (ZEKDialog* member : group.members)
          members.push_back({member, member == group.front});
        dock.push_back(members);
      }
    }
    return dock;
  }
  void SeparateFromArrangement(ZEKDialog& dialog) override {
    FakeDock* dock = DockOf(dialog);
    // An unknown dialog, or one already alone in its dock, is left as it is and not logged.
    if (dock == nullptr || (dock->size() == 1 && dock->front().members.size() == 1)) return;
    Note("Separate", dialog);
    // Separating B from a dock "A B* | C*" leaves "A* | C*" and adds a new dock "B*" at the end.
    Take(dialog);
    Add(dialog);
  }
  void AddAsTab(ZEKDialog& dialog, ZEKDialog& target, bool makeFront, bool quiet) override {
    Note(std::string("AddAsTab") + (makeFront ? " front" : "") + (quiet ? " quiet" : ""), dialog,
         &target);
    if (!Movable(dialog, target)) return;
    Take(dialog);
    // Looked up only after Take, which may erase a group or a dock. The target is still there,
    // since Movable made sure that the dialog had a dock to itself.
    Group& group = *GroupOf(target);
    group.members.push_back(&dialog);
    if (makeFront) group.front = &dialog;
  }
  void InsertTab(ZEKDialog& dialog, ZEKDialog& member, bool atHead, bool makeFront) override {
    Note(std::string("InsertTab") + (atHead ? " head" : "") + (makeFront ? " front" : ""), dialog,
         &member);
    if (!Movable(dialog, member)) return;
    Take(dialog);
    Group& group = *GroupOf(member);
    const auto at = std::find(group.members.begin(), group.members.end(), &member);
    // The head is the start of the whole group, not the place before the member. Putting D at B in
    // "A B C" gives "D A B C" at the head and "A B D C" otherwise.
    group.members.insert(atHead ? group.members.begin() : at + 1, &dialog);
    if (makeFront) group.front = &dialog;
  }
  void DockAtHead(ZEKDialog& dialog, ZEKDialog& target) override {
    Note("DockAtHead", dialog, &target);
    if (!Movable(dialog, target)) return;
    Take(dialog);
    FakeDock& dock = *DockOf(target);
    dock.insert(dock.begin(), Group{{&dialog}, &dialog});
  }
  void DockBelow(ZEKDialog& dialog, ZEKDialog& target, bool append) override {
    Note(std::string("DockBelow") + (append ? " append" : ""), dialog, &target);
    if (!Movable(dialog, target)) return;
    Take(dialog);
    FakeDock& dock = *DockOf(target);
    const Group* group = GroupOf(target);
    // The group's distance from the start of the vector is its index. For a target in the second
    // of three groups that is 1, so the new group goes in at 2, between the second and the third.
    const auto below = append ? dock.end() : dock.begin() + (group - dock.data()) + 1;
    dock.insert(below, Group{{&dialog}, &dialog});
  }
  // Showing brings the dialog's own tab to the front, as the palette layer does.
  void ShowHideGroup(ZEKDialog& dialog, bool show) override {
    Note(show ? "Show" : "Hide", dialog);
    // Hiding is only logged; the front tab stays.
    if (Group* group = GroupOf(dialog); group != nullptr && show) group->front = &dialog;
  }
  void RenumberDock(ZEKDialog& dialog, const char* groupName) override {
    Note(std::string("RenumberDock ") + (groupName != nullptr ? groupName : "(null)"), dialog);
  }
  void ShowHostHiddenPalettes() override { log_.push_back("ShowHostHiddenPalettes"); }

 private:
  // Writes the call, the dialog and the target if there is one, as in "AddAsTab front D A".
  void Note(const std::string& what, const ZEKDialog& dialog, const ZEKDialog* target = nullptr) {
    log_.push_back(what + " " + dialog.GetName() +
                   (target != nullptr ? std::string(" ") + target->GetName() : ""));
  }
  // Only a palette alone in its dock joins another; the palette layer ignores one and the same.
  bool Movable(ZEKDialog& dialog, ZEKDialog& target) {
    // A dialog alone in its dock cannot share that dock with another target, so taking it out
    // never removes the target's dock.
    const FakeDock* dock = DockOf(dialog);
    return &dialog != &target && dock != nullptr && DockOf(target) != nullptr &&
           dock->size() == 1 && dock->front().members.size() == 1;
  }
  void Take(ZEKDialog& dialog) {
    for (auto dock = docks_.begin(); dock != docks_.end(); ++dock) {
      for (auto group = dock->begin(); group != dock->end(); ++group) {
        auto& members = group->members;
        const auto at = std::find(members.begin(), members.end(), &dialog);
        if (at == members.end()) continue;
        members.erase(at);
        // When the front tab leaves, the first remaining member becomes the front.
        if (group->front == &dialog) group->front = members.empty() ? nullptr : members.front();
        if (members.empty()) dock->erase(group);
        if (dock->empty()) docks_.erase(dock);
        // Must return here: the erasures above may have made the loops' iterators invalid.
        return;
      }
    }
  }
  FakeDock* DockOf(const ZEKDialog& dialog) {
    for (FakeDock& dock : docks_) {
      for (Group& group : dock) {
        if (std::ranges::count(group.members, &dialog) > 0) return &dock;
      }
    }
    return nullptr;
  }
  // The pointer goes into a dock's vector, so it holds only until groups are added to or erased
  // from that dock.
  Group* GroupOf(const ZEKDialog& dialog) {
    for (FakeDock& dock : docks_) {
      for (Group& group : dock) {
        if (std::ranges::count(group.members, &dialog) > 0) return &group;
      }
    }
    return nullptr;
  }

  ZEKPaletteArrangement* replaced_;
  // A list, so that adding or erasing one dock leaves pointers to the others valid.
  std::list<FakeDock> docks_;
  std::vector<std::string> log_;
};
