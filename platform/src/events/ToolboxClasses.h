// The record behind a ToolboxObjectClassRef: a class handler that custom definitions name by a
// unique class identifier.
#pragma once

#include <string>
#include <vector>

#include "events/EventRecords.h"

struct OpaqueToolboxObjectClassRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::ToolboxObjectClass;
  OpaqueToolboxObjectClassRef(std::vector<UniChar> classID, std::vector<EventTypeSpec> types,
                              events::HandlerUpp* upp, void* userData)
      : Object(kKind),
        classID(std::move(classID)),
        types(std::move(types)),
        upp(upp),
        userData(userData) {}
  void DropPayload() override {
    classID.clear();
    types.clear();
  }
  std::string Summary() const override {
    return "registered, " + std::to_string(types.size()) + " event types";
  }

  std::vector<UniChar> classID;
  std::vector<EventTypeSpec> types;
  events::HandlerUpp* upp;
  void* userData;
};
