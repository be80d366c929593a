#pragma once

// The text edit's context menu, 'MENU' -1000 of the dialog manager's own file: Cut, Copy, Paste
// and Clear, item n becoming the list entry with id n. Menu ids below 0 name our own file's menu
// of the negated id, so it is kept there as 'MENU' 1000. Added to the current resource file
// unless it has the menu already, whenever the dialog manager's context starts.
void AddMissingContextMenuResource();
