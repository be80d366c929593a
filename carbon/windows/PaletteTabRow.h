#pragma once

#include <vector>

#include "carbon/windows/PaletteFrameContext.h"
#include "carbon/windows/PaletteWindowData.h"

// The tab row of a tabbed palette, drawn in global coordinates into the current port for the
// screen the context is set to: the whole row (context.tabIndex -1: its background, the tabs laid
// out again, every tab) or the one tab of that index. Nothing for other palettes or after the
// host's "ZEK Ending". The current clip is kept.
void DrawPaletteTabRow(const PaletteFrameContext& context);

// The tab group's records in list order, the first being the group's head; a window without a
// record answers its temporary one (TemporaryTabRecord) as the only member.
std::vector<PaletteWindowData*> PaletteTabRecords(PaletteWindowData& record);
