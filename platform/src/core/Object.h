// The header every opaque reference points to, so any reference can be identified and reported
// by kind and serial.
#pragma once

#include <cstdint>
#include <string>

#include "world/ObjectKind.h"

namespace core {

enum class State : uint8_t {
  kLive,
  kDisposed,  // a tombstone: the payload is gone, the header stays until Reset
  kImmortal,  // survives Reset (CFSTR constants)
};

struct Header {
  sim::ObjectKind kind;
  State state;
  uint32_t serial;  // counted per kind from 1 in each world; immortals have 0
};

class Object {
 public:
  Header header;

  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Frees what the object holds; its header stays valid.
  virtual void DropPayload() = 0;
  // A short description of a live object's contents for leak reports; empty by default.
  virtual std::string Summary() const { return {}; }
  // The address clients hold: the record itself, or a field of it (a handle's master pointer).
  virtual const void* Reference() const { return this; }
  // False while the object belongs to the stand-in rather than to the caller (a loaded resource).
  virtual bool CountsAsLeak() const { return true; }

 protected:
  explicit Object(sim::ObjectKind kind) : header{kind, State::kLive, 0} {}
};

}  // namespace core
