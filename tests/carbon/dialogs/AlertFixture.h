// Standard alerts on both platform paths, read back from the stand-in's alert log.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <mac/Gestalt.h>
#include <sim/sim.h>

#include "ModalFixture.h"
#include "carbon/dialogs/AlertButtonTexts.h"
#include "carbon/windows/OSStatusException.h"

// What an alert makes and must give back.
struct AlertCounts {
  std::size_t strings, filters, alerts, windows;
  bool operator==(const AlertCounts&) const = default;
};
inline AlertCounts LiveAlertCounts() {
  return {sim::LiveCount(sim::ObjectKind::CFString),
          sim::LiveCount(sim::ObjectKind::ModalFilterUPP), sim::LiveCount(sim::ObjectKind::Dialog),
          sim::LiveCount(sim::ObjectKind::Window)};
}

// The default, cancel and other button as logged: a text, DEFAULT or NONE.
using AlertButtons = std::vector<std::string>;
inline AlertButtons ButtonsOf(const sim::AlertRecord& record) {
  return {record.defaultButton.text, record.cancelButton.text, record.otherButton.text};
}

// The code of the OSErrException the call throws, noErr when it throws none.
template <typename Call>
OSErr ThrownOSErr(Call call) {
  try {
    call();
  } catch (const OSErrException& e) {
    return e.Code();
  }
  return noErr;
}

// The CFString alerts from 10.0 on, the classic ones before.
struct AlertPath {
  const char* name;
  SInt32 system;
  bool classic;
};
inline constexpr AlertPath kAlertPaths[] = {{"10.1", 0x1010, false}, {"9.2", 0x0922, true}};

class AlertFixture : public ModalFixture {
 protected:
  void TearDown() override {
    ClearAlertButtonTexts();
    ModalFixture::TearDown();
  }
  // A fresh host on the system version, started.
  void StartOn(const AlertPath& path) {
    sim::WorldConfig world;
    world.gestalt[kx::FourCC("sysv")] = path.system;
    Restart(world);
    StartWith();
  }
};
