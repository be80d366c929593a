// What the standard alerts log and what a test scripts for them; shared by the stand-in and its
// test-driving face.
#pragma once

#include <string>
#include <vector>

#include "mac/Dialogs.h"
#include "mac/Events.h"

namespace sim {

struct AlertButton {
  std::string text;  // UTF-8; "DEFAULT" for the platform's text, "NONE" for no button
};

// A resource alert logs its 'ALRT' ID and its static texts; its buttons are items 1, 2 and 3 of
// the item list (NONE where that item is no button), and its message and explanation are empty.
struct AlertRecord {
  AlertType kind;           // Alert logs the plain kind
  std::string message;      // UTF-8
  std::string explanation;  // UTF-8, empty when none
  AlertButton defaultButton;
  AlertButton cancelButton;
  AlertButton otherButton;
  bool classic;                      // StandardAlert rather than CreateStandardAlert
  SInt16 resourceID;                 // the 'ALRT' of a resource alert, else 0
  std::vector<std::string> statics;  // a resource alert's static texts, ^0-^3 replaced (UTF-8)
  std::vector<bool> filterResults;   // what the filter answered per scripted event
  std::string windowTitle;           // the alert window's title when it closed (UTF-8)
  DialogItemIndex itemHit;
};

// The events the next alert's filter runs over, then the item it answers.
struct AlertAnswer {
  DialogItemIndex item;
  std::vector<EventRecord> events;
};

}  // namespace sim
