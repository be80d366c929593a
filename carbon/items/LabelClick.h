#pragma once

class ZEKItem;
class ZEKNotifier;
class ZEKTracker;

// What a click does on the statics, text or picture: it moves the keyboard focus to the text
// item beside them.
namespace LabelClick {

// A press ends the tracking with a change reported, so the label gets "ZEK User Changed
// Notifier"; false for every other action.
bool Track(ZEKTracker* tracker);
// With item style bit 2 the item's default handling; otherwise "ZEK User Changed Notifier"
// focuses the neighbouring text item and every other notifier is ignored.
void Notify(ZEKItem& label, ZEKNotifier* notifier);

}  // namespace LabelClick
