// The drawers, icons and images plug-ins made through their suites and still own. What a plug-in
// never destroyed goes at shutdown, before the dialogs whose windows a drawer may draw in; what
// it handed to an owner of ours (an icon to an item's picture, an image to an icon) is taken off
// the list when it is handed over.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "frame/Initializer.h"
#include "frame/Lasting.h"

namespace ZEKSpace {

template <typename T>
class PluginMadeObjects final : public Tessel::Initializer {
 public:
  static constexpr int16_t kPriority = -101;
  PluginMadeObjects() : Initializer(kPriority) {}

  // The plug-in takes the object: listed, then released to it.
  static T* HandOver(std::unique_ptr<T> object) {
    Made().insert(object.get());
    return object.release();
  }
  // Whether the object was listed; it is not any more.
  static bool Forget(const T* object) { return Made().erase(const_cast<T*>(object)) != 0; }

  void Startup() override {}
  void Shutdown() override {
    auto& made = Made();
    for (T* object : made)
      delete object;
    made.clear();
  }

 private:
  static std::unordered_set<T*>& Made() {
    static Tessel::Lasting<std::unordered_set<T*>> made(Tessel::TeardownRank::Tables);
    return *made;
  }
};

}  // namespace ZEKSpace
