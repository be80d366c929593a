// Qt Widgets' side, on its offscreen platform: a QDialog with QPushButton or QCheckBox children
// placed with setGeometry, painted with render() and clicked with mouse events.
#pragma once

#include <memory>

#include "PeerSide.h"

namespace peers {

// Selects the offscreen platform before the application object exists.
std::unique_ptr<PeerSide> MakeQtSide();

}  // namespace peers
