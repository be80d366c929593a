#pragma once

#include <cstdint>

#include "carbon/items/ZEKPicturePushButton.h"

// "ZEK Picture Check Box Button Type": a picture button whose value flips on a release inside
// it. It follows the mouse for its rollover look; an unknown value shows the disabled picture.
class ZEKPictureCheckBox : public ZEKPicturePushButton {
 public:
  static constexpr const char* kTypeName = "ZEK Picture Check Box Button Type";

  ZEKPictureCheckBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                     uintptr_t userData, uint32_t options);
  ~ZEKPictureCheckBox() override;

  bool DefaultTrack(ZEKTracker* tracker) override;
  ZEKIcon* GetUnknownPicture() override;
};
