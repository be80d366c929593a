// The test-driving face of the platform stand-in, for tests, the replacement host's test mode and
// the demo. Platform code never includes it.
#pragma once

#include "sim/Appearance.h"
#include "sim/AppleEvents.h"
#include "sim/Clock.h"
#include "sim/CoreFoundation.h"
#include "sim/Events.h"
#include "sim/Faults.h"
#include "sim/Files.h"
#include "sim/Memory.h"
#include "sim/Misuse.h"
#include "sim/Presence.h"
#include "sim/QuickDraw.h"
#include "sim/Resources.h"
#include "sim/Script.h"
#include "sim/System.h"
#include "sim/World.h"
#include "world/Api.h"
#include "world/Misuse.h"
#include "world/ObjectKind.h"
#include "world/WorldConfig.h"
