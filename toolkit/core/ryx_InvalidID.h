#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "toolkit/core/ryx_ID.h"

namespace RYX {

// A keyed operation met a key it does not support. The base message is "Invalid ID"; what() adds
// the key's text, in a text each exception keeps for itself.
class InvalidID : public std::invalid_argument {
 public:
  explicit InvalidID(ID key);

  ID GetID() const noexcept { return key_; }
  const char* what() const noexcept override { return text_->c_str(); }

 private:
  ID key_;
  std::shared_ptr<const std::string> text_;  // shared by copies, so copying cannot throw
};

}  // namespace RYX
