// Icons plug-ins hand to pictures of items and entries, and the handles given back for them.
#pragma once

#include <zek/zek_types.h>

#include "model/lists/ZEKIcon.h"
#include "suites/PluginMadeObjects.h"

namespace ZEKSpace {

// The owner's picture takes the plug-in's icon, which is then the picture's to delete: the icon
// the picture holds already changes nothing, one another picture holds is 'Parm'.
template <typename Owner, typename Kind>
void TakePictureIcon(Owner& owner, Kind kind, ZEKIcon* icon) {
  owner.SetPictureIcon(kind, icon);
  if (icon != nullptr) PluginMadeObjects<ZEKIcon>::Forget(icon);
}

// The handle of a picture's icon; null stays null. The picture keeps the icon.
inline ZEKIconRef PictureIconRef(const ZEKIcon* icon) {
  return icon != nullptr ? const_cast<ZEKIcon*>(icon)->GetRef() : nullptr;
}

}  // namespace ZEKSpace
