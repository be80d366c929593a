// The records behind the Drag Manager's references.
#pragma once

#include "core/Upp.h"
#include "drag/DragState.h"
#include "mac/Drag.h"

namespace drag {

using InputUpp = core::Upp<sim::ObjectKind::DragInputUPP, DragInputProcPtr>;
using TrackingUpp = core::Upp<sim::ObjectKind::DragTrackingHandlerUPP, DragTrackingHandlerProcPtr>;

// The live drag behind a reference; misuse of api otherwise.
OpaqueDragRef* VerifyDrag(DragRef drag, const char* api);

// The item of that reference, or null.
DragItem* FindItem(OpaqueDragRef& drag, DragItemRef reference);

}  // namespace drag
