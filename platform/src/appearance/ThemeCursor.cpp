// Theme cursors: the arrow, I-beam, cross, plus and watch.
#include "mac/Appearance.h"
#include "mac/MacErrors.h"
#include "qd/QDState.h"

OSStatus SetThemeCursor(ThemeCursor inCursor) {
  switch (inCursor) {
    case kThemeArrowCursor:
    case kThemeIBeamCursor:
    case kThemeCrossCursor:
    case kThemePlusCursor:
    case kThemeWatchCursor:
      qd::State().cursor = {sim::ShownCursor::Kind::Theme, inCursor, 0, 0, 0};
      return noErr;
    default:
      return appearanceBadCursorIndexErr;
  }
}
