// The system's side: a client plug-in in the host world builds its dialogs through the published
// dialog and item suites, and the user is the stand-in's input script.
#pragma once

#include <memory>

#include "PeerSide.h"

namespace peers {

std::unique_ptr<PeerSide> MakeOurSide();

}  // namespace peers
