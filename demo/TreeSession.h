// The tree client's "Tree" dialog, played as a user would: a row's check box, expanding a
// branch, a click and a Shift-click, type-ahead, editing a row in place, End and Return; the
// client prints the notifiers its tree heard, the selections, the check box, the renamed rows
// and the result.
#pragma once

// Prints the session's transcript and writes out/tree-open.png and out/tree-end.png. False when
// the run ended with the wrong item or before its last step, a picture was not written or the
// host saw an imbalance.
bool RunTreeSessions(const char* dialogManagerPath, const char* prefsClientPath,
                     const char* treeClientPath);
