#pragma once

#include <cstdint>

#include "carbon/items/ZEKPicturePushButton.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/RadioGroupMember.h"

// "ZEK Picture Radio Button Type": a picture button that turns on at a press and then turns off
// the other members of its radio group, or, in none, its neighbours of the same type. With item
// style bit 0x2 a second press turns it off again.
class ZEKPictureRadioButton : public ZEKPicturePushButton, public RadioGroupMember {
 public:
  static constexpr const char* kTypeName = ZEKItemType::kPictureRadioButton;

  ZEKPictureRadioButton(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                        uintptr_t userData, uint32_t options);
  // Leaves its radio group.
  ~ZEKPictureRadioButton() override;

  bool DefaultTrack(ZEKTracker* tracker) override;
  void SetFloatValue(float value) override;
  ZEKRadioButtonProtocol* GetRadioGroup() override { return this; }

  // ZEKRadioButtonProtocol.
  void SetRadioOn(bool on) override { SetBooleanValue(on); }
  bool IsRadioOn() override { return GetBooleanValue(); }
};
