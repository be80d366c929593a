// Drawing a TextEdit record into its port and keeping its selection in view.
#pragma once

#include "mac/TextEdit.h"
#include "textedit/TextEditRecord.h"

namespace textedit {

// Erases the part of the view inside the area, draws the lines that meet it and, while the record
// is active, inverts the selection or shows the caret.
void Draw(TextEditRecord& record, const Rect& area, const char* api);
// Draws the whole view again, as every edit does.
void Redraw(TextEditRecord& record, const char* api);
// With auto-view on, scrolls the destination vertically so the selection's start line is seen.
void ShowSelection(TERec& te);

}  // namespace textedit
