// Plays the toolkit window session alone, in a fresh world: zek_demo_ryx.
#include <sim/sim.h>

#include "ToolkitWindowSession.h"

int main() {
  sim::Reset();
  return RunToolkitWindowSession() ? 0 : 1;
}
