/*
 * Keeps two records of membership in step: the group's member list and the link each button holds
 * back to its group. Joining and leaving change both, and the change counter with them. Destroying
 * the group cuts the links but leaves the buttons alone. Turning the others off walks a copy of
 * the list, since each call may come back and change the original.
 */
#include "model/dialogs/RadioGroup.h"

#include <algorithm>

#include "handles/RadioGroupAdapterMap.h"
#include "model/dialogs/ZEKHandleFactory.h"
#include "model/dialogs/ZEKRadioButtonProtocol.h"

RadioGroup::RadioGroup(ZEKDialog& dialog) : dialog_(dialog) {
  if (auto handle = ZEKHandleFactory::Get().MakeRadioGroupHandle(this)) {
    handle_ = ZEKSpace::RadioGroupAdapterMap::Instance().Add(this, std::move(handle));
  }
}

RadioGroup::~RadioGroup() {
  // Buttons outlive the group, and a link left behind would lead LeaveRadioGroup into a destroyed
  // object.
  for (ZEKRadioButtonProtocol* member : members_)
    member->SetRadioGroupLink(nullptr);
  members_.clear();
  ZEKSpace::RadioGroupAdapterMap::Instance().Remove(this);
  handle_ = nullptr;
}

void RadioGroup::AddButton(ZEKRadioButtonProtocol* button) {
  if (button == nullptr || Contains(button)) return;
  // A button belongs to one group only: its old group must not turn it off any more.
  if (RadioGroup* old = button->GetRadioGroupLink(); old != nullptr) old->RemoveButton(button);
  // The list grows before the link is set, so a failed allocation leaves the button in no group
  // instead of linked to one that does not list it.
  members_.push_back(button);
  ++changes_;
  button->SetRadioGroupLink(this);
}

void RadioGroup::RemoveButton(ZEKRadioButtonProtocol* button) {
  auto it = std::find(members_.begin(), members_.end(), button);
  if (it == members_.end()) return;
  members_.erase(it);
  ++changes_;
  button->SetRadioGroupLink(nullptr);
}

void RadioGroup::TurnOffOthers(ZEKRadioButtonProtocol* button) {
  // Turning a member off may run plug-in code that changes the group.
  const std::vector<ZEKRadioButtonProtocol*> snapshot = members_;
  const uint64_t start = changes_;
  for (ZEKRadioButtonProtocol* member : snapshot) {
    // Contains compares addresses only, so a pointer in the copy whose button was destroyed
    // meanwhile is passed over without being followed.
    if (member == button || (changes_ != start && !Contains(member))) continue;
    member->SetRadioOn(false);
  }
}

bool RadioGroup::Contains(const ZEKRadioButtonProtocol* button) const {
  return std::find(members_.begin(), members_.end(), button) != members_.end();
}
