#pragma once

#include <cstdint>

#include "frame/NoCopy.h"
#include "frame/ZEKPictureName.h"

class ZEKIcon;

// A picture as plug-ins name it, with the icon loaded for it, which the reference owns; none is
// loaded until icons are built.
class ZEKPictureRef : public Tessel::NoCopy {
 public:
  ZEKPictureRef() = default;
  ZEKPictureRef(int32_t id, const char* name) : name_(id, name) {}

  void SetIDAndName(int32_t id, const char* name) { name_.SetIDAndName(id, name); }
  void Clear() { name_.Clear(); }

  int32_t GetID() const { return name_.GetID(); }
  const char* GetName() const { return name_.GetName(); }
  const ZEKIcon* GetCachedIcon() const { return icon_; }

 private:
  ZEKPictureName name_;
  ZEKIcon* icon_ = nullptr;
};
