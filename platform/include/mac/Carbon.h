// Every platform service of the stand-in.
#pragma once

#include "mac/CoreFoundation.h"
#include "mac/MacErrors.h"
#include "mac/MacTypes.h"
#include "mac/Script.h"
