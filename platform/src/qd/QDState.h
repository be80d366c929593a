// The world's QuickDraw: its devices, its own port, the current port and device, and the cursor.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/Verify.h"
#include "mac/QuickDraw.h"
#include "qd/Recorder.h"
#include "world/ShownCursor.h"

namespace qd {

class CursorRecord;
class DeviceRecord;
class RegionRecord;

struct QDState {
  bool started = false;                // the world's own records are made at first use
  std::vector<DeviceRecord*> devices;  // the device list, first to last
  GDHandle mainDevice = nullptr;
  OpaqueGrafPtr* worldPort = nullptr;
  OpaqueGrafPtr* currentPort = nullptr;  // never null and never disposed
  GDHandle currentDevice = nullptr;
  sim::ShownCursor cursor;
  int cursorHideLevel = 0;  // HideCursor calls not yet balanced by ShowCursor
  int initCursorCalls = 0;
  std::map<std::pair<short, short>, CursorRecord*> cursors;  // by (file, id)
  int ignoredPortSwitches = 0;
  Recorder recorder;
  RegionRecord* grayRegion = nullptr;  // made at the first GetGrayRgn
  OpaqueGrafPtr* desktopPort = nullptr;  // InterfaceLib's GetCWMgrPort, made at first use
};

// The world's QuickDraw, its own records made.
QDState& State();

// The main device's depth; 32 in a world without a screen.
inline SInt16 MainDepth(GDHandle main) {
  return main == nullptr ? 32 : (*(*main)->gdPMap)->pixelSize;
}

// The live record behind a handle or reference of the record's kind; misuse of api otherwise.
template <class Record>
Record* VerifyRecord(const void* reference, const char* api,
                     const char* disposedWhat = core::kUseAfterDispose) {
  const sim::ObjectKind kinds[] = {Record::kKind};
  return static_cast<Record*>(core::Verify(reference, kinds, api, disposedWhat));
}

}  // namespace qd
