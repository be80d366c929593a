/*
 * Saves the current port's foreground and background colours and puts them back into that port at
 * the end; the second constructor saves before it sets.
 */
#include "carbon/windows/ColorPatternState.h"

#include "carbon/windows/PortSaver.h"

ColorPatternState::ColorPatternState() : port_(CurrentPort()), patterns_(port_) {
  GetForeColor(&fore_);
  GetBackColor(&back_);
}

ColorPatternState::ColorPatternState(const RGBColor& fore, const RGBColor& back)
    : ColorPatternState() {
  RGBForeColor(&fore);
  RGBBackColor(&back);
}

ColorPatternState::~ColorPatternState() {
  RestoreInPort(port_, [this] {
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
  });
}
