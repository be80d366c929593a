/*
 * Rebuilds a window's focus chain from the shared links between items, then drops those links.
 */
#include "toolkit/backend/RYXItemOrderRegistry.h"

#include <cstddef>

#include "toolkit/core/ryx_FocusChain.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_Window.h"

namespace ZEKSpace {

RYXItemOrderRegistry& RYXItemOrderRegistry::Instance() {
  static Tessel::Lasting<RYXItemOrderRegistry> registry(Tessel::TeardownRank::Tables);
  return *registry;
}

void RYXItemOrderRegistry::Apply(RYX::Window& window) {
  // Cleared on every way out: the chain is applied once.
  struct ClearOnExit {
    RYXItemOrderRegistry& registry;
    ~ClearOnExit() { registry.Clear(); }
  } clear{*this};

  const RYX::FocusChain::ChangeGuard bracket(&window);
  window.SetAutomaticFocusChain(false);
  RYX::FocusChain& chain = window.GetFocusChain(false);
  chain.Clear();

  RYX::Item* const first = GetFirst();
  // The count ends loops that never return to the first item: links A to B, B to C and C to B stop
  // after 4 steps.
  std::size_t left = LinkCount() == 0 ? 1 : LinkCount() + 1;
  for (RYX::Item* item = first; item != nullptr && left > 0; --left) {
    // A skipped item still uses up a step, and its link is still followed.
    if (item->GetWindow() == &window) chain.AddItem(item);
    item = GetNext(item);
    if (item == first) break;
  }
}

}  // namespace ZEKSpace
