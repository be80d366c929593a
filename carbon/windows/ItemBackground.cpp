/*
 * Changes a port's background for the length of a block and restores it in the remembered port,
 * whichever is current by then.
 */
#include "carbon/windows/ItemBackground.h"

#include <mac/Appearance.h>

#include "carbon/drawing/MacColors.h"
#include "carbon/windows/PortSaver.h"

ItemBackground::ItemBackground(uint32_t colorCode) : port_(CurrentPort()), patterns_(port_) {
  GetBackColor(&back_);
  if (colorCode == kThemeDialogBackground) {
    SetThemeBackground(kThemeBrushModelessDialogBackgroundActive, GetPixDepth(GetPortPixMap(port_)),
                       true);
    return;
  }
  RGBColor color = kBlackRGB;
  GetZEKColorRGB(color, colorCode);
  RGBBackColor(&color);
}

ItemBackground::~ItemBackground() {
  // The patterns follow the colour, as members are destroyed after this body.
  RestoreInPort(port_, [this] { RGBBackColor(&back_); });
}
