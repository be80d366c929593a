// The record behind an EventRef: class, kind, time and typed parameters, reference-counted.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Object.h"
#include "mac/CarbonEvents.h"
#include "mac/MacErrors.h"

struct OpaqueEventRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Event;

  struct Parameter {
    EventParamType type;
    std::vector<uint8_t> bytes;
  };

  OpaqueEventRef(UInt32 eventClass, UInt32 kind, EventTime when, EventAttributes attributes)
      : Object(kKind), eventClass(eventClass), kind(kind), when(when), attributes(attributes) {}
  void DropPayload() override { parameters.clear(); }
  std::string Summary() const override;

  UInt32 eventClass;
  UInt32 kind;
  EventTime when;
  EventAttributes attributes;
  CFIndex retainCount = 1;
  std::map<EventParamName, Parameter> parameters;
};

namespace events {

// The live event behind a reference; misuse of api otherwise.
OpaqueEventRef* VerifyEvent(const void* event, const char* api);

// An event the stand-in makes for itself and releases when the scope ends.
class ScopedEvent {
 public:
  ScopedEvent(UInt32 eventClass, UInt32 kind);
  ~ScopedEvent();
  ScopedEvent(const ScopedEvent&) = delete;
  ScopedEvent& operator=(const ScopedEvent&) = delete;

  EventRef get() const { return event_; }
  template <class T>
  void Set(EventParamName name, EventParamType type, const T& value) {
    SetEventParameter(event_, name, type, sizeof(T), &value);
  }
  // The parameter's value when it is there as (or converts to) the type, else fallback.
  template <class T>
  T Get(EventParamName name, EventParamType type, T fallback) const {
    T value{};
    return GetEventParameter(event_, name, type, nullptr, sizeof(T), nullptr, &value) == noErr
               ? value
               : fallback;
  }

 private:
  EventRef event_;
};

}  // namespace events
