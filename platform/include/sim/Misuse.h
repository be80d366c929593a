// Where misuse reports go, and scopes that expect them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "world/Misuse.h"

namespace sim {

// Called with every report that no ExpectMisuse scope takes. Carries over Reset.
using FailureHandler = std::function<void(const Misuse&)>;
// Installs a handler (an empty one drops reports) and answers the previous one.
FailureHandler SetFailureHandler(FailureHandler handler);

// Every report of this world, expected or not, in order.
const std::vector<Misuse>& Misuses();

// While alive, takes the reports that match (an empty api or what matches anything), so they do
// not reach the failure handler. Ending without having taken one is itself reported.
class ExpectMisuse {
 public:
  explicit ExpectMisuse(std::string api = {}, std::string what = {});
  ~ExpectMisuse();
  ExpectMisuse(const ExpectMisuse&) = delete;
  ExpectMisuse& operator=(const ExpectMisuse&) = delete;

  const std::vector<Misuse>& Caught() const { return caught_; }

 private:
  bool Take(const Misuse& misuse);

  std::string api_;
  std::string what_;
  std::vector<Misuse> caught_;
};

}  // namespace sim
