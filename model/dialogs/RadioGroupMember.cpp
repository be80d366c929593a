/*
 * Sends the switching-on of a button to its group if it has one, else to the dialog's neighbour
 * search; without either nothing happens.
 */
#include "model/dialogs/RadioGroupMember.h"

#include "model/dialogs/RadioGroup.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"

void RadioGroupMember::TurnOffOtherRadios(ZEKItem& button) {
  if (group_ != nullptr) {
    group_->TurnOffOthers(this);
  } else if (ZEKDialog* dialog = button.GetParentDialog(); dialog != nullptr) {
    dialog->TurnOffNeighbourRadioButtons(&button);
  }
}

void RadioGroupMember::LeaveRadioGroup() {
  // RemoveButton clears group_ through SetRadioGroupLink, so a second call does nothing.
  if (group_ != nullptr) group_->RemoveButton(this);
}
