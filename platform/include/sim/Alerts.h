// Test answers and the log of the standard alerts.
#pragma once

#include <string>
#include <vector>

#include "mac/Dialogs.h"
#include "mac/Events.h"

namespace sim {

// The next alert runs its filter over these events, then answers the item (1 default, 2 cancel,
// 3 other). An alert that finds no answer starves.
void AnswerAlert(DialogItemIndex item, std::vector<EventRecord> events = {});

struct AlertButton {
  std::string text;  // UTF-8; "DEFAULT" for the platform's text, "NONE" for no button
};
struct AlertRecord {
  AlertType kind;
  std::string message;      // UTF-8
  std::string explanation;  // UTF-8, empty when none
  AlertButton defaultButton;
  AlertButton cancelButton;
  AlertButton otherButton;
  bool classic;                     // StandardAlert rather than CreateStandardAlert
  std::vector<bool> filterResults;  // what the filter answered per scripted event
  std::string windowTitle;          // the alert window's title when it closed (UTF-8)
  DialogItemIndex itemHit;
};
// Every alert run in this world, in order.
const std::vector<AlertRecord>& Alerts();

}  // namespace sim
