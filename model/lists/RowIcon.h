#pragma once

#include <kx/kx_abi.h>

#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKPictureRef.h"

// The icon a list or tree row shows and the state it is drawn in.
struct RowIcon {
  // Drawn normally, as the selected row's fallback, or as the disabled row's fallback.
  static constexpr ZEKIconState kNormal = 2;
  static constexpr ZEKIconState kSelected = 1;
  static constexpr ZEKIconState kDisabled = 3;

  // Null when the row shows no icon.
  ZEKIcon* icon = nullptr;
  ZEKIconState state = kNormal;

  // A disabled row shows its disabled picture, a selected one its selected picture, when that
  // has something to draw; otherwise the normal picture in the row's state. The normal picture
  // loads with its own plug-in, the others with the owner's. A picture that cannot be loaded
  // shows nothing.
  static RowIcon Choose(ZEKPictureRef& normal, ZEKPictureRef& selected, ZEKPictureRef& disabled,
                        bool enabled, bool isSelected, KXPluginRef normalPlugin,
                        KXPluginRef ownerPlugin);
};
