#pragma once

#include <cstdint>

#include "frame/NoCopy.h"
#include "frame/ZEKPooledString.h"

class ZEKIcon;

// A picture named the way plug-ins name them: a resource id (0 for none; negative ids are the
// dialog manager's own resources) and an optional name interned in the host's string pool. The
// reference owns the icon loaded for it; none is loaded until icons are built.
class ZEKPictureRef : public Tessel::NoCopy {
 public:
  ZEKPictureRef() = default;
  ZEKPictureRef(int32_t id, const char* name) { SetIDAndName(id, name); }

  // An empty or null name names nothing and costs no host call.
  void SetIDAndName(int32_t id, const char* name);
  void Clear();

  int32_t GetID() const { return id_; }
  // Never null: "" when the reference has no name.
  const char* GetName() const { return name_.Get() != nullptr ? name_.Get() : ""; }
  const ZEKIcon* GetCachedIcon() const { return icon_; }

 private:
  int32_t id_ = 0;
  ZEKPooledString name_;
  ZEKIcon* icon_ = nullptr;
};
