#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

// "ZEK Picture Static Type": the item's picture, centred; while disabled its disabled picture,
// or the normal one in the disabled look. Like a text static, a click on it focuses the text item
// beside it unless item style bit 2 passes its notifiers on.
class ZEKPictureStatic : public ZEKEdgeItem {
 public:
  static constexpr const char* kTypeName = "ZEK Picture Static Type";

  ZEKPictureStatic(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                   uintptr_t userData, uint32_t options);
  ~ZEKPictureStatic() override;

  // ZEKBase. A disabled static has no tool tip and the arrow cursor.
  void Enable(bool enable) override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  void DefaultNotify(ZEKNotifier* notifier) override;
};
