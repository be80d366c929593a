#pragma once

#include <cstdint>

#include "toolkit/backend/RYXTypedItemAdapter.h"
#include "toolkit/controls/ryx_CheckBox.h"

namespace ZEKSpace {

// A check box read and set as a boolean: true only while it is on.
class CheckBoxAdapter : public RYXTypedItemAdapter<RYX::CheckBox> {
 public:
  using RYXTypedItemAdapter::RYXTypedItemAdapter;

  void SetBooleanValue(bool value) override;
  bool GetBooleanValue() override;

 protected:
  int16_t GetCheckValue() const;
  void SetCheckValue(int16_t value);
};

// "ZEK Picture Check Box Button Type".
class PictureCheckBoxAdapter final : public CheckBoxAdapter {
 public:
  using CheckBoxAdapter::CheckBoxAdapter;
};

// "ZEK Text Check Box Type": its value may also be unknown, shown as the mixed state; the value
// it had then comes back when it is known again.
class TextCheckBoxAdapter final : public CheckBoxAdapter {
 public:
  using CheckBoxAdapter::CheckBoxAdapter;

  void SetKnown(bool known) override;
  bool IsKnown() override;

  virtual void SetKnownCheckState(bool known);
  virtual bool IsCheckStateKnown();

 private:
  bool savedValue_ = false;
};

}  // namespace ZEKSpace
