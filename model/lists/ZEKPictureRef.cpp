/*
 * Keeps a picture's id and name together with the one icon it owns. GetIcon loads the icon on
 * first use and caches it; a new name or icon goes through Clear, which deletes the old one.
 */
#include "model/lists/ZEKPictureRef.h"

#include <cstring>
#include <memory>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"

ZEKPictureRef::~ZEKPictureRef() {
  Clear();
}

void ZEKPictureRef::SetIDAndName(int32_t id, const char* name) {
  Clear();
  name_.SetIDAndName(id, name);
}

void ZEKPictureRef::Clear() {
  name_.Clear();
  delete icon_;
  icon_ = nullptr;
}

void ZEKPictureRef::SetIcon(ZEKIcon* icon) {
  // Must come before Clear, which would delete the very icon being set.
  if (icon != nullptr && icon == icon_) return;
  // Checked before Clear, so a refused icon leaves the reference as it was.
  if (icon != nullptr && icon->GetHolder() != nullptr) throw Tessel::KXErrException(kErrParameter);
  Clear();
  if (icon == nullptr) return;
  icon->SetHolder(this);
  icon_ = icon;
}

ZEKIcon* ZEKPictureRef::GetIcon(KXPluginRef plugin) {
  if (icon_ != nullptr) return icon_;
  if (GetID() == 0 && GetName()[0] == '\0') return nullptr;
  std::unique_ptr<ZEKIcon> icon = CreateMacIconFromPicture(plugin, GetID(), GetName());
  icon->SetHolder(this);
  icon_ = icon.release();
  return icon_;
}

int32_t ZEKPictureRef::GetIDAndName(int32_t* id, const char** name) const {
  static char buffer[kMaxNameLength + 1];
  if (id != nullptr) *id = GetID();
  if (name != nullptr) {
    const char* source = GetName();
    // Cuts the name to 255 characters, leaving the last place of the buffer for the terminator.
    const std::size_t length = strnlen(source, kMaxNameLength);
    std::memcpy(buffer, source, length);
    buffer[length] = '\0';
    *name = buffer;
  }
  return GetID();
}
