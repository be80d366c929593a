#include "frame/Lasting.h"

namespace Tessel {
namespace {

// Newest first, linked through the steps themselves, which are never destroyed.
constinit TeardownStep* gSteps = nullptr;

}  // namespace

void TeardownStep::Enlist() {
  FreeAllAtExit();
  next_ = gSteps;
  gSteps = this;
}

// Built with the first step, so destroyed before every static built earlier: the module's own
// static objects among them, which may still reach the steps.
void TeardownStep::FreeAllAtExit() {
  struct Runner {
    ~Runner() { FreeAll(); }
  };
  static const Runner runner;
}

// Rank by rank from the newest step: a step built while an earlier rank is freed is still met.
void TeardownStep::FreeAll() noexcept {
  for (uint8_t rank = 0; rank <= static_cast<uint8_t>(TeardownRank::Tables); ++rank) {
    for (TeardownStep* step = gSteps; step != nullptr; step = step->next_) {
      if (static_cast<uint8_t>(step->rank_) == rank) step->Free();
    }
  }
}

}  // namespace Tessel
