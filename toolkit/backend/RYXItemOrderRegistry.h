#pragma once

#include "frame/Lasting.h"
#include "frame/NoCopy.h"
#include "model/dialogs/ItemOrderLinks.h"

namespace RYX {
class Item;
class Window;
}  // namespace RYX

namespace ZEKSpace {

// The toolkit back end's pending keyboard order, one for all toolkit dialogs: links stated for
// one dialog are applied to whichever dialog applies them next.
class RYXItemOrderRegistry : public ItemOrderLinks<RYX::Item>, public Tessel::NoCopy {
 public:
  static RYXItemOrderRegistry& Instance();

  // Makes the window's focus chain hand-edited and rebuilds it from the first item along the
  // links, each item once, at most links + 1 items (so any cycle ends); items of other windows
  // are skipped. Clears the registry in every case, so an empty registry empties the chain.
  void Apply(RYX::Window& window);

 private:
  friend class Tessel::NeverDestroyed<RYXItemOrderRegistry>;
  RYXItemOrderRegistry() = default;
};

}  // namespace ZEKSpace
