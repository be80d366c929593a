#pragma once

// The dialog manager's own dialog resources: 'DLOG'/'DITL' 1003 (the about box: OK, two texts and
// a note), 'DLOG' 1010 with an empty 'DITL' (the tool-tip windows), 'ALRT'/'DITL' 1005 (the
// caution alert: OK, the caution icon and "^0") and 'DLOG'/'DITL'/'CNTL' 1020 (the
// change-language dialog: OK, Cancel, a label, twelve empty statics and the language popup list).
// Each one the current resource file lacks is added to it; one that is there already stays. They
// are added to the dialog manager's own file whenever its context starts.
void AddMissingOwnDialogResources();
