#pragma once

#include <cstdint>

#include "frame/NoCopy.h"
#include "frame/ZEKPooledString.h"

// How plug-ins name a picture: a resource id (0 for none; negative ids are the dialog manager's
// own resources) and an optional name interned in the host's string pool.
class ZEKPictureName : public Tessel::NoCopy {
 public:
  ZEKPictureName() = default;
  ZEKPictureName(int32_t id, const char* name) { SetIDAndName(id, name); }

  // An empty or null name names nothing and costs no host call.
  void SetIDAndName(int32_t id, const char* name);
  void Clear();

  int32_t GetID() const { return id_; }
  // Never null: "" when there is no name.
  const char* GetName() const { return name_.Get() != nullptr ? name_.Get() : ""; }

 private:
  int32_t id_ = 0;
  ZEKPooledString name_;
};
