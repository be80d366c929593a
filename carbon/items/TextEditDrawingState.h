#pragma once

#include <mac/MacTextEditor.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/ItemDrawingState.h"
#include "frame/NoCopy.h"

class ZEKItem;

// The state every engine call of a text item runs in: the item's text drawing state, the clip
// set to its bounds inset by 3, and the port's colours set to the item's fore and back colour
// codes. The clip goes back before the drawing state.
class TextEditDrawingState : public Tessel::NoCopy {
 public:
  explicit TextEditDrawingState(const ZEKItem& item);
  ~TextEditDrawingState();

 private:
  TextDrawingState text_;
  ClipSaver clip_;
};

// Lets the item's own operations change a read-only MLTE object: 'iopv' 0 and 'slst' 1 for the
// scope, the saved values put back (only when the save succeeded). A failing call throws its
// status.
class ObjectControlSaver : public Tessel::NoCopy {
 public:
  explicit ObjectControlSaver(TXNObject object);
  ~ObjectControlSaver();

 private:
  TXNObject object_;
  TXNControlData saved_[2]{};
  bool restore_ = false;
};

// One TXNSetTXNObjectControls call per tag; a failure does not stop the others. The last
// failing status, else 0.
OSStatus SetObjectControlsSeparately(TXNObject object, bool clearAll, ItemCount count,
                                     const TXNControlTag tags[], const TXNControlData values[]);
