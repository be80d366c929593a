// The test-driving face of the platform stand-in, for tests, the replacement host's test mode and
// the demo. Platform code never includes it.
#pragma once

#include "sim/CoreFoundation.h"
#include "sim/Faults.h"
#include "sim/Misuse.h"
#include "sim/World.h"
#include "world/Api.h"
#include "world/Misuse.h"
#include "world/ObjectKind.h"
#include "world/WorldConfig.h"
