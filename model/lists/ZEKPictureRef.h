#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

#include "frame/NoCopy.h"
#include "frame/ZEKPictureName.h"

class ZEKIcon;

// A picture as plug-ins name it, with the icon loaded for it on first use, or an icon a plug-in
// gave; the reference owns that icon.
class ZEKPictureRef : public Tessel::NoCopy {
 public:
  // Names handed out by GetIDAndName are cut to this many characters.
  static constexpr int32_t kMaxNameLength = 255;

  ZEKPictureRef() = default;
  ZEKPictureRef(int32_t id, const char* name) : name_(id, name) {}
  ~ZEKPictureRef();

  // Clears, then names the picture; it is loaded on the next GetIcon.
  void SetIDAndName(int32_t id, const char* name);
  // No id, no name, the icon deleted.
  void Clear();
  // Clears and takes the icon (null clears only). The icon already held changes nothing; an icon
  // another reference holds throws 'Parm'.
  void SetIcon(ZEKIcon* icon);

  // The cached icon, else null without an id and name, else the picture loaded from the plug-in
  // (an icon without data when it is missing, cached all the same).
  ZEKIcon* GetIcon(KXPluginRef plugin);
  // The id, and the name (at most 255 characters) in a buffer shared by every reference, valid
  // until the next call on any reference. Either output may be null.
  int32_t GetIDAndName(int32_t* id, const char** name) const;

  int32_t GetID() const { return name_.GetID(); }
  const char* GetName() const { return name_.GetName(); }
  const ZEKIcon* GetCachedIcon() const { return icon_; }
  ZEKIcon* GetCachedIcon() { return icon_; }
  bool IsEmpty() const { return icon_ == nullptr && GetID() == 0 && GetName()[0] == '\0'; }

 private:
  ZEKPictureName name_;
  ZEKIcon* icon_ = nullptr;
};
