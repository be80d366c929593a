#pragma once

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace suites_test {

// True when call throws KXErrException('Parm'); anything else it throws escapes the test.
template <typename Call>
bool ThrowsParm(Call&& call) {
  try {
    call();
  } catch (const Tessel::KXErrException& e) {
    return e.Code() == kErrParameter;
  }
  return false;
}

}  // namespace suites_test
