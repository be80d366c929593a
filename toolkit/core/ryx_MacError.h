#pragma once

#include <stdexcept>

#include <mac/MacTypes.h>

namespace RYX {

// A platform call failed. The base message is "A Mac OS routine returned an error value"; what()
// adds the status, in a text each exception keeps for itself.
class MacError : public std::runtime_error {
 public:
  explicit MacError(OSStatus status) noexcept;

  OSStatus GetStatus() const noexcept { return status_; }
  const char* what() const noexcept override { return text_; }

 private:
  OSStatus status_;
  char text_[64];
};

// The one gate from platform statuses to exceptions: noErr and eventNotHandledErr come back, any
// other status throws MacError.
OSStatus CheckMacError(OSStatus status);

}  // namespace RYX
