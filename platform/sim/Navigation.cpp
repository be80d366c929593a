/*
 * Appends prepared answers to the world's navigation queue and exposes its request log by
 * reference.
 */
#include "sim/Navigation.h"

#include <utility>

#include "core/World.h"

namespace sim {

void AnswerNav(NavAnswer answer) {
  core::TheWorld().nav.answers.push_back(std::move(answer));
}

const std::vector<NavRequest>& NavRequests() {
  return core::TheWorld().nav.log;
}

}  // namespace sim
