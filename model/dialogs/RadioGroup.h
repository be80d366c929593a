#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frame/NoCopy.h"

class ZEKDialog;
class ZEKRadioButtonProtocol;

namespace ZEKSpace {
class RadioGroupRefTarget;
}

// Radio buttons of one dialog that turn each other off wherever they sit in the item order. The
// dialog makes and deletes its groups (AddRadioGroup, RemoveRadioGroup); the members are not
// owned and are kept in the order they joined. The group's handle comes from the installed handle
// factory and is entered in RadioGroupAdapterMap; a back end without one leaves it null.
class RadioGroup : public Tessel::NoCopy {
 public:
  // A null button is ignored; a member stays once. A button of another group leaves it first.
  void AddButton(ZEKRadioButtonProtocol* button);
  // Nothing happens for a button that is not a member.
  void RemoveButton(ZEKRadioButtonProtocol* button);
  // Every other member is turned off. The walk goes over the members as they were when it
  // started and skips those that left (or were destroyed) on the way.
  void TurnOffOthers(ZEKRadioButtonProtocol* button);

  bool Contains(const ZEKRadioButtonProtocol* button) const;
  const std::vector<ZEKRadioButtonProtocol*>& GetMembers() const { return members_; }
  ZEKDialog& GetDialog() const { return dialog_; }
  ZEKSpace::RadioGroupRefTarget* GetHandle() const { return handle_; }

 private:
  friend class ZEKDialog;
  friend struct std::default_delete<RadioGroup>;

  explicit RadioGroup(ZEKDialog& dialog);
  // The members live on outside any group; the handle is retired.
  ~RadioGroup();

  ZEKDialog& dialog_;
  std::vector<ZEKRadioButtonProtocol*> members_;
  // Counts joins and leaves, so a walk checks membership only once the members changed.
  uint64_t changes_ = 0;
  ZEKSpace::RadioGroupRefTarget* handle_ = nullptr;
};
