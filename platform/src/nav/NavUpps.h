// The records behind Navigation's procedures.
#pragma once

#include "core/Upp.h"
#include "mac/Navigation.h"

namespace nav {

using EventUpp = core::Upp<sim::ObjectKind::NavEventUPP, NavEventProcPtr>;
using FilterUpp = core::Upp<sim::ObjectKind::NavObjectFilterUPP, NavObjectFilterProcPtr>;

}  // namespace nav
