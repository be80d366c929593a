// Building the world and checking that a test left it clean.
#pragma once

#include <cstddef>
#include <vector>

#include "world/Misuse.h"
#include "world/ObjectKind.h"
#include "world/WorldConfig.h"

namespace sim {

// Throws the whole world away (objects, tombstones, faults, reports) and builds a new one.
// CFSTR constants, the failure handler and open ExpectMisuse scopes carry over.
void Reset(WorldConfig config = {});

// Marks the point that CheckClean looks back to; Reset marks it too.
void Checkpoint();

// Reports every object created since the checkpoint that is still alive and every armed fault
// that never fired (each to the failure handler, like misuse). Answers those reports together
// with the misuse nobody expected since the checkpoint; empty when the world is clean.
std::vector<Misuse> CheckClean();

// Objects of a kind alive now (CFSTR constants are not counted).
std::size_t LiveCount(ObjectKind kind);

}  // namespace sim
