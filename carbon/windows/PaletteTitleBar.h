#pragma once

#include "carbon/windows/PaletteFrameContext.h"

// The palette title bar and its close and zoom boxes, drawn in global coordinates into the
// current port for the screen the context is set to.

enum class PaletteBox { kClose, kZoom };

// The title bar: the classic dotted stripes (with a bevel in colour) before 10.0, the theme's
// utility frame from 10.0 on.
void DrawPaletteTitleBar(const PaletteFrameContext& context);
// Both boxes in their normal look, each when the window has it.
void DrawPaletteBoxes(const PaletteFrameContext& context);
// The press feedback of one box: inverted in black and white; in colour pressed or normal as the
// context's widgetPressed says.
void DrawPaletteBoxFeedback(const PaletteFrameContext& context, PaletteBox box);
