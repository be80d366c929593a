/*
 * Picks a row's icon by trying the picture made for its state first, drawn plainly, and falling
 * back on the normal picture drawn in that state. Drawable does the loading and turns a failure
 * into null.
 */
#include "model/lists/RowIcon.h"

#include <exception>

#include "model/lists/ZEKIcon.h"

namespace {

// The picture's icon when it has something to draw.
ZEKIcon* Drawable(ZEKPictureRef& picture, KXPluginRef plugin) {
  try {
    ZEKIcon* icon = picture.GetIcon(plugin);
    return icon != nullptr && icon->HasIcon() ? icon : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

RowIcon RowIcon::Choose(ZEKPictureRef& normal, ZEKPictureRef& selected, ZEKPictureRef& disabled,
                        bool enabled, bool isSelected, KXPluginRef normalPlugin,
                        KXPluginRef ownerPlugin) {
  // Tested before the selection, so a disabled row never shows its selected picture.
  if (!enabled) {
    if (ZEKIcon* icon = Drawable(disabled, ownerPlugin)) return {icon, kNormal};
    return {Drawable(normal, normalPlugin), kDisabled};
  }
  if (isSelected) {
    if (ZEKIcon* icon = Drawable(selected, ownerPlugin)) return {icon, kNormal};
    return {Drawable(normal, normalPlugin), kSelected};
  }
  return {Drawable(normal, normalPlugin), kNormal};
}
